/*
 * Turns what a run session reports into words in the window: passing states go to the pane,
 * refusals to a warning box, and failures found late go back to the session as values. The
 * reporter holds references to the window's language, prompter and surface, which must outlive it.
 * A WindowRun owns both the reporter and the session that calls it, and keeps its own list of
 * folders for reading tags.
 */
#include "modpanel/window_run.h"
#include "mods/defined_tags.h"

#include "files/path_text.h"
#include "modpanel/lock_reason.h"
#include "modpanel/read_reason.h"
#include "mods/mod_folders.h"
#include "records/utf.h"
#include "runs/generation_settings.h"

namespace modpanel {

namespace {

std::u16string folderText(const std::string& folder) {
    return leadercore::fromUtf8(folder);
}

}  // namespace

void WindowRunReporter::waitingFor(const std::filesystem::path& folder) {
    // The capture refers to the window's language itself, not to this reporter, while the folder's
    // name is copied. The words can therefore be called again after a language switch.
    pane_([&language = language_, shown = folderText(leadercore::pathText(folder))] {
        return text::folderInUse(text::modTexts(language), shown);
    });
    // Paints the new line before the wait goes on; stillWaiting repaints in the same way.
    window_.paintPending();
}

// One wording serves both places: the pane keeps the function, the box gets its text as of now.
void WindowRunReporter::refuse(const PaneNote& words) {
    pane_(words);
    prompter_.warning(words());
}

void WindowRunReporter::folderBusy(const std::string& folder) {
    refuse([&language = language_, shown = folderText(folder)] {
        return text::folderBusy(text::modTexts(language), shown);
    });
}

void WindowRunReporter::lockFailed(const modids::LockFailure& failure) {
    prompter_.warning(text::lockFailure(texts(), text::lockReason(language_, failure)));
}

void WindowRunReporter::readFailed(const modids::ReadFailure& failure) {
    prompter_.warning(text::readFailure(texts(), text::readReason(language_, failure)) + u"\r\n" +
                      std::u16string(texts().nothingWritten));
}

void WindowRunReporter::placed(const modids::RangePlacement& placed, std::int64_t askedFirst,
                               std::int64_t count) {
    using Kind = modids::RangePlacement::Kind;
    switch (placed.kind) {
        case Kind::AsAsked:
            // A run of no leaders takes no range, so it leaves the note unset, as does a run
            // without the next free range.
            if (nextFreeNote_ && count > 0)
                paneNote_ = [&language = language_, askedFirst, count] {
                    return text::rangeAsAsked(text::modTexts(language), askedFirst, count);
                };
            return;
        case Kind::Moved:
            // The first ID and the place in use are copied out of `placed`, because the note is
            // called after this method has returned.
            paneNote_ = [&language = language_, askedFirst, first = placed.firstId, count,
                         used = *placed.used] {
                return text::rangeMoved(text::modTexts(language), askedFirst, first, count, used);
            };
            return;
        case Kind::Taken:
            prompter_.warning(text::idTaken(texts(), *placed.used));
            return;
        case Kind::NoFreeRange:
            prompter_.warning(
                text::noFreeRange(texts(), askedFirst, count, leadercore::kHighestLeaderId));
            return;
    }
}

// Shows nothing itself: the words travel inside the returned failure, fixed in the language of
// this moment, unlike a pane note.
leadercore::FileFailure WindowRunReporter::definedMeanwhile(const modids::IdPlace& used) {
    return {leadercore::FileFailureKind::RefusedBeforeReplace,
            leadercore::toUtf8(text::definedMeanwhile(texts(), used))};
}

leadercore::FileFailure WindowRunReporter::rereadFailed(const modids::ReadFailure& failure) {
    return {leadercore::FileFailureKind::RefusedBeforeReplace,
            leadercore::toUtf8(text::readFailure(texts(), text::readReason(language_, failure)))};
}

// Members are initialised in the order the class declares them, so the folders and nextFree are
// read from `scope` before session_ moves it away. The reporter also has to come before the
// session that is given it, and so is destroyed after it.
WindowRun::WindowRun(std::int32_t firstId, leadercore::ModScope scope,
                     const leadercore::Language& language, dialogkit::Prompter& prompter,
                     dialogkit::Surface& window, ShowInPane pane)
    : firstId_(firstId),
      folders_(scope.folders),
      reporter_(language, prompter, window, std::move(pane), scope.nextFree),
      session_(std::move(scope), reporter_, {kOtherRunPatience, kOtherRunRetry, {}}) {}

std::vector<std::u16string> WindowRun::modTags() const {
    return modids::readModTags(folders_);
}

}  // namespace modpanel
