/*
 * Builds the texts of the mod controls' boxes, pane and duplicates list. modTexts picks the table
 * of one language, and the other public functions fill a template of that table with values
 * already turned into text. Texts that end a run pass through refusal(), which adds the line that
 * nothing was written; notes for the pane do not.
 */
#include "modpanel/mod_texts.h"

#include <limits>

#include "dialogkit/messages.h"
#include "mods/mod_folders.h"
#include "records/decimal_text.h"
#include "records/utf.h"
#include "runview/run_texts.h"

namespace modpanel::text {

namespace {

using dialogkit::say;
using leadercore::Language;
using runview::fillText;
using M = dialogkit::MessageId;

// A Windows edit control breaks lines only at this pair, not at a lone line feed.
constexpr std::u16string_view kLineEnd = u"\r\n";

// One table for each language, built at compile time from views of the registry's strings. The
// initializers have to keep the order of the fields in ModTexts, and a field left out here would
// be an empty text.
template <Language L>
constexpr ModTexts kTexts{
    .folderChooserTitle = say<L>(M::ModFolderChooserTitle),
    .nothingWritten = say<L>(M::ModNothingWritten),
    .seedRefusal = say<L>(M::ModSeedRefusal),
    .readFailure = say<L>(M::ModReadFailure),
    .idTaken = say<L>(M::ModIdTaken),
    .noFreeRange = say<L>(M::ModNoFreeRange),
    .rangeMoved = say<L>(M::ModRangeMoved),
    .rangeAsAsked = say<L>(M::ModRangeAsAsked),
    .duplicate = say<L>(M::ModDuplicate),
    .duplicatesSummary = say<L>(M::ModDuplicatesSummary),
    .folderInUse = say<L>(M::ModFolderInUse),
    .folderBusy = say<L>(M::ModFolderBusy),
    .lockFailure = say<L>(M::ModLockFailure),
    .definedMeanwhile = say<L>(M::ModDefinedMeanwhile),
};

std::u16string number(std::int64_t value) {
    return leadercore::decimalText(value);
}

// Both ends belong to the range: 500 with a count of 5 gives "500-504", and a count of 1 gives
// "500-500". The count must be at least 1, or the end would lie before the start.
std::u16string range(std::int64_t first, std::int64_t count) {
    return number(first) + u"-" + number(first + count - 1);
}

std::u16string place(const modids::IdPlace& where) {
    return leadercore::fromUtf8(modids::describePlace(where));
}

// A refusal's text, then the line that says nothing was written.
std::u16string refusal(const ModTexts& texts, std::u16string text) {
    return text + std::u16string(kLineEnd) + std::u16string(texts.nothingWritten);
}

}  // namespace

// The tables last as long as the program, so a caller may hold on to the reference.
const ModTexts& modTexts(leadercore::Language language) {
    return leadercore::inLanguage(language, kTexts<Language::Chinese>, kTexts<Language::English>);
}

std::u16string seedRefusal(const ModTexts& texts) {
    // 18446744073709551615 does not fit the signed 64 bits that number() takes, so it is turned
    // into text directly.
    const std::u16string highest =
        leadercore::fromUtf8(std::to_string(std::numeric_limits<std::uint64_t>::max()));
    return fillText(texts.seedRefusal, {{u"highest", highest}});
}

std::u16string readFailure(const ModTexts& texts, std::u16string_view reason) {
    return fillText(texts.readFailure, {{u"reason", reason}});
}

std::u16string idTaken(const ModTexts& texts, const modids::IdPlace& where) {
    return refusal(texts,
                   fillText(texts.idTaken, {{u"id", number(where.id)}, {u"place", place(where)}}));
}

std::u16string noFreeRange(const ModTexts& texts, std::int64_t firstId, std::int64_t count,
                           std::int64_t highestId) {
    return refusal(texts, fillText(texts.noFreeRange, {{u"count", number(count)},
                                                       {u"first", number(firstId)},
                                                       {u"highest", number(highestId)}}));
}

std::u16string rangeMoved(const ModTexts& texts, std::int64_t askedFirst, std::int64_t firstId,
                          std::int64_t count, const modids::IdPlace& used) {
    // Both ranges have the run's length: 10 IDs asked from 500 and moved to 700 read as "500-509"
    // and "700-709".
    return fillText(texts.rangeMoved, {{u"asked", range(askedFirst, count)},
                                       {u"id", number(used.id)},
                                       {u"place", place(used)},
                                       {u"range", range(firstId, count)}});
}

std::u16string rangeAsAsked(const ModTexts& texts, std::int64_t firstId, std::int64_t count) {
    return fillText(texts.rangeAsAsked, {{u"range", range(firstId, count)}});
}

std::u16string folderInUse(const ModTexts& texts, std::u16string_view folder) {
    // No line about nothing written here, because the run is still waiting and may yet write.
    return fillText(texts.folderInUse, {{u"folder", folder}});
}

std::u16string folderBusy(const ModTexts& texts, std::u16string_view folder) {
    return refusal(texts, fillText(texts.folderBusy, {{u"folder", folder}}));
}

std::u16string lockFailure(const ModTexts& texts, std::u16string_view reason) {
    return refusal(texts, fillText(texts.lockFailure, {{u"reason", reason}}));
}

std::u16string definedMeanwhile(const ModTexts& texts, const modids::IdPlace& used) {
    // Gives the bare sentence, unlike idTaken, which adds the line that nothing was written.
    return fillText(texts.definedMeanwhile, {{u"id", number(used.id)}, {u"place", place(used)}});
}

// Each ID gets a heading with its number of places, then one indented line for each place. Without
// duplicates the list is just the summary, so the dialog is not left empty.
std::u16string duplicatesList(const ModTexts& texts,
                              const std::vector<modids::DuplicateId>& duplicates,
                              std::size_t definitions, int filesRead) {
    std::u16string list;
    for (const modids::DuplicateId& duplicate : duplicates) {
        list += fillText(texts.duplicate,
                         {{u"id", number(duplicate.id)},
                          {u"count", number(static_cast<std::int64_t>(duplicate.places.size()))}});
        list += kLineEnd;
        for (const modids::IdPlace& where : duplicate.places) {
            list += u"    " + place(where);
            list += kLineEnd;
        }
    }
    // The duplicates are counted as IDs and not as places: an ID defined in three places adds one
    // here and three lines above. The summary comes last and has no line end after it.
    list += fillText(texts.duplicatesSummary,
                     {{u"files", number(filesRead)},
                      {u"count", number(static_cast<std::int64_t>(definitions))},
                      {u"duplicates", number(static_cast<std::int64_t>(duplicates.size()))}});
    return list;
}

}  // namespace modpanel::text
