/*
 * Joins the builder's picks to the assembler's bytes and passes them to the file writer, or builds
 * a single leader as preview text. A written run goes through a RunPlan and FullRunEntries, while
 * a preview works straight from the request, with no plan or code page involved.
 */
#include "runs/generation_run.h"

#include "records/leader_text.h"

namespace leadercore {

// The assembler takes the builder's picked texts, so builder_ has to stay declared before
// assembler_: members are constructed in that order.
FullRunEntries::FullRunEntries(const RunPlan& plan, const StringCatalog& catalog,
                               const LeaderBuilder::MessageReport& report)
    : builder_(plan.request, catalog, report),
      assembler_(catalog, plan.codePage, plan.request.countryTag, builder_.pickedTexts()) {}

AppendEntries FullRunEntries::append() const {
    // The picker captures this object and draws from the RandomSource it is handed, so each filler
    // can bring its own. The entries must outlive the function returned.
    return assembledEntries(assembler_, [this](const LeaderSlot& slot, RandomSource& r) {
        return builder_.pick(slot.id, slot.type, r);
    });
}

LeadersWriteOutcome writeRun(const RunPlan& plan, const StringCatalog& catalog,
                             RandomSource& random, LeadersRunProgress& progress,
                             const std::filesystem::path& file,
                             const LeaderBuilder::MessageReport& report,
                             std::function<FileFailure()> mayReplace, BlockCrew* crew,
                             FileBatch* batch) {
    // A local is enough here, because writeLeadersFile is called and finished before the entries
    // are destroyed.
    const FullRunEntries entries(plan, catalog, report);
    const LeadersFileJob job{
        file, plan.ranges, entries.append(), blockWorkersForThisMachine(), std::move(mayReplace),
        crew, batch};
    return writeLeadersFile(job, random, progress);
}

std::u16string previewText(const GenerationRequest& request, const StringCatalog& catalog,
                           RandomSource& random, const LeaderBuilder::MessageReport& report) {
    LeaderRecord record;
    const LeaderBuilder builder(request, catalog, report);
    builder.build(record, 0, kLand, random);
    std::u16string text;
    appendPreviewText(record, text);
    return text;
}

}  // namespace leadercore
