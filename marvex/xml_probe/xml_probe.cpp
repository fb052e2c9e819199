#include "xml_probe/xml_probe.h"

#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

namespace marvex::xml_probe {

leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page) {
    writeDocument(folder);
    return leadercore::writeTextFile(folder / kDumpFile, dumpText(readDocument(folder)), page);
}

namespace {

struct ProbeTexts {
    std::u16string_view cannotCreate;  // before the file's name, then `end`
    std::u16string_view end;
    std::u16string_view characterIn;   // after the document's name, before the character
    std::u16string_view cannotEncode;  // after the character, before the dump's name
    std::u16string_view notWritten;
};

constexpr ProbeTexts kChinese{u"无法创建 ", u"。", u" 中的字符", u"无法以当前编码写入，",
                              u" 未写入。"};
constexpr ProbeTexts kEnglish{u"Cannot create ", u".", u": the character ",
                              u" cannot be written in the current code page; ",
                              u" was not written."};

}  // namespace

std::u16string probeWarning(const leadercore::TextFileResult& result,
                            const std::filesystem::path& folder, leadercore::Language language) {
    const ProbeTexts& t = leadercore::inLanguage(language, kChinese, kEnglish);
    using Status = leadercore::TextFileResult::Status;
    const std::u16string dump(kDumpFile);
    const std::filesystem::path dumpFile = folder / kDumpFile;
    switch (result.status) {
        case Status::Written:
            return {};
        case Status::CannotCreate:
            return runview::fileFailureReport(
                runview::runTexts(language),
                std::u16string(t.cannotCreate) + dump + std::u16string(t.end), dumpFile,
                result.failure);
        case Status::WriteFailed:
            return runview::writeFailedText(runview::runTexts(language), dumpFile, result.failure);
        case Status::Unrepresentable:
            return std::u16string(kDocumentFile) + std::u16string(t.characterIn) +
                   runview::describeCharacter(runview::runTexts(language), result.character) +
                   std::u16string(t.cannotEncode) + dump + std::u16string(t.notWritten) +
                   runview::fileLine(runview::runTexts(language), dumpFile);
    }
    return {};
}

}  // namespace marvex::xml_probe
