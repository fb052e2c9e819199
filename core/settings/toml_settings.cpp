/*
 * Reads TOML text into entries that keep every value as text, and writes such entries as TOML
 * again. toml++ parses the text into a tree, which is then walked by line: top-level values and
 * lists become the document's entries, and each top-level table becomes a table of its own, one
 * level deep. The first refusal ends the reading, and the document is filled in last, so a caller
 * gets a whole document or none. In writing, a value's text alone decides its TOML type.
 */
#include "settings/toml_settings.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <toml++/toml.h>

#include "files/input_file.h"

namespace leadercore {

namespace {

std::uint32_t lineOf(const toml::node& node) {
    return node.source().begin.line;
}

// One scalar as the command line gives it; empty when the node holds no such value.
std::optional<std::string> scalarText(const toml::node& node) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* number = node.as_integer()) return std::to_string(number->get());
    if (const auto* flag = node.as_boolean()) return std::string(flag->get() ? "true" : "false");
    // Floats, dates, times, tables and lists end here, so a list within a list is refused as well.
    return std::nullopt;
}

// Set field by field: GCC 12 takes a braced refusal's empty failure for uninitialized.
void refuseAt(SettingsRefusal& refusal, std::uint32_t line, std::string key,
              SettingsRefusalKind kind) {
    refusal.line = line;
    refusal.key = std::move(key);
    refusal.kind = kind;
}

// The entry for `key`, or the refusal that names it.
std::optional<SettingEntry> entryOf(const std::string& key, const toml::node& node,
                                    SettingsRefusal& refusal) {
    // The node's position is that of its value, which TOML keeps on the line of its key.
    SettingEntry entry{key, {}, false, lineOf(node)};
    if (const auto* array = node.as_array()) {
        // Set before the elements are read, so an empty list still counts as a list, with no
        // values.
        entry.list = true;
        for (const toml::node& element : *array) {
            std::optional<std::string> text = scalarText(element);
            if (!text) {
                // Names the element's own line, which in a list spread over several lines may lie
                // below the key's.
                refuseAt(refusal, lineOf(element), key, SettingsRefusalKind::NotAValue);
                return std::nullopt;
            }
            entry.values.push_back(std::move(*text));
        }
        return entry;
    }
    std::optional<std::string> text = scalarText(node);
    if (!text) {
        refuseAt(refusal, entry.line, key, SettingsRefusalKind::NotAValue);
        return std::nullopt;
    }
    entry.values.push_back(std::move(*text));
    return entry;
}

// A table's keys are kept by name; the file's order is the order of their lines.
std::vector<std::pair<std::string, const toml::node*>> inFileOrder(const toml::table& table) {
    // The pointers lead into `table`, which must outlive the result.
    std::vector<std::pair<std::string, const toml::node*>> nodes;
    for (const auto& [key, node] : table) nodes.emplace_back(std::string(key.str()), &node);
    // Keys on one line, as in an inline table, compare equal and stay in order of name.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        return lineOf(*a.second) < lineOf(*b.second);
    });
    return nodes;
}

bool readEntries(const toml::table& table, std::vector<SettingEntry>& entries,
                 SettingsRefusal& refusal) {
    for (const auto& [key, node] : inFileOrder(table)) {
        // Tested before entryOf, which would refuse a table too, but as NotAValue.
        if (node->is_table()) {
            refuseAt(refusal, lineOf(*node), key, SettingsRefusalKind::TableInTable);
            return false;
        }
        std::optional<SettingEntry> entry = entryOf(key, *node, refusal);
        if (!entry) return false;
        entries.push_back(std::move(*entry));
    }
    return true;
}

// True for "0", "-5" and "120"; false for "007", "+5" and "1.5", which are then written as
// strings.
bool isTomlInteger(const std::string& text) {
    if (text.empty() || text == "-") return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // TOML forbids leading zeros; such a text stays a string and keeps its form.
    if (text.size() > digits + 1 && text[digits] == '0') return false;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error catches numbers beyond 64 bits, the end catches trailing
    // characters as in "12a".
    return error == std::errc() && end == text.data() + text.size();
}

void writeValue(toml::array& array, const std::string& text) {
    if (text == "true" || text == "false")
        array.push_back(text == "true");
    else if (isTomlInteger(text))
        array.push_back(std::stoll(text));
    else
        array.push_back(text);
}

void writeEntries(const std::vector<SettingEntry>& entries, toml::table& table) {
    for (const SettingEntry& entry : entries) {
        // Single values pass through the array too, so that writeValue serves both shapes. An
        // entry that is no list and has no value writes nothing.
        toml::array values;
        for (const std::string& text : entry.values) writeValue(values, text);
        if (entry.list)
            table.insert_or_assign(entry.key, std::move(values));
        else if (!values.empty())
            table.insert_or_assign(entry.key, std::move(*values.get(0)));
    }
}

}  // namespace

SettingsRead parseSettingsText(std::string_view text) {
    SettingsRead read;
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        refuseAt(read.refusal, error.source().begin.line, {}, SettingsRefusalKind::NotToml);
        read.refusal.parserWords = std::string(error.description());
        return read;
    }
    SettingsDocument document;
    for (const auto& [key, node] : inFileOrder(root)) {
        if (const toml::table* table = node->as_table()) {
            SettingsTable country{key, lineOf(*node), {}};
            if (!readEntries(*table, country.entries, read.refusal)) return read;
            document.tables.push_back(std::move(country));
            continue;
        }
        std::optional<SettingEntry> entry = entryOf(key, *node, read.refusal);
        if (!entry) return read;
        document.entries.push_back(std::move(*entry));
    }
    // Set only once everything has been read; the earlier returns leave it empty beside the
    // refusal.
    read.document = std::move(document);
    return read;
}

SettingsRead readSettingsFile(const std::filesystem::path& file) {
    FileFailure failure;
    const std::optional<std::string> text = readWholeInputFile(file, kSettingsFileLimit, failure);
    if (!text) {
        SettingsRead read;
        // The kind keeps its default, NotToml, so a caller has to look at the failure before the
        // kind.
        read.refusal.failure = failure;
        return read;
    }
    return parseSettingsText(*text);
}

std::string settingsFileText(const SettingsDocument& document) {
    // toml++ writes a table's keys by name; each part is written on its own so that the
    // file keeps the document's order of tables.
    std::ostringstream text;
    // The top-level entries must come first: in TOML, keys after a table's header belong to that
    // table.
    toml::table top;
    writeEntries(document.entries, top);
    if (!top.empty()) text << top << "\n";
    for (const SettingsTable& table : document.tables) {
        toml::table entries;
        writeEntries(table.entries, entries);
        // The outer table gives the entries their header: a table GER with land 3 is written as
        // [GER] and, below it, land = 3.
        toml::table named;
        named.insert_or_assign(table.name, std::move(entries));
        text << "\n" << named << "\n";
    }
    return text.str();
}

}  // namespace leadercore
