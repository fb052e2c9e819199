/*
 * Builds one RunTexts per language at compile time from the registry's messages and hands out
 * references to the results. A single template lists the fields for all languages, so they can
 * differ in their words but not in which message fills a field. The initializers name their fields
 * and must stand in the order in which the structs declare them, so a new field needs its line in
 * the matching place. The text behind each view has to outlive the table.
 */
#include "dialogkit/messages.h"
#include "runview/run_texts.h"

namespace runview {

namespace {

using dialogkit::say;
using leadercore::Language;
using M = dialogkit::MessageId;

// Every language's table holds the registry's words, so a run says nothing the registry
// does not, and a new language is one more row in each of the registry's tables.
template <Language L>
constexpr RunTexts kTexts{
    .characterShown = say<L>(M::RunCharacterShown),
    .statusLand = say<L>(M::RunStatusLand),
    .statusAir = say<L>(M::RunStatusAir),
    .statusSea = say<L>(M::RunStatusSea),
    .statusDone = say<L>(M::RunStatusDone),
    .fileLine = say<L>(M::RunFileLine),
    .reasonLine = say<L>(M::RunReasonLine),
    .failureReasons =
        {
            .emptyName = say<L>(M::WriteEmptyName),
            .folder = say<L>(M::WriteFolder),
            .notRegularFile = say<L>(M::WriteNotRegularFile),
            .noPermission = say<L>(M::WriteNoPermission),
            .readOnlyFileSystem = say<L>(M::WriteReadOnlyFileSystem),
            .diskFull = say<L>(M::WriteDiskFull),
            .fileTooLarge = say<L>(M::WriteFileTooLarge),
            .ioError = say<L>(M::WriteIoError),
            .folderMissing = say<L>(M::WriteFolderMissing),
            .nameTooLong = say<L>(M::WriteNameTooLong),
            .inUse = say<L>(M::WriteInUse),
            .noWorkingFolder = say<L>(M::WriteNoWorkingFolder),
            .refusedBeforeReplace = say<L>(M::WriteRefusedBeforeReplace),
            .other = say<L>(M::WriteOther),
        },
    .writeFailed = say<L>(M::RunWriteFailed),
    .unrepresentableLeader = say<L>(M::RunUnrepresentableLeader),
    .tagWritesScript = say<L>(M::RunTagWritesScript),
    .unrepresentableTag = say<L>(M::RunUnrepresentableTag),
    .nothingToGenerate = say<L>(M::RunNothingToGenerate),
    .tooManyLeaders = say<L>(M::RunTooManyLeaders),
    .firstIdTooHigh = say<L>(M::RunFirstIdTooHigh),
    .compact =
        {
            .firstIdAboveLast = say<L>(M::CompactFirstIdAboveLast),
            .tagEmpty = say<L>(M::CompactTagEmpty),
            .tagUnknown = say<L>(M::CompactTagUnknown),
            .previewRefused = say<L>(M::CompactPreviewRefused),
            .generateRefused = say<L>(M::CompactGenerateRefused),
            .fileCreateFailed = say<L>(M::CompactFileCreateFailed),
            .randomFailed = say<L>(M::CompactRandomFailed),
        },
};

}  // namespace

const RunTexts& chineseRunTexts() {
    // The table is a constant with static lifetime, so a holder such as DialogRunProgress can keep
    // the reference.
    return kTexts<Language::Chinese>;
}

const RunTexts& englishRunTexts() {
    // Uses the same field list as the Chinese table; a field added there needs no change here.
    return kTexts<Language::English>;
}

const RunTexts& runTexts(Language language) {
    // The order of the two tables matters: they share one type, so a swap would compile and show
    // the wrong language.
    return leadercore::inLanguage(language, chineseRunTexts(), englishRunTexts());
}

}  // namespace runview
