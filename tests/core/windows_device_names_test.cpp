/*
 * Checks which file names count as Windows device names, by running a table of names through one
 * predicate and comparing the answer. Letter case does not matter, and an extension or trailing
 * spaces and dots do not free a name.
 */
#include "files/windows_device_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "records/utf.h"

namespace {

struct NameCase {
    const char16_t* name;
    bool reserved;
};

// Converted to UTF-8 because a stream does not print char16_t text as characters.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << leadercore::toUtf8(c.name);
}

class DeviceNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(DeviceNames, AreTheOnesWindowsKeeps) {
    EXPECT_EQ(leadercore::isReservedDeviceName(GetParam().name), GetParam().reserved);
}

// COM and LPT need exactly one digit after them, so "COM10" and "LPT" are free. The superscripts
// U+00B9 and U+00B3 count as digits, while U+00B4 is an accent and does not. Tests are named by
// index, since names with dots, spaces or "$" are not valid test names.
INSTANTIATE_TEST_SUITE_P(Names, DeviceNames,
                         ::testing::Values(NameCase{u"CON", true}, NameCase{u"prn", true},
                                           NameCase{u"Aux", true}, NameCase{u"NUL", true},
                                           NameCase{u"COM0", true}, NameCase{u"COM9", true},
                                           NameCase{u"lpt1", true}, NameCase{u"LPT9", true},
                                           NameCase{u"COM\u00B9", true},
                                           NameCase{u"LPT\u00B3", true}, NameCase{u"CONIN$", true},
                                           NameCase{u"conout$", true}, NameCase{u"lpt1.txt", true},
                                           NameCase{u"NUL.tar.gz", true},
                                           NameCase{u"COM9 .txt", true}, NameCase{u"AUX ", true},
                                           NameCase{u"con.", true}, NameCase{u"Leaders.txt", false},
                                           NameCase{u"CONSOLE", false}, NameCase{u"COM10", false},
                                           NameCase{u"LPT", false}, NameCase{u"COMA", false},
                                           NameCase{u"NULL.txt", false}, NameCase{u"xNUL", false},
                                           NameCase{u"LPT\u00B4", false}, NameCase{u"", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
