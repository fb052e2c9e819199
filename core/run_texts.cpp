/*
 * Picks or assembles a run's messages from fixed wording and the details of the failure.
 * unwrittenRunText chooses by outcome and leaves the wording to helpers, while the two tag texts
 * are separate and need only what the caller passes in.
 */
#include "run_texts.h"

#include "decimal_text.h"
#include "file_failure_text.h"
#include "generation_settings.h"
#include "utf.h"

namespace leadercore {

std::u16string_view statusText(std::int32_t type) {
    switch (type) {
        case kAir:
            return kStatusAir;
        case kSea:
            return kStatusSea;
        // Land shares this branch with unknown values, so any type gets a status.
        default:
            return kStatusLand;
    }
}

std::u16string unwrittenRunText(const LeadersWriteOutcome& written,
                                std::u16string_view createFailed, const std::filesystem::path& file,
                                CodePage page) {
    switch (written.outcome) {
        case RunOutcome::CannotCreate:
            return fileFailureReport(createFailed, file, written.failure);
        case RunOutcome::Unrepresentable:
            // The leader text names no file, so the file line is added here.
            return unrepresentableLeaderText(written.leaderId, written.character, page) +
                   fileLine(file);
        case RunOutcome::WriteFailed:
            return writeFailedText(file, written.failure);
        // These two outcomes get no wording here and fall through to the empty text below.
        case RunOutcome::Refused:
        case RunOutcome::Completed:
            break;
    }
    return {};
}

// The code page name is narrow text, so it is widened through fromUtf8 before it joins the UTF-16
// message.
std::u16string unrepresentableLeaderText(std::int32_t leaderId, char32_t character, CodePage page) {
    return u"将领 " + decimalText(leaderId) + u" 含有字符" + describeCharacter(character) +
           u"，代码页 " + fromUtf8(codePageName(page)) +
           u" 无法表示。Leaders.txt 未写入，原文件保持不变。";
}

std::u16string tagWritesScriptText(char32_t character) {
    return u"国家代码含有字符" + describeCharacter(character) +
           u"。国家代码不能含有控制字符、引号、大括号、等号、井号或空格，否则会改变 Leaders.txt "
           u"的内容。未生成任何将领，原文件保持不变。";
}

std::u16string unrepresentableTagText(char32_t character, CodePage page) {
    return u"国家代码含有字符" + describeCharacter(character) + u"，Leaders.txt 所用的 " +
           fromUtf8(codePageName(page)) + u" 编码无法表示它。未生成任何将领，原文件保持不变。";
}

}  // namespace leadercore
