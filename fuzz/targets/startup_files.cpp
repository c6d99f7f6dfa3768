// The table, parameter and component-library files start-up reads from
// "系统数据" (a per-user copy overlays the shipped one, so any bytes can stand
// there): the first line names the file, the rest is its content. A table file
// that loads saves, and the saved file loads again to as many tables; so does a
// library of template components or of note components, to as many entries.
#include "FuzzTarget.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldErrors.h"

#include <fstream>

using namespace kvld;
namespace fs = std::filesystem;

namespace {

void TableFile(const fs::path& File)
{
    TCaStbFile tables;
    if (tables.LoadFromFile(File) != 0)
        return;
    const fs::path saved = File.parent_path() / "saved.stb";
    try {
        if (tables.SaveToFile(saved) != 0)
            return;
    } catch (const EWriteError&) {
        fuzz::Finding("a table file that loaded cannot be saved");
    }
    TCaStbFile again;
    if (again.LoadFromFile(saved) != 0 || again.GetRecordSetCount() != tables.GetRecordSetCount())
        fuzz::Finding("a saved table file loads to other tables");
}

// A library's file read where start-up reads it, saved into a folder of its own
// and read from there again.
template <class TStore> void LibraryFile(const fs::path& File)
{
    auto store = MakeObject<TStore>();
    if (store->LoadFromFile(File) != 0)
        return;
    const fs::path saved = File.parent_path() / "saved";
    fs::create_directories(saved);
    if (store->SaveToFolder(saved) != 0)
        fuzz::Finding("a component library that loaded cannot be saved");
    auto again = MakeObject<TStore>();
    try {
        if (again->LoadFromFile(saved / store->GetFileName()) != 0 || again->GetCount() != store->GetCount())
            fuzz::Finding("a saved component library loads to other entries");
    } catch (const EReadError& e) {
        fuzz::Finding("a saved component library does not read again", e.what());
    }
}

template <class TRead> void Read(TRead&& ReadFile)
{
    try {
        ReadFile();
    } catch (const EReadError&) {
    } catch (const EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    const std::string_view kind = fuzz::TakeFirstLine(text);
    const fs::path file = fuzz::FreshScratchFolder() / "in.xml";
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    if (kind == "stb") {
        Read([&] { TableFile(file); });
    } else if (kind == "deduction") {
        auto table = MakeObject<TCaComponentDeductionCalcParamList>();
        Read([&] { table->LoadFromFile(file); });
    } else if (kind == "atlas") {
        auto atlas = MakeObject<TCaAtlasStore>();
        Read([&] { atlas->LoadFromFile(file); });
    } else if (kind == "paramshapes") {
        auto shapes = MakeObject<TCaOldParameterizeShapeParamList>();
        Read([&] { shapes->LoadFromFile(file); });
    } else if (kind == "components") {
        Read([&] { LibraryFile<TCaComponentStore>(file); });
    } else if (kind == "notes") {
        Read([&] { LibraryFile<TCaNoteComponentStore>(file); });
    }
    return 0;
}
