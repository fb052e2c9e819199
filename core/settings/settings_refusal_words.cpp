/*
 * Picks the English text for a refusal by its kind; a refusal for a file that could not be read
 * keeps the default kind and gives its empty parser words.
 */
#include "settings/settings_refusal_words.h"

namespace leadercore {

std::string englishSettingsRefusal(const SettingsRefusal& refusal) {
    switch (refusal.kind) {
        case SettingsRefusalKind::NotToml:
            return refusal.parserWords;
        case SettingsRefusalKind::NotAValue:
            return "takes a number, a text, true or false, or a list of those";
        case SettingsRefusalKind::TableInTable:
            return "a table may hold settings only, not tables";
    }
    return refusal.parserWords;  // no kind outside the enum is ever made
}

}  // namespace leadercore
