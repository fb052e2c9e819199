// The bytes a run assembles from fragments are the bytes of the record the same pick fills,
// encoded: for every name style and mode, both trait draws, the portrait modes, each code
// page, and a character the code page cannot hold.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalog/catalogs.h"
#include "random/chacha_stream.h"
#include "records/catalog_numbers.h"
#include "records/entry_assembler.h"
#include "records/leader_builder.h"
#include "records/leader_text.h"
#include "runs/generation_settings.h"

using namespace leadercore;

namespace {

constexpr int kLeadersPerType = 700;
// A fixed seed gives the same picks on each run, so a mismatch can be reproduced.
constexpr std::uint64_t kSeed = 18;

// One set of settings with the code page its entries are encoded in. The name becomes the end of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct AssemblyCase {
    const char* name;
    GenerationSettings settings;
    CodePage page;
};

// GoogleTest finds this through the argument's type; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const AssemblyCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the raw numbers of a snapshot, not enum values, so a case can also pass numbers that name
// no style or mode.
GenerationSettings with(std::int32_t style, std::int32_t mode, std::int32_t distribution) {
    GenerationSettings s;
    s.countryTag = u"ger";
    s.nameStyle = style;
    s.nameMode = mode;
    s.traitDistribution = distribution;
    s.maxTraitCount = 6;
    return s;
}

GenerationSettings skillsAndPortraits() {
    GenerationSettings s = with(kStyleFrench, kGivenAndSurname, kTraitsUniform);
    // The lines after this move settings off their defaults, such as a skill ceiling of 3 and
    // sequential portraits, to reach branches the plain cases do not.
    s.skillBeforeName = 0;
    s.skillCeiling = 10;
    s.maxTraitCount = 40;  // targets past the pool
    s.noOldGuard = 1;
    s.ftmCompatible = 1;
    s.portraitMode = kPortraitsFromSet;
    s.portraitSet = 3;
    return s;
}

GenerationSettings oddSettings() {
    GenerationSettings s = with(99, 7, kTraitsNone);  // an unknown style and name mode
    s.countryTag = u"AB";
    s.samePortrait = 1;
    // With the same-portrait switch on, this makes the portrait number negative, so a minus sign
    // has to be written there too.
    s.portraitNumber = -5;
    return s;
}

class EntryAssembly : public ::testing::TestWithParam<AssemblyCase> {};

}  // namespace

// Each pick takes two paths: applyPick fills a record that the encoder appends to expected, and
// the assembler writes the pick straight into assembled. Both buffers grow over all types and are
// compared once at the end, so one entry of the wrong length shifts everything after it and shows
// up.
TEST_P(EntryAssembly, GivesTheBytesOfTheRecordTheSamePickFills) {
    const AssemblyCase& c = GetParam();
    const StringCatalog& catalog = catalog::fullCatalog();
    const GenerationRequest request = generationRequest(c.settings);
    const LeaderBuilder builder(request, catalog, [](std::uint16_t) {});
    const EntryAssembler assembler(catalog, c.page, c.settings.countryTag, builder.pickedTexts());
    CodePageEncoder encoder(c.page);
    ChaChaStream stream(streamKeyFromSeed(kSeed), 0);
    RandomSource random(stream, nullptr);
    std::string expected;
    EntryBytes assembled;
    // Counts through the type numbers, so the types have to be consecutive from kLand to kSea. IDs
    // start again at kFirstLeaderId for each type; the comparison only needs both paths to see the
    // same pick.
    for (std::int32_t type = kLand; type <= kSea; ++type) {
        for (int i = 0; i < kLeadersPerType; ++i) {
            const LeaderPick pick = builder.pick(kFirstLeaderId + i, type, random);
            LeaderRecord record;
            applyPick(pick, catalog, c.settings.countryTag, record);
            ASSERT_TRUE(appendEncodedEntry(record, encoder, expected, nullptr));
            // The order is room, write, wroteTo. The write gets a bare pointer and no size, so
            // room for the longest possible entry has to be there first; wroteTo then moves the
            // end to the byte where this entry really stopped.
            const char* end = assembler.write(pick, assembled.room(assembler.mostBytes()), nullptr);
            ASSERT_NE(end, nullptr);
            assembled.wroteTo(end);
        }
    }
    EXPECT_EQ(assembled.view(), expected);
}

