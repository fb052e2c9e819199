#pragma once
// The names Windows keeps for its devices: CON, PRN, AUX, NUL, COM0-9, LPT0-9 (also with
// the superscript digits ¹ ² ³), CONIN$ and CONOUT$. In any case, and with any extension
// or trailing dots and blanks ("lpt1.txt", "NUL ."), such a name opens the device, not a
// file in the folder, so a writer refuses it before it does any work.
#include <string_view>

namespace leadercore {

bool isReservedDeviceName(std::u16string_view fileName);

}  // namespace leadercore
