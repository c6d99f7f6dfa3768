// A component store archive (".TJGJK") as "打开压缩包" reads it: unpacked
// within its bounds into a folder of its own, then its store file read.
// Nothing is written outside that folder, whatever the entries' names.
#include "FuzzTarget.h"

#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "Platform/Core/kvldErrors.h"

#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const fs::path& scratch = kvld::fuzz::FreshScratchFolder();
    const fs::path archive = scratch / "库.TJGJK";
    const fs::path unpacked = scratch / "库";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    auto store = kvld::MakeObject<TCaComponentStore>();
    try {
        kvld::ReadStoreArchive(archive, unpacked, *store);
    } catch (const kvld::Exception&) {
    }
    for (const auto& entry : fs::directory_iterator(scratch))
        if (entry.path() != archive && entry.path() != unpacked)
            kvld::fuzz::Finding("a store archive wrote outside its folder", entry.path().string());
    return 0;
}
