// The write probe.
#include <pugixml.hpp>

#include "files/atomic_file.h"
#include "xml_probe/xml_probe.h"

namespace marvex::xml_probe {

namespace {

// Collects the saved document in memory. pugixml may hand over its output in several pieces, so
// write appends instead of assigning.
struct StringWriter final : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }
};

// Adds one name element with its text and ID. The attribute may be set after the text, since
// pugixml keeps attributes apart from child nodes and writes them in the start tag.
void appendName(pugi::xml_node root, const char* id, const char* text) {
    pugi::xml_node name = root.append_child("name");
    name.append_child(pugi::node_pcdata).set_value(text);
    name.append_attribute("ID").set_value(id);
}

}  // namespace

std::string probeDocument() {
    pugi::xml_document document;
    // Has to precede the root element. Without a declaration in the tree, save would add its own,
    // which names no encoding for UTF-8.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = document.append_child("root");
    root.append_attribute("Property").set_value("15");
    appendName(root, "12", "wa ng");
    appendName(root, "13", "li");
    // Raw format: indentation would add white-space text nodes to a tree that has none.
    StringWriter writer;
    document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

bool writeDocument(const std::filesystem::path& folder) {
    leadercore::AtomicFileWriter file(folder / kDocumentFile);
    // A step that fails skips the rest, so commit is reached only after the whole document was
    // written.
    return file.open() && file.write(probeDocument()) && file.commit();
}

}  // namespace marvex::xml_probe
