/*
 * Holds the music builder's wording as two constant tables, one Chinese and one English, and picks
 * one by language. Both fill the same MusicTexts structure by position, so an entry added to the
 * structure needs its text at the same place in both. Several entries are halves of a sentence
 * that a caller joins around a number or a file name.
 */
#include "music/music_texts.h"

namespace marvex::music {
namespace {

// Order is the only link to the fields: swapped entries still compile. Adjacent literals join into
// one, so a comma lost between two entries merges them and moves every later text up one field.
constexpr MusicTexts kChinese{
    kNoFileChosen,
    kMusicCancelled,
    kChooserTitle,
    kFilterDescription,
    u"选取的文件太多！一次选取的文件夹和全部文件名合计不能超过",
    u"个字符。每次输出都会覆盖song.txt，请在一次选取中少选一些文件。",
    u"不需要缩进",
    u"请在此输入factor内的代码",
    u"请在此输入factor\r\n内的代码",
    u"请单击每个mp3文件获得详情",
    u"此节点有",
    u"因素\r\n请双击mp3文件编辑\r\n播放因子",
    u"所有mp3文件",
    u"播放因子",
    u"音乐文件“",
    u"”的文件名含有双引号或换行，游戏无法读取。",
    u"”的文件名含有当前编码无法保存的字符",
    u"。\r\nsong.txt 未写入。",
    u"song.txt 使用最近一次“生成”所选的编码；本次启动后还没有生成过将领，"
    u"当前编码只能保存西文字符。\r\n"
    u"请先选择中文风格或勾选“名字”，单击“生成”一次，再生成音乐文件。",
    u"song.txt 使用最近一次“生成”所选的编码；上次生成只取西文姓氏，"
    u"选用的是西文编码。\r\n"
    u"请先选择中文风格或勾选“名字”，再单击“生成”一次，然后生成音乐文件。",
    u"当前已是中文编码（GBK），它也无法保存这个字符。\r\n"
    u"请给这个音乐文件改名后重新选取。",
};

// The halves carry their own spaces and quotes, which the Chinese ones do without or write
// differently: "This node has ", 1 and " factors" join to "This node has 1 factors".
constexpr MusicTexts kEnglish{
    u"No file chosen!",
    u"Background music file cancelled!",
    u"Choose music files",
    u"HOI3 music files",
    u"Too many files chosen! The folder and all file names of one pick must not exceed ",
    u" characters. Every output replaces song.txt, so pick fewer files at a time.",
    u"No indent needed",
    u"Enter the factor code here",
    u"Enter the factor\r\ncode here",
    u"Click each mp3 file for details",
    u"This node has ",
    u" factors\r\nDouble-click an mp3 file\r\nto edit its play factor",
    u"All mp3 files",
    u"Play factor",
    u"The name of the music file \"",
    u"\" holds a double quote or a line break, which the game cannot read.",
    u"\" holds a character the current code page cannot store: ",
    u".\r\nsong.txt was not written.",
    u"song.txt takes the code page of the last Generate; nothing has been generated since "
    u"this start, and the code page in force holds Western characters only.\r\n"
    u"Choose the Chinese style or tick \"Given name\", click \"Generate\" once, then build "
    u"the music file.",
    u"song.txt takes the code page of the last Generate; that run took Western surnames "
    u"only and chose a Western code page.\r\n"
    u"Choose the Chinese style or tick \"Given name\", click \"Generate\" once more, then "
    u"build the music file.",
    u"The Chinese code page (GBK) is already in force and cannot store this character "
    u"either.\r\nRename this music file and pick it again.",
};

}  // namespace

// Both tables have static storage and their views point at literals, so the texts stay valid for
// the whole run.
const MusicTexts& musicTexts(leadercore::Language language) {
    return leadercore::inLanguage(language, kChinese, kEnglish);
}

}  // namespace marvex::music
