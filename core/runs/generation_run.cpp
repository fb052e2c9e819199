#include "generation_run.h"

#include "entry_assembler.h"
#include "leader_text.h"

namespace leadercore {

LeadersWriteOutcome writeRun(const RunPlan& plan, const StringCatalog& catalog,
                             RandomSource& random, LeadersRunProgress& progress,
                             const std::filesystem::path& file,
                             const LeaderBuilder::MessageReport& report,
                             std::function<FileFailure()> mayReplace) {
    const LeaderBuilder builder(plan.request, catalog, report);
    const EntryAssembler assembler(catalog, plan.codePage, plan.request.countryTag,
                                   builder.pickedTexts());
    const LeadersFileJob job{file, plan.ranges,
                             assembledEntries(assembler,
                                              [&builder](const LeaderSlot& slot, RandomSource& r) {
                                                  return builder.pick(slot.id, slot.type, r);
                                              }),
                             blockWorkersForThisMachine(), std::move(mayReplace)};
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
