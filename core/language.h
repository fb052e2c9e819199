#pragma once
// The languages the programs' windows speak. Chinese is every program's own; English is
// shown only when the user asks for it. What a program writes never depends on it.
namespace leadercore {

enum class Language { Chinese, English };

}  // namespace leadercore
