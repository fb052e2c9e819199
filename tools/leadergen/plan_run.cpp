#include "plan_run.h"

#include <condition_variable>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "catalog/catalogs.h"
#include "english_reports.h"
#include "english_run_reporter.h"
#include "exit_codes.h"
#include "files/path_text.h"
#include "files/previous_files.h"
#include "mods/defined_tags.h"
#include "platform/termination_hold.h"
#include "random/seeded_random.h"
#include "random/system_random.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"
#include "runs/country_tag.h"
#include "runs/generation_run.h"
#include "runs/run_session.h"
#include "settings/setting_keys.h"
#include "settings/toml_settings.h"
#include "settings_options.h"
#include "standard_output.h"
#include "terminal_progress.h"

namespace leadergen {

namespace {

using namespace leadercore;
namespace fs = std::filesystem;

void say(const std::string& text) {
    std::cerr << "leadergen: " << text << "\n";
}

bool holds(const std::vector<SettingEntry>& entries, std::string_view key) {
    return std::any_of(entries.begin(), entries.end(),
                       [key](const SettingEntry& e) { return e.key == key; });
}

bool onCommandLine(int argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == option ||
            argument.substr(0, option.size() + 1) == std::string(option) + "=")
            return true;
    }
    return false;
}

// One country of the plan, from its parsing to its write.
struct Country {
    std::string tag;
    Invocation inv;
    bool ownFirstId = false;
    std::int64_t count = 0;
    std::int64_t first = 0;
    std::optional<RunPlan> plan;
    std::unique_ptr<RandomService> service;
    std::unique_ptr<RandomSource> random;
    LeadersWriteOutcome written;
};

// Each country's writer waits before its replace until every country was written, and
// then all replace their files, or, when one failed, none does.
class ReplaceGate {
  public:
    explicit ReplaceGate(std::size_t countries) : states_(countries, State::Writing) {}

    // Called by writer `country` just before its replace: the failure that keeps its old
    // file.
    FileFailure waitAtReplace(std::size_t country) {
        std::unique_lock lock(mutex_);
        states_[country] = State::AtReplace;
        settled_.notify_one();
        decided_.wait(lock, [this] { return decision_.has_value(); });
        if (*decision_) return {};
        return {FileFailureKind::Other, "another country of the plan could not be written"};
    }
    // Called by writer `country` as it ends, replaced or not.
    void ended(std::size_t country) {
        std::lock_guard lock(mutex_);
        if (states_[country] == State::Writing) states_[country] = State::EndedUnwritten;
        settled_.notify_one();
    }
    // The main thread: until writer `country` waits at its replace or has ended without
    // reaching it; true when it ended.
    bool awaitSettled(std::size_t country) {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [&] { return states_[country] != State::Writing; });
        return states_[country] == State::EndedUnwritten;
    }
    void decide(bool go) {
        std::lock_guard lock(mutex_);
        decision_ = go;
        decided_.notify_all();
    }

  private:
    enum class State : std::uint8_t { Writing, AtReplace, EndedUnwritten };
    std::mutex mutex_;
    std::condition_variable settled_;  // only the main thread waits on it
    std::condition_variable decided_;
    std::vector<State> states_;
    std::optional<bool> decision_;
};

std::optional<std::vector<Country>> parseCountries(int argc, char** argv,
                                                   const SettingsDocument& document,
                                                   const std::string& fileName,
                                                   const Invocation& top) {
    const bool seedGiven = onCommandLine(argc, argv, "--seed");
    std::vector<Country> countries;
    for (const SettingsTable& table : document.tables) {
        const PlanSettings fromPlan = [&](CLI::App& app) {
            const std::vector<SettingEntry> tag{
                {std::string(keys::kCountry), {table.name}, false, table.line}};
            std::string refusal = applySettings(app, tag, fileName);
            if (refusal.empty()) refusal = applySettings(app, table.entries, fileName);
            if (refusal.empty()) refusal = applySettings(app, document.entries, fileName);
            return refusal;
        };
        ParseResult parsed = parseArguments(argc, argv, fromPlan);
        if (!parsed.invocation) return std::nullopt;
        Country country;
        country.tag = table.name;
        country.inv = std::move(*parsed.invocation);
        country.ownFirstId = holds(table.entries, keys::kFirstId);
        // A seed of the plan (its top level or the command line) is made the country's own.
        const bool ownSeed = holds(table.entries, keys::kSeed) && !seedGiven;
        if (!ownSeed && country.inv.seed)
            country.inv.seed = derivedSeed(*country.inv.seed, country.tag);
        country.inv.output = top.outFolder / fs::path(fromUtf8(table.name + ".txt"));
        for (const Country& earlier : countries)
            if (isListedCountryTag({fromUtf8(earlier.tag)}, fromUtf8(country.tag))) {
                say(fileName + ":" + std::to_string(table.line) + ": [" + table.name +
                    "]: the country is planned twice");
                return std::nullopt;
            }
        countries.push_back(std::move(country));
    }
    return countries;
}

