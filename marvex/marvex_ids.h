#pragma once
// Marvex's numbers: dialogs, controls, menu commands, the icon and the catalog entries its
// windows show. Handlers and templates name these, never the bare numbers.
#include <cstdint>

namespace marvex::ids {

inline constexpr int kIconProgram = 129;

// Dialog 102, the main dialog, and its menu bar 170.
inline constexpr int kMainDialog = 102;
inline constexpr int kPreset = 1;  // "设置数据": hidden and disabled, the OK command
inline constexpr int kExit = 2;    // "退出", the cancel command
inline constexpr int kGenerate = 1000;
inline constexpr int kOutput = 1005;
inline constexpr int kPreview = 1024;
inline constexpr int kProgress = 1026;
inline constexpr int kByIdGroup = 1032;
inline constexpr int kManualCounts = 1033;
inline constexpr int kByIdRange = 1038;
inline constexpr int kLandCount = 1047;
inline constexpr int kAirCount = 1048;
inline constexpr int kSeaCount = 1049;
inline constexpr int kCountsGroup = 1050;
inline constexpr int kTabs = 1053;

inline constexpr int kMainMenu = 170;
inline constexpr int kCmdNew = 1501;   // XML probe
inline constexpr int kCmdOpen = 1502;  // does nothing
inline constexpr int kCmdExit = 1503;
inline constexpr int kCmdImportSettings = 1601;
inline constexpr int kCmdExportSettings = 1602;
inline constexpr int kCmdOptions = 1603;  // grayed, nothing bound
inline constexpr int kCmdAbout = 1701;
inline constexpr int kCmdBuildMusic = 1800;
inline constexpr int kCmdChinese = 1901;  // the language menu's two radio items
inline constexpr int kCmdEnglish = 1902;

// The pages in the tab control: index i shows dialog kFirstPageDialog + i.
inline constexpr int kFirstPageDialog = 146;
inline constexpr int kPageCount = 6;
inline constexpr int kCountryPageIndex = 2;

// Dialog 147, CTab1: names.
inline constexpr int kNameStyleList = 1054;
inline constexpr int kSurname = 1059;
inline constexpr int kGivenName = 1060;
inline constexpr int kChineseCharacters = 1089;
inline constexpr int kNameGroup = 1090;
inline constexpr int kNameSpareEdit = 1107;

// Dialog 148, CTab2: country.
inline constexpr int kCountryTag = 1061;
inline constexpr int kAllowCustomCountry = 1062;

// Dialog 149, CTab3: skill.
inline constexpr int kSkillSlider = 1063;
inline constexpr int kSkillBeforeName = 1064;
inline constexpr int kSkillEdit = 1065;
inline constexpr int kSkillLabel = 1066;
inline constexpr int kRandomiseSkill = 1067;
inline constexpr int kSkillLowest = 0;
inline constexpr int kSkillHighest = 10;
inline constexpr int kSkillStart = 3;

// Dialog 150, CTab4: traits.
inline constexpr int kTraitSlider = 1052;
inline constexpr int kNoOldGuard = 1068;
inline constexpr int kFtmCompatible = 1069;
inline constexpr int kCustomTraitGroup = 1070;
inline constexpr int kTraitCountLabel = 1071;
inline constexpr int kDistributionUniform = 1072;
inline constexpr int kDistributionNormal = 1073;
inline constexpr int kDistributionGroup = 1074;
inline constexpr int kTraitCountShown = 1075;
inline constexpr int kDistributionNone = 1088;
inline constexpr int kTraitsLowest = 1;
inline constexpr int kTraitsHighest = 6;
inline constexpr int kTraitsStart = 3;

// Dialog 151, CTab5: portraits.
inline constexpr int kPortraitNumber = 1076;
inline constexpr int kSamePortrait = 1077;
inline constexpr int kPortraitNumberLabel = 1078;
inline constexpr int kPortraitsGenerated = 1079;
inline constexpr int kPortraitsFromSet = 1080;
inline constexpr int kSequenceGroup = 1081;
inline constexpr int kExistingGroup = 1082;
inline constexpr int kPortraitSetList = 1083;
inline constexpr int kPortraitSetLabel = 1084;

// Dialog 100, the About box.
inline constexpr int kAboutDialog = 100;
inline constexpr int kAboutIcon = 1002;
inline constexpr int kAboutCopyright = 1003;
inline constexpr int kAboutVersion = 1004;
inline constexpr int kAboutLink = 1109;

// Dialog 153, CMusicFiles.
inline constexpr int kMusicFilesDialog = 153;
inline constexpr int kMusicBack = 1100;        // "返回"
inline constexpr int kMusicOutputFile = 1099;  // "输出到文件"
inline constexpr int kFactorCode = 1103;       // the factor code edit box
inline constexpr int kFactorHint = 1104;       // "不需要缩进"
inline constexpr int kMusicSaveToList = 1105;  // "保存到列表"
inline constexpr int kMusicTree = 1106;

// Menu 157, the music tree's context menu.
inline constexpr int kMusicTreeMenu = 157;
inline constexpr int kCmdMusicAdd = 1811;
inline constexpr int kCmdMusicDelete = 1812;

// Dialog 152, CSETTINGS.
inline constexpr int kSettingsTransferDialog = 152;
inline constexpr int kSettingsTree = 1091;
inline constexpr int kTransferExport = 1094;  // "导出"
inline constexpr int kTransferImport = 1095;  // "导入"
inline constexpr int kTransferBack = 1096;    // "返回"
inline constexpr int kTransferResult = 1097;

}  // namespace marvex::ids

namespace marvex::text {

// Captions of the page controls, from the catalog.
inline constexpr std::uint16_t kSurname = 411;
inline constexpr std::uint16_t kGivenName = 412;
inline constexpr std::uint16_t kChineseCharacters = 413;
inline constexpr std::uint16_t kAllowCustomCountry = 421;
inline constexpr std::uint16_t kSkillBeforeName = 431;
inline constexpr std::uint16_t kSkillMaximum = 432;
inline constexpr std::uint16_t kRandomiseSkill = 433;
inline constexpr std::uint16_t kNoOldGuard = 441;
inline constexpr std::uint16_t kFtmCompatible = 442;
inline constexpr std::uint16_t kCustomTraitGroup = 443;
inline constexpr std::uint16_t kTraitCount = 444;
inline constexpr std::uint16_t kDistributionGroup = 445;
inline constexpr std::uint16_t kDistributionUniform = 446;
inline constexpr std::uint16_t kDistributionNormal = 447;
inline constexpr std::uint16_t kDistributionNone = 448;
inline constexpr std::uint16_t kSequenceGroup = 451;
inline constexpr std::uint16_t kExistingGroup = 452;
inline constexpr std::uint16_t kPortraitNumber = 453;
inline constexpr std::uint16_t kSamePortrait = 454;
inline constexpr std::uint16_t kPortraitsGenerated = 455;
inline constexpr std::uint16_t kPortraitsFromSet = 456;
inline constexpr std::uint16_t kPortraitSetLabel = 457;

}  // namespace marvex::text
