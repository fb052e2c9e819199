#pragma once
// The settings of the compact generator: the data members of its main dialog.
// The dialog's exchange moves them to and from the controls; the generation reads them.
#include <cstdint>
#include <string>

#include "records/leader_record.h"

namespace kolbrin {

using leadercore::kFirstLeaderId;

struct CompactSettings {
    std::u16string outputText;          // pane 1005
    std::u16string countryTag;          // edit 1006
    std::int32_t pictureBase = 590000;  // edit 1013, 0..999999
    // The skill level lives three times: the edit's number, the slider's position and the
    // copy the generation reads. The dialog's handlers keep the three in step.
    std::int32_t skillEdit = 1;        // edit 1020, 1..10
    std::int32_t landCount = 0;        // edit 1047, 0..409999
    std::int32_t airCount = 0;         // edit 1048
    std::int32_t seaCount = 0;         // edit 1049
    std::int32_t skillSlider = 1;      // slider 1044, 1..10
    std::int32_t nameStyle = 0;        // list 1022: 0 heading (no style), 1 English .. 5 Swedish
    std::int32_t selectedType = 0;     // hidden list 1009; the dialog sets 1 (land) when it opens
    std::int32_t surnameOnly = 0;      // 1023
    std::int32_t requireKnownTag = 0;  // 1043
    std::int32_t noOldGuard = 0;       // 1045
    std::int32_t skillBeforeName = 0;  // 1025
    std::int32_t ftmCompatible = 1;    // 1011
    std::int32_t samePortrait = 0;     // 1019
    std::int32_t manualCounts = 1;     // 1033, no effect on generation
    std::int32_t byIdRange = 0;        // 1038, always disabled, no effect on generation
    std::int32_t skillLevel = 1;       // the copy the generation reads
    std::int32_t firstId = kFirstLeaderId;  // no control; moved by Generate
    std::int32_t lastId = kFirstLeaderId;
};

}  // namespace kolbrin
