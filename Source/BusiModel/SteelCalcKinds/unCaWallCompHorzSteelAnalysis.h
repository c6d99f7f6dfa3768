#pragma once
// The horizontal distribution bar notation of concrete walls ("水平分布钢筋"):
// bar levels laid up the height the wall's bars have, one bar per level and
// row, each item on faces of its own.
#include "BusiModel/SteelCalcKinds/kvldWallDistSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/kvldWallElevation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TWallSteelInfo;
class TCaComponent;
class TCaCompSingleSteelList;

// The codes of the horizontal bars laid in the depth of the foundation, beam
// or slab a wall's dowels anchor in, on its first face and on the others.
inline constexpr std::string_view kWallZoneLeftBarCode = "墙在基础左侧水平筋";
inline constexpr std::string_view kWallZoneRightBarCode = "墙在基础右侧水平筋";

// One piece of a horizontal bar cut at openings.
struct TCaBreakInfo {
    // 1 from the wall start to the first opening, 2 from the last opening to
    // the wall end, 3 between two openings.
    std::uint8_t Kind = 0;
    double Length = 0;
    std::string Grade;
    std::string Diameter;
    double Height = 0; // the bar's OFS
    std::int32_t Face = 0; // the bar's PTP
};

class TCaWallCompHorzSteelAnalysis : public kvld::TWallDistSteelAnalysis {
public:
    TCaWallCompHorzSteelAnalysis();

    // The first fault of the group: diameter, spacing, range, rows.
    static bool CheckGroup(const TWallSteelInfo& Group, std::string& Message);
    // The bars of "水平分布钢筋" on a component; always false, so that further
    // analysers still run.
    bool CreateCompSteels(TObject* Component, std::string_view SteelKind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    // The first bar's distance above the floor for the spacing.
    static double GetStartDistance(TCaComponent* Component, double Spacing);

    // The height available for the bars, set by every CreateCompSteels.
    double GetBarHeight() const { return FBarHeight; }

    // Every horizontal bar whose level crosses the outlines of the wall's
    // section components an even number of times is replaced by its pieces
    // beside the openings (each with a U bar when the wall's node says so).
    void BreakAtOpenings(TCaComponent& Wall, TCaCompSingleSteelList& List);

    // The wall's free ends (not in another wall or a pillar): true with 2 or
    // 1 of them, false with none.
    virtual bool CountFreeEnds(TCaComponent& Wall, int& FreeEnds);
    // The depth the wall's bars have in the foundation under it: the
    // thickness less the cover of the first slab, foundation or frame beam
    // below whose top is not below the wall's bottom; 0 when a wall stands
    // under this one or nothing qualifies.
    virtual double GetFoundationAnchorDepth(TCaComponent& Wall);

protected:
    // The wall's length along its axis and the outlines of its section
    // components in its elevation; false when it has no section components.
    virtual bool GetElevationOutlines(TCaComponent& Wall, double& Length,
                                      std::vector<kvld::TElevationOutline>& Outlines);

    // "墙净高" in mm less the heights of the coupling and hidden beams in the
    // wall's section on its floor, a beam's height added only when it exceeds
    // the sum added so far; HasBeam tells whether there is such a beam.
    virtual double GetWallBarHeight(TCaComponent& Wall, bool& HasBeam);

private:
    double FBarHeight = 0;
};
