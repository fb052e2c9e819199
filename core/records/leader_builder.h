#pragma once
// Turns one fresh record into a complete random leader, from the request, the
// catalog's pools and trait keys, and the random source it is handed. Every setting
// combination yields a record; the builder never refuses. Building changes nothing in the
// builder, so leaders may be built from several random streams at once.
#include <array>
#include <cstdint>
#include <functional>

#include "random/random_source.h"
#include "records/entry_assembler.h"
#include "records/leader_pick.h"
#include "records/leader_record.h"
#include "records/string_catalog.h"
#include "runs/generation_request.h"

namespace leadercore {

// The catalog numbers of the keys a leader can still receive, in catalog order. The
// largest list (land) bounds it, so it lives on the stack.
class TraitPool {
  public:
    void fill(const StringCatalog& catalog, std::uint16_t first, int count);
    std::int32_t size() const { return static_cast<std::int32_t>(size_); }
    bool empty() const { return size_ == 0; }
    // The key at `index`, which may lie past the end (0 .. kLongestTraitList - 1): what is there
    // then means nothing.
    std::uint16_t at(std::int32_t index) const { return numbers_[static_cast<std::size_t>(index)]; }
    // Removing moves every later key up one place, as the picks expect.
    std::uint16_t take(std::int32_t index);

  private:
    std::array<std::uint16_t, kLongestTraitList> numbers_{};
    std::size_t size_ = 0;
};

class LeaderBuilder {
  public:
    // Reports a catalog message to the user (a leader type outside land/air/sea).
    using MessageReport = std::function<void(std::uint16_t message)>;

    // The trait lists are read here, once: make a new builder when the request changes.
    LeaderBuilder(const GenerationRequest& request, const StringCatalog& catalog,
                  MessageReport report);
    // The builder keeps the request it reads: a temporary one would be gone.
    LeaderBuilder(GenerationRequest&&, const StringCatalog&, MessageReport) = delete;

    // Fills `record`, which holds the defaults of a fresh record.
    void build(LeaderRecord& record, std::int32_t id, std::int32_t type,
               RandomSource& random) const;
    // The same draws, as numbers: what build() puts into the record.
    LeaderPick pick(std::int32_t id, std::int32_t type, RandomSource& random) const;
    // The catalog numbers those picks can name, for the run's EntryAssembler.
    PickedTexts pickedTexts() const;

  private:
    // The values every leader takes first, in the order they are drawn.
    enum Value : std::size_t { kPortrait, kGivenName, kSurname, kSkill, kMaxSkill, kTraitStep };
    static constexpr std::size_t kFirstValues = kTraitStep + 1;

    std::int32_t portraitOf(std::int32_t id, std::uint32_t u) const;
    void nameOf(LeaderPick& pick, std::uint32_t given, std::uint32_t surname) const;
    void drawTraits(LeaderPick& pick, std::int32_t type, std::uint32_t t,
                    RandomSource& random) const;

    const GenerationRequest& request_;
    const StringCatalog& catalog_;
    MessageReport report_;
    std::array<TraitPool, 3> traitPools_;  // land, air, sea
};

}  // namespace leadercore
