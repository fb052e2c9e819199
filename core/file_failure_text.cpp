/*
 * Turns a failed file operation into Chinese text for the user. The failure's kind selects a short
 * reason, which the report places below a heading line and the file's path; the message for a
 * failed write is that same report with a heading made from the file name.
 */
#include "file_failure_text.h"

#include "path_text.h"
#include "utf.h"

namespace leadercore {

std::u16string fileFailureReason(const FileFailure& failure) {
    switch (failure.kind) {
        case FileFailureKind::None:
            return {};
        case FileFailureKind::EmptyName:
            return u"没有给出文件名";
        case FileFailureKind::Folder:
            return u"这是一个文件夹，不是文件";
        case FileFailureKind::NotRegularFile:
            return u"这不是普通文件（设备或管道），不能被替换";
        case FileFailureKind::NoPermission:
            return u"没有写入权限（文件或文件夹为只读）";
        case FileFailureKind::ReadOnlyFileSystem:
            return u"磁盘或文件系统为只读";
        case FileFailureKind::DiskFull:
            return u"磁盘空间不足";
        case FileFailureKind::FileTooLarge:
            return u"文件太大";
        case FileFailureKind::IoError:
            return u"磁盘读写错误";
        case FileFailureKind::FolderMissing:
            return u"文件夹不存在";
        case FileFailureKind::NameTooLong:
            return u"文件名或路径太长";
        case FileFailureKind::InUse:
            return u"文件正被其他程序使用";
        case FileFailureKind::NoWorkingFolder:
            return u"系统无法提供程序启动时所在的文件夹（路径太长），文件不会写到别处";
        // Leaves the switch for the general text below, the one case that shows the system's own
        // words.
        case FileFailureKind::Other:
            break;
    }
    return u"系统错误：" + fromUtf8(failure.systemText);
}

// Adds the closing full stop itself, so the reasons must not end in one. Pass a real failure: for
// None the reason is empty and only the label and the stop would remain.
std::u16string fileFailureReport(std::u16string_view fixedText, const std::filesystem::path& file,
                                 const FileFailure& failure) {
    std::u16string report(fixedText);
    report += u"\r\n文件：";
    report += pathText16(file);
    report += u"\r\n原因：";
    report += fileFailureReason(failure);
    report += u"。";
    return report;
}

// The heading carries just the last part of the path; the line after it gives the path in full.
std::u16string writeFailedText(const std::filesystem::path& file, const FileFailure& failure) {
    return fileFailureReport(u"写入 " + pathText16(file.filename()) + u" 失败，原文件保持不变。",
                             file, failure);
}

}  // namespace leadercore
