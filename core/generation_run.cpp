#include "generation_run.h"

#include <array>

#include "atomic_file.h"
#include "catalog_numbers.h"
#include "leader_builder.h"
#include "leader_text.h"
#include "utf.h"

namespace leadercore {

namespace {

namespace full = catalog::full;
constexpr int kCountryPage = 2;

bool sameTagIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperCase(a[i]) != upperCase(b[i])) return false;
    return true;
}

std::u16string decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

struct TypeRun {
    std::int32_t type;
    std::int32_t GenerationSettings::*count;
    std::u16string_view status;
};

constexpr std::array<TypeRun, 3> kTypeRuns{{
    {kLand, &GenerationSettings::landCount, kStatusLand},
    {kAir, &GenerationSettings::airCount, kStatusAir},
    {kSea, &GenerationSettings::seaCount, kStatusSea},
}};

}  // namespace

CodePage codePageForRun(const GenerationSettings& settings) {
    return settings.givenNameChecked == 1 ? CodePage::Cp936 : CodePage::Windows1252;
}

std::u16string trimCountryTag(std::u16string_view tag) {
    const std::size_t first = tag.find_first_not_of(kTagTrimCharacters);
    if (first == std::u16string_view::npos) return {};
    const std::size_t last = tag.find_last_not_of(kTagTrimCharacters);
    return std::u16string(tag.substr(first, last - first + 1));
}

std::u16string leadersWriteFailedText(std::string_view systemError) {
    return u"写入 Leaders.txt 失败：" + fromUtf8(systemError) + u"。原文件保持不变。";
}

GenerationRun::GenerationRun(MainDialogOps& dialog, const StringCatalog& catalog,
                             RandomService& random, CodePage& codePageInForce,
                             std::filesystem::path leadersFile)
    : dialog_(dialog),
      catalog_(catalog),
      random_(random, [this] { report(full::kMsgRandomFailed); }),
      codePageInForce_(codePageInForce),
      leadersFile_(std::move(leadersFile)) {}

std::u16string GenerationRun::catalogText(std::uint16_t number) const {
    std::u16string text;
    catalog_.lookup(number, text);
    return text;
}

void GenerationRun::report(std::uint16_t message) {
    dialog_.outputText() = catalogText(message);
    dialog_.load();
    dialog_.warningBox(dialog_.outputText());
}

void GenerationRun::reportFailure(const std::u16string& text) {
    dialog_.hideProgress();
    dialog_.outputText() = text;
    dialog_.load();
    dialog_.warningBox(text);
}

bool GenerationRun::validate() {
    dialog_.gatherSettings();
    dialog_.save();  // a count box without a number keeps its member; validation goes on
    GenerationSettings& s = dialog_.settings();

    // 64-bit sums: huge counts must be refused, not wrap round into a valid-looking range.
    const std::int64_t last = std::int64_t{s.firstId} + s.landCount + s.airCount + s.seaCount;
    s.lastId = static_cast<std::int32_t>(last);
    auto refuse = [this](std::uint16_t message) {
        dialog_.outputText() = catalogText(message);
        dialog_.load();
        return true;
    };
    if (last < s.firstId) return refuse(full::kMsgFirstIdAboveLast);
    // A negative count would make the next type's range overlap IDs already written.
    if (last > kLastIdLimit || s.landCount < 0 || s.airCount < 0 || s.seaCount < 0)
        return refuse(full::kMsgCountsOutOfRange);

    auto refuseTag = [this](std::uint16_t message) {
        dialog_.outputText() = catalogText(message);
        dialog_.load();
        dialog_.showPage(kCountryPage);
        dialog_.warningBox(catalogText(message));
        return true;
    };
    if (s.countryTag.empty()) return refuseTag(full::kMsgTagEmpty);
    if (s.allowCustomCountry == 0) {
        bool known = false;
        for (std::uint16_t n = full::kCountryTagFirst; n <= full::kCountryTagLast && !known; ++n)
            if (const std::u16string_view* tag = catalog_.find(n))
                known = sameTagIgnoringCase(*tag, s.countryTag);
        if (!known) return refuseTag(full::kMsgTagUnknown);
    }
    if (s.byIdRange == 1) {
        dialog_.outputText() = catalogText(full::kMsgEnterCounts);
        dialog_.load();
        dialog_.warningBox(catalogText(full::kMsgEnterCounts));
        return true;
    }
    return false;
}

RunOutcome GenerationRun::generate() {
    GenerationSettings& s = dialog_.settings();
    s.firstId = kFirstLeaderId;
    if (validate()) {
        dialog_.outputText() = catalogText(full::kMsgDataFormatError);
        return RunOutcome::Refused;
    }
    s.countryTag = trimCountryTag(s.countryTag);
    dialog_.outputText().clear();

    AtomicFileWriter file(leadersFile_);
    if (!file.open()) {
        dialog_.load();
        dialog_.warningBox(catalogText(full::kMsgFileCreateFailed));
        return RunOutcome::CannotCreate;
    }
    codePageInForce_ = codePageForRun(s);
    CodePageEncoder encoder(codePageInForce_);
    LeaderBuilder builder(s, catalog_, random_, [this](std::uint16_t m) { report(m); });
    LeaderRecord record;

    for (const TypeRun& typeRun : kTypeRuns) {
        const std::int32_t first = typeRun.type == kLand ? s.firstId : s.lastId + 1;
        const std::int32_t last = first + s.*typeRun.count - 1;
        s.firstId = first;
        s.lastId = last;
        dialog_.outputText() = typeRun.status;
        dialog_.load();
        dialog_.showProgress();
        if (first > last) continue;  // an empty range writes nothing and leaves the bar shown
        dialog_.setProgressRange(first, last);
        for (std::int32_t id = first; id <= last; ++id) {
            record.reset();
            builder.build(record, id, typeRun.type);
            char16_t unrepresentable = 0;
            if (!appendEncodedEntry(record, encoder, file.buffer(), &unrepresentable)) {
                file.discard();
                reportFailure(u"将领 " + decimal(id) + u" 含有字符" +
                              describeCharacter(unrepresentable) + u"，代码页 " +
                              fromUtf8(codePageName(codePageInForce_)) +
                              u" 无法表示。Leaders.txt 未写入，原文件保持不变。");
                return RunOutcome::Unrepresentable;
            }
            if (!file.flushIfFull()) break;
            dialog_.setProgressPosition(id);
        }
        if (!file.error().empty()) break;
        dialog_.hideProgress();
    }
    if (!file.error().empty() || !file.commit()) {
        reportFailure(leadersWriteFailedText(file.error()));
        return RunOutcome::WriteFailed;
    }
    dialog_.outputText() = kStatusDone;
    dialog_.load();
    return RunOutcome::Completed;
}

RunOutcome GenerationRun::preview() {
    if (validate()) {
        dialog_.outputText() = catalogText(full::kMsgDataFormatError);
        return RunOutcome::Refused;
    }
    LeaderRecord record;
    LeaderBuilder builder(dialog_.settings(), catalog_, random_,
                          [this](std::uint16_t m) { report(m); });
    builder.build(record, 0, kLand);
    dialog_.outputText().clear();
    appendPreviewText(record, dialog_.outputText());
    dialog_.load();
    dialog_.save();
    return RunOutcome::Completed;
}

}  // namespace leadercore
