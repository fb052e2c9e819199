#include "xml_probe/xml_probe.h"

#include "file_failure_text.h"
#include "utf.h"

namespace marvex::xml_probe {

leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page) {
    writeDocument(folder);
    return leadercore::writeTextFile(folder / kDumpFile, dumpText(readDocument(folder)), page);
}

std::u16string probeWarning(const leadercore::TextFileResult& result,
                            const std::filesystem::path& folder) {
    using Status = leadercore::TextFileResult::Status;
    const std::filesystem::path dump = folder / kDumpFile;
    switch (result.status) {
        case Status::Written:
            return {};
        case Status::CannotCreate:
            return leadercore::fileFailureReport(u"无法创建 " + std::u16string(kDumpFile) + u"。",
                                                 dump, result.failure);
        case Status::WriteFailed:
            return leadercore::writeFailedText(dump, result.failure);
        case Status::Unrepresentable:
            return std::u16string(kDocumentFile) + u" 中的字符" +
                   leadercore::describeCharacter(result.character) + u"无法以当前编码写入，" +
                   std::u16string(kDumpFile) + u" 未写入。" + leadercore::fileLine(dump);
    }
    return {};
}

}  // namespace marvex::xml_probe
