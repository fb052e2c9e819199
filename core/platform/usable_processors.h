#pragma once
// How many processors this process may run on: fewer than the machine has when it is
// pinned to some of them (taskset, a container's share), which std::thread does not tell.
namespace leadercore::platform {

// 0 when the system does not say.
unsigned usableProcessors();

}  // namespace leadercore::platform
