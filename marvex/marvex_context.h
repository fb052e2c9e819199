#pragma once
// What Marvex's windows need from outside, handed in by the start-up (or a test).
#include <filesystem>

#include "code_pages/code_page.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/services.h"
#include "random/random_source.h"
#include "runview/run_texts.h"

namespace marvex {

struct MarvexContext {
    dialogkit::Services services;
    leadercore::RandomService& random;
    // The program's code page in force: a Generate run sets it, later writers read it.
    leadercore::CodePage& codePageInForce;
    // Leaders.txt goes here (the working folder; relative paths resolve at run time).
    std::filesystem::path leadersFile;
    // The window texts that are no catalog entries, in the language the windows speak.
    const runview::RunTexts& texts = runview::chineseRunTexts();
    // The user's choice of language, behind the language menu; without one (a test that
    // needs none) the menu's commands do nothing.
    dialogkit::LanguageChoice* language = nullptr;
};

}  // namespace marvex
