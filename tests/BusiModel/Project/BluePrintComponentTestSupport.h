#pragma once
// A placed instance as the project's services see it: it keeps its per-floor
// components in the project's component list and reports the instances it was
// told it overlaps. Drawing sheets that record their part of a calculation.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/BluePrintComponentStub.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvld::test {

class TFakeBluePrintComponent : public TCaBaseItemNotify, public TBluePrintComponentStub {
    KVLD_CLASS(TFakeBluePrintComponent, TCaBaseItemNotify)

public:
    std::string FSheetPath, FSheetName, FFloorName;
    std::vector<TCaComponent*> FFloorComps;
    std::vector<TCaBaseItem*> FOverlaps;
    bool FCalculated = true;
    int FQtyInvalidated = 0;

    TCaComponentList* Components() { return dynamic_cast<TCaProject*>(GetRoot())->GetComponentList(); }

    std::string GetBluePrintIDPath() override { return FSheetPath; }
    std::string GetBluePrintName() override { return FSheetName; }
    std::string GetFloorName() override { return FFloorName; }
    using TBluePrintComponentStub::GetFloorComponent;
    int GetFloorComponentCount() override { return static_cast<int>(FFloorComps.size()); }
    TCaComponent* GetFloorComponent(int Index) override
    {
        return Index >= 0 && Index < GetFloorComponentCount() ? FFloorComps[static_cast<std::size_t>(Index)] : nullptr;
    }
    void SetFloorComponentCount(int Count) override
    {
        while (GetFloorComponentCount() > Count) {
            TCaComponent* last = FFloorComps.back();
            FFloorComps.pop_back();
            Components()->Remove(last);
        }
        while (GetFloorComponentCount() < Count) {
            std::unique_ptr<TCaComponent> made = MakeFloorComponent();
            made->SetOwner(Components());
            Components()->Add(made.get());
            FFloorComps.push_back(made.release());
        }
    }
    std::unique_ptr<TCaComponent> MakeFloorComponent() override { return kvld::MakeObject<TCaComponent>(); }
    void AddFloorComponent(TCaComponent* Component) override { FFloorComps.push_back(Component); }
    void ReleaseFloorComponent(TCaComponent* Component) override
    {
        FFloorComps.erase(std::remove(FFloorComps.begin(), FFloorComps.end(), Component), FFloorComps.end());
    }
    void SetCalculated(bool Value) override { FCalculated = Value; }
    void InvalidateQty() override { ++FQtyInvalidated; }
    void CollectOverlapping(std::vector<TCaBaseItem*>& Overlapping) override
    {
        Overlapping.insert(Overlapping.end(), FOverlaps.begin(), FOverlaps.end());
    }
};

class TRecordingBluePrint : public TCaBluePrint {
    KVLD_CLASS(TRecordingBluePrint, TCaBluePrint)

public:
    std::vector<std::string>* FLog = nullptr;
    std::vector<TCaBaseItem*> FRelated;

    void UpdateShapeData() override { FLog->push_back(GetName() + ".shapes"); }
    void Recalculate() override { FLog->push_back(GetName() + ".recalc"); }
    void CollectRelatedComponents(std::vector<TCaBaseItem*>& Components) override
    {
        Components.insert(Components.end(), FRelated.begin(), FRelated.end());
    }
};

// Placed on the project's list of placed instances.
inline TFakeBluePrintComponent* AddBluePrintComponent(TCaProject& Project, std::string_view Name)
{
    auto made = kvld::MakeObject<TFakeBluePrintComponent>();
    made->SetOwner(Project.GetBluePrintComponentList());
    made->SetName(Name);
    Project.GetBluePrintComponentList()->Add(made.get());
    return made.release();
}

template <class Sheet = TCaBluePrint> Sheet* AddSheet(TCaProject& Project, std::string_view Name, std::string_view FloorName)
{
    auto made = kvld::MakeObject<Sheet>();
    made->SetOwner(Project.GetBluePrintList());
    made->SetName(Name);
    made->SetFloorName(FloorName);
    Project.GetBluePrintList()->Add(made.get());
    return made.release();
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TFakeBluePrintComponent, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecordingBluePrint, TCaBluePrint, nullptr, {})
