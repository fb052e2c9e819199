// The read probe. 4.xml may have been replaced by anyone, so it is read as outside input:
// bounded in size and depth, and a document type declaration (the door to entity expansion
// and external fetches) makes it no document at all; pugixml itself fetches nothing.
#include <algorithm>

#include <pugixml.hpp>

#include "files/input_file.h"
#include "records/utf.h"
#include "xml_probe/well_formed.h"
#include "xml_probe/xml_probe.h"

namespace marvex::xml_probe {

namespace {

constexpr const char* kQuery = "//name";
constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::u16string_view kFixedLine = u"next line \r\n";
// Texts keep their white space; the declaration is parsed so that a document type can
// be seen and refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;

// All text below `node` in document order, as the DOM's text property gives it. A walk
// without recursion, since the nesting of a foreign file is unbounded.
std::string textContent(pugi::xml_node node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
            text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current != node) current = current.next_sibling();
    }
    return text;
}

bool hasDocumentType(const pugi::xml_document& document) {
    for (pugi::xml_node child : document.children())
        if (child.type() == pugi::node_doctype) return true;
    return false;
}

// How deep nodes nest below the document (a text inside the root element is at 2).
int nestingDepth(const pugi::xml_document& document) {
    int depth = 0;
    int deepest = 0;
    pugi::xml_node current = document.first_child();
    if (current) depth = deepest = 1;
    while (current) {
        if (current.first_child()) {
            current = current.first_child();
            deepest = std::max(deepest, ++depth);
            continue;
        }
        while (current != document && !current.next_sibling()) {
            current = current.parent();
            --depth;
        }
        if (current == document) break;
        current = current.next_sibling();
    }
    return deepest;
}

// A text file in text mode: every line feed inside a text goes out as CR LF.
void appendLine(std::u16string& out, std::string_view utf8) {
    for (char16_t c : leadercore::fromUtf8(utf8)) {
        if (c == u'\n') out += u'\r';
        out += c;
    }
    out += kLineEnd;
}

}  // namespace

std::optional<std::string> readDocument(const std::filesystem::path& folder) {
    return leadercore::readWholeInputFile(folder / kDocumentFile, kMaxDocumentBytes);
}

std::u16string dumpText(const std::optional<std::string>& documentBytes) {
    pugi::xml_document document;
    bool loaded = false;
    if (documentBytes) {
        const pugi::xml_parse_result parsed =
            document.load_buffer(documentBytes->data(), documentBytes->size(), kParseOptions);
        loaded = parsed && !hasDocumentType(document) &&
                 nestingDepth(document) <= kMaxNestingDepth && isWellFormed(*documentBytes);
    }
    std::u16string out;
    pugi::xpath_node_set names;
    if (loaded) {
        names = document.select_nodes(kQuery);
        names.sort();
    }
    if (!names.empty()) appendLine(out, names.first().node().name());
    out += kFixedLine;
    for (const pugi::xpath_node& selected : names) {
        const pugi::xml_node node = selected.node();
        appendLine(out, node.name());
        appendLine(out, node.value());  // an element has no value: an empty line
        appendLine(out, textContent(node));
    }
    return out;
}

}  // namespace marvex::xml_probe
