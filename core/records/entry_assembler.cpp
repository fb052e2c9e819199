#include "records/entry_assembler.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "records/catalog_numbers.h"
#include "records/leader_text.h"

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
// "%.2f" of the values a leader keeps at their default (a loyalty of 1.00).
constexpr std::size_t kUsualFixed2Bytes = 4;

// Whether the constant run from `first` on holds a piece of `kind`.
constexpr bool runHolds(std::size_t first, EntryPieceKind kind) {
    for (std::size_t p = first;; ++p) {
        if (kLeaderEntry[p].kind == kind) return true;
        if (constant_runs::ends(p)) return false;
    }
}
// Fixed text and numbers are ASCII, which every code page holds.
constexpr bool runMayBeRefused(std::size_t first) {
    return runHolds(first, EntryPieceKind::Country) || runHolds(first, EntryPieceKind::TypeWord);
}
// The width the run from `first` on is copied with: the short one when its usual bytes fit,
// which a text of the run (the country, the type word) is not counted on to do.
constexpr std::size_t copyWidthOfRun(std::size_t first) {
    std::size_t bytes = 0;
    for (std::size_t p = first;; ++p) {
        const EntryPieceKind kind = kLeaderEntry[p].kind;
        bytes += kind == EntryPieceKind::Text     ? kLeaderEntry[p].entry.size()
                 : kind == EntryPieceKind::Fixed2 ? kUsualFixed2Bytes
                                                  : kLongCopy;
        if (constant_runs::ends(p)) break;
    }
    return bytes <= kShortCopy ? kShortCopy : kLongCopy;
}
// The number that is the ID again when portraits are numbered in sequence: its digits are
// copied. Checking any other number for the ID would cost a branch per number.
constexpr std::int32_t LeaderPick::*kOftenTheId = &LeaderPick::picture;
// The piece of the ID.
constexpr std::size_t idPiece() {
    for (std::size_t p = 0; p < kLeaderEntryPieces; ++p)
        if (kLeaderEntry[p].kind == EntryPieceKind::Number &&
            kLeaderEntry[p].pickNumber == &LeaderPick::id)
            return p;
    return kLeaderEntryPieces;
}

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

