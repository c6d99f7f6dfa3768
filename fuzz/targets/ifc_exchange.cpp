// The IFC exchange file (ifc2json's JSON) as the import builds a project of
// it: storeys, blank sheets, axis nets of the grids and the products made
// from the system component library. Any bytes build a project or are refused
// with the model's exception, never a crash or a stall.
#include "FuzzTarget.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

#include <exception>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool loaded = [] {
        const std::filesystem::path store =
            std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库" / "文件" / "构件库08.xml";
        return kvld::SystemComponentStore().LoadFromFile(store) == 0;
    }();
    if (!loaded)
        kvld::fuzz::Finding("the shipped system component library does not load");
    const std::filesystem::path folder = kvld::fuzz::FreshScratchFolder();
    const std::filesystem::path json = folder / "model.json";
    std::ofstream(json, std::ios::binary).write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    project.SetProjectFolder(folder / "工程");
    project.SetOperState(5);
    try {
        TCaIFCProjectMaker maker;
        maker.Import(json, &project);
    } catch (const std::exception&) {
        // Refused with its message.
    }
    kvld::AppContext()->CloseDocument();
    return 0;
}
