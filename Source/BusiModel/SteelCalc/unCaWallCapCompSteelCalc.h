#pragma once
// The coping calculator. A coping bar runs along the drawn coping; an end
// that meets a concrete pillar or wall standing at the coping's height stops
// at its face and is anchored there, any other end stops at the cover. Each
// bar works out its own ends. Hoops start 50 mm from such members.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseWallCapCompSteel;

class TCaWallCapCompSteelCalc : public TCaRingBeamCompSteelCalc {
    KVLD_CLASS(TCaWallCapCompSteelCalc, TCaRingBeamCompSteelCalc)

public:
    TCaWallCapCompSteelCalc() = default;

    // By the exact kind word: top and bottom bars and hoops.
    void CalcSteel() override;
    // The ends, then the length formula of a top or bottom bar (case ignored).
    void CalcTopSteel() override;

    // Removes the host wall, the supports a coping never takes, and members
    // that do not overlap the coping in height.
    void FilterEndShapes(TCaBaseRingBeamCompSteel* Bar, TShapes& Shapes) override;
    // Both ends from the drawn coping, each placed on its own.
    void LocateBarEnds() override;
    // The first cap support met at the end becomes its support.
    void DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes) override;
    // The end moves to its support's face nearest the other end.
    void PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes) override;
    // "[单筋!净长]" with an anchorage at a cap support or the cover
    // deduction at either end; picture, length and weight.
    void BuildLongBarFormula() override;
    // Per piece Ceil((L - d) / spacing) + 1, d being 50 at a cap support and
    // the cover elsewhere, at each end; 0 for a hoop without spacing.
    int GetRingBeamHoopCount(TCaBaseCompSteel* Hoop) override;

    // Concrete pillars, construct pillars, concrete walls, hidden and end
    // pillars (case ignored).
    static bool IsCapSupport(std::string_view SubClass);
    static bool HasCapSupport(const TShapes& Shapes);
    // The formula piece of an end at a support of that sub-class.
    static std::string CapEndPiece(std::string_view Anchor, std::string_view SupportSubClass);
    // One piece's hoop count; 0 for a spacing not above 0.
    static int CapHoopCount(double Length, double Deduction, double Spacing);
    // A member of those elevations leaves the coping's ends when it lies
    // wholly above or below the coping (0.01 tolerance).
    static bool IsOutsideHeight(double CapBottom, double CapTop, double ShapeBottom, double ShapeTop);

private:
    TCaBaseWallCapCompSteel* CurCapBar() const;
};

// The coping calculator in its registry and the coping bars in their
// factory; idempotent.
void RegisterWallCapSteelCalcClasses();
