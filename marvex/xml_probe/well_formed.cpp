#include "xml_probe/well_formed.h"

#include <string_view>

#include <pugixml.hpp>

#include "records/utf.h"

namespace marvex::xml_probe {

namespace {

// References are left as written, so that each can be checked; top-level text is kept,
// so that text beside the root element can be seen.
constexpr unsigned kCheckOptions =
    (pugi::parse_full & ~pugi::parse_escapes) | pugi::parse_ws_pcdata | pugi::parse_fragment;
constexpr std::string_view kNamedReferences[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
constexpr int kMaxReferenceDigits = 8;

// The characters XML 1.0 allows in a document.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= leadercore::kLastCodePoint);
}

// "&#10;", "&#x41;" or a named reference at `pos` (just after the '&').
bool validReference(std::string_view text, std::size_t& pos) {
    for (std::string_view named : kNamedReferences) {
        if (text.substr(pos).starts_with(named)) {
            pos += named.size();
            return true;
        }
    }
    if (pos >= text.size() || text[pos] != '#') return false;
    ++pos;
    const bool hex = pos < text.size() && text[pos] == 'x';
    if (hex) ++pos;
    char32_t value = 0;
    int digits = 0;
    for (; pos < text.size() && text[pos] != ';'; ++pos, ++digits) {
        const char d = text[pos];
        int digit = -1;
        if (d >= '0' && d <= '9') digit = d - '0';
        if (hex && d >= 'a' && d <= 'f') digit = d - 'a' + 10;
        if (hex && d >= 'A' && d <= 'F') digit = d - 'A' + 10;
        if (digit < 0 || digits >= kMaxReferenceDigits) return false;
        value = value * (hex ? 16u : 10u) + static_cast<char32_t>(digit);
    }
    if (digits == 0 || pos >= text.size()) return false;
    ++pos;
    return isXmlChar(value);
}

// Every character allowed, and, where references are read, every reference valid.
bool validText(std::string_view text, bool withReferences) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (withReferences && text[pos] == '&') {
            ++pos;
            if (!validReference(text, pos)) return false;
            continue;
        }
        char32_t c = 0;
        if (!leadercore::decodeUtf8At(text, pos, c) || !isXmlChar(c)) return false;
    }
    return true;
}

bool onlyWhiteSpace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool validNode(const pugi::xml_node& node) {
    const bool references = node.type() == pugi::node_pcdata;
    if (!validText(node.name(), false) || !validText(node.value(), references)) return false;
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (!validText(attribute.name(), false) || !validText(attribute.value(), true))
            return false;
    return true;
}

// Exactly one root element, and beside it nothing but white space, comments and
// processing instructions.
bool validTopLevel(const pugi::xml_document& document) {
    int elements = 0;
    for (const pugi::xml_node& child : document.children()) {
        switch (child.type()) {
            case pugi::node_element:
                ++elements;
                break;
            case pugi::node_pcdata:
                if (!onlyWhiteSpace(child.value())) return false;
                break;
            case pugi::node_cdata:
                return false;
            default:
                break;
        }
    }
    return elements == 1;
}

}  // namespace

bool isWellFormed(std::string_view documentBytes) {
    pugi::xml_document document;
    if (!document.load_buffer(documentBytes.data(), documentBytes.size(), kCheckOptions) ||
        !validTopLevel(document))
        return false;
    // Without recursion: the nesting of a foreign file is unbounded.
    pugi::xml_node current = document.first_child();
    while (current) {
        if (!validNode(current)) return false;
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current && !current.next_sibling()) {
            current = current.parent();
            if (current == document) return true;
        }
        if (current) current = current.next_sibling();
    }
    return true;
}

}  // namespace marvex::xml_probe
