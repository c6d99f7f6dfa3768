#include "ProcessMemory.h"

#include <fstream>
#include <string>

namespace kvld::bench {

namespace {

double StatusMiB(const std::string& Field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(Field))
            return std::stod(line.substr(Field.size())) / 1024.0; // kB
    return 0;
}

} // namespace

double ResidentMiB() { return StatusMiB("VmRSS:"); }
double PeakResidentMiB() { return StatusMiB("VmHWM:"); }

} // namespace kvld::bench
