#pragma once
// File > New: writes a fixed small XML document as 4.xml, reads it back with the query
// "//name" and dumps what it found into out.txt, both in the working folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "code_pages/code_page.h"
#include "files/text_file.h"
#include "records/language.h"

namespace marvex::xml_probe {

inline constexpr std::u16string_view kDocumentFile = u"4.xml";
inline constexpr std::u16string_view kDumpFile = u"out.txt";
// Our own document has about a hundred bytes and two levels. Anything far bigger or deeper
// is not ours and is read as no document at all: the text of every selected element holds
// all text below it, so size times depth bounds both the time and the size of out.txt.
inline constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
inline constexpr int kMaxNestingDepth = 256;

// --- the write probe -------------------------------------------------------------------
// The document as UTF-8 bytes: declaration, root Property="15", name ID 12 "wa ng",
// name ID 13 "li".
std::string probeDocument();
// Replaces 4.xml as a whole. A refusal (a read-only folder) is not reported: the read
// probe then reads whatever 4.xml is there.
bool writeDocument(const std::filesystem::path& folder);

// --- the read probe --------------------------------------------------------------------
// The bytes of 4.xml, or nothing when it is missing, unreadable, too big or no regular
// file (a pipe of that name is not waited on).
std::optional<std::string> readDocument(const std::filesystem::path& folder);
// out.txt's text for a document's bytes; with no readable, well-formed document, only
// "next line ".
std::u16string dumpText(const std::optional<std::string>& documentBytes);

// --- the command -----------------------------------------------------------------------
// Both probes; the result is that of writing out.txt.
leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page);
// The warning for a failed run; empty for a written out.txt.
std::u16string probeWarning(const leadercore::TextFileResult& result,
                            const std::filesystem::path& folder,
                            leadercore::Language language = leadercore::Language::Chinese);

}  // namespace marvex::xml_probe
