#include "xml_probe/xml_probe.h"

#include "utf.h"

namespace marvex::xml_probe {

leadercore::TextFileResult runProbes(const std::filesystem::path& folder,
                                     leadercore::CodePage page) {
    writeDocument(folder);
    return leadercore::writeTextFile(folder / kDumpFile, dumpText(readDocument(folder)), page);
}

std::u16string probeWarning(const leadercore::TextFileResult& result) {
    using Status = leadercore::TextFileResult::Status;
    const std::u16string reason = leadercore::fromUtf8(result.systemError);
    switch (result.status) {
        case Status::Written:
            return {};
        case Status::CannotCreate:
            return u"无法创建 out.txt：" + reason;
        case Status::WriteFailed:
            return u"写入 out.txt 失败：" + reason;
        case Status::Unrepresentable:
            return u"4.xml 中的字符" + leadercore::describeCharacter(result.character) +
                   u"无法以当前编码写入，out.txt 未写入。";
    }
    return {};
}

}  // namespace marvex::xml_probe
