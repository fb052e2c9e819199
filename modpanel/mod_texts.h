#pragma once
// The words of the mod controls, for both programs' tables and messages. The lists of IDs
// name places as the mod ID reader does ("FILE:LINE").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mods/id_index.h"
#include "records/language.h"

namespace modpanel::text {

// The mod controls' captions and tips are the registry's (dialogkit/messages.h), as every
// window's are.

// The words of the boxes, the pane and the folder chooser, from the registry. A
// template names its values in braces, so each language puts them where its sentences need
// them: {id} an ID, {place} where it is defined (FILE:LINE), {range} IDs as FIRST-LAST,
// {count} a number of IDs or places, {highest} the highest value allowed.
struct ModTexts {
    std::u16string_view folderChooserTitle;
    std::u16string_view nothingWritten;
    std::u16string_view seedRefusal;        // {highest}
    std::u16string_view readFailure;        // {reason}: why, as readReason words it
    std::u16string_view idTaken;            // {id} {place}
    std::u16string_view noFreeRange;        // {count} {first} {highest}
    std::u16string_view rangeMoved;         // {asked} {id} {place} {range}
    std::u16string_view rangeAsAsked;       // {range}
    std::u16string_view duplicate;          // {id} {count}: the heading of an ID's places
    std::u16string_view duplicatesSummary;  // {count} IDs read in {files} files, {duplicates}
    std::u16string_view folderInUse;        // {folder}: another run writes there; the run waits
    std::u16string_view folderBusy;         // {folder}: it still did when the wait ended
    std::u16string_view lockFailure;        // {reason}: why, as lockReason words it
    std::u16string_view definedMeanwhile;   // {id} {place}: found just before the replace
};

const ModTexts& modTexts(leadercore::Language language);

// A seed that is neither empty nor a number from 0 to 2^64-1.
std::u16string seedRefusal(const ModTexts& texts);
// The folders could not be read, for `reason` (read_reason.h).
std::u16string readFailure(const ModTexts& texts, std::u16string_view reason);
// The run's range holds an ID already defined at `place`.
std::u16string idTaken(const ModTexts& texts, const modids::IdPlace& place);
// No `count` free IDs in a row from `firstId` up to `highestId`.
std::u16string noFreeRange(const ModTexts& texts, std::int64_t firstId, std::int64_t count,
                           std::int64_t highestId);
// The pane's line after a run moved to the first free range, or found the range asked free.
std::u16string rangeMoved(const ModTexts& texts, std::int64_t askedFirst, std::int64_t firstId,
                          std::int64_t count, const modids::IdPlace& used);
std::u16string rangeAsAsked(const ModTexts& texts, std::int64_t firstId, std::int64_t count);
// Another run writes to `folder`: the pane while the run waits, and the refusal after.
std::u16string folderInUse(const ModTexts& texts, std::u16string_view folder);
std::u16string folderBusy(const ModTexts& texts, std::u16string_view folder);
// A folder's lock file could be neither made nor locked, for `reason` (lock_reason.h).
std::u16string lockFailure(const ModTexts& texts, std::u16string_view reason);
// One of the run's IDs was defined at `used` after the folders were read.
std::u16string definedMeanwhile(const ModTexts& texts, const modids::IdPlace& used);
// Every ID defined more than once with all its places, then the summary line.
std::u16string duplicatesList(const ModTexts& texts,
                              const std::vector<modids::DuplicateId>& duplicates,
                              std::size_t definitions, int filesRead);

}  // namespace modpanel::text
