#include "english_run_reporter.h"

#include <ostream>
#include <string>

#include "generation_settings.h"
#include "mod_folders.h"
#include "path_text.h"

namespace leadergen {

namespace {

void writeRange(std::ostream& out, std::int64_t first, std::int64_t count) {
    out << first << "-" << first + count - 1;
}

}  // namespace

void EnglishRunReporter::waitingFor(const std::filesystem::path& folder) {
    err_ << "leadergen: waiting for another run over " << leadercore::pathText(folder) << "\n";
    err_.flush();
}

void EnglishRunReporter::folderBusy(const std::string& folder) {
    err_ << "leadergen: another run kept " << folder << " locked; nothing was written\n";
}

void EnglishRunReporter::lockFailed(const std::string& reason) {
    err_ << "leadergen: cannot lock " << reason << "\n";
}

void EnglishRunReporter::readFailed(const std::string& reason) {
    err_ << "leadergen: " << reason << "\n";
}

void EnglishRunReporter::placed(const modids::RangePlacement& placed, std::int64_t askedFirst,
                                std::int64_t count) {
    using Kind = modids::RangePlacement::Kind;
    switch (placed.kind) {
        case Kind::AsAsked:
            if (nextFree_ && count > 0) {
                err_ << "leadergen: the run takes ";
                writeRange(err_, askedFirst, count);
                err_ << ", free as asked\n";
            }
            return;
        case Kind::Taken:
            err_ << "leadergen: the run's IDs ";
            writeRange(err_, askedFirst, count);
            err_ << " hold " << placed.used->id << ", already defined at "
                 << modids::describePlace(*placed.used) << "; nothing was written\n";
            return;
        case Kind::NoFreeRange:
            err_ << "leadergen: no " << count << " free IDs in a row from " << askedFirst << " to "
                 << leadercore::kHighestLeaderId << "; nothing was written\n";
            return;
        case Kind::Moved:
            err_ << "leadergen: IDs ";
            writeRange(err_, askedFirst, count);
            err_ << " hold " << placed.used->id << " (" << modids::describePlace(*placed.used)
                 << "); the run takes ";
            writeRange(err_, placed.firstId, count);
            err_ << ", the first free range\n";
            return;
    }
}

leadercore::FileFailure EnglishRunReporter::definedMeanwhile(const modids::IdPlace& used) {
    return {leadercore::FileFailureKind::Other, std::to_string(used.id) +
                                                    " of the run's IDs was defined meanwhile, at " +
                                                    modids::describePlace(used)};
}

}  // namespace leadergen
