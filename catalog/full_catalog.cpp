// The full generator's catalog: the shared texts at this program's numbers, plus the
// captions and messages only this program shows.
#include <vector>

#include "catalog/about_texts.h"
#include "catalog/catalogs.h"
#include "catalog/country_tags.h"
#include "catalog/english_texts.h"
#include "catalog/entry_table.h"
#include "catalog/name_pools.h"
#include "catalog/shared_labels.h"
#include "catalog/trait_keys.h"
#include "records/catalog_numbers.h"

namespace catalog {
namespace {

using namespace full;

constexpr std::u16string_view kVersionDigits[] = {u"1", u"4", u"4", u"32"};
// One caption for each tab, in tab order; the English captions replace them by number, so both
// lists must keep the same order.
constexpr std::u16string_view kTabCaptions[] = {u"全局", u"名字", u"国家",
                                                u"技能", u"特质", u"头像"};
constexpr std::u16string_view kReserved = u"reserved";

constexpr NumberedText kTraitLabels[] = {
    {380, u"特质"},
    {381, u"陆军特质"},
    {382, u"空军特质"},
    {383, u"海军特质"},
};

constexpr NumberedText kTransferWords[] = {
    {400, u"无"},
    {401, u"导入设置"},
    {402, u"导出设置"},
};

// Read by fixed number when a settings page starts; the headers (x10) are read by nothing.
constexpr NumberedText kPageCaptions[] = {
    {410, u"名字标签页"},
    {411, u"姓"},
    {412, u"名字"},
    {413, u"使用汉字"},
    {420, u"国家标签页"},
    {421, u"兼容自建国"},
    {430, u"技能标签页"},
    {431, u"资质显示在姓名前"},
    {432, u"资质最大值"},
    {433, u"将领资质最大值随机化"},
    {441, u"没有保守派"},
    {442, u"兼容FTM"},
    {443, u"自定义将领特技组"},
    {444, u"最大特技个数"},
    {445, u"将领特技个数服从"},
    {446, u"平均分布"},
    {447, u"正态分布"},
    {448, u"没有分布"},
    {449, kReserved},
    {451, u"顺序生成"},
    {452, u"使用现有将领头像"},
    {453, u"头像ID号(不含L)"},
    {454, u"使用同一个头像"},
    {455, u"生成"},
    {456, u"使用现有"},
    {457, u" reserved"},  // stored with its leading blank
};

// Listed in rising number order, as addAll passes the entries on without sorting them.
constexpr NumberedText kMessages[] = {
    {kMsgDataFormatError, u"数据格式错误！"},
    {kMsgFileCreateFailed, u"Leaders.txt文件创建失败！"},
    {kMsgFirstIdAboveLast, u"起始ID大于终止ID！"},
    {kMsgTagEmpty, u"国家代码不能为空！"},
    {kMsgTagUnknown, u"国家代码不存在！"},
    {kMsgEnterCounts, u"请输入将领数量！"},
    {kMsgRandomFailed, u"随机数生成出错！"},
    {kMsgWrongLeaderType, u"将领类型错误！"},
    {kMsgChooseMode, u"请选择一种将领生成方式！"},
    {kMsgCountsOutOfRange, u"将领数量超出可以生成的范围！"},
    {kMsgSkillEditSliderMismatch, u"Edit控件和Slider控件出错！"},
};

constexpr std::u16string_view kSettingsTreeRootLabel = u"树形控件";
constexpr std::u16string_view kSettingsTreeLabels[] = {u"姓", u"名字", u"国家代码", u"技能"};
constexpr int kSettingsTreeFillerCount = 12;  // 2005 to 2016, free for later settings

// Throws if the list is out of order or begins at or below the last number already in the table.
void addAll(EntryTable& table, std::span<const NumberedText> texts) {
    for (const NumberedText& t : texts) table.add(t.number, t.text);
}

// The calls follow the number order of the catalog, so they cannot be rearranged freely: a block
// moved ahead of a lower one makes the next addition throw.
std::vector<leadercore::CatalogEntry> buildEntries(leadercore::Language language) {
    EntryTable table;
    table.addRun(201, kVersionDigits);
    table.addMakerTexts(texts::aboutTexts());
    table.add(220, texts::kAboutMenuText);
    table.addRun(250, texts::kTypeList);
    // The words start one above the base so that they can be read by leader type: type 1, land, is
    // at base + 1 and type 3, sea, at base + 3.
    table.addRun(kTypeWordBase + 1, texts::kTypeWords);

    table.add(kNameStyleFirst - 1, texts::kStyleListHeader);
    table.addRun(kNameStyleFirst, texts::kStyleNames);
    table.add(kNameStyleFirst + kNameStyleCount, texts::kStyleListEnd);
    table.addRun(kTabCaptionFirst, kTabCaptions);

    table.add(360, kReserved);
    table.add(361, u"re");
    // Fifteen entries from 362 end at 376, as 362 + 15 - 1 = 376, which leaves 377 to 379 unused
    // before the trait labels.
    table.addFiller(362, 15, kReserved);  // up to 376
    addAll(table, kTraitLabels);
    table.addFiller(384, 5, u"res");  // up to 388
    addAll(table, kTransferWords);
    addAll(table, kPageCaptions);
    addAll(table, kMessages);

    table.addTraitList(kLandTraitsFirst, texts::landTraits());
    table.addTraitList(kAirTraitsFirst, texts::airTraits());
    table.addTraitList(kSeaTraitsFirst, texts::seaTraits());

    table.add(kSettingsTreeRoot, kSettingsTreeRootLabel);
    table.addRun(kSettingsTreeFirstChild, kSettingsTreeLabels);
    // The filler starts at the first child plus the child count. If that count were below the four
    // labels just added, the first filler would hit a used number and throw; if it were higher, a
    // gap would remain.
    table.addFiller(kSettingsTreeFirstChild + kSettingsTreeChildCount, kSettingsTreeFillerCount,
                    kReserved);

    table.addRun(kCountryTagFirst, texts::countryTags());
    for (const texts::NamePoolTexts& pool : texts::westernNamePools()) table.addPool(pool);
    for (const texts::NamePoolTexts& pool : texts::chineseNamePools()) table.addPool(pool);
    // Must come last, because translate throws on a number that is not in the table yet. It
    // changes texts only, so both languages end up with the same numbers.
    if (language == leadercore::Language::English) table.translate(texts::englishFullTexts());
    // take() can be called only on an expiring table, hence the move; it empties the table instead
    // of copying the entries.
    return std::move(table).take();
}

}  // namespace

// The first call builds both languages, whichever one is asked for, so a mistake in the English
// layout also stops a Chinese run. Later calls only choose between the two finished catalogs. If
// building throws, the failed static stays uninitialised and the next call tries again.
const leadercore::StringCatalog& fullCatalog(leadercore::Language language) {
    static const std::vector<leadercore::CatalogEntry> chinese =
        buildEntries(leadercore::Language::Chinese);
    static const std::vector<leadercore::CatalogEntry> english =
        buildEntries(leadercore::Language::English);
    // Declared after the entry vectors they are made from. Statics are destroyed in reverse order,
    // so the entries outlive both catalogs.
    static const leadercore::StringCatalog chineseCatalog{chinese};
    static const leadercore::StringCatalog englishCatalog{english};
    return leadercore::inLanguage(language, chineseCatalog, englishCatalog);
}

}  // namespace catalog
