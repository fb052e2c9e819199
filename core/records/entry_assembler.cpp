#include "entry_assembler.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "catalog_numbers.h"
#include "leader_text.h"

namespace leadercore {

namespace {

// A fragment is copied with one copy of a fixed size, which the compiler turns into a few
// moves instead of a call, and which takes no branch on a length that differs from leader
// to leader: the short width for names and keys, the long one for the lines after the
// name, the trait lines and the history. A longer fragment takes a copy of its own length.
// The bytes read past a fragment's end land in room the next piece overwrites.
constexpr std::size_t kShortCopy = 32;
constexpr std::size_t kLongCopy = 64;
constexpr std::size_t kCopyWidth = kLongCopy;  // the most any copy reads or writes past
// Trait lines copied whatever the leader's count, an absent one as the empty fragment: the
// usual counts then take no branch the processor could guess wrong.
constexpr std::uint8_t kTraitLinesAlwaysCopied = 2;
// The widest 32-bit integer in decimal, with its sign.
constexpr std::size_t kIntegerRoom = 11;
constexpr int kTypeWords = 3;  // land, air, sea

// ID, the skill before the name, skill, maximum skill, picture.
constexpr std::size_t kIntegersPerEntry = 5;

constexpr std::uint32_t kOneDigit = 10;
// IDs of six digits, as the game's leaders have (590000 and on), are written as three pairs
// of digits from a table, without the length the general conversion works out first.
constexpr std::uint32_t kLowestSixDigits = 100000;
constexpr std::uint32_t kHighestSixDigits = 999999;
constexpr std::uint32_t kPairs = 100;

struct DigitPairs {
    constexpr DigitPairs() {
        for (std::uint32_t i = 0; i < kPairs; ++i) {
            digits[2 * i] = static_cast<char>('0' + i / kOneDigit);
            digits[2 * i + 1] = static_cast<char>('0' + i % kOneDigit);
        }
    }
    char digits[2 * kPairs] = {};
};
constexpr DigitPairs kDigitPairs;

char* putPair(char* out, std::uint32_t pair) {
    std::memcpy(out, kDigitPairs.digits + 2 * pair, 2);
    return out + 2;
}

char* putInteger(char* out, std::int32_t value) {
    const auto magnitude = static_cast<std::uint32_t>(value);
    // Skills are single digits.
    if (magnitude < kOneDigit) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (magnitude >= kLowestSixDigits && magnitude <= kHighestSixDigits) {
        out = putPair(out, magnitude / (kPairs * kPairs));
        out = putPair(out, magnitude / kPairs % kPairs);
        return putPair(out, magnitude % kPairs);
    }
    return std::to_chars(out, out + kIntegerRoom, value).ptr;
}

std::u16string widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

EntryAssembler::Fragment EntryAssembler::encode(std::u16string_view text) {
    Fragment fragment;
    const std::size_t start = bytes_.size();
    // On a character the code page cannot hold the entry stops there, so the fragment is
    // never written and keeps only the character.
    if (!encoder_.append(text, bytes_, &fragment.refused)) bytes_.resize(start);
    // A run's texts are a few hundred kilobytes at most.
    fragment.offset = static_cast<std::uint32_t>(start);
    fragment.size = static_cast<std::uint32_t>(bytes_.size() - start);
    return fragment;
}

template <class Text>
EntryAssembler::FragmentTable EntryAssembler::encodeRanges(const std::vector<CatalogRange>& ranges,
                                                           Text text, std::size_t& longest) {
    FragmentTable table;
    if (ranges.empty()) return table;
    std::uint16_t highest = 0;
    table.lowest = ranges.front().first;
    for (const CatalogRange& range : ranges) {
        table.lowest = std::min(table.lowest, range.first);
        highest = std::max(highest, range.last);
    }
    table.count = std::size_t{highest} - table.lowest + 1;
    table.fragments.assign(table.count, empty_);
    for (const CatalogRange& range : ranges)
        for (std::uint32_t n = range.first; n <= range.last; ++n) {
            const Fragment fragment = encode(text(static_cast<std::uint16_t>(n)));
            table.fragments[n - table.lowest] = fragment;
            longest = std::max<std::size_t>(longest, fragment.size);
        }
    return table;
}

const EntryAssembler::Fragment& EntryAssembler::FragmentTable::operator[](
    std::uint16_t number) const {
    static const Fragment kNone;
    const std::size_t index = static_cast<std::size_t>(number) - lowest;
    // Below `lowest` the index wraps around past the count.
    return index < count ? fragments[index] : kNone;
}

EntryAssembler::EntryAssembler(const StringCatalog& catalog, CodePage page,
                               std::u16string_view country, const PickedTexts& texts)
    : encoder_(page) {
    using namespace leader_text;
    const LeaderRecord defaults;
    nameOpen_ = encode(widened(kAfterId));
    defaultName_ = encode(defaults.name);
    blank_ = encode(u" ");

    std::size_t longestName = defaultName_.size;
    names_ = encodeRanges(
        texts.names, [&catalog](std::uint16_t n) { return std::u16string(pickedText(catalog, n)); },
        longestName);
    std::size_t longestTrait = 0;
    traitLines_ = encodeRanges(
        texts.traits,
        [&catalog](std::uint16_t n) {
            return widened(kBeforeTrait) + std::u16string(pickedText(catalog, n)) +
                   widened(kAfterTrait);
        },
        longestTrait);

    std::u16string upper(country);
    for (char16_t& c : upper) c = upperCase(c);
    std::size_t longestAfterName = 0;
    for (int t = 0; t <= kTypeWords; ++t) {
        const std::u16string_view word =
            t == 0 ? std::u16string_view{}
                   : pickedText(catalog, static_cast<std::uint16_t>(catalog::kTypeWordBase + t));
        afterName_.push_back(encode(widened(kAfterName) + upper + widened(kAfterCountry) +
                                    std::u16string(word) + widened(kAfterType)));
        longestAfterName = std::max<std::size_t>(longestAfterName, afterName_.back().size);
    }

    maxSkillKey_ = encode(widened(kAfterSkill));
    char loyalty[kFixed2Room];
    const std::string_view loyaltyText(
        loyalty, static_cast<std::size_t>(formatFixed2(defaults.loyalty, loyalty) - loyalty));
    loyaltyAndPictureKey_ =
        encode(widened(kAfterMaxSkill) + widened(loyaltyText) + widened(kAfterLoyalty));
    lineEnd_ = encode(widened(kAfterPicture));
    history_ = encode(widened(kEntryHistory));
    // Room to read a whole copy width past the last fragment.
    bytes_.append(kCopyWidth, '\0');

    const std::size_t fixed = nameOpen_.size + blank_.size + maxSkillKey_.size +
                              loyaltyAndPictureKey_.size + lineEnd_.size + history_.size;
    mostBytes_ = fixed + kIntegersPerEntry * kIntegerRoom + 2 * longestName + longestAfterName +
                 kLongestTraitList * longestTrait + kCopyWidth;
}

template <std::size_t Width>
char* EntryAssembler::put(char* out, const Fragment& fragment) const {
    const char* from = bytes_.data() + fragment.offset;
    if (fragment.size <= Width)
        std::memcpy(out, from, Width);
    else
        std::memcpy(out, from, fragment.size);
    return out + fragment.size;
}

char* EntryAssembler::write(const LeaderPick& pick, char* out, char32_t* unrepresentable) const {
    const Fragment* parts[2] = {nullptr, nullptr};
    switch (pick.nameForm) {
        case NameForm::Default:
            parts[0] = &defaultName_;
            break;
        case NameForm::One:
            parts[0] = pick.firstName ? &names_[pick.firstName] : &empty_;
            break;
        case NameForm::Two:
            parts[0] = pick.firstName ? &names_[pick.firstName] : &empty_;
            parts[1] = pick.secondName ? &names_[pick.secondName] : &empty_;
            break;
    }
    const std::size_t typeIndex = pick.typeWord > catalog::kTypeWordBase &&
                                          pick.typeWord <= catalog::kTypeWordBase + kTypeWords
                                      ? std::size_t{pick.typeWord} - catalog::kTypeWordBase
                                      : 0;
    const Fragment& afterName = afterName_[typeIndex];
    for (const Fragment* part : {parts[0], parts[1], &afterName}) {
        if (part && part->refused) {
            if (unrepresentable) *unrepresentable = part->refused;
            return nullptr;
        }
    }

    char* const id = out;
    out = putInteger(out, pick.id);
    const std::size_t idDigits = static_cast<std::size_t>(out - id);
    out = put<kShortCopy>(out, nameOpen_);
    if (pick.maxSkillBeforeName) out = putInteger(out, pick.maxSkill);
    out = put<kShortCopy>(out, *parts[0]);
    if (parts[1]) {
        out = put<kShortCopy>(out, blank_);
        out = put<kShortCopy>(out, *parts[1]);
    }
    out = put<kLongCopy>(out, afterName);
    out = putInteger(out, pick.skill);
    out = put<kShortCopy>(out, maxSkillKey_);
    out = putInteger(out, pick.maxSkill);
    out = put<kShortCopy>(out, loyaltyAndPictureKey_);
    // Portraits numbered in sequence are the ID again: its digits are copied.
    if (pick.picture == pick.id) {
        std::memcpy(out, id, kIntegerRoom);
        out += idDigits;
    } else {
        out = putInteger(out, pick.picture);
    }
    out = put<kShortCopy>(out, lineEnd_);
    const std::uint8_t count = pick.traitCount;
    for (std::uint8_t i = 0; i < std::max(count, kTraitLinesAlwaysCopied); ++i) {
        // Number 0, the empty fragment, past the count: chosen by a mask, not a branch.
        const auto present = static_cast<std::uint16_t>(0u - static_cast<unsigned>(i < count));
        const Fragment& line = traitLines_[static_cast<std::uint16_t>(pick.traits[i] & present)];
        if (line.refused) {
            if (unrepresentable) *unrepresentable = line.refused;
            return nullptr;
        }
        out = put<kLongCopy>(out, line);
    }
    return put<kLongCopy>(out, history_);
}

}  // namespace leadercore
