// The Chinese name pools of the full generator.
#include <iterator>

#include "catalog/name_pools.h"

namespace catalog::texts {
namespace {

// Romanised surnames, single and compound, in alphabetical order. No style draws from
// them; they keep their numbers so that the pools after them never move.
constexpr std::u16string_view kRomanisedChineseSurnameList[] = {
    u"An",     u"Bai",    u"Baili",    u"Ban",    u"Bao",       u"Bi",      u"Bian",
    u"Cai",    u"Cao",    u"Cen",      u"Chai",   u"Chang",     u"Chen",    u"Cheng",
    u"Chi",    u"Chu",    u"Cui",      u"Dai",    u"Deng",      u"Di",      u"Diao",
    u"Ding",   u"Dong",   u"Dongfang", u"Dou",    u"Du",        u"Duan",    u"Duanmu",
    u"Dugu",   u"Fan",    u"Fang",     u"Fei",    u"Feng",      u"Fu",      u"Gai",
    u"Gan",    u"Gao",    u"Ge",       u"Geng",   u"Gong",      u"Gongsun", u"Gongye",
    u"Gu",     u"Guan",   u"Gui",      u"Guo",    u"Han",       u"Hao",     u"He",
    u"Helian", u"Hou",    u"Hu",       u"Hua",    u"Huang",     u"Huangfu", u"Huo",
    u"Ji",     u"Jia",    u"Jiang",    u"Jiao",   u"Jin",       u"Jing",    u"Kang",
    u"Ke",     u"Kong",   u"Kou",      u"Kuang",  u"Lai",       u"Lan",     u"Lang",
    u"Lei",    u"Leng",   u"Li",       u"Lian",   u"Liang",     u"Liao",    u"Lin",
    u"Ling",   u"Linghu", u"Liu",      u"Long",   u"Lou",       u"Lu",      u"Luo",
    u"Ma",     u"Man",    u"Mao",      u"Mei",    u"Meng",      u"Mi",      u"Miao",
    u"Min",    u"Ming",   u"Mo",       u"Mou",    u"Mu",        u"Murong",  u"Nangong",
    u"Ni",     u"Nie",    u"Ning",     u"Niu",    u"Ouyang",    u"Pan",     u"Pang",
    u"Pei",    u"Peng",   u"Pi",       u"Pu",     u"Qi",        u"Qian",    u"Qiao",
    u"Qin",    u"Qiu",    u"Qu",       u"Quan",   u"Ran",       u"Rao",     u"Ren",
    u"Rong",   u"Ruan",   u"Shan",     u"Shang",  u"Shangguan", u"Shao",    u"Shen",
    u"Sheng",  u"Shi",    u"Shu",      u"Si",     u"Sima",      u"Situ",    u"Song",
    u"Su",     u"Sun",    u"Tai",      u"Taishi", u"Tan",       u"Tang",    u"Tantai",
    u"Tao",    u"Teng",   u"Tian",     u"Tong",   u"Tu",        u"Wan",     u"Wang",
    u"Wei",    u"Wen",    u"Weng",     u"Wenren", u"Wu",        u"Xi",      u"Xia",
    u"Xiahou", u"Xian",   u"Xiang",    u"Xiao",   u"Xie",       u"Ximen",   u"Xin",
    u"Xing",   u"Xiong",  u"Xu",       u"Xuan",   u"Xue",       u"Yan",     u"Yang",
    u"Yao",    u"Ye",     u"Yi",       u"Yin",    u"Ying",      u"You",     u"Yu",
    u"Yuan",   u"Yuchi",  u"Yue",      u"Yun",    u"Zang",      u"Zeng",    u"Zhai",
    u"Zhan",   u"Zhang",  u"Zhangsun", u"Zhao",   u"Zheng",     u"Zhong",   u"Zhongli",
    u"Zhou",   u"Zhu",    u"Zhuang",   u"Zhuge",  u"Zongzheng", u"Zou",     u"Zu",
    u"Zuo",
};

// The 140 surnames in Chinese script, one character each. The position in the list fixes the
// catalog number: 安 at index 0 goes to the pool's begin number + 1, 巴 to + 2, and 左 at index 139
// to + 140. An insertion in the middle therefore renumbers all names after it, and any change of
// length needs the pool's bounds changed as well, which in turn can push the given names that
// follow.
constexpr std::u16string_view kChineseSurnameList[] = {
    u"安", u"巴", u"白", u"蔡", u"常", u"陈", u"程", u"池", u"崔", u"戴", u"邓", u"丁", u"董",
    u"杜", u"段", u"范", u"方", u"冯", u"傅", u"盖", u"甘", u"高", u"葛", u"古", u"谷", u"顾",
    u"关", u"桂", u"郭", u"哈", u"韩", u"郝", u"何", u"贺", u"赫", u"侯", u"胡", u"扈", u"黄",
    u"霍", u"吉", u"姜", u"蒋", u"解", u"金", u"阚", u"孔", u"赖", u"乐", u"雷", u"冷", u"李",
    u"梁", u"廖", u"林", u"刘", u"柳", u"龙", u"卢", u"鲁", u"鹿", u"吕", u"罗", u"毛", u"米",
    u"牟", u"聂", u"欧", u"潘", u"庞", u"裴", u"彭", u"齐", u"钱", u"秦", u"邱", u"区", u"饶",
    u"荣", u"容", u"萨", u"商", u"邵", u"沈", u"盛", u"石", u"史", u"宋", u"苏", u"粟", u"孙",
    u"覃", u"谭", u"汤", u"唐", u"陶", u"滕", u"田", u"佟", u"万", u"汪", u"王", u"韦", u"卫",
    u"魏", u"文", u"乌", u"吴", u"武", u"夏", u"向", u"项", u"萧", u"肖", u"谢", u"徐", u"许",
    u"宣", u"薛", u"亚", u"阎", u"杨", u"姚", u"叶", u"易", u"尤", u"余", u"俞", u"袁", u"苑",
    u"曾", u"张", u"赵", u"郑", u"钟", u"周", u"朱", u"祝", u"邹", u"左",
};

// Some given names occur more than once on purpose: they are drawn that much more often.
constexpr std::u16string_view kChineseGivenNameList[] = {
    u"安宝", u"策",   u"昌浩", u"长捷", u"诚",   u"崇禧", u"大庆", u"恩多", u"峰城", u"赓",
    u"公侠", u"光",   u"季良", u"济桓", u"济棠", u"孟坚", u"明仁", u"纳德", u"栖霞", u"乾坤",
    u"潜",   u"庆云", u"瑞钿", u"善烨", u"绍宽", u"铁",   u"廷锴", u"万仞", u"文杞", u"熙",
    u"毅",   u"颖春", u"云英", u"志敏", u"安澜", u"笠",   u"峙",   u"宝珊", u"定远", u"锡侯",
    u"小平", u"子恢", u"玲",   u"治磐", u"从善", u"其武", u"聿明", u"沄",   u"汉杰", u"槐",
    u"靖",   u"叔洪", u"天",   u"先觉", u"子翼", u"安邦", u"钦哉", u"圣法", u"玉祥", u"治安",
    u"秉勋", u"作义", u"伊",   u"丽初", u"岗",   u"桂滋", u"魁元", u"树勋", u"双城", u"宪申",
    u"志航", u"致嵩", u"先才", u"鼎华", u"正伦", u"祝同", u"麟征", u"永清", u"泽准", u"忏",
    u"寄峤", u"景云", u"履洲", u"汝栋", u"勋祺", u"宗汾", u"玉良", u"复渠", u"浚",   u"练成",
    u"梦龄", u"基沣", u"绍周", u"文鼎", u"应钦", u"柱国", u"国光", u"龙",   u"维珍", u"耀祖",
    u"里平", u"留金", u"镜如", u"长青", u"琏",   u"若愚", u"素",   u"义宾", u"瑛",   u"志明",
    u"宗南", u"先梅", u"八妹", u"秉衡", u"伯韬", u"光锐", u"国梁", u"杰",   u"克诚", u"梅兴",
    u"琪翔", u"樵松", u"绍竑", u"涛",   u"维",   u"显声", u"永安", u"珍吾", u"夫曼", u"揆彰",
    u"星文", u"章简", u"玉贞", u"鼎文", u"光鼐", u"介石", u"有芬", u"志英", u"方",   u"日成",
    u"武亭", u"学奎", u"仲春", u"维雍", u"从周", u"传湘", u"以琴", u"忠",   u"欣",   u"必蕃",
    u"春浓", u"德",   u"范奭", u"服膺", u"桂丹", u"汉魂", u"济深", u"家钰", u"觉",   u"弥",
    u"明灏", u"默庵", u"品仙", u"世甲", u"涛",   u"天霞", u"文",   u"文田", u"仙洲", u"先念",
    u"延年", u"以劻", u"友邦", u"玉堂", u"则芬", u"贞",   u"振",   u"振球", u"宗仁", u"镜斋",
    u"添成", u"希贤", u"磊",   u"龄奇", u"耀湘", u"运泽", u"运周", u"彪",   u"德曼", u"蔚",
    u"安祺", u"斌",   u"伯承", u"粹刚", u"多荃", u"广济", u"桂五", u"国运", u"和鼎", u"家骐",
    u"嘉树", u"建绪", u"戡",   u"廉一", u"茂恩", u"牧群", u"汝明", u"士毅", u"炜",   u"文辉",
    u"湘",   u"兴",   u"亚楼", u"永诰", u"兆藜", u"震",   u"震东", u"志丹", u"峙",   u"哲生",
    u"正欣", u"天武", u"云",   u"广伟", u"汉",   u"浚泉", u"道源", u"丁",   u"钟麟", u"黎平",
    u"旃蒙", u"炳辉", u"广文", u"历戎", u"列",   u"荣桓", u"瑞卿", u"恕人", u"湘涛", u"卓英",
    u"邦初", u"秉文", u"泽东", u"尔金", u"中珩", u"荣臻", u"阳格", u"震",   u"文华", u"炳勋",
    u"汉祯", u"昌会", u"德怀", u"士量", u"雪枫", u"子谨", u"学启", u"大钧", u"德纯", u"霖",
    u"开基", u"清泉", u"寿年", u"国华", u"祥",   u"有略", u"师俊", u"镇冰", u"震",   u"云相",
    u"百昌", u"鸿烈", u"世才", u"世骐", u"文",   u"敬亭", u"友三", u"祖德", u"泽波", u"希濂",
    u"哲元", u"炳文", u"祖馨", u"裕",   u"楚",   u"渡",   u"立人", u"连仲", u"明瑾", u"庆麟",
    u"桐萱", u"蔚如", u"元良", u"震",   u"异之", u"震林", u"政",   u"恩伯", u"执权", u"淮源",
    u"聚五", u"生智", u"式遵", u"广",   u"勇",   u"峙岳", u"代远", u"镇南", u"麟阁", u"福麟",
    u"式炯", u"耀煌", u"精卫", u"春晖", u"东原", u"凤山", u"光复", u"甲本", u"稼祥", u"剑岳",
    u"敬久", u"靖国", u"靖之", u"俊",   u"凌云", u"陵基", u"铭章", u"寿廷", u"树声", u"天祥",
    u"万龄", u"耀武", u"以哲", u"毅",   u"肇智", u"治熙", u"缵绪", u"国清", u"立煌", u"凤岗",
    u"镇",   u"强",   u"静彬", u"兰夫", u"垂昆", u"继光", u"佩孚", u"奇伟", u"绍周", u"熙志",
    u"士敏", u"伯勋", u"楚中", u"国璋", u"威",   u"凤武", u"英",   u"冀勉", u"毅肃", u"劲光",
    u"志楚", u"多夫", u"光达", u"海东", u"焕升", u"积璋", u"景唐", u"汝诚", u"庭瑶", u"向前",
    u"永昌", u"有兴", u"源泉", u"祖善", u"祖贻", u"国璋", u"铁吾", u"岳",   u"罗什", u"锡山",
    u"爱源", u"伯涛", u"步飞", u"虎",   u"虎城", u"杰",   u"靖宇", u"森",   u"尚昆", u"蔚",
    u"中英", u"成",   u"飞",   u"剑英", u"佩高", u"挺",   u"安华", u"得胜", u"程万", u"汉谋",
    u"济时", u"彬",   u"凌云", u"以鼎", u"泽生", u"爱萍", u"弛",   u"鼎成", u"笃伦", u"发奎",
    u"钫",   u"淦",   u"国焘", u"克侠", u"灵甫", u"琴秋", u"世希", u"廷孟", u"希良", u"胥行",
    u"绪滋", u"学良", u"学思", u"雪中", u"炎",   u"耀明", u"荫梧", u"云逸", u"轸",   u"镇",
    u"治中", u"自忠", u"承绶", u"登禹", u"国屏", u"家骧", u"尚志", u"寿山", u"锡章", u"一曼",
    u"道济", u"洞国", u"廷笈", u"廷珍", u"作民", u"松",   u"毅",   u"恩来", u"福成", u"复",
    u"嘉彬", u"斓",   u"庆祥", u"岩",   u"至柔", u"志道", u"赤",   u"德",   u"鼎卿", u"怀冰",
    u"奇",   u"绍良", u"致一", u"绍周", u"绍孟", u"作华", u"权",
};

// Ties each list to its number range and to the marker texts that stand at both ends of it. The
// rows must stay in rising number order, because the catalog adds them one after another and
// EntryTable throws at the first number that is not above the last one. Both surname pools carry
// the same marker texts, so a search for 中文姓开始 cannot tell them apart; only the numbers can. The
// names are held as spans over the constant arrays above, so the length of each pool follows its
// array without a separate count.
constexpr NamePoolTexts kPools[] = {
    {kRomanisedChineseSurnames, u"中文姓开始", u"中文姓结束", kRomanisedChineseSurnameList},
    {kChineseSurnames, u"中文姓开始", u"中文姓结束", kChineseSurnameList},
    {kChineseGivenNames, u"中文名开始", u"中文名结束", kChineseGivenNameList},
};

// These checks catch at compile time what the table would catch late or not at all. With one name
// too many, the last name takes the end marker's number and addPool throws when it adds the
// marker. With one name too few, the number before the end marker stays unused, and nothing
// throws, since EntryTable accepts gaps. The romanised list has to pass too, although its names
// are not drawn, because its length holds the later pools in place.
static_assert(fillsPool(kRomanisedChineseSurnames, std::size(kRomanisedChineseSurnameList)));
// For the 140 surnames the two bounds must lie 141 apart. If a pool began at 1000, its names would
// fill 1001 to 1140 and its end marker would stand at 1141, as 1141 - 1000 - 1 = 140.
static_assert(fillsPool(kChineseSurnames, std::size(kChineseSurnameList)));
// Counts entries, not different names. 震 is listed four times and takes four numbers, so dropping
// one of the repeats fails this check even though no name disappears from the pool, and it also
// changes how often that name comes up.
static_assert(fillsPool(kChineseGivenNames, std::size(kChineseGivenNameList)));

}  // namespace

// The span refers to the constant array above, so it stays valid for the whole run and nothing is
// copied. The full catalog adds these pools right after the western ones, so the first begin
// number here must be higher than the last western end number.
std::span<const NamePoolTexts> chineseNamePools() {
    return kPools;
}

}  // namespace catalog::texts
