/*
 * Turns requests for message boxes, links and files into Qt dialogs and desktop calls, and hands
 * chosen paths back as UTF-16 with native separators. The dialogs take the active window as parent
 * and block until they are closed. Opening and saving first pass their filter through
 * qtFilterFromResourceFilter. A cancelled folder or save dialog gives an empty string, a cancelled
 * open dialog a default result.
 */
#include "dialogkit_qt/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

void QtPrompter::message(BoxIcon icon, std::u16string_view text) {
    // An icon other than Warning shows as Critical.
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                    toQString(caption_), toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtLinkOpener::open(std::u16string_view target) {
    QDesktopServices::openUrl(QUrl(toQString(target)));
}

std::u16string qtFilterFromResourceFilter(std::u16string_view filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Walks description and pattern pairs; a last description without patterns is left out.
    // "desc2|*.b;*.c||" splits into "desc2", "*.b;*.c" and two empty parts: i = 0 gives "desc2
    // (*.b *.c)", and the empty description at i = 2 ends the list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty()) break;
        // Used only when the description does not end in a parenthesis; otherwise the description
        // goes in unchanged and its own parentheses supply the patterns.
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of an entry.
        entries << (description.endsWith(QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return toU16(entries.join(QStringLiteral(";;")));
}

namespace {

// Qt's user settings of this process go below a file, where no folder can be made: reading
// finds nothing and writing fails without a word. The file dialog is their only user.
constexpr char kNoSettingsFolder[] = "/dev/null";

}  // namespace

QtFileChooser::QtFileChooser() {
    // The path is process-wide and does not affect QSettings objects that already exist, so it is
    // set before this chooser opens a dialog.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QLatin1String(kNoSettingsFolder));
}

OpenFilesResult QtFileChooser::openFiles(const OpenFilesRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), toQString(request.title),
                       toQString(request.initialFolder),
                       toQString(qtFilterFromResourceFilter(request.filter)));
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    OpenFilesResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    // The platform's answer is the folder, then each name, each ended by a NUL.
    const QStringList files = dialog.selectedFiles();
    // The 2 covers the NUL after the folder and the one that ends the list. Folder "/home/u" with
    // "a.txt" and "b.txt" needs 7 + 2 + 6 + 6 = 21 characters, so a buffer of 21 is enough and 20
    // fails.
    std::size_t needed = static_cast<std::size_t>(dialog.directory().absolutePath().size()) + 2;
    for (const QString& file : files) {
        needed += static_cast<std::size_t>(QFileInfo(file).fileName().size()) + 1;
        result.paths.push_back(toU16(QDir::toNativeSeparators(file)));
    }
    // The paths gathered so far are dropped, so a failed result never carries a partial list.
    if (needed > request.bufferChars) {
        result.paths.clear();
        result.outcome = OpenFilesResult::Outcome::Failed;
        return result;
    }
    result.outcome = OpenFilesResult::Outcome::Chosen;
    return result;
}

std::u16string QtFileChooser::chooseFolder(const ChooseFolderRequest& request) {
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), toQString(request.title), toQString(request.initialFolder));
    return folder.isEmpty() ? std::u16string() : toU16(QDir::toNativeSeparators(folder));
}

std::u16string QtFileChooser::saveFile(const SaveFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), toQString(request.title), QString(),
                       toQString(qtFilterFromResourceFilter(request.filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this suffix only to a name typed without one.
    dialog.setDefaultSuffix(toQString(request.extension));
    dialog.selectFile(toQString(request.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return toU16(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

}  // namespace dialogkit::qt
