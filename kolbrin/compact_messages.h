#pragma once
// The run texts Kolbrin's window shows in the language it speaks. Its catalog has no
// messages (entries 501 on hold trait keys there), so its own messages come with the run
// texts; in English they are the window's own words, the other run texts as the table has
// them.
#include "language.h"
#include "run_texts.h"

namespace kolbrin::messages {

inline const runview::RunTexts& compactRunTexts(leadercore::Language language) {
    static const runview::RunTexts english = [] {
        runview::RunTexts texts = runview::chineseRunTexts();
        texts.compact = {
            u"First ID is above last ID!",
            u"More leaders than a run can hold!",
            u"Country tag must not be empty!",
            u"No such country tag!",
            u"Data format error!",
            u"Data format error!",
            u"Could not create Leaders.txt!",
            u"Random number failure!\n",
        };
        return texts;
    }();
    return language == leadercore::Language::English ? english : runview::chineseRunTexts();
}

}  // namespace kolbrin::messages
