#pragma once
// The memory of this process as the kernel counts it (/proc/self/status), for
// benchmarks that report what a model of a size holds.

namespace kvld::bench {

// Resident bytes now (VmRSS) and the most so far (VmHWM), in MiB; 0 where the
// kernel does not tell.
double ResidentMiB();
double PeakResidentMiB();

} // namespace kvld::bench
