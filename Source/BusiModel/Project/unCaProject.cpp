#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Foundation/unCaHashTable.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaProject, TCaBaseItemNotify, kvld::NewModelObject<TCaProject>, {})

// The generator exists before the base item takes the project's own ID. The
// settings manager is made before it has an owner, so its lists draw no IDs.
TCaProject::TCaProject()
    : FIDPathHash(std::make_unique<TCaItemIDPathHash>(1024)),
      FIDPathRestoreSerial(TCaUndoRedoManager::GetInstance().RestoreSerial()),
      FIDGenerator(kvld::MakeObject<TCaIDGenerator>()),
      FCompLabels(std::make_unique<TCaCompLabelKeyBoardList>()),
      FProjectSettingsMngrs(kvld::MakeObject<TCaProjectSettingsMngrs>())
{
    InitID();
    FPrecisionList = kvld::MakeObject<TCaPrecisionList>();
    FPrecisionList->SetOwner(this);
    FProjectSettingsMngrs->SetOwner(this);
}

TCaProject::~TCaProject()
{
    // Lists leave while the project is still whole: their items unregister their
    // ID paths with it.
    while (!FOwnedLists.empty())
        FOwnedLists.pop_back();
    FCompTypeList.reset();
    FPrecisionList.reset();
    FProjectSettingsMngrs.reset();
}

TCaItemIDPathHash& TCaProject::IDPathHash()
{
    // Pages written back since the last look may have made cached objects vanish
    // or come back; what the cache held is then forgotten.
    const std::uint64_t serial = TCaUndoRedoManager::GetInstance().RestoreSerial();
    if (serial != FIDPathRestoreSerial) {
        FIDPathHash->ClearAll();
        FIDPathRestoreSerial = serial;
    }
    return *FIDPathHash;
}

bool TCaProject::IsOwnChild(const TObject* Child) const
{
    return Child == FPrecisionList.get() || Child == FProjectSettingsMngrs.get() || Child == FCompTypeList.get()
        || std::any_of(FOwnedLists.begin(), FOwnedLists.end(), [&](const auto& list) { return list.get() == Child; });
}

bool TCaProject::IsLiveAt(TObject* Item, std::string_view Path) const
{
    auto* child = dynamic_cast<TCaBaseItem*>(Item);
    if (!child || child->GetIDPath() != Path)
        return false;
    while (child != this) {
        TObject* owner = child->GetOwner();
        if (!owner)
            return false;
        if (owner == this)
            return IsOwnChild(child);
        // Owners that are no lists hold their parts in fields, which nothing
        // unlinks without freeing.
        if (auto* list = AsIntf<IList>(owner); list && list->IndexOf(child) < 0)
            return false;
        child = dynamic_cast<TCaBaseItem*>(owner);
        if (!child)
            return false;
    }
    return true;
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
    if (!GetName().empty()) {
        TCaItemIDPathHash& cache = IDPathHash();
        if (TObject* hit = cache.FindItem(Path)) {
            if (IsLiveAt(hit, Path))
                return hit;
            // Never looked at again: the object may be freed later.
            cache.SetItem(Path, nullptr);
        }
    }
    if (Path == GetID())
        return this;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    if (FCompTypeList)
        if (TObject* found = FCompTypeList->FindByIDPath(rest))
            return found;
    return FPrecisionList->FindByIDPath(rest);
}

TObject* TCaProject::FindChildByID(std::string_view ID)
{
    for (const auto& list : FOwnedLists)
        if (list->GetID() == ID)
            return list.get();
    if (FCompTypeList && FCompTypeList->GetID() == ID)
        return FCompTypeList.get();
    return FPrecisionList->GetID() == ID ? FPrecisionList.get() : nullptr;
}

TObject* TCaProject::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByID(ID))
            return found;
    if (FCompTypeList)
        if (TObject* found = FCompTypeList->FindByID(ID))
            return found;
    return FPrecisionList->FindByID(ID);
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

void TCaProject::RegisterIDPath(std::string_view Path, TObject* Item) { IDPathHash().Add(Path, Item); }

void TCaProject::UnregisterIDPath(std::string_view Path) { IDPathHash().SetItem(Path, nullptr); }

int TCaProject::GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName)
{
    return FPrecisionList->GetDigits(Item, PrecisionName, UnitName);
}

bool TCaProject::IsLabelShown(std::string_view Category, std::string_view Subclass) const
{
    return FCompLabels->IsLabelShown(Category, Subclass);
}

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

void TCaProject::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string unit;
    FUnit = Attributes.TryGetValue("UT", unit) ? unit : std::string("毫米");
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