// Each page must hold every text its settings can pick, because the test asserts that encoding the
// record succeeds. Chinese names are therefore paired with Cp936.
INSTANTIATE_TEST_SUITE_P(
    Settings, EntryAssembly,
    ::testing::Values(
        AssemblyCase{"EnglishFullNames", with(kStyleEnglish, kGivenAndSurname, kTraitsUniform),
                     CodePage::Cp936},
        AssemblyCase{"GermanGivenNamesLatin1", with(kStyleGerman, kGivenNameOnly, kTraitsNormal),
                     CodePage::Latin1},
        AssemblyCase{"FrenchSurnamesWestern", with(kStyleFrench, kSurnameOnly, kTraitsNormal),
                     CodePage::Windows1252},
        AssemblyCase{"ChineseFullNames", with(kStyleChinese, kGivenAndSurname, kTraitsNormal),
                     CodePage::Cp936},
        AssemblyCase{"ChineseSurnames", with(kStyleChinese, kSurnameOnly, kTraitsUniform),
                     CodePage::Cp936},
        AssemblyCase{"UkrainianSurnames", with(kStyleUkrainian, kSurnameOnly, kTraitsUniform),
                     CodePage::Windows1252},
        AssemblyCase{"SkillsAndPortraitSet", skillsAndPortraits(), CodePage::Windows1252},
        AssemblyCase{"UnknownStyleAndModeNoTraits", oddSettings(), CodePage::Latin1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryAssembler, NamesTheFirstCharacterTheCodePageCannotHold) {
    const StringCatalog& catalog = catalog::fullCatalog();
    GenerationSettings s = with(kStyleChinese, kGivenAndSurname, kTraitsUniform);
    s.countryTag = u"Жa";
    const GenerationRequest request = generationRequest(s);
    const LeaderBuilder builder(request, catalog, [](std::uint16_t) {});
    LeaderPick pick;
    pick.nameForm = NameForm::One;
    // The pick is made by hand; its name comes from the Chinese surnames, in step with the style
    // the builder was given.
    pick.firstName = ::catalog::kChineseSurnames.begin + 1;
    pick.typeWord = ::catalog::kTypeWordBase + kLand;
    struct Case {
        CodePage page;
        NameForm form;
    };
    // Windows1252 and Latin1 have no Ж, so the tag alone makes both writers fail there. With
    // NameForm::One the picked surname takes part as well, and which character is named depends on
    // the order of the entry. Cp936 has Cyrillic letters, so there the tag is no obstacle.
    for (const Case& c :
         {Case{CodePage::Windows1252, NameForm::One}, Case{CodePage::Latin1, NameForm::Default},
          Case{CodePage::Cp936, NameForm::Default}}) {
        pick.nameForm = c.form;
        // The code page is fixed when an assembler is built, so each case needs its own.
        const EntryAssembler assembler(catalog, c.page, s.countryTag, builder.pickedTexts());
        LeaderRecord record;
        applyPick(pick, catalog, s.countryTag, record);
        CodePageEncoder encoder(c.page);
        std::string bytes;
        // This and fromFragments start at 0, so they also compare equal when neither writer has a
        // character to report.
        char32_t fromRecord = 0;
        const bool recordFits = appendEncodedEntry(record, encoder, bytes, &fromRecord);
        EntryBytes assembled;
        char32_t fromFragments = 0;
        const char* end =
            assembler.write(pick, assembled.room(assembler.mostBytes()), &fromFragments);
        EXPECT_EQ(end != nullptr, recordFits) << codePageName(c.page);
        EXPECT_EQ(fromFragments, fromRecord) << codePageName(c.page);
        // A refused write returns null and has no end to pass on. The record's bytes are not
        // compared then either, as a refused append keeps what came before the bad character.
        if (end) {
            assembled.wroteTo(end);
            EXPECT_EQ(assembled.view(), bytes);
        }
    }
}

// Numbers of every width, the six digits of the usual IDs and those around them, are
// written as the record's entry writes them; a portrait that is not the ID too.
TEST(EntryAssembler, WritesNumbersOfEveryWidthAsTheRecordDoes) {
    const StringCatalog& catalog = catalog::fullCatalog();
    const GenerationSettings s = with(kStyleEnglish, kGivenAndSurname, kTraitsUniform);
    const GenerationRequest request = generationRequest(s);
    const LeaderBuilder builder(request, catalog, [](std::uint16_t) {});
    const EntryAssembler assembler(catalog, CodePage::Windows1252, s.countryTag,
                                   builder.pickedTexts());
    // 99999 and 100000 lie on either side of the step from five to six digits, 999999 and 1000000
    // on either side of the next. INT32_MIN has no positive counterpart in 32 bits, so a writer
    // that simply flipped the sign would overflow.
    const std::int32_t numbers[] = {0,         7,      9,       10,      99999,
                                    100000,    590000, 999999,  1000000, 1234567,
                                    INT32_MAX, -1,     -100000, -999999, INT32_MIN};
    for (const std::int32_t id : numbers)
        for (const bool pictureIsId : {true, false}) {
            LeaderPick pick;
            pick.id = id;
            // 123456 is none of the IDs above, so in the second round the portrait number differs
            // from the ID each time.
            pick.picture = pictureIsId ? id : 123456;
            pick.skill = 2;
            pick.maxSkill = 10;
            pick.maxSkillBeforeName = true;
            LeaderRecord record;
            applyPick(pick, catalog, s.countryTag, record);
            CodePageEncoder encoder(CodePage::Windows1252);
            std::string bytes;
            ASSERT_TRUE(appendEncodedEntry(record, encoder, bytes, nullptr));
            EntryBytes assembled;
            const char* end = assembler.write(pick, assembled.room(assembler.mostBytes()), nullptr);
            ASSERT_NE(end, nullptr);
            assembled.wroteTo(end);
            EXPECT_EQ(assembled.view(), bytes) << id << (pictureIsId ? "" : ", another picture");
        }
}

// A country tag far longer than any copy width, in two bytes a character, takes a copy of
// its own length within the room the assembler asks for.
TEST(EntryAssembler, ALongCountryTagFitsTheRoomAndKeepsItsBytes) {
    const StringCatalog& catalog = catalog::fullCatalog();
    GenerationSettings s = with(kStyleChinese, kGivenAndSurname, kTraitsUniform);
    // Each of these characters is two bytes in Cp936, so the tag is 400 bytes long; a room counted
    // in characters would come out 200 short for one copy.
    s.countryTag = std::u16string(200, u'中');
    const GenerationRequest request = generationRequest(s);
    const LeaderBuilder builder(request, catalog, [](std::uint16_t) {});
    const EntryAssembler assembler(catalog, CodePage::Cp936, s.countryTag, builder.pickedTexts());
    ChaChaStream stream(streamKeyFromSeed(kSeed), 0);
    RandomSource random(stream, nullptr);
    const LeaderPick pick = builder.pick(kFirstLeaderId, kSea, random);
    LeaderRecord record;
    applyPick(pick, catalog, s.countryTag, record);
    CodePageEncoder encoder(CodePage::Cp936);
    std::string bytes;
    ASSERT_TRUE(appendEncodedEntry(record, encoder, bytes, nullptr));
    // Exactly the room asked for, so that the address sanitizer sees any byte past it.
    std::string room(assembler.mostBytes(), '\0');
    const char* end = assembler.write(pick, room.data(), nullptr);
    ASSERT_NE(end, nullptr);
    // mostBytes is an upper bound, so the entry may end before the room does; the view stops at
    // end to leave out the unused zeros.
    EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())), bytes);
}
