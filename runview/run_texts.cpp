/*
 * Words the messages of a run by filling a language's templates with numbers, names and
 * characters. Every message with values goes through fillText, and characters are first described
 * by a template of their own, whose result becomes a value in the outer one. Reports of failed
 * writes are passed on to the file failure functions. The functions keep no state and return text
 * for the caller to show.
 */
#include "runview/run_texts.h"

#include "files/path_text.h"
#include "records/decimal_text.h"
#include "records/utf.h"
#include "runs/generation_request.h"
#include "runview/file_failure_text.h"

namespace runview {

using leadercore::CodePage;

namespace {

std::u16string codePageText(CodePage page) {
    return leadercore::fromUtf8(leadercore::codePageName(page));
}

}  // namespace

// Reads the pattern once from left to right. An inserted value is not scanned again, so a brace in
// a file name cannot start a placeholder. A brace that opens no known name is copied as it stands.
std::u16string fillText(std::u16string_view pattern, std::initializer_list<TextValue> values) {
    std::u16string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        bool filled = false;
        if (pattern[at] == u'{') {
            for (const TextValue& value : values) {
                const std::size_t end = at + 1 + value.name.size();
                // The bound is tested before the closing brace is read. In "a{x}b" the brace is at
                // 1 and the name has one letter, so end is 3 and reading goes on at 4. Testing the
                // brace also keeps "file" from matching "{fileName}".
                if (end < pattern.size() && pattern[end] == u'}' &&
                    pattern.substr(at + 1, value.name.size()) == value.name) {
                    text += value.value;
                    at = end + 1;
                    filled = true;
                    break;
                }
            }
        }
        if (!filled) text.push_back(pattern[at++]);
    }
    return text;
}

namespace {

std::u16string number(std::int64_t value) {
    return leadercore::decimalText(value);
}

std::u16string firstIdTooHigh(std::u16string_view pattern, std::int64_t total, std::int64_t firstId,
                              std::int64_t highestFirst) {
    // The values are views on temporary strings, which live until fillText has returned its own
    // copy.
    return fillText(pattern, {{u"first", number(firstId)},
                              {u"total", number(total)},
                              {u"highest", number(highestFirst)}});
}

}  // namespace

std::u16string countsPastRoomText(const RunTexts& texts, std::int64_t total, std::int64_t room,
                                  std::int64_t firstId) {
    // A total above the room of any run fits from no first ID, so this case must be ruled out
    // before a highest first ID is worked out.
    if (total > leadercore::kRunRoom)
        return fillText(texts.tooManyLeaders,
                        {{u"total", number(total)}, {u"most", number(leadercore::kRunRoom)}});
    // The first ID moves down by the number of leaders that do not fit. From 95 with room for 6, a
    // total of 10 is 4 too many, which gives 91.
    return firstIdTooHigh(texts.firstIdTooHigh, total, firstId, firstId - (total - room));
}

std::u16string firstIdAboveLastText(const RunTexts& texts, std::int64_t total,
                                    std::int64_t firstId) {
    // Both ends count, hence the 1: if the highest ID were 100, 10 leaders would fit from 91 at
    // the latest.
    return firstIdTooHigh(texts.compact.firstIdAboveLast, total, firstId,
                          std::int64_t{leadercore::kHighestLeaderId} - total + 1);
}

std::u16string describeCharacter(const RunTexts& texts, char32_t character) {
    std::u16string shown;
    // A character above U+FFFF takes two UTF-16 units, so the units are collected in a string.
    leadercore::putUtf16(character, [&shown](char16_t unit) { shown.push_back(unit); });
    return fillText(texts.characterShown,
                    {{u"character", shown}, {u"codePoint", leadercore::codePointText(character)}});
}

std::u16string_view statusText(const RunTexts& texts, std::int32_t type) {
    switch (type) {
        case leadercore::kAir:
            return texts.statusAir;
        case leadercore::kSea:
            return texts.statusSea;
        // Any type other than air and sea gets the land text.
        default:
            return texts.statusLand;
    }
}

std::u16string unwrittenRunText(const RunTexts& texts,
                                const leadercore::LeadersWriteOutcome& written,
                                std::u16string_view createFailed, const std::filesystem::path& file,
                                CodePage page) {
    using leadercore::RunOutcome;
    switch (written.outcome) {
        case RunOutcome::CannotCreate:
            return fileFailureReport(texts, createFailed, file, written.failure);
        case RunOutcome::Unrepresentable:
            return unrepresentableLeaderText(texts, written.leaderId, written.character, page,
                                             file);
        case RunOutcome::WriteFailed:
            return writeFailedText(texts, file, written.failure);
        // These two outcomes give an empty text, so the caller has to deal with them itself.
        case RunOutcome::Refused:
        case RunOutcome::Completed:
            break;
    }
    return {};
}

std::u16string unrepresentableLeaderText(const RunTexts& texts, std::int32_t leaderId,
                                         char32_t character, CodePage page,
                                         const std::filesystem::path& file) {
    // The sentence names the file without its folder, so the line with the whole path is added
    // after it.
    return fillText(texts.unrepresentableLeader,
                    {{u"leader", leadercore::decimalText(leaderId)},
                     {u"character", describeCharacter(texts, character)},
                     {u"codePage", codePageText(page)},
                     {u"name", leadercore::pathText16(file.filename())}}) +
           fileLine(texts, file);
}

std::u16string tagWritesScriptText(const RunTexts& texts, char32_t character,
                                   const std::filesystem::path& file) {
    // The refused character may itself be a brace; it is still shown correctly because fillText
    // does not read inserted values again.
    return fillText(texts.tagWritesScript, {{u"character", describeCharacter(texts, character)},
                                            {u"name", leadercore::pathText16(file.filename())}});
}

std::u16string unrepresentableTagText(const RunTexts& texts, char32_t character, CodePage page,
                                      const std::filesystem::path& file) {
    return fillText(texts.unrepresentableTag, {{u"character", describeCharacter(texts, character)},
                                               {u"name", leadercore::pathText16(file.filename())},
                                               {u"codePage", codePageText(page)}});
}

}  // namespace runview
