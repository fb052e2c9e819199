/*
 * Turns a failed write into text for a window. The failure's kind selects a clause from the
 * language's table, fillText puts the system's words into it, and the report functions stack a
 * heading, the file's path and that clause. Nothing here keeps state.
 */
#include "runview/file_failure_text.h"

#include "files/path_text.h"
#include "records/utf.h"

namespace runview {

namespace {

std::u16string_view reasonOf(const FailureReasons& reasons, leadercore::FileFailureKind kind) {
    using Kind = leadercore::FileFailureKind;
    // With no default, a compiler that checks enum switches can name a kind that has no case yet.
    // None gives an empty clause.
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::EmptyName:
            return reasons.emptyName;
        case Kind::Folder:
            return reasons.folder;
        case Kind::NotRegularFile:
            return reasons.notRegularFile;
        case Kind::NoPermission:
            return reasons.noPermission;
        case Kind::ReadOnlyFileSystem:
            return reasons.readOnlyFileSystem;
        case Kind::DiskFull:
            return reasons.diskFull;
        case Kind::FileTooLarge:
            return reasons.fileTooLarge;
        case Kind::IoError:
            return reasons.ioError;
        case Kind::FolderMissing:
            return reasons.folderMissing;
        case Kind::NameTooLong:
            return reasons.nameTooLong;
        case Kind::InUse:
            return reasons.inUse;
        case Kind::NoWorkingFolder:
            return reasons.noWorkingFolder;
        case Kind::RefusedBeforeReplace:
            return reasons.refusedBeforeReplace;
        case Kind::Other:
            return reasons.other;
    }
    // A value outside the enum (a cast gone wrong) still says what the system said.
    return reasons.other;
}

}  // namespace

std::u16string fileFailureReason(const RunTexts& texts, const leadercore::FileFailure& failure) {
    // The system's text is offered to whichever clause was chosen; one without {system} comes back
    // unchanged.
    return fillText(reasonOf(texts.failureReasons, failure.kind),
                    {{u"system", leadercore::fromUtf8(failure.systemText)}});
}

std::u16string fileLine(const RunTexts& texts, const std::filesystem::path& file) {
    // A relative name is taken from the working folder, as the writer took it.
    std::error_code unknown;
    // The overload with an error code reports a failure to find the working folder instead of
    // throwing it. The path is then shown as given. The file need not exist, so this also works
    // for one that could not be created.
    const std::filesystem::path whole = std::filesystem::absolute(file, unknown);
    return fillText(texts.fileLine, {{u"file", leadercore::pathText16(unknown ? file : whole)}});
}

std::u16string fileFailureReport(const RunTexts& texts, std::u16string_view fixedText,
                                 const std::filesystem::path& file,
                                 const leadercore::FileFailure& failure) {
    // No line breaks are added here, because both line templates begin with their own.
    std::u16string report(fixedText);
    report += fileLine(texts, file);
    report += fillText(texts.reasonLine, {{u"reason", fileFailureReason(texts, failure)}});
    return report;
}

std::u16string writeFailedText(const RunTexts& texts, const std::filesystem::path& file,
                               const leadercore::FileFailure& failure) {
    // The heading names only the last part of the path, as in "leaders.txt" for "mod/leaders.txt";
    // the line below it gives the whole path.
    return fileFailureReport(
        texts, fillText(texts.writeFailed, {{u"name", leadercore::pathText16(file.filename())}}),
        file, failure);
}

}  // namespace runview
