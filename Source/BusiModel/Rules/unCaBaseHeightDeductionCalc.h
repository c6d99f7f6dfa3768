#pragma once
// A height deduction lowers a height-like parameter of a component where other
// components sit on it or pass through it. A calculator works on one placed
// shape and one of its floor items: it is made by the height factory, bound and
// run by one Execute, and freed. Nothing is reported to the user; a missing
// object, interface or parameter ends or skips the step concerned.
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaMultiPolygonList;

namespace kvld {
class IMediatorComponent;
}

class TCaBaseHeightDeductionCalc : public TObject {
    KVLD_CLASS(TCaBaseHeightDeductionCalc, TObject)

public:
    TCaBaseHeightDeductionCalc() = default;
    TCaBaseHeightDeductionCalc(const TCaBaseHeightDeductionCalc&) = delete;
    TCaBaseHeightDeductionCalc& operator=(const TCaBaseHeightDeductionCalc&) = delete;

    // 1 when binding fails, else 0. The base does nothing.
    virtual int Execute(TObject* /*Shape*/, TObject* /*Component*/, kvld::IDeductionFloorItem* /*FloorItem*/)
    {
        return 0;
    }

protected:
    enum class TPass { Beam, Slab, Opening };

    // Binds, resets the target parameter, and when the component is of the
    // calculator's kind runs its passes: 1 when binding fails, else 0.
    int Run(TObject* Shape, TObject* Component, kvld::IDeductionFloorItem* FloorItem);
    virtual void ResetTarget() {}
    virtual bool IsOwnKind(std::string_view /*Category*/, std::string_view /*SubClass*/) const { return false; }
    virtual void RunPasses() {}
    // The neighbour loop of one pass; 1 when a neighbour's elevations are not
    // yet calculated, else the own stale flag when the own range is empty, else 0.
    int RunPass(TPass Pass);
    // A neighbour of the pass that the kind leaves out.
    virtual bool PassesOver(TObject* /*NeighbourComponent*/) { return false; }
    // What the pass does with a neighbour that takes part.
    virtual void NeighbourAction(TPass /*Pass*/) {}
    // The sheet component and its floor instances are flagged as calculated.
    void FlagCalculated();
    // Target := Expr, calculated and propagated.
    void WriteTarget(std::string_view Name, std::string_view Expr);

    // "板厚" in the unit, else its top minus bottom elevation in the unit (3
    // decimals, not below 0).
    static double SlabThicknessIn(TObject* Slab, std::string_view Unit);
    // "梁高" in the unit.
    static double BeamHeightIn(TObject* Beam, std::string_view Unit);
    // The bounding rectangles, each widened by 1, meet.
    static bool BoxesMeet(double MinX1, double MinY1, double MaxX1, double MaxY1, double MinX2, double MinY2,
                          double MaxX2, double MaxY2);
    // The polygon's box widened by 1 meets the own shape's box widened by 1.
    bool MeetsOwnBounds(const TCaMultiPolygonList& List, int Index) const;

    // The context of the run; every reference is borrowed.
    TObject* FShape = nullptr;
    kvld::IDeductionShape* FShapeIntf = nullptr;
    TObject* FPrjComponent = nullptr;
    kvld::IDeductionPrjComponent* FPrjComp = nullptr;
    std::string FFloorNo;
    TObject* FComponent = nullptr;
    kvld::IMediatorComponent* FComp = nullptr;
    kvld::IDeductionFloorItem* FFloorItem = nullptr;
    TCaMultiPolygonList* FPolygons = nullptr;
    double FTop = 0;
    double FBottom = 0;
    TObject* FNeighbour = nullptr;
    TObject* FNeighbourComponent = nullptr;
    double FOverlap = 0;

private:
    bool TakesPart(TPass Pass, std::string_view Category, std::string_view SubClass) const;
};
