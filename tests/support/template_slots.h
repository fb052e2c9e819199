#pragma once
// The names of a text template's slots ("{id}" gives "id"), for checks that two languages'
// templates take the same values.
#include <set>
#include <string>
#include <string_view>

inline std::set<std::u16string> valueNames(std::u16string_view pattern) {
    std::set<std::u16string> names;
    for (std::size_t open = pattern.find(u'{'); open != std::u16string_view::npos;
         open = pattern.find(u'{', open + 1)) {
        const std::size_t close = pattern.find(u'}', open);
        if (close == std::u16string_view::npos) break;
        names.emplace(pattern.substr(open + 1, close - open - 1));
    }
    return names;
}
