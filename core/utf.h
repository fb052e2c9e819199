#pragma once
// UTF-8 <-> UTF-16 for the edges of the program (terminal, Qt strings stay UTF-16).
#include <string>
#include <string_view>

namespace leadercore {

std::string toUtf8(std::u16string_view text);
// Invalid sequences become U+FFFD.
std::u16string fromUtf8(std::string_view text);

}  // namespace leadercore
