#pragma once
// How many processors this process may run on: its affinity mask, which a
// user or a batch system narrows with taskset or cgroups, not the machine's
// count (std::thread::hardware_concurrency), so that work split over
// threads is not split when only one processor is there to run it.

namespace kvld {

int ProcessorsOfThisProcess();

} // namespace kvld
