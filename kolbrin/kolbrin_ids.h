#pragma once
// Kolbrin's numbers: dialogs, controls and the icon. Handlers name these, never the bare
// numbers; the dialog templates place them.
namespace kolbrin::ids {

inline constexpr int kIconProgram = 129;

// Dialog 102, the main dialog.
inline constexpr int kMainDialog = 102;
inline constexpr int kPreset = 1;  // "设置数据": hidden, yet the default button (Enter)
inline constexpr int kExit = 2;    // "退出"
inline constexpr int kGenerate = 1000;
inline constexpr int kAbout = 1001;
inline constexpr int kCmdChinese = 1901;  // the language commands of the system and context menus
inline constexpr int kCmdEnglish = 1902;
inline constexpr int kOutput = 1005;
inline constexpr int kCountryTag = 1006;
inline constexpr int kTypeList = 1009;  // hidden
inline constexpr int kFtmCompatible = 1011;
inline constexpr int kPictureBase = 1013;
inline constexpr int kSamePortrait = 1019;
inline constexpr int kSkillEdit = 1020;
inline constexpr int kStyleList = 1022;
inline constexpr int kSurnameOnly = 1023;
inline constexpr int kPreview = 1024;
inline constexpr int kSkillBeforeName = 1025;
inline constexpr int kProgress = 1026;
inline constexpr int kLeadersGroup = 1031;
inline constexpr int kByIdGroup = 1032;
inline constexpr int kManualCounts = 1033;
inline constexpr int kByIdRange = 1038;  // always disabled
inline constexpr int kPictureGroup = 1040;
inline constexpr int kSkillGroup = 1041;
inline constexpr int kCountryGroup = 1042;
inline constexpr int kRequireKnownTag = 1043;
inline constexpr int kSkillSlider = 1044;
inline constexpr int kNoOldGuard = 1045;
inline constexpr int kStyleGroup = 1046;
inline constexpr int kLandCount = 1047;
inline constexpr int kAirCount = 1048;
inline constexpr int kSeaCount = 1049;
inline constexpr int kCountsGroup = 1050;

// Dialog 100, the About box.
inline constexpr int kAboutDialog = 100;
inline constexpr int kAboutOk = 1;
inline constexpr int kAboutIcon = 1002;
inline constexpr int kAboutContact = 1003;
inline constexpr int kAboutVersion = 1004;

// Ranges the exchange checks and the progress bar's start range.
inline constexpr int kSkillLowest = 1;
inline constexpr int kSkillHighest = 10;
inline constexpr int kStyleHighest = 6;
inline constexpr int kPictureBaseHighest = 999999;
inline constexpr int kCountHighest = 409999;
inline constexpr int kProgressLowest = 590000;
inline constexpr int kProgressHighest = 999999;

// List indexes.
inline constexpr int kSwedishListIndex = 5;
inline constexpr int kTypeLand = 1;

}  // namespace kolbrin::ids
