#pragma once
// What a project component answers by its kind (category and sub-class): the
// label drawn beside it on the plan, the length text of a segment, the span
// notation of a beam, its thickness, the length parameter a net length goes to,
// and the resets the deduction calculators use. No state: every operation takes
// the component as its first argument.
#include "BusiModel/Components/kvldCompKindTexts.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaComponent;

namespace kvld {

inline constexpr std::uint32_t kLabelGreen = 0xFF008000;
inline constexpr std::uint32_t kLabelRed = 0xFFFF0000;

// The span text of a beam's label from its spans S and supports N: N − 1 when
// S = N − 1 and S > 1, "A" for one support; "B" or N − 1 + "B" when S = N + 1;
// N − 1 + "A" when S = N > 0; empty otherwise.
std::string BeamLabelSpanText(int Spans, int Supports);
// The span notation: without spans "1" for no or two supports and "0A" for
// one; with spans as the label but "0A"/"0B" for one support.
std::string SpanNotationText(int Spans, int Supports);

// ---- Spans and the walls' crossings (unCaCompExtendedSpans.cpp, unCaCompExtendedWalls.cpp) ----
// The plan shape of the first section of the blueprint component that draws it.
TObject* FirstSectionPlanShape(TCaComponent& Component);
// The beam whose spans a label counts: the component under its list, its
// owner when that is a project component; nullptr otherwise.
TCaComponent* SpanCountingBeam(TCaComponent& Component);
// A component met by a wall's section shapes: the kind of its blueprint
// component and its per-floor component on the wall's floor (nullptr when none).
struct TCrossingComponent {
    std::string FCategory;
    std::string FSubClass;
    TCaComponent* FFloorComponent = nullptr;
};
std::vector<TCrossingComponent> CollectWallCrossings(TCaComponent& Wall);
// Height less the largest "梁高" (mm) of the crossing coupling and hidden
// beams; Reduced when one counted.
double WallHeightBelowBeams(double Height, const std::vector<TCrossingComponent>& Crossings, bool& Reduced);
// Length less the wall's axis inside each crossing hidden pillar; other
// pillars and end pillars only count.
double WallLengthOutsideHiddenPillars(TCaComponent& Wall, double Length,
                                      const std::vector<TCrossingComponent>& Crossings, int& PillarCount);

} // namespace kvld

class TCaCompExtended {
public:
    // Value and Units of the parameter with Code; both empty without it.
    static void GetParamResultAndUnits(TObject* Component, std::string_view Code, std::string& Value,
                                       std::string& Units);
    // The short size of the component's section, and whether it differs from
    // its definition's.
    static void GetChangedSectionText(TObject* Component, bool& Changed, std::string& Text);
    // The first changed grade of concrete, brick or mortar, after a space; red.
    static void AppendChangedGradeText(TObject* Component, std::string& Text, kvld::TLabelFont* Font);
    // The plan label; 0 when Component is absent or its kind has none.
    static int GetCompLabel(TObject* Component, std::string& Text, kvld::TLabelFont* Font, int& Flag);
    // The value and unit of the kind's length parameter; 0 when it has none.
    static int GetSegmentLengthText(TObject* Component, std::string& Text, int SegmentIndex,
                                    kvld::TLabelFont* Font, int& Flag);
    // The code of the parameter a net length is written to; empty when none.
    static void GetLengthParamCode(TObject* Component, std::string& Code);
    // Area / Width (0 for no width) in the length parameter's units and precision.
    static void SetNetLengthFromArea(TObject* Component, double Width, double Area);
    // The thickness in mm from the kind's parameter; false without one. A
    // value that is no number raises the number reader's conversion error.
    static bool GetThicknessValue(TObject* Component, double& Value);

    static void ResetBoardThickness(TObject* Component);
    static void ResetBoardBeamOverlap(TObject* Component);
    static void ResetPillarHeightDeduction(TObject* Component);
    static void ResetLengthDeduction(TObject* Component);
    static void ResetWallHeightDeduction(TObject* Component);
    static void SetWallFormworkType(TObject* Component);

    // The span notation of a beam ("0A", "2A", "1B" ...); empty for no beam.
    static void GetSpanCountText(TObject* Component, std::string& Text);
    // The spans keep the beam's section (never for coupling and hidden beams).
    static bool IsSectionUniform(TObject* Component);
    // The opening's outline in the wall's elevation: X along the wall's axis
    // from its left end, Y the opening's bottom and top; always 1.
    static int GetOpeningElevationOutline(TObject* Wall, TObject* Opening, std::vector<GPointF>& Points);
    // The length of the wall's axis inside the pillar's outline; Count grows
    // when an axis end lies in the pillar.
    static double GetAxisLengthInside(TObject* Wall, TObject* Pillar, int& Count);
    // "墙净高" in mm less the highest crossing coupling or hidden beam.
    static double GetWallHeightBelowBeams(TObject* Wall, bool& Reduced);
    // "墙净长" in mm less the axis inside the crossing hidden pillars.
    static double GetWallLengthOutsideHiddenPillars(TObject* Wall, int& PillarCount);
};

namespace kvld {

// The components reach their label, segment length and span count texts
// through these rules; called at start-up and in the set-up of tests.
void InstallCompKindTexts();

} // namespace kvld
