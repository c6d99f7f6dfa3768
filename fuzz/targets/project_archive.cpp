// A project archive (".KVL") as the command line opens it: unpacked into a
// folder of its own, whose main file then opens. Nothing is written outside
// that folder, whatever the entries' names.
#include "FuzzProject.h"
#include "FuzzTarget.h"

#include "Platform/Core/unZipper.h"

#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const fs::path& scratch = kvld::fuzz::FreshScratchFolder();
    const fs::path archive = scratch / "工程.KVL";
    const fs::path target = scratch / "工程";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    TZipper::ExtractTo(archive, target, 1);
    for (const auto& entry : fs::directory_iterator(scratch))
        if (entry.path() != archive && entry.path() != target)
            kvld::fuzz::Finding("an archive wrote outside its folder", entry.path().string());
    if (fs::is_regular_file(target / kvld::fuzz::kMainFile))
        kvld::fuzz::OpenProject(target / kvld::fuzz::kMainFile);
    return 0;
}
