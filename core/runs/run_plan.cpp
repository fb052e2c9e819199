/*
 * Turns a request into either a refusal or a plan ready to write. planRun first puts the request
 * through checkRunRequest, with the limit from lastIdLimitFrom, then checks the tag as trimmed and
 * the total, stopping at the first refusal. Only after that does it choose the code page and lay
 * out the ID ranges, so a plan is present exactly when the check did not refuse. No state is kept
 * between calls.
 */
#include "runs/run_plan.h"

#include <algorithm>

#include "records/catalog_numbers.h"
#include "runs/country_tag.h"

namespace leadercore {

namespace {

namespace full = catalog::full;

RunCheck refused(std::int32_t lastId, RunRefusal refusal) {
    return {lastId, refusal};
}

}  // namespace

std::int64_t lastIdLimitFrom(std::int32_t runFirstId) {
    return std::min(runFirstId + kRunRoom, kHighestLeaderId + 1);
}

std::optional<std::int64_t> runLeaderCount(const GenerationRequest& s, std::int64_t room) {
    return runLeaderCount(s.landCount, s.airCount, s.seaCount, room);
}

std::optional<std::int64_t> runLeaderCount(std::int32_t landCount, std::int32_t airCount,
                                           std::int32_t seaCount, std::int64_t room) {
    if (landCount < 0 || airCount < 0 || seaCount < 0) return std::nullopt;
    // Widening the first count makes both additions 64-bit: three counts of 2,000,000,000 give
    // 6,000,000,000.
    const std::int64_t count = std::int64_t{landCount} + airCount + seaCount;
    if (count > room) return std::nullopt;
    return count;
}

CodePage codePageForRun(const GenerationRequest& request) {
    const bool givenNamePart = request.givenNameChecked ||
                               request.nameMode == NameMode::GivenAndSurname ||
                               request.nameMode == NameMode::GivenNameOnly;
    return request.nameStyle == NameStyle::Chinese || givenNamePart ? CodePage::Cp936
                                                                    : CodePage::Windows1252;
}

RunCheck checkRunRequest(const GenerationRequest& s, const StringCatalog& catalog,
                         std::int64_t lastIdLimit) {
    const std::int64_t total = std::int64_t{s.landCount} + s.airCount + s.seaCount;
    const std::int64_t last = s.firstId + total;
    const auto lastId = static_cast<std::int32_t>(last);
    // Counts of -5, 0 and 0 from ID 100 give 95 and stop here; -5, 10 and 0 give 105 and are
    // caught by the per-count check below.
    if (last < s.firstId) return refused(lastId, {Refusal::TotalBelowZero, total});
    // The limit is exclusive: from 100 with a limit of 1100 the room is 1000, and a run that fills
    // it ends on ID 1099.
    const std::int64_t room = lastIdLimit - s.firstId;
    if (!runLeaderCount(s, room)) {
        const bool negative = s.landCount < 0 || s.airCount < 0 || s.seaCount < 0;
        return refused(lastId, {Refusal::CountsOutOfRange, total, negative, room});
    }
    if (s.countryTag.empty()) return refused(lastId, {Refusal::TagEmpty, total});
    if (!s.allowCustomCountry &&
        !isKnownCountryTag(catalog, s.countryTag, full::kCountryTagFirst, full::kCountryTagLast) &&
        !isListedCountryTag(s.modTags, s.countryTag))
        return refused(lastId, {Refusal::TagUnknown, total});
    if (s.byIdRange) return refused(lastId, {Refusal::EnterCounts, total});
    return {lastId, {}};
}

PlannedRun planRun(const GenerationRequest& request, const StringCatalog& catalog) {
    PlannedRun planned{checkRunRequest(request, catalog, lastIdLimitFrom(request.firstId)), {}};
    if (planned.check.refused()) return planned;
    CheckedTag checked = checkTagForRun(request.countryTag);
    const std::int64_t total =
        std::int64_t{request.landCount} + request.airCount + request.seaCount;
    if (checked.verdict == TagVerdict::Empty) {
        planned.check.refusal = {Refusal::TagEmpty, total};
        return planned;
    }
    if (checked.verdict == TagVerdict::WritesScript) {
        planned.check.refusal = {Refusal::TagWritesScript, total, false, 0, checked.character};
        return planned;
    }
    // Three zero counts pass checkRunRequest whenever the room is not negative, so the empty run
    // has to be refused here.
    if (total == 0) {
        planned.check.refusal = {Refusal::NothingToGenerate, total};
        return planned;
    }
    RunPlan plan{request, codePageForRun(request), {}};
    plan.request.countryTag = std::move(checked.tag);
    // From ID 100, counts of 3, 0 and 2 give land 100 to 102, air 103 to 102 (empty) and sea 103
    // to 104, while lastId is 105.
    plan.ranges = consecutiveTypeRanges(request.firstId, request.landCount, request.airCount,
                                        request.seaCount);
    planned.plan = std::move(plan);
    return planned;
}

}  // namespace leadercore
