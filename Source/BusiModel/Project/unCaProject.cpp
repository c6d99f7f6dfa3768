#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"

KVLD_DEFINE_CLASS(TCaProject, TCaBaseItemNotify, kvld::NewModelObject<TCaProject>, {})

// The generator exists before the base item takes the project's own ID.
TCaProject::TCaProject() : FIDGenerator(kvld::MakeObject<TCaIDGenerator>()) { InitID(); }

TCaProject::~TCaProject()
{
    // Lists leave while the project is still whole: their items unregister their
    // ID paths with it.
    while (!FOwnedLists.empty())
        FOwnedLists.pop_back();
    FCompTypeList.reset();
}

void TCaProject::InitID()
{
    // Called by the base constructor before the generator exists, then again here.
    if (FIDGenerator)
        FID = FIDGenerator->NextID();
    else
        TCaBaseItemNotify::InitID();
}

TObject* TCaProject::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    return FCompTypeList ? FCompTypeList->FindByIDPath(rest) : nullptr;
}

TObject* TCaProject::FindChildByID(std::string_view ID)
{
    for (const auto& list : FOwnedLists)
        if (list->GetID() == ID)
            return list.get();
    return FCompTypeList && FCompTypeList->GetID() == ID ? FCompTypeList.get() : nullptr;
}

TObject* TCaProject::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByID(ID))
            return found;
    return FCompTypeList ? FCompTypeList->FindByID(ID) : nullptr;
}

void TCaProject::SetDirty(bool Modified)
{
    if (FModified != Modified) {
        FModified = Modified;
        if (OnDirtyCheck)
            OnDirtyCheck(Modified);
    }
    if (FModified && OnDataChanged)
        OnDataChanged(this);
}

void TCaProject::SetOperState(int State)
{
    FOperState = State;
    FSaveFailed = State == posSaveFailed;
}

void TCaProject::RegisterIDPath(std::string_view, TObject*) {}

void TCaProject::UnregisterIDPath(std::string_view) {}

int TCaProject::GetPrecision(TObject*, std::string_view, std::string_view) { return -2; }

void TCaProject::RegisterCopy(TObject* Source, TObject* Copy) { FCopyMap.try_emplace(Source, Copy); }

TObject* TCaProject::FindCopy(TObject* Source)
{
    const auto it = FCopyMap.find(Source);
    return it == FCopyMap.end() ? nullptr : it->second;
}

TCaBaseItem* TCaProject::AdoptList(TCaBaseItem* List)
{
    FOwnedLists.emplace_back(List);
    List->SetOwner(this);
    return List;
}

TCaCompBusiType& TCaProject::GetCompTypeList()
{
    if (!FCompTypeList) {
        FCompTypeList = kvld::MakeObject<TCaCompBusiType>();
        FCompTypeList->SetOwner(this);
    }
    return *FCompTypeList;
}

int TCaProject::GetFloorCount() const { return FCompTypeList ? FCompTypeList->GetFloorList().GetFloorCount() : 0; }

int TCaProject::GetBasementFloorCount() const
{
    return FCompTypeList ? FCompTypeList->GetFloorList().GetBasementFloorCount() : 0;
}

void TCaProject::InitNewProjectFloors()
{
    TCaBuildingFloorList& storeys = GetCompTypeList().GetBuildingFloorList();
    if (storeys.GetCount() == 0) {
        const auto addStorey = [&](std::string_view FloorNo, std::string_view Name, std::string_view Type) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(FloorNo);
            storey->SetName(Name);
            storey->SetFloorType(Type);
            storey->SetHeight(3000);
            storeys.Add(storey.get());
            return storey.release();
        };
        addStorey("0", "基础层", "基础层");
        TCaBuildingFloor* first = addStorey("1", "1层", "首层");
        first->SetReinforce(true);
        first->SetBotElevation(0);
    }
    RunFloorMediator();
}

void TCaProject::RunFloorMediator() { TCaCommFloorMediator::Execute(GetCompTypeList(), FSheetFloorRanges); }
