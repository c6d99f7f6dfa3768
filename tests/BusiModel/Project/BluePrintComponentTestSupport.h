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
    std::string SheetPath, SheetName, FloorName;
    std::vector<TCaComponent*> FloorComps;
    std::vector<TCaBaseItem*> Overlaps;
    bool Calculated = true;
    int QtyInvalidated = 0;

    TCaComponentList* Components() { return dynamic_cast<TCaProject*>(GetRoot())->GetComponentList(); }

    std::string GetBluePrintIDPath() override { return SheetPath; }
    std::string GetBluePrintName() override { return SheetName; }
    std::string GetFloorName() override { return FloorName; }
    using TBluePrintComponentStub::GetFloorComponent;
    int GetFloorComponentCount() override { return static_cast<int>(FloorComps.size()); }
    TCaComponent* GetFloorComponent(int Index) override
    {
        return Index >= 0 && Index < GetFloorComponentCount() ? FloorComps[static_cast<std::size_t>(Index)] : nullptr;
    }
    void SetFloorComponentCount(int Count) override
    {
        while (GetFloorComponentCount() > Count) {
            TCaComponent* last = FloorComps.back();
            FloorComps.pop_back();
            Components()->Remove(last);
        }
        while (GetFloorComponentCount() < Count) {
            std::unique_ptr<TCaComponent> made = MakeFloorComponent();
            made->SetOwner(Components());
            Components()->Add(made.get());
            FloorComps.push_back(made.release());
        }
    }
    std::unique_ptr<TCaComponent> MakeFloorComponent() override { return kvld::MakeObject<TCaComponent>(); }
    void AddFloorComponent(TCaComponent* Component) override { FloorComps.push_back(Component); }
    void ReleaseFloorComponent(TCaComponent* Component) override
    {
        FloorComps.erase(std::remove(FloorComps.begin(), FloorComps.end(), Component), FloorComps.end());
    }
    void SetCalculated(bool Value) override { Calculated = Value; }
    void InvalidateQty() override { ++QtyInvalidated; }
    void CollectOverlapping(std::vector<TCaBaseItem*>& Overlapping) override
    {
        Overlapping.insert(Overlapping.end(), Overlaps.begin(), Overlaps.end());
    }
};

class TRecordingBluePrint : public TCaBluePrint, public ICaBluePrintCalc {
    KVLD_CLASS(TRecordingBluePrint, TCaBluePrint)

public:
    std::vector<std::string>* Log = nullptr;
    std::vector<TCaBaseItem*> Related;

    void UpdateShapeData() override { Log->push_back(GetName() + ".shapes"); }
    void Recalculate() override { Log->push_back(GetName() + ".recalc"); }
    void CollectRelatedComponents(std::vector<TCaBaseItem*>& Components) override
    {
        Components.insert(Components.end(), Related.begin(), Related.end());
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
