/*
 * Reads the IDs the listed folders define, looks for a place for the asked range among them, and
 * turns the outcome into a first ID to run from or a refusal in words. Control runs one way:
 * folder texts become paths, the paths become an index of places in use, and the index decides the
 * placement. Nothing is kept between calls, so each call reads the folders again.
 */
#include "run_placement.h"

#include "generation_request.h"
#include "mod_folders.h"
#include "mod_texts.h"
#include "range_placement.h"

namespace modpanel {

std::vector<std::filesystem::path> folderPaths(const std::vector<std::u16string>& folders) {
    std::vector<std::filesystem::path> paths;
    for (const std::u16string& folder : folders) paths.emplace_back(folder);
    return paths;
}

WindowPlacement placeWindowRun(const std::vector<std::u16string>& folders, std::int64_t firstId,
                               std::int64_t count, bool nextFree,
                               const std::filesystem::path& replaced, const text::ModTexts& texts) {
    // The error is tested before the places are used, so a range is never placed against a reading
    // that failed.
    modids::ModIds read = modids::readModIds(folderPaths(folders), replaced);
    if (!read.error.empty())
        return {
            std::nullopt,
            text::readFailure(texts, read.error) + u"\r\n" + std::u16string(texts.nothingWritten),
            {}};
    const modids::IdIndex inUse(std::move(read.places));
    using Kind = modids::RangePlacement::Kind;
    const modids::RangePlacement placed =
        modids::placeRange(inUse, firstId, count, nextFree, leadercore::kHighestLeaderId);
    switch (placed.kind) {
        case Kind::AsAsked:
            // The note appears only when the next free range was asked for and at least one leader
            // is wanted; otherwise it stays empty.
            return {firstId,
                    {},
                    nextFree && count > 0 ? text::rangeAsAsked(texts, firstId, count) : u""};
        case Kind::Moved:
            return {placed.firstId,
                    {},
                    text::rangeMoved(texts, firstId, placed.firstId, count, *placed.used)};
        case Kind::Taken:
            return {std::nullopt, text::idTaken(texts, *placed.used), {}};
        case Kind::NoFreeRange:
            return {std::nullopt,
                    text::noFreeRange(texts, firstId, count, leadercore::kHighestLeaderId),
                    {}};
    }
    return {};
}

}  // namespace modpanel
