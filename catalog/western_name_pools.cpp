// The western name pools of both programs. Every text is kept exactly as the catalog has
// always held it, "J?nsson" with its question mark and "Rémy " with its trailing blank
// included: generated names must come out as they always did.
#include <iterator>

#include "catalog/name_pools.h"

namespace catalog::texts {
namespace {

// The views point at string literals, which last as long as the program, so the table below can
// refer to them without copying a text. The array takes its size from its 25 entries, so adding or
// dropping a name changes the count that fillsPool is asked about further down. The order is data
// as well: a name put in front moves every later one to another place.
constexpr std::u16string_view kEnglishSurnameList[] = {
    u"Brown",    u"Smith",     u"Patel", u"Jones",     u"Williams", u"Johnson", u"Taylor",
    u"Thomas",   u"Roberts",   u"Khan",  u"Lewis",     u"Jackson",  u"Clarke",  u"James",
    u"Phillips", u"Wilson",    u"Ali",   u"Mason",     u"Mitchell", u"Rose",    u"Davis",
    u"Davies",   u"Rodriguez", u"Cox",   u"Alexander",
};

// Ten entries, the shortest list here. The ü of "Müller" is a single UTF-16 unit; typed as u with
// a combining mark it would be two units and a different text.
constexpr std::u16string_view kGermanSurnameList[] = {
    u"Müller", u"Schmidt", u"Schneider", u"Fischer", u"Meyer",
    u"Weber",  u"Schulz",  u"Wagner",    u"Becker",  u"Hoffmann",
};

// Thirty entries. "Lefebvre" and "Lefèvre" are two names, and "Thomas" also stands among the
// English surnames: the lists are independent, so a name shared between them is no duplicate to
// remove.
constexpr std::u16string_view kFrenchSurnameList[] = {
    u"Martin",   u"Bernard",  u"Dubois",  u"Thomas", u"Robert",   u"Richard",
    u"Petit",    u"Durand",   u"Leroy",   u"Moreau", u"Simon",    u"Laurent",
    u"Lefebvre", u"Michel",   u"Garcia",  u"David",  u"Bertrand", u"Roux",
    u"Vincent",  u"Fournier", u"Morel",   u"Girard", u"André",    u"Lefèvre",
    u"Mercier",  u"Dupont",   u"Lambert", u"Bonnet", u"Francois", u"Martinez",
};

// Twenty entries in plain ASCII, which CodePageEncoder copies byte for byte whatever the code
// page.
constexpr std::u16string_view kRussianSurnameList[] = {
    u"Smirnov", u"Ivanov",   u"Kuznetsov", u"Popov",      u"Sokolov",  u"Lebedev",  u"Kozlov",
    u"Novikov", u"Morozov",  u"Petrov",    u"Volkov",     u"Solovyov", u"Vasilyev", u"Zaytsev",
    u"Pavlov",  u"Semyonov", u"Golubev",   u"Vinogradov", u"Bogdanov", u"Vorobyov",
};

// Twenty entries. There is no matching list of given names, so this pool has only its surname row
// in kPools, as the Swedish one does.
constexpr std::u16string_view kUkrainianSurnameList[] = {
    u"Melnik",    u"Shevchenko", u"Boyko",      u"Kovalenko", u"Bondarenko",
    u"Tkachenko", u"Kovalchuk",  u"Kravchenko", u"Oliynyk",   u"Shevchuk",
    u"Koval",     u"Polishchuk", u"Bondar",     u"Tkachuk",   u"Moroz",
    u"Marchenko", u"Lisenko",    u"Rudenko",    u"Savchenko", u"Petrenko",
};

// Twenty entries. Near doubles such as "Petersson" and "Pettersson", or "Jonsson" and "Jansson",
// each count; merging one pair would leave 19. The question mark is ASCII and fits every code
// page, whereas CP936 has no ö.
constexpr std::u16string_view kSwedishSurnameList[] = {
    u"Johansson", u"Andersson", u"Karlsson",   u"Nilsson",    u"Eriksson", u"Larsson",   u"Olsson",
    u"Persson",   u"Svensson",  u"Gustafsson", u"Pettersson", u"Jonsson",  u"Jansson",   u"Hansson",
    u"Bengtsson", u"J?nsson",   u"Petersson",  u"Carlsson",   u"Lindberg", u"Magnusson",
};

// Fourteen rows of seven, 98 entries. Spelling variants such as "Mohammed", "Muhammad" and
// "Mohammad", or "Finley" and "Finlay", are entries of their own.
constexpr std::u16string_view kEnglishGivenNameList[] = {
    u"Harry",     u"Oliver", u"Jack",    u"Charlie",  u"Alfie",     u"Thomas",   u"James",
    u"Jacob",     u"Joshua", u"William", u"Ethan",    u"George",    u"Riley",    u"Daniel",
    u"Samuel",    u"Oscar",  u"Noah",    u"Mohammed", u"Joseph",    u"Max",      u"Muhammad",
    u"Alexander", u"Archie", u"Dylan",   u"Benjamin", u"Lucas",     u"Henry",    u"Leo",
    u"Jake",      u"Tyler",  u"Logan",   u"Isaac",    u"Jayden",    u"Finley",   u"Ryan",
    u"Harrison",  u"Mason",  u"Adam",    u"Lewis",    u"Edward",    u"Freddie",  u"Luke",
    u"Matthew",   u"Liam",   u"Zachary", u"Callum",   u"Sebastian", u"Jamie",    u"Connor",
    u"Toby",      u"Harvey", u"Theo",    u"Michael",  u"Nathan",    u"Harley",   u"Kai",
    u"David",     u"Aaron",  u"Alex",    u"Charles",  u"Aiden",     u"Mohammad", u"Leon",
    u"Tommy",     u"Finlay", u"Arthur",  u"Luca",     u"Louis",     u"Reuben",   u"Jenson",
    u"Louie",     u"Owen",   u"Bobby",   u"Ollie",    u"Gabriel",   u"Stanley",  u"Dexter",
    u"Cameron",   u"Blake",  u"Rhys",    u"Jude",     u"Frankie",   u"Hayden",   u"Kian",
    u"Elliot",    u"Joel",   u"Bailey",  u"Robert",   u"Taylor",    u"Elijah",   u"Frederick",
    u"Kyle",      u"Reece",  u"Caleb",   u"Ashton",   u"Ben",       u"Evan",     u"Kayden",
};

// Nine rows of seven and one of four, 67 entries. "Joerg" is spelled out while "Jürgen" keeps its
// umlaut; making the two alike would change a stored text.
constexpr std::u16string_view kGermanGivenNameList[] = {
    u"Alexander", u"Andreas",    u"Benjamin",   u"Bernd",    u"Christian", u"Daniel",  u"David",
    u"Dennis",    u"Dieter",     u"Dirk",       u"Dominik",  u"Eric",      u"Erik",    u"Felix",
    u"Florian",   u"Frank",      u"Franz",      u"Jan",      u"Jens",      u"Jonas",   u"Joerg",
    u"Jürgen",    u"Karl-Heinz", u"Kevin",      u"Klaus",    u"Kristian",  u"Leon",    u"Lukas",
    u"Marcel",    u"Marco",      u"Marko",      u"Mario",    u"Markus",    u"Martin",  u"Mathias",
    u"Matthias",  u"Max",        u"Maximilian", u"Michael",  u"Mike",      u"Maik",    u"Niklas",
    u"Patrick",   u"Paul",       u"Peter",      u"Philipp",  u"Phillipp",  u"Ralf",    u"Ralph",
    u"René",      u"Robert",     u"Sebastian",  u"Stefan",   u"Stephan",   u"Steffen", u"Sven",
    u"Swen",      u"Thomas",     u"Thorsten",   u"Torsten",  u"Tim",       u"Tobias",  u"Tom",
    u"Ulrich",    u"Uwe",        u"Wilhelm",    u"Wolfgang",
};

// Ten rows of seven and one of two, 72 entries. The blank in "Rémy " lies inside the literal, so
// that text has five units and does not compare equal to "Rémy".
constexpr std::u16string_view kFrenchGivenNameList[] = {
    u"Adrien",   u"Aime",      u"Alban",    u"Amand",      u"Amédée",    u"Anthony",   u"Antoine",
    u"Antonin",  u"Aubin",     u"Auguste",  u"Aurélien",   u"Austin",    u"Benoit",    u"Calvin",
    u"Célestin", u"Célio",     u"César",    u"Claude",     u"Clément",   u"Dominique", u"Fabien",
    u"Florent",  u"Félix",     u"Gatien",   u"Grégoire",   u"Hégésippe", u"Ignat",     u"Ignace",
    u"Julien",   u"Jules",     u"Julie",    u"Justin",     u"Junien",    u"Laure",     u"Laurent",
    u"Lilian",   u"Luc",       u"Lucien",   u"Laury",      u"Marc",      u"Marcel",    u"Marius",
    u"Maurice",  u"Maxime",    u"Narcisse", u"Octave",     u"Olivier",   u"Paul",      u"Pierre",
    u"Quentin",  u"Quinctile", u"Quint",    u"Quintilien", u"Quintille", u"Régis",     u"Romain",
    u"Rémi",     u"Rémy ",     u"Sabin",    u"Sixte",      u"Sylvain",   u"Sylvie",    u"Saturnin",
    u"Tibère",   u"Titien",    u"Ursicin",  u"Valère",     u"Valérie",   u"Victor",    u"Virgile",
    u"Vivien",   u"Vincent",
};

constexpr std::u16string_view kRussianGivenNameList[] = {
    u"Bogdan",    u"Boleslav",  u"Boris",      u"Borislav",   u"Bronislav", u"Kazimir", u"Iziaslav",
    u"Milan",     u"Miloslav",  u"Miroslav",   u"Mstislav",   u"Radimir",   u"Radomir", u"Radoslav",
    u"Rostislav", u"Stanislav", u"Svyatopolk", u"Svyatoslav", u"Vadim",     u"Vlad",    u"Vladimir",
    u"Vladislav", u"Vsevolod",  u"Vyacheslav", u"Yaroslav",
};

// Each row ties a pool's identifier to its two labels and its list. The closing label is written
// out because it cannot always be built from the opening one: the English given names open with
// 英格兰名 but close with 英格兰名字结束, which has one character more than the opening label plus 结束. A new
// pool needs a list, a row here and an assertion below.
constexpr NamePoolTexts kPools[] = {
    {kEnglishSurnames, u"英格兰姓", u"英格兰姓结束", kEnglishSurnameList},
    {kGermanSurnames, u"德国姓", u"德国姓结束", kGermanSurnameList},
    {kFrenchSurnames, u"法国姓", u"法国姓结束", kFrenchSurnameList},
    {kRussianSurnames, u"俄罗斯姓", u"俄罗斯姓结束", kRussianSurnameList},
    {kUkrainianSurnames, u"乌克兰姓", u"乌克兰姓结束", kUkrainianSurnameList},
    {kSwedishSurnames, u"瑞典姓", u"瑞典姓结束", kSwedishSurnameList},
    {kEnglishGivenNames, u"英格兰名", u"英格兰名字结束", kEnglishGivenNameList},
    {kGermanGivenNames, u"德国名字", u"德国名字结束", kGermanGivenNameList},
    {kFrenchGivenNames, u"法国名", u"法国名结束", kFrenchGivenNameList},
    {kRussianGivenNames, u"俄罗斯名", u"俄罗斯名结束", kRussianGivenNameList},
};

// std::size counts entries at compile time, here 25, so a count that fillsPool does not accept for
// its pool stops the build. The assertions name the lists directly and do not look at kPools: the
// Russian, Ukrainian and Swedish surnames all number 20, so a row given the wrong one of these
// lists would still compile. The pairing there has to be kept right by hand.
static_assert(fillsPool(kEnglishSurnames, std::size(kEnglishSurnameList)));
static_assert(fillsPool(kGermanSurnames, std::size(kGermanSurnameList)));
static_assert(fillsPool(kFrenchSurnames, std::size(kFrenchSurnameList)));
static_assert(fillsPool(kRussianSurnames, std::size(kRussianSurnameList)));
static_assert(fillsPool(kUkrainianSurnames, std::size(kUkrainianSurnameList)));
static_assert(fillsPool(kSwedishSurnames, std::size(kSwedishSurnameList)));
static_assert(fillsPool(kEnglishGivenNames, std::size(kEnglishGivenNameList)));
static_assert(fillsPool(kGermanGivenNames, std::size(kGermanGivenNameList)));
static_assert(fillsPool(kFrenchGivenNames, std::size(kFrenchGivenNameList)));
static_assert(fillsPool(kRussianGivenNames, std::size(kRussianGivenNameList)));

}  // namespace

// The span covers all ten rows and stays valid for the whole run, since the table is a constant
// with static storage. It is also ready before any dynamic initialisation, so other static objects
// may call this.
std::span<const NamePoolTexts> westernNamePools() {
    return kPools;
}

}  // namespace catalog::texts