// The folders of every country, each once, in the plan's order.
ModScope planScope(const std::vector<Country>& countries) {
    ModScope scope;
    for (const Country& country : countries) {
        for (const fs::path& folder : country.inv.modFolders)
            if (std::find(scope.folders.begin(), scope.folders.end(), folder) ==
                scope.folders.end())
                scope.folders.push_back(folder);
        scope.nextFree = scope.nextFree || country.inv.nextFree;
        scope.moreReplaced.push_back(country.inv.output);
    }
    return scope;
}

// Places every country's range after the one before and plans its run; false when one is
// refused (said).
bool placeAndPlan(std::vector<Country>& countries, RunSession& session) {
    std::int64_t next = countries.front().inv.firstId;
    for (Country& c : countries) {
        GenerationRequest request = c.inv.request;
        request.modTags = modids::readModTags(c.inv.modFolders);
        const std::int64_t asked = c.ownFirstId ? c.inv.firstId : next;
        const std::optional<std::int64_t> count = runLeaderCount(request, kRunRoom);
        if (count && (asked < kLowestFirstId || asked > kHighestFirstId)) {
            say(c.tag + ": the range would start at " + std::to_string(asked) +
                ", past the highest first ID " + std::to_string(kHighestFirstId));
            return false;
        }
        std::optional<std::int64_t> placed = asked;
        if (count) placed = session.place(asked, RunSpan{0, *count});
        if (!placed) return false;
        request.firstId = static_cast<std::int32_t>(*placed);
        const PlannedRun planned = planRun(request, catalog::fullCatalog());
        if (!planned.plan) {
            say(c.tag + ": " + refusalText(planned.check.refusal, request));
            return false;
        }
        for (const Country& earlier : countries) {
            if (&earlier == &c) break;
            if (*placed < earlier.first + earlier.count && earlier.first < *placed + *count) {
                say(c.tag + ": its range overlaps that of " + earlier.tag);
                return false;
            }
        }
        c.count = *count;
        c.first = *placed;
        c.plan = planned.plan;
        next = *placed + *count;
    }
    return true;
}

void reportBuilderMessage(std::uint16_t message) {
    say(builderMessageText(message));
}

// Once every replace was tried: when one failed, every file replaced so far is put back.
void settleReplaces(PreviousFiles& previous, const std::vector<Country>& countries, bool all) {
    const auto replaced = [&countries](const fs::path& target) {
        for (const Country& c : countries)
            if (c.inv.output == target) return c.written.outcome == RunOutcome::Completed;
        return false;
    };
    for (const PreviousFiles::NotPutBack& lost : previous.settle(all, replaced))
        say(pathText(lost.target) + ": its previous file could not be put back; it is kept as " +
            pathText(lost.keptAs));
}

// Countries being written at a time: while one fills the crew's blocks, the next opens its
// file and makes its entries, and the one before makes its file durable.
constexpr std::size_t kCountriesInFlight = 2;

