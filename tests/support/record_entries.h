#pragma once
// A run's entries from a record the test fills for each leader, encoded by the record
// formatter: for tests that choose each leader's texts themselves, where a program's run
// assembles them (entry_assembler.h).
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "records/leader_text.h"
#include "runs/leaders_file_writer.h"

// Fills the record of one slot. The record is reused from leader to leader, so the fill
// first puts it back to its defaults; worker threads may call it several at once.
using FillRecord = std::function<void(leadercore::LeaderRecord&, const leadercore::LeaderSlot&,
                                      leadercore::RandomSource&)>;

inline leadercore::AppendEntries recordEntries(FillRecord fill, leadercore::CodePage page) {
    using namespace leadercore;
    return [fill = std::move(fill), page](const LeaderSlot& first, std::int64_t count,
                                          RandomSource& random, EntryBytes& out,
                                          char32_t* unrepresentable) -> std::int64_t {
        // Each call has a record and an encoder of its own, so workers share nothing.
        CodePageEncoder encoder(page);
        LeaderRecord record;
        std::string entry;
        for (std::int64_t i = 0; i < count; ++i) {
            fill(record, slotAfter(first, i), random);
            entry.clear();
            if (!appendEncodedEntry(record, encoder, entry, unrepresentable)) return i;
            char* room = out.room(entry.size());
            std::memcpy(room, entry.data(), entry.size());
            out.wroteTo(room + entry.size());
        }
        return count;
    };
}
