#pragma once
// What the project and plan geometry ask of a component instance placed on a
// drawing sheet (a blueprint component): the project component it keeps per
// floor its sheet is mapped to, the sheet it lies on, its calculated state, the
// instances it overlaps, its kind and line width, and its sub-components. The per-floor components are owned by the project's component
// list; the instance only refers to them. What a drawing sheet does when the
// project calculates is asked the same way.
#include "BusiModel/Foundation/unCaMemento.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaBaseItem;
class TCaComponent;

class ICaBluePrintComponent {
public:
    // The ID path of the first entry of its sheet list; empty when none.
    virtual std::string GetBluePrintIDPath() = 0;
    // The name of its sheet, and the name of the floor it is counted on.
    virtual std::string GetBluePrintName() = 0;
    virtual std::string GetFloorName() = 0;
    // The per-floor components in order; nullptr out of range.
    virtual int GetFloorComponentCount() = 0;
    virtual TCaComponent* GetFloorComponent(int Index) = 0;
    // Resizes to Count per-floor components: new ones are made and added to
    // the component list, the ones past Count leave it.
    virtual void SetFloorComponentCount(int Count) = 0;
    // A new per-floor component made and initialised from its definition's
    // template, owned by no list yet; the caller hands it to the component
    // list, then to AddFloorComponent.
    virtual std::unique_ptr<TCaComponent> MakeFloorComponent() = 0;
    virtual void AddFloorComponent(TCaComponent* Component) = 0;
    // Forgets the per-floor component; nothing for one it does not keep.
    virtual void ReleaseFloorComponent(TCaComponent* Component) = 0;
    virtual void SetCalculated(bool Value) = 0;
    virtual void InvalidateQty() = 0;
    // The instances on its floor that overlap it.
    virtual void CollectOverlapping(std::vector<TCaBaseItem*>& Overlapping) = 0;

    // The instance of the floor with that floor number; nullptr when none.
    virtual TObject* GetFloorComponent(std::string_view FloorNo) = 0;
    // The first instance whose floor number shares a floor with FloorText
    // (ranges and lists allowed); nullptr when none.
    virtual TObject* FindFloorComponentOverlapping(std::string_view /*FloorText*/) { return nullptr; }
    // The sub-component of Component with that ID text; nullptr when none.
    virtual TObject* GetSubComponent(TObject* Component, std::string_view ID) = 0;
    virtual double GetLineWidth() = 0;
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    // The first of its plan shapes that has been added to a drawing; nullptr when none.
    virtual TObject* GetAddedDigitizerShape() = 0;

    // ---- What a project component reads of its drawing; neutral by default ----
    // The section shape list's area, total line length, vertex and segment counts.
    virtual double GetSectionArea() { return 0; }
    virtual double GetSectionLinearTotal() { return 0; }
    virtual int GetSectionPointCount() { return 0; }
    virtual int GetSectionSegmentCount() { return 0; }
    // The real supports of the first section's drawn shape on its current floor.
    virtual int GetSupportCount() { return 0; }
    // Some section shape is a host.
    virtual bool IsSectionHost() { return false; }
    // The thickness the kind rules of a per-floor component give it; false
    // when no rule applies.
    virtual bool GetFloorComponentThickness(TObject* /*Component*/, double& /*Value*/) { return false; }
    // The drawn shapes of its sections are marked calculated or not.
    virtual void SetShapeCalculated(bool /*Value*/) {}
    // The length parameter of a per-floor component (or of one of its
    // sub-components) := Area / Width in the parameter's units, as its kind
    // names that parameter; nothing when no kind rule applies.
    virtual void SetFloorComponentLengthByArea(TObject* /*Component*/, double /*Area*/, double /*Width*/) {}
    // The state of the steel shapes drawn on its section, for a property
    // dialog to take back; nullptr for an instance that keeps none.
    virtual std::unique_ptr<TCaMemenTo> SaveSteelShapesState() { return nullptr; }
    virtual void RestoreSteelShapesState(TCaMemenTo& /*State*/) {}
    // The ID paths of the sheets it lies on (a sub-component's are its
    // owner's), and the same list given back, to the one that keeps it.
    virtual std::vector<std::string> GetBluePrintIDPathList() const { return {}; }
    virtual void RestoreBluePrintIDPathList(const std::vector<std::string>& /*Paths*/) {}

protected:
    ~ICaBluePrintComponent() = default;
};

// A drawing sheet's part of the project's calculation.
class ICaBluePrintCalc {
public:
    // The plan-shape data of the sheet is brought up to date.
    virtual void UpdateShapeData() = 0;
    virtual void Recalculate() = 0;
    // The placed instances of the sheets related to this one (this one's
    // included) are appended.
    virtual void CollectRelatedComponents(std::vector<TCaBaseItem*>& Components) = 0;

protected:
    ~ICaBluePrintCalc() = default;
};
