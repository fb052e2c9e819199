#include "xml_probe/xml_probe.h"

#include "dialogkit/messages.h"
#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

namespace marvex::xml_probe {

leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page) {
    writeDocument(folder);
    // dumpText gives at least its fixed line, so the dump is attempted even when no document could
    // be read.
    return leadercore::writeTextFile(folder / kDumpFile, dumpText(readDocument(folder)), page);
}

std::u16string probeWarning(const leadercore::TextFileResult& result,
                            const std::filesystem::path& folder, leadercore::Language language) {
    using dialogkit::MessageId;
    using Status = leadercore::TextFileResult::Status;
    const runview::RunTexts& texts = runview::runTexts(language);
    const std::filesystem::path dumpFile = folder / kDumpFile;
    switch (result.status) {
        case Status::Written:
            return {};
        case Status::CannotCreate:
            return runview::fileFailureReport(
                texts,
                runview::fillText(dialogkit::message(language, MessageId::ProbeCannotCreate),
                                  {{u"name", kDumpFile}}),
                dumpFile, result.failure);
        case Status::WriteFailed:
            return runview::writeFailedText(texts, dumpFile, result.failure);
        case Status::Unrepresentable:
            return runview::fillText(
                       dialogkit::message(language, MessageId::ProbeUnrepresentable),
                       {{u"document", kDocumentFile},
                        {u"character", runview::describeCharacter(texts, result.character)},
                        {u"name", kDumpFile}}) +
                   runview::fileLine(texts, dumpFile);
    }
    return {};
}

}  // namespace marvex::xml_probe
