#pragma once
// The English texts of both catalogs, at the numbers of the Chinese texts they replace.
// Everything else (pools, trait keys, country tags, type words, the maker's texts) stays
// as it is: it is data the programs write, not words they show.
#include <span>

#include "catalog/entry_table.h"

namespace catalog::texts {

std::span<const NumberedText> englishFullTexts();
std::span<const NumberedText> englishCompactTexts();

}  // namespace catalog::texts
