#include "BusiModel/BluePrint/unCaBluePrint.h"


#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBluePrint, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrint>, {})

TCaBluePrint::TCaBluePrint()
{
    FWorkspaceData.SetOwner(this);
    FMapToFloor.SetOwner(this);
    FSameFloorView.SetOwner(this);
    FLayerList.SetOwner(this);
    FNoteList.SetOwner(this);
}

TCaBaseFloor* TCaBluePrint::GetFloor()
{
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    if (!root || GetRoot() == this || FFloorIDPath.empty())
        return nullptr;
    return dynamic_cast<TCaBaseFloor*>(root->FindByIDPath(FFloorIDPath.str()));
}

void TCaBluePrint::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaBluePrint*>(Source);
    if (!source || source == this)
        return;
    FWorkspaceData.Assign(&source->FWorkspaceData);
    FMapToFloor.Assign(&source->FMapToFloor);
    SetFloorName(source->GetFloorName());
    FFloorIDPath = source->FFloorIDPath.view();
    FImageFileName = source->FImageFileName.view();
    FFileIDPath = source->FFileIDPath.view();
    FAssociatedNames = source->FAssociatedNames;
    FImageKind = source->FImageKind;
    FRotation = source->FRotation;
    FHorzScale = source->FHorzScale;
    FVertScale = source->FVertScale;
    FBaseScale = source->FBaseScale;
    FDefaultScale = source->FDefaultScale;
    Loaded = source->Loaded;
    LoadFailed = source->LoadFailed;
    ViewStored = source->ViewStored;
    StoredZoom = source->StoredZoom;
    StoredOffsetX = source->StoredOffsetX;
    StoredOffsetY = source->StoredOffsetY;
    FirstView = source->FirstView;
    FLayerList.Assign(&source->FLayerList);
    FNoteList.Assign(&source->FNoteList);
}

void TCaBluePrint::AddAssociatedName(std::string_view Name)
{
    FAssociatedNames.emplace_back(Name);
}

void TCaBluePrint::RemoveAssociatedName(std::string_view Name)
{
    std::erase_if(FAssociatedNames, [&](const kvld::PageString& held) { return held.view() == Name; });
}

std::string_view TCaBluePrint::GetAssociatedName(int Index) const
{
    if (Index < 0 || Index >= GetAssociatedNameCount())
        return {};
    return FAssociatedNames[static_cast<std::size_t>(Index)].view();
}

namespace kvld {

bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea)
{
    constexpr double kTolerance = 0.01;
    const TWSPoint& begin = WorkArea.BeginPoint();
    const TWSPoint& end = WorkArea.EndPoint();
    return std::abs(end.X - begin.X) > kTolerance && std::abs(end.Y - begin.Y) > kTolerance;
}

} // namespace kvld
