#include "help_examples.h"

namespace leadergen {

// cmd takes each example as one line, so each fits one line of the help.
const char* helpExamples() {
    return "Examples:\n"
           "  leadergen --country GER --land 300 --air 100 --sea 100\n"
           "  leadergen --country SOV --style russian --land 1 --preview\n"
           "  leadergen --seed 42 --country CHI --style chinese --land 2000\n"
           "  leadergen --country ENG --land 200 -o mymod\\history\\leaders\\ENG.txt\n"
           "  leadergen --mod C:\\HoI3 --mod mymod --next-free --country ENG --land 200\n"
           "  leadergen --mod C:\\HoI3 --mod mymod --check\n"
           "  leadergen --plan mymod.toml --out mymod\\history\\leaders";
}

}  // namespace leadergen
