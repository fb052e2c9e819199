/*
 * Keeps the names in a fixed global table whose slots go from free through busy to recorded by
 * atomic steps. remember() claims a free slot and forget() releases the one with the same name.
 * The signal handler removes the file of each recorded slot, then raises the signal again.
 */
#include "files/temporary_cleanup.h"

#include <array>
#include <atomic>
#include <csignal>

#include "platform/file_ops.h"

namespace leadercore::temporaries {

namespace {

using NativeChar = std::filesystem::path::value_type;

// One writer per file and rarely more than one file at a time.
constexpr std::size_t kSlotCount = 8;
constexpr std::size_t kMaxNameUnits = 4096;

// Busy means claimed by one thread while its name may be half written; the handler passes over
// such a slot.
enum SlotState : int { kFree, kBusy, kRecorded };

struct Slot {
    std::atomic<int> state{kFree};
    std::array<NativeChar, kMaxNameUnits> name{};
};

std::array<Slot, kSlotCount> slots;

bool sameName(const Slot& slot, const std::filesystem::path::string_type& name) {
    return name.size() < kMaxNameUnits && name.compare(slot.name.data()) == 0;
}

void removeRecordedAndRaise(int signal) {
    for (Slot& slot : slots)
        if (slot.state.load() == kRecorded) platform::removeFileNow(slot.name.data());
    std::raise(signal);
}

}  // namespace

void remember(const std::filesystem::path& file) {
    const std::filesystem::path::string_type& name = file.native();
    if (name.size() >= kMaxNameUnits) return;
    for (Slot& slot : slots) {
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kBusy)) continue;
        name.copy(slot.name.data(), name.size());
        slot.name[name.size()] = NativeChar{};
        // Stored last, so a slot seen as recorded already holds its whole name and the ending
        // zero.
        slot.state.store(kRecorded);
        return;
    }
}

void forget(const std::filesystem::path& file) {
    for (Slot& slot : slots) {
        int expected = kRecorded;
        if (!sameName(slot, file.native())) continue;
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            slot.state.store(kFree);
            return;
        }
    }
}

void removeOnTerminationSignals() {
    platform::onTerminationSignals(removeRecordedAndRaise);
}

}  // namespace leadercore::temporaries
