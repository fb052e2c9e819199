#pragma once
// Generate and Preview of the full generator: validation, the batch of land, air and sea
// leaders with consecutive IDs into Leaders.txt, and the one-leader preview.
#include <cstdint>
#include <filesystem>
#include <string>

#include "code_page.h"
#include "main_dialog_ops.h"
#include "random_source.h"
#include "string_catalog.h"

namespace leadercore {

enum class RunOutcome {
    Completed,
    Refused,          // the settings did not pass validation
    CannotCreate,     // Leaders.txt could not be created; the old file is kept
    Unrepresentable,  // a character the code page cannot hold; nothing written
    WriteFailed,      // the write failed in mid-run; the old file is kept
};

// Status texts of the run, one per leader type.
inline constexpr std::u16string_view kStatusLand = u"正在生成陆军将领...";
inline constexpr std::u16string_view kStatusAir = u"正在生成空军将领...";
inline constexpr std::u16string_view kStatusSea = u"正在生成海陆军将领...";
inline constexpr std::u16string_view kStatusDone = u"文件生成成功！";

// Characters stripped from both ends of the country tag before a run writes it.
inline constexpr std::u16string_view kTagTrimCharacters = u"!@#$%^&*()_+=- ";

class GenerationRun {
  public:
    // `codePageInForce` is the program's own: Generate sets it, later writers read it.
    GenerationRun(MainDialogOps& dialog, const StringCatalog& catalog, RandomService& random,
                  CodePage& codePageInForce, std::filesystem::path leadersFile);

    // True means bad input; the report has then been made.
    bool validate();
    RunOutcome generate();
    RunOutcome preview();

  private:
    void report(std::uint16_t message);
    void reportFailure(const std::u16string& text);
    std::u16string catalogText(std::uint16_t number) const;

    MainDialogOps& dialog_;
    const StringCatalog& catalog_;
    RandomSource random_;
    CodePage& codePageInForce_;
    std::filesystem::path leadersFile_;
};

// The code page a run selects: Chinese when the given name is part of the name (it may
// be a Chinese given name), the Western code page for surnames alone.
CodePage codePageForRun(const GenerationSettings& settings);

std::u16string trimCountryTag(std::u16string_view tag);

// The report of a Leaders.txt write that failed in mid-run, with the system's words.
std::u16string leadersWriteFailedText(std::string_view systemError);

}  // namespace leadercore
