#pragma once
// The numbers of the tools' windows: the music list dialog 153 with its tree menu 157, and
// the settings transfer dialog 152. The menu commands that open them are in marvex_ids.h.
namespace marvex::ids {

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
