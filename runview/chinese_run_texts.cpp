/*
 * Holds the Chinese run texts as one compile-time table of views on string literals. The strings
 * are matched to the fields of RunTexts by position alone, so two swapped lines still compile and
 * show the wrong message. Sentences about too many leaders name no values here; fillText then
 * returns them unchanged, whatever numbers the caller passes.
 */
#include "runview/run_texts.h"

namespace runview {

namespace {

constexpr RunTexts kChinese{
    u"“{character}”({codePoint})",
    u"正在生成陆军将领...",
    u"正在生成空军将领...",
    u"正在生成海陆军将领...",
    u"文件生成成功！",
    u"\r\n文件：{file}",
    u"\r\n原因：{reason}。",
    {
        u"没有给出文件名",
        u"这是一个文件夹，不是文件",
        u"这不是普通文件（设备或管道），不能被替换",
        u"没有写入权限（文件或文件夹为只读）",
        u"磁盘或文件系统为只读",
        u"磁盘空间不足",
        u"文件太大",
        u"磁盘读写错误",
        u"文件夹不存在",
        u"文件名或路径太长",
        u"文件正被其他程序使用",
        u"系统无法提供程序启动时所在的文件夹（路径太长），文件不会写到别处",
        u"系统错误：{system}",
    },
    u"写入 {name} 失败，原文件保持不变。",
    u"将领 {leader} 含有字符{character}，代码页 {codePage} 无法表示。{name} "
    u"未写入，原文件保持不变。",
    u"国家代码含有字符{character}。国家代码不能含有控制字符、引号、大括号、等号、井号或空格，否则会"
    u"改变 {name} 的内容。未生成任何将领，原文件保持不变。",
    u"国家代码含有字符{character}，{name} 所用的 {codePage} 编码无法表示它。未生成任何将领，"
    u"原文件保持不变。",
    u"没有要生成的将领。",
    u"将领数量超出可以生成的范围！",
    u"将领数量超出可以生成的范围！",
    {
        u"起始ID大于终止ID！",
        u"国家代码不能为空！",
        u"国家代码不存在！",
        u"数据格式出错！",
        u"数据格式错误！",
        u"Leaders.txt文件创建失败!",
        u"随机数生成出错!\n",
    },
};

}  // namespace

const RunTexts& chineseRunTexts() {
    return kChinese;
}

}  // namespace runview
