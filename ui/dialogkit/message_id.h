#pragma once
// The numbers of the words the windows show: captions, tips, titles and menus. A template
// names a text by its number, and each language's table (messages_chinese.h,
// messages_english.h) holds one row per number, in this order.
#include <cstdint>

namespace dialogkit {

enum class MessageId : std::uint16_t {
    // The platform's data-exchange warnings; {minimum} and {maximum} mark the range's ends.
    IntegerRequired,
    IntegerRange,
    // Shared by both programs' main windows.
    Output,
    ByIdGroup,
    CountsGroup,
    LandCount,
    AirCount,
    SeaCount,
    Preview,
    Generate,
    Exit,
    Preset,
    AboutTitle,
    AboutOk,
    ProgramTitle,
    // Marvex's menu bar.
    FileMenu,
    NewCommand,
    OpenCommand,
    ExitCommand,
    ToolsMenu,
    ExportSettingsCommand,
    ImportSettingsCommand,
    BuildMusicCommand,
    OptionsCommand,
    AboutMenu,
    // Kolbrin's main window and About box.
    LeadersGroup,
    NameStyle,
    SurnameOnly,
    Country,
    RequireKnownTag,
    Skill,
    NoOldGuard,
    SkillBeforeName,
    FtmCompatible,
    Picture,
    SamePortrait,
    AboutButton,
    AboutVersionPlaceholder,
    AboutCopyrightPlaceholder,
    // Marvex's settings pages.
    NameGroup,
    NameStyleList,
    Unused,
    CountryTag,
    PortraitSet,
    // Marvex's music files dialog and its tree's menu.
    MusicFactorHint,
    MusicSaveToList,
    MusicOutputFile,
    MusicBack,
    MusicAdd,
    MusicDelete,
    // Marvex's settings transfer dialog.
    TransferResult,
    TransferImport,
    TransferExport,
    TransferBack,
    // The mod controls both programs share.
    FirstIdLabel,
    SeedLabel,
    FoldersLabel,
    NextFree,
    NextFreeShort,
    AddFolder,
    RemoveFolder,
    AddGameFolder,
    CheckIds,
    DuplicatesTitle,
    DuplicatesClose,
    FirstIdTip,
    NextFreeTip,
    SeedTip,
    FolderListTip,
    AddFolderTip,
    RemoveFolderTip,
    AddGameFolderTip,
    CheckIdsTip,
    // The mod controls' boxes, pane lines and folder chooser (modpanel::text::ModTexts): {name}
    // marks where a value goes.
    ModFolderChooserTitle,
    ModNothingWritten,
    ModSeedRefusal,
    ModReadFailure,
    ModIdTaken,
    ModNoFreeRange,
    ModRangeMoved,
    ModRangeAsAsked,
    ModDuplicate,
    ModDuplicatesSummary,
    ModFolderInUse,
    ModFolderBusy,
    ModLockFailure,
    ModDefinedMeanwhile,
    // The music builder's and the XML probe's words
    // ({limit} a number of characters, {count} of factors, {name} a file's name, {document}
    // the probe's document, {character} a character as a run's report shows it, {advice}
    // one of the three texts on the code page in force).
    MusicNoFileChosen,
    MusicCancelled,
    MusicChooserTitle,
    MusicFilterDescription,
    MusicTooManyFiles,
    MusicIndentHint,
    MusicFactorPrompt,
    MusicFactorPromptTwoLines,
    MusicClickEachFile,
    MusicFileFactors,
    MusicAllFiles,
    MusicPlayFactor,
    MusicNameBreaksSyntax,
    MusicNameUnrepresentable,
    MusicAdviceNothingGenerated,
    MusicAdviceWesternCodePage,
    MusicAdviceChineseCodePage,
    MusicWriteError,
    ProbeCannotCreate,
    ProbeUnrepresentable,
    Count,  // not a text: the number of texts
};

struct MessageRow {
    MessageId id;
    const char16_t* text;
};

}  // namespace dialogkit
