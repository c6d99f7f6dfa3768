#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

KVLD_DEFINE_CLASS(TCaBluePrintMapToFloor, TCaBaseFloor, kvld::NewModelObject<TCaBluePrintMapToFloor>, {})

std::vector<TCaBaseFloor*> TCaBluePrintMapToFloor::GetFloorList()
{
    std::vector<TCaBaseFloor*> floors;
    auto* project = kvld::FastCast<ICaIDItem>(GetRoot());
    if (!project || GetRoot() == this)
        return floors;
    for (int i = 0; i < FFloorIDPaths.Count(); ++i)
        if (auto* floor = kvld::FastCast<TCaBaseFloor>(project->FindByIDPath(FFloorIDPaths.Get(i))))
            floors.push_back(floor);
    return floors;
}

TCaBaseFloor* TCaBluePrintMapToFloor::GetMappedFloor(int Index)
{
    const std::vector<TCaBaseFloor*> floors = GetFloorList();
    return Index >= 0 && Index < static_cast<int>(floors.size()) ? floors[static_cast<std::size_t>(Index)] : nullptr;
}

bool TCaBluePrintMapToFloor::ContainsFloor(TObject* Floor)
{
    auto* floor = dynamic_cast<TCaBaseFloor*>(Floor);
    return floor && FFloorIDPaths.IndexOf(floor->GetIDPath()) >= 0;
}

void TCaBluePrintMapToFloor::Assign(TObject* Source)
{
    TCaBaseFloor::Assign(Source);
    if (auto* source = dynamic_cast<TCaBluePrintMapToFloor*>(Source); source && source != this)
        FFloorIDPaths.Assign(source->FFloorIDPaths);
}

void TCaBluePrintMapToFloor::WriteChildren(kvld::TStream* Stream)
{
    for (int i = 0; i < FFloorIDPaths.Count(); ++i) {
        std::string text = "<FItem";
        AppendAttr(text, "IDPATH", FFloorIDPaths.Get(i));
        WriteText(Stream, text + "></FItem>");
    }
}

void TCaBluePrintMapToFloor::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*&)
{
    if (kvld::SameText(Name, "FItem"))
        FFloorIDPaths.Add(Attributes.GetValueFromName("IDPATH"));
}

bool TCaBluePrintMapToFloor::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "BPF"); }
