#pragma once
// The vertical distribution bar notation of concrete walls ("垂直分布钢筋"):
// bar positions laid along each free stretch of the wall between the points
// where other components meet it, shared among the wall's relations with what
// stands below, one bar per row at each position and its dowel where the
// formula rules give one.
#include "BusiModel/SteelCalcKinds/kvldWallDistSteelAnalysis.h"

#include <string>
#include <string_view>

struct TWallSteelInfo;
class TCaComponent;
class TCaIntersectPointInfoList;
class TCaWallCompVertSteel;

class TCaWallCompVertSteelAnalysis : public kvld::TWallDistSteelAnalysis {
public:
    TCaWallCompVertSteelAnalysis();

    // The first fault of the group: its diameter, its spacing, its rows.
    static bool CheckGroup(const TWallSteelInfo& Group, std::string& Message);
    // The bars of "垂直分布钢筋" on a component; always false, so that further
    // analysers still run.
    bool CreateCompSteels(TObject* Component, std::string_view SteelKind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    // The first bar's distance from a hidden-pillar edge for the spacing.
    static double GetStartDistance(TCaComponent* Component, double Spacing);

protected:
    // The crossing points along the wall's plan shape; nullptr without a shape.
    virtual TCaIntersectPointInfoList* GetIntersectPoints(TCaComponent& Wall);
    // The dowel formula of a bar (formula rules, "竖直筋" and "插筋").
    virtual std::string GetDowelFormula(TCaWallCompVertSteel& Bar);
};