// The text of a constant piece, for one type word; a value no pick changes is the one a
// fresh record holds.
std::u16string constantText(const EntryPiece& piece, const LeaderRecord& defaults,
                            std::u16string_view upperCountry, std::u16string_view typeWord) {
    switch (piece.kind) {
        case EntryPieceKind::Country:
            return std::u16string(upperCountry);
        case EntryPieceKind::TypeWord:
            return std::u16string(typeWord);
        case EntryPieceKind::Fixed2: {
            char digits[kFixed2Room];
            const char* end = formatFixed2(defaults.*piece.recordFixed2, digits);
            return widened({digits, static_cast<std::size_t>(end - digits)});
        }
        default:
            return widened(piece.entry);
    }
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
    const LeaderRecord defaults;
    defaultName_ = encode(defaults.name);
    blank_ = encode(u" ");
    std::size_t longestName = defaultName_.size;
    names_ = encodeRanges(
        texts.names, [&catalog](std::uint16_t n) { return std::u16string(pickedText(catalog, n)); },
        longestName);

    std::u16string upper(country);
    for (char16_t& c : upper) c = upperCase(c);
    std::array<std::u16string_view, kTypeWords + 1> typeWords{};
    for (std::size_t t = 1; t <= kTypeWords; ++t)
        typeWords[t] = pickedText(catalog, static_cast<std::uint16_t>(catalog::kTypeWordBase + t));

    std::size_t most = 0;
    walkLeaderEntry([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr EntryPiece piece = kLeaderEntry[i];
        if constexpr (piece.kind == EntryPieceKind::Number) {
            most += kIntegerRoom;
        } else if constexpr (piece.kind == EntryPieceKind::Name) {
            // The maximum skill before it, and two parts with a blank between.
            most += kIntegerRoom + 2 * longestName + blank_.size;
        } else if constexpr (piece.kind == EntryPieceKind::TraitLines) {
            std::size_t longestLine = 0;
            traitLines_ = encodeRanges(
                texts.traits,
                [&catalog](std::uint16_t n) {
                    return widened(kLeaderEntry[i].entry) + std::u16string(pickedText(catalog, n)) +
                           widened(kLeaderEntry[i].afterEach);
                },
                longestLine);
            most += kLongestTraitList * longestLine;
        } else if constexpr (constant_runs::ends(i)) {
            std::size_t longestRun = 0;
            for (std::size_t t = 0; t <= kTypeWords; ++t) {
                std::u16string run;
                for (std::size_t p = constant_runs::start(i); p <= i; ++p)
                    run += constantText(kLeaderEntry[p], defaults, upper, typeWords[t]);
                Fragment& fragment = constantRuns_[constant_runs::of(i)][t];
                fragment = encode(run);
                longestRun = std::max<std::size_t>(longestRun, fragment.size);
            }
            most += longestRun;
        }
        return true;
    });
    // Room to read a whole copy width past the last fragment, and to write one past the end.
    bytes_.append(kCopyWidth, '\0');
    mostBytes_ = most + kCopyWidth;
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

[[gnu::always_inline]] inline char* EntryAssembler::putName(const LeaderPick& pick, char* out,
                                                            char32_t* unrepresentable) const {
    const Fragment* parts[2] = {&defaultName_, nullptr};
    switch (pick.nameForm) {
        case NameForm::Default:
            break;
        case NameForm::One:
            parts[0] = pick.firstName ? &names_[pick.firstName] : &empty_;
            break;
        case NameForm::Two:
            parts[0] = pick.firstName ? &names_[pick.firstName] : &empty_;
            parts[1] = pick.secondName ? &names_[pick.secondName] : &empty_;
            break;
    }
    for (const Fragment* part : parts) {
        if (part && part->refused) {
            if (unrepresentable) *unrepresentable = part->refused;
            return nullptr;
        }
    }
    if (pick.maxSkillBeforeName) out = putInteger(out, pick.maxSkill);
    out = put<kShortCopy>(out, *parts[0]);
    if (parts[1]) {
        out = put<kShortCopy>(out, blank_);
        out = put<kShortCopy>(out, *parts[1]);
    }
    return out;
}

[[gnu::always_inline]] inline char* EntryAssembler::putTraitLines(const LeaderPick& pick, char* out,
                                                                  char32_t* unrepresentable) const {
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
    return out;
}

char* EntryAssembler::write(const LeaderPick& pick, char* out, char32_t* unrepresentable) const {
    const std::size_t typeWord = pick.typeWord > catalog::kTypeWordBase &&
                                         pick.typeWord <= catalog::kTypeWordBase + kTypeWords
                                     ? std::size_t{pick.typeWord} - catalog::kTypeWordBase
                                     : 0;
    const char* id = out;
    std::size_t idDigits = 0;
    // Inlined whole, so that `out` stays in a register from piece to piece: called, the
    // walk costs half again as much.
    const bool whole = walkLeaderEntry([&](auto index) __attribute__((always_inline)) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr EntryPiece piece = kLeaderEntry[i];
        if constexpr (piece.kind == EntryPieceKind::Number) {
            const std::int32_t value = pick.*piece.pickNumber;
            if constexpr (i == idPiece()) {
                id = out;
                out = putInteger(out, value);
                idDigits = static_cast<std::size_t>(out - id);
            } else if constexpr (i > idPiece() && piece.pickNumber == kOftenTheId) {
                if (value == pick.id) {
                    std::memcpy(out, id, kIntegerRoom);
                    out += idDigits;
                } else {
                    out = putInteger(out, value);
                }
            } else {
                out = putInteger(out, value);
            }
        } else if constexpr (piece.kind == EntryPieceKind::Name) {
            out = putName(pick, out, unrepresentable);
            return out != nullptr;
        } else if constexpr (piece.kind == EntryPieceKind::TraitLines) {
            out = putTraitLines(pick, out, unrepresentable);
            return out != nullptr;
        } else if constexpr (constant_runs::starts(i)) {
            const Fragment& run =
                constantRuns_[constant_runs::of(i)]
                             [runHolds(i, EntryPieceKind::TypeWord) ? typeWord : 0];
            if constexpr (runMayBeRefused(i)) {
                if (run.refused) {
                    if (unrepresentable) *unrepresentable = run.refused;
                    return false;
                }
            }
            out = put<copyWidthOfRun(i)>(out, run);
        }
        return true;
    });
    return whole ? out : nullptr;
}

}  // namespace leadercore
