#pragma once
// Lets the pillars of the storey above the foundation floor reach down to the
// foundation components under them: all at once by their bottom elevation,
// or one pillar by its height deduction. Made for one run and freed after it.
#include "BusiModel/Commands/Generation/kvldFoundationFloorSheets.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;

class TCaAutoExtendPillar : public TObject {
public:
    // The project of the program's document unless another is given.
    explicit TCaAutoExtendPillar(TCaProject* Project = TCaBaseImageMediator::GetProject());

    // Every concrete, end and hidden pillar of the upper floor takes the top
    // elevation of the foundation below it as its bottom elevation; the
    // number changed is shown. Nothing without a project or a mediator.
    void ExtendAll(TCaImageMediator* Mediator);
    // The pillar's height deduction from the foundation below it.
    void ExtendOne(TCaBluePrintComponent* Component);

    const std::string& GetFoundationFloorNo() const { return FFloors.FFoundationFloorNo; }
    const std::string& GetUpperFloorNo() const { return FFloors.FUpperFloorNo; }
    const std::vector<TCaBluePrint*>& GetFoundationSheets() const { return FFloors.FFoundationSheets; }
    const std::vector<TCaBluePrint*>& GetUpperSheets() const { return FFloors.FUpperSheets; }
    const std::vector<TCaDigitizerShape*>& GetPillars() const { return FPillars; }
    int GetChangedCount() const { return FChangedCount; }

    // The foundation priority of a sub-class: 3 for footings and pile caps,
    // 2 for strip footings and foundation beams, 1 for rafts, else -1.
    static int FoundationPriority(const std::string& SubClass);

private:
    // The foundation components under any of the points on the foundation
    // sheets with a scale and an axis net.
    std::vector<TCaBluePrintComponent*> FoundationsUnder(const TArrayGPointF& Points) const;
    // The first of the highest priority; nullptr without one.
    static TCaBluePrintComponent* PickFoundation(const std::vector<TCaBluePrintComponent*>& Candidates);
    void CollectPillars();
    // Sets the bottom elevation of the pillar to the top of its foundation.
    void ExtendPillar(TCaDigitizerShape& Pillar);

    TCaProject* FProject;
    kvld::TFoundationFloorSheets FFloors;
    std::vector<TCaDigitizerShape*> FPillars;
    int FChangedCount = 0;
};
