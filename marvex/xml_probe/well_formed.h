#pragma once
// The checks of well-formed XML that a lenient parser leaves out: pugixml reads a document
// with two root elements, text beside the root, raw control characters or a reference to
// one (even "&#0;", which cuts a text short) without complaint. A document that fails any
// of them is no document.
#include <string_view>

namespace marvex::xml_probe {

bool isWellFormed(std::string_view documentBytes);

}  // namespace marvex::xml_probe
