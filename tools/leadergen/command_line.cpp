/*
 * Turns the arguments of leadergen into an Invocation, or into an exit code alone when there is
 * nothing to run. CLI11 options write into the Invocation's fields or into local strings; after
 * app.parse, values from a settings file or from the fromPlan callback are added, then the rules
 * on which options go together are checked, and last the strings are translated into the request's
 * choices. That order matters, since a setting may supply what a rule asks for. A refusal ends as
 * one line on standard error and kExitRefused.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <iostream>
#include <map>
#include <memory>

#include "decimal_argument.h"
#include "exit_codes.h"
#include "files/path_text.h"
#include "help_examples.h"
#include "message_line.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"
#include "settings/setting_keys.h"
#include "settings/toml_settings.h"
#include "settings_options.h"
#include "standard_output.h"

namespace leadergen {

namespace {

using namespace leadercore;

// Builds the map that serves both the check of a word and its lookup after the parse. A word
// listed twice keeps its first choice, as emplace does not overwrite.
template <typename Choice, std::size_t N>
std::map<std::string, Choice> wordMap(const std::array<keys::Word<Choice>, N>& words) {
    std::map<std::string, Choice> map;
    for (const keys::Word<Choice>& w : words) map.emplace(w.word, w.choice);
    return map;
}

const std::map<std::string, NameStyle> kStyles = wordMap(keys::kStyleWords);
const std::map<std::string, NameMode> kNameModes = wordMap(keys::kNameWords);
const std::map<std::string, TraitMode> kDistributions = wordMap(keys::kTraitWords);
const std::map<std::string, PortraitSet> kPortraitSets = wordMap(keys::kPortraitSetWords);

// The option of a setting.
std::string longOption(std::string_view key) {
    return "--" + std::string(key);
}

// Arguments are UTF-8 on every platform; on Windows a path made from a plain string would
// not read them as UTF-8.
std::filesystem::path utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Portraits: "sequential", "same=N" or "set=TAG".
bool applyPortraits(const std::string& text, GenerationRequest& r, std::string& error) {
    // The request is left untouched, so "sequential" stands for the portraits value the request
    // was created with.
    if (text == "sequential") return true;
    if (text.rfind("same=", 0) == 0) {
        const std::string number = text.substr(5);
        // "same=7" leaves "7" once the five characters of the prefix are cut off. The INT32 bounds
        // given here are what lets the cast below keep the number unchanged.
        const std::optional<std::int64_t> value = parseDecimalIn(number, INT32_MIN, INT32_MAX);
        if (!value) {
            error = "--portraits same=N " + decimalRefusal(number, INT32_MIN, INT32_MAX);
            return false;
        }
        r.portraits = Portraits::Same;
        r.portraitNumber = static_cast<std::int32_t>(*value);
        return true;
    }
    if (text.rfind("set=", 0) == 0) {
        const auto set = kPortraitSets.find(text.substr(4));
        if (set != kPortraitSets.end()) {
            r.portraits = Portraits::FromSet;
            r.portraitSet = set->second;
            return true;
        }
    }
    // A set= word that kPortraitSets lacks falls through to here like any other text. The tags are
    // written out by hand, so a new word in the table needs this message and the option's help
    // changed too.
    error = "--portraits takes sequential, same=N or set=GER|ENG|SOV|USA|JAP, got '" + text + "'";
    return false;
}

// Help lines fit a terminal of this width.
constexpr std::size_t kHelpWidth = 80;
// Width of the column of option names; descriptions get the rest of the line less one, 80 - 26 - 1
// = 53 characters.
constexpr std::size_t kOptionColumn = 26;

// `text` broken at blanks into lines of at most `width` characters.
std::string wrapped(const std::string& text, std::size_t width) {
    // Works greedily in one pass, remembering the last blank of the current line. With width 5,
    // "ab cd ef" reaches the blank at index 5, breaks there and gives "ab cd" and "ef". A word
    // longer than the width is never cut: its line runs over until the next blank.
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line break already in the text is kept and starts the count afresh, so paragraphs and
        // example lines stay apart.
        if (text[i] == '\n') {
            lines.append(text, lineStart, i + 1 - lineStart);
            lineStart = i + 1;
            lastBlank = std::string::npos;
            continue;
        }
        // Noted before the width is tested, so that a blank standing exactly at the width can end
        // a full line; the other way round, "ab cd ef" would break after "ab".
        if (text[i] == ' ') lastBlank = i;
        // The last condition keeps a blank at the very start of a line from producing an empty
        // line.
        if (i - lineStart >= width && lastBlank != std::string::npos && lastBlank > lineStart) {
            lines.append(text, lineStart, lastBlank - lineStart);
            lines += '\n';
            lineStart = lastBlank + 1;
            // The blank just used was the latest one seen, so none lies between the new line start
            // and i.
            lastBlank = std::string::npos;
        }
    }
    // After a final line break lineStart equals text.size(), which append accepts as an empty
    // piece.
    lines.append(text, lineStart, std::string::npos);
    return lines;
}

// CLI11's own help with each description broken to fit the help's width.
class WrappingFormatter final : public CLI::Formatter {
  public:
    WrappingFormatter() { column_width(kOptionColumn); }
    std::string make_option_desc(const CLI::Option* option) const override {
        return wrapped(CLI::Formatter::make_option_desc(option), kHelpWidth - kOptionColumn - 1);
    }
    std::string make_footer(const CLI::App* app) const override {
        return wrapped(app->get_footer(), kHelpWidth - 1) + "\n";
    }
};

// Looks at the raw arguments, before CLI11 has parsed them. Comparing only the start also finds
// the joined form, such as --settings=run.toml.
bool holdsArgumentStartingWith(int argc, char** argv, std::string_view start) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, start.size()) == start) return true;
    return false;
}

// Stands in for CLI11's needs(), which is tested inside app.parse and so would miss an option that
// the settings supply afterwards. The exception must be thrown inside the try block of
// parseArguments to become a refusal line.
void requireWith(const CLI::Option* option, const CLI::Option* needed) {
    if (option->count() > 0 && needed->count() == 0)
        throw CLI::RequiresError(option->get_name(), needed->get_name());
}

// The settings of one run; a file of country tables is a plan and is refused here.
std::string readSettingsInto(CLI::App& app, const std::string& fileName) {
    // The returned text is the refusal, and an empty one means success. The path is read as UTF-8,
    // while messages name the file as the user typed it.
    const SettingsRead read = readSettingsFile(utf8Path(fileName));
    if (!read.document) return settingsRefusalText(read.refusal, fileName);
    if (!read.document->tables.empty()) {
        const SettingsTable& table = read.document->tables.front();
        return fileName + ":" + std::to_string(table.line) + ": [" + table.name +
               "]: a file of country tables is a plan, for --plan";
    }
    return applySettings(app, read.document->entries, fileName);
}

}  // namespace

// The empty callback marks an ordinary run, whose settings come from the --settings file if one is
// named.
ParseResult parseCommandLine(int argc, char** argv) {
    return parseArguments(argc, argv, {});
}

// With fromPlan set, the callback takes the place of the settings file: it gets the parsed app,
// adds its values, and returns a refusal or an empty text. Such a run counts as one country's run,
// so a country is required even though --plan may be among the arguments.
ParseResult parseArguments(int argc, char** argv, const PlanSettings& fromPlan) {
    CLI::App app{"Writes random Hearts of Iron III leaders for one country as leader definitions.",
                 "leadergen"};
    app.formatter(std::make_shared<WrappingFormatter>());
    // As the windows name themselves: the program, then its version.
    app.set_version_flag("--version", "leadergen " + std::string(LEADERGEN_VERSION));
    // The exit statuses are spelled out by hand, so a change to the kExit constants has to be made
    // in this text as well.
    app.footer(
        "Numbers are decimal. Nothing is said on success but what was asked for; every refusal "
        "and failure is one line on standard error. Exit status: 0 written (--check: no ID "
        "defined twice), 1 the file could not be written (the previous file is kept), 2 refused "
        "input (nothing touched), 3 --check found IDs defined more than once. The file is "
        "written in code page 936 (GBK) for the Chinese style and whenever the given name is "
        "part of the name, otherwise in Windows-1252.\n"
        "\n" +
        std::string(helpExamples()));
    Invocation inv;
    // An alias into inv, so options bound to r fill the very request that is returned with inv.
    GenerationRequest& r = inv.request;
    std::string tag;
    std::string style = "english";
    // Left empty when no name mode was given, because the default depends on the style and is
    // chosen after the parse.
    std::optional<std::string> nameMode;
    std::string traits = "uniform";
    std::string portraits = "sequential";
    bool custom = false, noSkillPrefix = false, noOldGuard = false, ftm = false;

    std::string output = inv.output.string();
    app.add_option("-o", output, "Output file (default Leaders.txt in the current folder)");
    CLI::Option* preview = commandLineOnly(app.add_flag(
        "--preview", inv.preview, "Print one land leader (ID 0) to standard output instead"));
    // Every run needs a tag, from the command line or the settings file; only a check of
    // mod folders makes none.
    CLI::Option* country = app.add_option(longOption(keys::kCountry), tag, "Country tag, e.g. GER");
    // The help says so where no file may give it; the check after the parse decides.
    country->required(!holdsArgumentStartingWith(argc, argv, "--check") &&
                      !holdsArgumentStartingWith(argc, argv, "--settings") &&
                      !holdsArgumentStartingWith(argc, argv, "--plan"));
    app.add_flag(longOption(keys::kCustomCountry), custom,
                 "Accept a tag that is not one of the game's");
    // The range passed is the whole of 32 bits, negatives included, so these bounds alone do not
    // rule out a negative count.
    addDecimalOption(app, longOption(keys::kLand), r.landCount, INT32_MIN, INT32_MAX,
                     "Number of land leaders (default 0)");
    addDecimalOption(app, longOption(keys::kAir), r.airCount, INT32_MIN, INT32_MAX,
                     "Number of air leaders (default 0)");
    addDecimalOption(app, longOption(keys::kSea), r.seaCount, INT32_MIN, INT32_MAX,
                     "Number of sea leaders (default 0)");
    // Given a map, IsMember compares with its keys and leaves the word itself in the string, which
    // is why the choice is still looked up after the parse.
    app.add_option(longOption(keys::kStyle), style, "Name style")
        ->transform(CLI::IsMember(kStyles))
        ->default_val("english");
    app.add_option(longOption(keys::kName), nameMode, "Name parts: full, given or surname")
        ->transform(CLI::IsMember(kNameModes));
    // The limits come from the setting keys, but the help repeats them in words; both have to
    // change together.
    addDecimalOption(app, longOption(keys::kSkill), r.skillCeiling, keys::kLowestSkill,
                     keys::kHighestSkill, "Skill ceiling, 0 to 10 (default 3)");
    app.add_flag(longOption(keys::kNoSkillPrefix), noSkillPrefix,
                 "Do not put the maximum skill before the name");
    app.add_flag(longOption(keys::kNoOldGuard), noOldGuard, "Never give the old_guard trait");
    app.add_flag(longOption(keys::kFtm), ftm, "Only the land traits of For the Motherland");
    addDecimalOption(app, longOption(keys::kMaxTraits), r.maxTraitCount, keys::kLowestMaxTraitCount,
                     keys::kHighestMaxTraitCount, "Maximum number of traits, 1 to 6 (default 3)");
    app.add_option(longOption(keys::kTraits), traits, "How the number of traits is drawn")
        ->transform(CLI::IsMember(kDistributions))
        ->default_val("uniform");
    app.add_option(longOption(keys::kPortraits), portraits,
                   "sequential, same=N or set=GER|ENG|SOV|USA|JAP")
        ->default_val("sequential");
    app.add_flag("--progress", inv.progress, "Show a progress bar on standard error");
    app.add_flag("--verbose", inv.verbose, "Say each step of the run on standard error");
    addDecimalOption(app, longOption(keys::kFirstId), inv.firstId, kLowestFirstId, kHighestFirstId,
                     "The run's first ID (default 590000); land, air and sea follow on from it. "
                     "A run holds at most 409999 leaders and ends at 2147483647 at the latest");
    addUnsignedOption(app, longOption(keys::kSeed), inv.seed,
                      "Draw from a stream keyed from N (0 to 2^64-1) instead of the operating "
                      "system: the same seed, settings and program version give the same file "
                      "on Linux and Windows. A seeded file is reproducible, and therefore not "
                      "secret: anyone who knows N can make it again");
    std::vector<std::string> mods;
    CLI::Option* mod =
        app.add_option(longOption(keys::kMod), mods,
                       "A game or mod folder (repeatable): the run must not use an ID that its "
                       "history/leaders/*.txt files define");
    mod->type_name("DIR");
    CLI::Option* nextFree =
        app.add_flag(longOption(keys::kNextFree), inv.nextFree,
                     "With --mod: move the run to the lowest first ID at or above --first-id "
                     "whose whole range is free");
    CLI::Option* check = commandLineOnly(
        app.add_flag("--check", inv.checkOnly,
                     "With --mod: list every ID defined more than once, with its places, and "
                     "generate nothing (exit 0 none, 3 some)"));
    std::string settings;
    CLI::Option* settingsOption = commandLineOnly(app.add_option(
        "--settings", settings,
        "Read settings from a TOML file whose keys are the long option names and whose values "
        "are written as here (country = \"GER\", land = 300, no-old-guard = true, mod = "
        "[\"DIR\", ...]; a seed above 9223372036854775807 as a text); options on the command "
        "line win over it"));
    settingsOption->type_name("FILE");
    CLI::Option* plan = commandLineOnly(app.add_option(
        "--plan", inv.planFile,
        "Write one file per country, TAG.txt, from a settings file with one table per country "
        "tag ([GER], [TEX], ...): top-level keys apply to every country, a table's keys win. "
        "The countries' ranges follow one another in the file's order from the first ID (each at "
        "the lowest free range when the next free one is asked for); a top-level seed gives "
        "each country a seed "
        "of its own, made from it and the tag. Every file is replaced only once all were "
        "written. One line per country: tag, file, IDs"));
    // Exclusions are tested inside app.parse, so a country that fromPlan adds later does not clash
    // with --plan.
    plan->type_name("FILE")->excludes(country)->excludes(preview)->excludes(check)->excludes(
        settingsOption);
    std::string out;
    commandLineOnly(app.add_option("--out", out,
                                   "With --plan: the folder the files go to "
                                   "(default the current folder)"))
        ->type_name("DIR")
        ->needs(plan);
    commandLineOnly(app.get_help_ptr());
    commandLineOnly(app.get_version_ptr());

    // Two levels are needed: an exception thrown from the inner handler is caught only by an outer
    // try, and that one turns every ParseError into an exit code.
    try {
        try {
            app.parse(argc, argv);
            // Runs after the parse, when each option's count already tells whether the command
            // line gave it. A refusal returns at once, ahead of the checks for missing options.
            if (!settings.empty() || fromPlan) {
                const std::string refusal =
                    fromPlan ? fromPlan(app) : readSettingsInto(app, settings);
                if (!refusal.empty()) {
                    writeMessageLine(std::cerr, refusal);
                    return {std::nullopt, kExitRefused};
                }
            }
            // Checked once the settings file had its say: it may give what these need.
            const bool planOnly = plan->count() > 0 && !fromPlan;
            // A check of mod folders makes no leaders, and a plan names its countries in its
            // tables, so both do without a tag here.
            if (!inv.checkOnly && !planOnly && country->count() == 0)
                throw CLI::RequiredError("--country");
            requireWith(nextFree, mod);
            requireWith(check, mod);
            // Tested here and not with excludes(), since the mod folders may have come from the
            // settings.
            if (preview->count() > 0 && mod->count() > 0)
                throw CLI::ExcludesError("--mod", "--preview");
        } catch (const CLI::RequiredError&) {
            // A misspelt option leaves what it meant missing: the misspelling is what to fix.
            const std::vector<std::string> unknown = app.remaining();
            // With nothing unknown, the missing option is the real fault and the first exception
            // goes on unchanged. For "--contry GER" both words are left over, and they are
            // reported instead of the missing --country.
            if (unknown.empty()) throw;
            throw CLI::ExtrasError(unknown);
        }
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports requests for help and version as exceptions, with exit code 0; any
        // other code is a refusal and becomes kExitRefused, whatever number CLI11 gave it.
        if (e.get_exit_code() != 0) {
            // The parser's own report is two lines without the program's name; a refusal
            // of the command line is one line like every other.
            writeMessageLine(std::cerr, std::string(e.what()) + "; see leadergen --help");
            return {std::nullopt, kExitRefused};
        }
        // Library calls never set errno back to zero, so a value left from earlier could otherwise
        // pass for the reason why the help was not written.
        errno = 0;
        // Prints the text and returns a code without ending the process. The code is not used,
        // because the exit status depends on whether the output could be flushed.
        app.exit(e);
        // Help and version are what the user asked for: unwritten, they are a failure.
        const bool written = flushStandardOutput(std::cout, std::cerr, "the help");
        return {std::nullopt, written ? kExitSuccess : kExitIoFailure};
    }
    // For rules checked after the parse, outside the try block, where a CLI11 exception would no
    // longer be caught.
    auto refuse = [](const std::string& message) {
        writeMessageLine(std::cerr, message);
        return ParseResult{std::nullopt, kExitRefused};
    };

    if (output.empty()) return refuse("-o needs a file name");
    inv.output = utf8Path(output);
    // Stays an empty path when --out was not given.
    inv.outFolder = utf8Path(out);
    for (const std::string& folder : mods) inv.modFolders.push_back(utf8Path(folder));
    // A byte that is no UTF-8 would become U+FFFD, and the refusal would name that instead.
    if (const std::string shown = escapeUndecodable(tag); shown != tag)
        return refuse("--country " + shown + " is not UTF-8 text");
    // Reached only with a tag that decodes as UTF-8; in a plan or a check the tag may be empty.
    r.countryTag = fromUtf8(tag);
    r.allowCustomCountry = custom;
    // at() throws on a word outside the map, so the style must have passed the option's IsMember
    // check before this point.
    r.nameStyle = kStyles.at(style);
    // A style without given names defaults to, and allows only, surnames.
    const bool surnamesOnly = catalog::styleHasSurnamesOnly(choiceNumber(r.nameStyle));
    // An explicit word wins even where the style does not allow it, so that the next check can
    // refuse it: "given" with a surnames-only style is an error and is not quietly changed to
    // surnames.
    r.nameMode = nameMode ? kNameModes.at(*nameMode)
                          : (surnamesOnly ? NameMode::SurnameOnly : NameMode::GivenAndSurname);
    if (surnamesOnly && r.nameMode != NameMode::SurnameOnly)
        return refuse("the " + style + " style has surnames only: use --name surname");
    // Holds for both modes that contain a given name, the full name and the given name alone.
    r.givenNameChecked = r.nameMode != NameMode::SurnameOnly;
    // The option is worded as a refusal and the field as a permission, hence the negation.
    r.skillBeforeName = !noSkillPrefix;
    r.noOldGuard = noOldGuard;
    r.ftmCompatible = ftm;
    r.traitMode = kDistributions.at(traits);
    std::string error;
    // The portraits text has had no check until now, so a bad value from the command line is
    // refused here, after the parse has succeeded.
    if (!applyPortraits(portraits, r, error)) return refuse(error);
    // The filled Invocation is what tells a run from a printed help text, which also carries
    // kExitSuccess but no Invocation.
    return {inv, kExitSuccess};
}

}  // namespace leadergen
