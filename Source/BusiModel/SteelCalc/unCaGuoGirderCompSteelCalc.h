#pragma once
// The lintel calculator. A lintel bar runs from support to support over an
// opening: an end is anchored only in a concrete pillar or wall, elsewhere it
// stops at the cover. There are no corners or T junctions, the hoops have no
// densified zones, and no connection, diagonal or radial bars are made.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include <string>
#include <string_view>

class TCaGuoGirderCompSteel;

class TCaGuoGirderCompSteelCalc : public TCaRingBeamCompSteelCalc {
    KVLD_CLASS(TCaGuoGirderCompSteelCalc, TCaRingBeamCompSteelCalc)

public:
    TCaGuoGirderCompSteelCalc() = default;

    // Nothing for a lintel without a polygon on its floor; else by the exact
    // kind word: top, bottom and side bars and hoops.
    void CalcSteel() override;
    // Top and bottom bars take the ring beam's steps: the ends, then the
    // length formula, both the lintel's own.
    // Side bars lie between the ends of the first top bar.
    void CalcLintelSideBars();

    // The shapes met at the end that can hold a lintel, pillars first; no end kind.
    void DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes) override;
    // The end moves onto the first shape met, if any.
    void PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes) override;
    // "[单筋!净长]" with an anchorage at a concrete support or the cover
    // deduction at either end; picture, length and weight.
    void BuildLongBarFormula() override;
    // The long-bar picture; a plain bar always gets its hooks.
    void SetLintelBarPicture(std::string_view StartPiece, std::string_view EndPiece);

    // Removes the shapes that cannot hold a lintel.
    static void FilterLintelEndShapes(TShapes& Shapes);
    // Pillars other than construct pillars, then concrete walls, then
    // construct pillars, then the rest.
    static int LintelEndShapeRank(std::string_view Category, std::string_view SubClass);

    // ---- Hoops ----
    // The hoops along the lintel, piece by piece, without densified zones.
    int GetRingBeamHoopCount(TCaBaseCompSteel* Hoop) override;
    // The count of one piece between two supports (nullptr for none); 0 when
    // the count text does not evaluate.
    int BuildLintelHoopCountFormula(std::string_view Length, TCaDigitizerShape* StartSupport,
                                    TCaDigitizerShape* EndSupport);
    // The count text of one piece whose ends meet shapes of these kinds
    // (Zone and DenseSpacing of the texts play no part).
    static std::string LintelHoopCountText(const THoopCountTexts& Texts, std::string_view Length,
                                           std::string_view StartCategory, std::string_view StartSubClass,
                                           std::string_view EndCategory, std::string_view EndSubClass);
    // The construct pillar met at the point, else the last shape met that can
    // hold a lintel; nullptr.
    static TCaDigitizerShape* FindLintelHoopSupport(TCaDigitizerShape* PlanShape, const GPointF& Point);
    // Pillars, construct pillars, concrete walls, hidden and end pillars stop the hoops.
    static bool IsLintelHoopStopSupport(std::string_view Category, std::string_view SubClass);
    // Ties: the lintel's settings; pieces end at shapes that can hold a
    // lintel, with no crossing width deducted.
    TTieCountTexts TieCountTexts(TCaComponent* Component) override;
    std::string TieHookAngle() override;
    std::unique_ptr<TCaBaseRingBeamCompSteel> NewTieBar() override;
    std::string TieEndSubClass(TCaDigitizerShape* PlanShape, const GPointF& At, const GPointF& Other,
                               double& Deduction) override;
    // Shapes sorted by the lintel end-shape order.
    static void SortLintelEndShapes(TShapes& Shapes);

    // The formula piece of an end at a support of that sub-class.
    static std::string LintelEndPiece(std::string_view Anchor, std::string_view SupportSubClass);

private:
    TCaGuoGirderCompSteel* CurLintelBar() const;
};

// The lintel steel operation under "过梁", the lintel and coping
// calculators and the coping bars in their registries; idempotent.
void RegisterLintelSteelCalcClasses();
