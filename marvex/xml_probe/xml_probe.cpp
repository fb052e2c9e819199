#include "xml_probe/xml_probe.h"

#include "file_failure_text.h"
#include "run_texts.h"
#include "utf.h"

namespace marvex::xml_probe {

leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page) {
    writeDocument(folder);
    return leadercore::writeTextFile(folder / kDumpFile, dumpText(readDocument(folder)), page);
}

std::u16string probeWarning(const leadercore::TextFileResult& result) {
    using Status = leadercore::TextFileResult::Status;
    switch (result.status) {
        case Status::Written:
            return {};
        case Status::CannotCreate:
            return runview::fileFailureReport(runview::chineseRunTexts(),
                                              u"无法创建 " + std::u16string(kDumpFile) + u"。",
                                              kDumpFile, result.failure);
        case Status::WriteFailed:
            return runview::writeFailedText(runview::chineseRunTexts(), kDumpFile, result.failure);
        case Status::Unrepresentable:
            return std::u16string(kDocumentFile) + u" 中的字符" +
                   runview::describeCharacter(runview::chineseRunTexts(), result.character) +
                   u"无法以当前编码写入，" + std::u16string(kDumpFile) + u" 未写入。";
    }
    return {};
}

}  // namespace marvex::xml_probe
