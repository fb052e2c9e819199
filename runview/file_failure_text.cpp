/*
 * Turns a failed write into the text a window shows by nesting its parts: writeFailedText supplies
 * the first line to fileFailureReport, which appends the file's path and then the reason, each
 * from a template of the given table.
 */
#include "file_failure_text.h"

#include "path_text.h"
#include "utf.h"

namespace runview {

std::u16string fileFailureReason(const RunTexts& texts, const leadercore::FileFailure& failure) {
    if (!failure.failed()) return {};
    // Kinds count from 1, the clauses from 0. A value past the end takes the last clause, and so
    // would 0, because the subtraction wraps to a huge index.
    const auto index = static_cast<std::size_t>(failure.kind) - 1;
    const std::u16string_view reason =
        texts.failureReasons.at(index < kFailureKindCount ? index : kFailureKindCount - 1);
    return fillText(reason, {{u"system", leadercore::fromUtf8(failure.systemText)}});
}

std::u16string fileLine(const RunTexts& texts, const std::filesystem::path& file) {
    // A relative name is taken from the working folder, as the writer took it.
    std::error_code unknown;
    // This overload reports failure through the error code instead of throwing; the path is then
    // shown as given.
    const std::filesystem::path whole = std::filesystem::absolute(file, unknown);
    return fillText(texts.fileLine, {{u"file", leadercore::pathText16(unknown ? file : whole)}});
}

std::u16string fileFailureReport(const RunTexts& texts, std::u16string_view fixedText,
                                 const std::filesystem::path& file,
                                 const leadercore::FileFailure& failure) {
    std::u16string report(fixedText);
    report += fileLine(texts, file);
    report += fillText(texts.reasonLine, {{u"reason", fileFailureReason(texts, failure)}});
    return report;
}

std::u16string writeFailedText(const RunTexts& texts, const std::filesystem::path& file,
                               const leadercore::FileFailure& failure) {
    return fileFailureReport(
        texts, fillText(texts.writeFailed, {{u"name", leadercore::pathText16(file.filename())}}),
        file, failure);
}

}  // namespace runview