// Writes every country, each waiting at its replace for the others; true when all were
// replaced.
bool writeAll(std::vector<Country>& countries, const RunSession& session) {
    // One crew fills every country's blocks in turn: its threads start and its blocks grow
    // once for the plan. Like every thread of the plan it starts under a hold, so that a signal
    // always comes to this thread, which holds it off while the files are replaced.
    BlockCrew crew =
        platform::startedUnderHold([] { return BlockCrew(blockWorkersForThisMachine()); });
    // The countries' files share rings, as many as are written at once, and one reading of
    // the output folder for leftovers.
    FileBatch batch(kCountriesInFlight);
    ReplaceGate gate(countries.size());
    PreviousFiles previous;
    std::vector<std::thread> writers;
    bool failed = false;
    for (std::size_t i = 0; i < countries.size() && !failed; ++i) {
        // A writer that ended before its replace failed: no more countries start.
        if (i >= kCountriesInFlight && gate.awaitSettled(i - kCountriesInFlight)) {
            failed = true;
            break;
        }
        Country& c = countries[i];
        if (c.inv.seed)
            c.service = std::make_unique<SeededRandom>(*c.inv.seed);
        else
            c.service = std::make_unique<SystemRandom>();
        c.random = std::make_unique<RandomSource>(
            *c.service, [] { reportBuilderMessage(catalog::full::kMsgRandomFailed); });
        const platform::TerminationHold startsHeld;
        writers.emplace_back([&, i] {
            Country& mine = countries[i];
            TerminalProgress progress(std::cerr, mine.inv.progress, mine.inv.verbose);
            mine.written = writeRun(
                *mine.plan, catalog::fullCatalog(), *mine.random, progress, mine.inv.output,
                reportBuilderMessage,
                [&gate, &previous, &mine, i] {
                    const FileFailure stopped = gate.waitAtReplace(i);
                    return stopped.failed() ? stopped : previous.keep(mine.inv.output);
                },
                &crew, &batch);
            gate.ended(i);
        });
    }
    for (std::size_t i = 0; i < writers.size(); ++i)
        if (gate.awaitSettled(i)) failed = true;
    // Every range once more by the folders as they are now, with one reading for all.
    if (!failed && session.hasFolders()) {
        std::vector<RunSession::IdSpan> spans;
        for (const Country& c : countries) spans.push_back({c.first, c.count});
        if (const FileFailure meanwhile = session.stillFree(spans); meanwhile.failed()) {
            say(meanwhile.systemText + "; no file was replaced");
            failed = true;
        }
    }
    // From the first replace to the settling, a signal would leave new files beside old ones
    // and the kept names beside both: it takes effect once all are new or all are old.
    const platform::TerminationHold replacing;
    gate.decide(!failed);
    for (std::thread& writer : writers) writer.join();
    bool all = true;
    for (const Country& c : countries) {
        if (!c.plan || c.written.outcome == RunOutcome::Completed) continue;
        if (c.written.failure.kind != FileFailureKind::Other || !failed)
            say(unwrittenText(c.written, c.inv.output, c.plan->codePage));
        all = false;
    }
    settleReplaces(previous, countries, all && !failed);
    return all && !failed;
}

}  // namespace

std::uint64_t derivedSeed(std::uint64_t planSeed, std::string_view tag) {
    // FNV-1a over the seed's bytes and the tag's, then SplitMix64's finaliser.
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    constexpr int kByteBits = 8;
    constexpr int kSeedBytes = 8;
    std::uint64_t hash = kOffset;
    for (int i = 0; i < kSeedBytes; ++i) {
        hash ^= (planSeed >> (kByteBits * i)) & 0xFF;
        hash *= kPrime;
    }
    for (const char c : tag) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    hash ^= hash >> 30;
    hash *= 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 27;
    hash *= 0x94D049BB133111EBULL;
    return hash ^ (hash >> 31);
}

int runPlan(int argc, char** argv, const Invocation& top) {
    const SettingsRead read = readSettingsFile(fs::path(fromUtf8(top.planFile)));
    if (!read.document) {
        say(settingsRefusalText(read.refusal, top.planFile));
        return kExitRefused;
    }
    if (read.document->tables.empty()) {
        say(top.planFile + ": a plan needs a table for each country, such as [GER]");
        return kExitRefused;
    }
    std::optional<std::vector<Country>> countries =
        parseCountries(argc, argv, *read.document, top.planFile, top);
    if (!countries) return kExitRefused;
    EnglishRunReporter reporter(std::cerr, planScope(*countries).nextFree);
    RunSession session(planScope(*countries), reporter);
    if (!session.lockAndRead()) return kExitRefused;
    if (!placeAndPlan(*countries, session)) return kExitRefused;
    if (!writeAll(*countries, session)) return kExitIoFailure;
    errno = 0;
    for (const Country& c : *countries)
        std::cout << c.tag << " " << displayName(c.inv.output) << " " << c.first << "-"
                  << (c.first + c.count - 1) << "\n";
    return flushStandardOutput(std::cout, std::cerr, "the plan's lines") ? kExitSuccess
                                                                         : kExitIoFailure;
}

}  // namespace leadergen
