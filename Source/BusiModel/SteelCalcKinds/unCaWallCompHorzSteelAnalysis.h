#pragma once
// The horizontal distribution bar notation of concrete walls ("水平分布钢筋"):
// bar levels laid up the height the wall's bars have, one bar per level and
// row, each item on faces of its own.
#include "BusiModel/SteelCalcKinds/kvldWallDistSteelAnalysis.h"

#include <string>
#include <string_view>

struct TWallSteelInfo;
class TCaComponent;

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

protected:
    // "墙净高" in mm less the heights of the coupling and hidden beams in the
    // wall's section on its floor, a beam's height added only when it exceeds
    // the sum added so far; HasBeam tells whether there is such a beam.
    virtual double GetWallBarHeight(TCaComponent& Wall, bool& HasBeam);

private:
    double FBarHeight = 0;
};
