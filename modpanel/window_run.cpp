#include "window_run.h"
#include "defined_tags.h"

#include "generation_settings.h"
#include "mod_folders.h"
#include "path_text.h"
#include "utf.h"

namespace modpanel {

namespace {

std::u16string folderText(const std::string& folder) {
    return leadercore::fromUtf8(folder);
}

}  // namespace

void WindowRunReporter::waitingFor(const std::filesystem::path& folder) {
    pane_(text::folderInUse(texts_, folderText(leadercore::pathText(folder))));
    window_.paintPending();
}

void WindowRunReporter::refuse(const std::u16string& text) {
    pane_(text);
    prompter_.warning(text);
}

void WindowRunReporter::folderBusy(const std::string& folder) {
    refuse(text::folderBusy(texts_, folderText(folder)));
}

void WindowRunReporter::lockFailed(const std::string& reason) {
    prompter_.warning(text::lockFailure(texts_, reason));
}

void WindowRunReporter::readFailed(const std::string& reason) {
    prompter_.warning(text::readFailure(texts_, reason) + u"\r\n" +
                      std::u16string(texts_.nothingWritten));
}

void WindowRunReporter::placed(const modids::RangePlacement& placed, std::int64_t askedFirst,
                               std::int64_t count) {
    using Kind = modids::RangePlacement::Kind;
    switch (placed.kind) {
        case Kind::AsAsked:
            paneNote_ = nextFreeNote_ && count > 0 ? text::rangeAsAsked(texts_, askedFirst, count)
                                                   : std::u16string();
            return;
        case Kind::Moved:
            paneNote_ = text::rangeMoved(texts_, askedFirst, placed.firstId, count, *placed.used);
            return;
        case Kind::Taken:
            prompter_.warning(text::idTaken(texts_, *placed.used));
            return;
        case Kind::NoFreeRange:
            prompter_.warning(
                text::noFreeRange(texts_, askedFirst, count, leadercore::kHighestLeaderId));
            return;
    }
}

leadercore::FileFailure WindowRunReporter::definedMeanwhile(const modids::IdPlace& used) {
    return {leadercore::FileFailureKind::Other,
            leadercore::toUtf8(text::definedMeanwhile(texts_, used))};
}

WindowRun::WindowRun(std::int32_t firstId, leadercore::ModScope scope, const text::ModTexts& texts,
                     dialogkit::Prompter& prompter, dialogkit::Surface& window, ShowInPane pane)
    : firstId_(firstId),
      folders_(scope.folders),
      reporter_(texts, prompter, window, std::move(pane), scope.nextFree),
      session_(std::move(scope), reporter_, {kOtherRunPatience, kOtherRunRetry, {}}) {}

std::vector<std::u16string> WindowRun::modTags() const {
    return modids::readModTags(folders_);
}

}  // namespace modpanel
