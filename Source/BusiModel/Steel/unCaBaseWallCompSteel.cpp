/*
 * Supplies the variables that formulas of wall bars refer to by Chinese names: lap, stagger and
 * net length, non-connection zones, and the slant, support width and cover at both ends of a
 * horizontal bar. WallVariable maps a name to its getter. The three GetVariable methods ask it
 * first or check the name table, and pass what they do not handle to TCaBaseCompSteel. The getters
 * draw on calculation settings, wall parameters and the bar's two end points. Parameters of the
 * wall read as 0 when the bar has no wall.
 */
#include "BusiModel/Steel/unCaBaseWallCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/kvldParamExprForms.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseWallCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseWallCompSteel>, {})

namespace {

constexpr double kLeastLap = 300;

// The wall variables; Always: answered as text for every scope kind.
struct TWallVariable {
    std::string_view FName;
    bool FAlways;
};
// Holds the same names that NonConnectFloor and the rows in WallVariable answer. A variable added
// there but not here would be passed to the base class by GetVariableText.
constexpr TWallVariable kWallVariables[] = {
    {"本层底部非连接区", false}, {"本层顶部非连接区", false}, {"下层顶部非连接区", true}, {"上层底部非连接区", true},
    {"搭接长度", false},         {"错开长度", false},         {"净长", false},             {"左保护层", false},
    {"右保护层", false},         {"左斜长", false},           {"右斜长", false},           {"左支座宽", false},
    {"右支座宽", false},
};

const TWallVariable* FindWallVariable(std::string_view Name)
{
    const auto* found = std::find_if(std::begin(kWallVariables), std::end(kWallVariables),
                                     [Name](const TWallVariable& V) { return kvld::SameText(V.FName, Name); });
    return found == std::end(kWallVariables) ? nullptr : found;
}

// The floor selector of a non-connection variable; false for other names.
bool NonConnectFloor(std::string_view Name, int& Floor)
{
    // Bottom and top zone of the own floor share selector 0 and therefore get the same length.
    // Floor is left unchanged for other names.
    if (kvld::SameText(Name, "本层底部非连接区") || kvld::SameText(Name, "本层顶部非连接区"))
        Floor = 0;
    else if (kvld::SameText(Name, "下层顶部非连接区"))
        Floor = -1;
    else if (kvld::SameText(Name, "上层底部非连接区"))
        Floor = 1;
    else
        return false;
    return true;
}

} // namespace

namespace kvld {

double WallAtlasLap(double Anchorage, double Diameter)
{
    // Raises 1.2 times the anchorage to a whole number of diameters: 500 and 16 give 600 / 16 =
    // 37.5, raised to 38, so 608. Without a positive diameter there is nothing to divide by, and
    // the plain product is returned.
    return Diameter > 0 ? Diameter * std::ceil(1.2 * Anchorage / Diameter) : 1.2 * Anchorage;
}

} // namespace kvld

// Null both without a component and for one of another class, so callers test the result.
TCaComponent* TCaBaseWallCompSteel::GetWall() const { return dynamic_cast<TCaComponent*>(GetComponent()); }

double TCaBaseWallCompSteel::GetWallCover() const
{
    TCaComponent* wall = GetWall();
    return wall ? wall->GetParamValue("保护层厚度") : 0;
}

double TCaBaseWallCompSteel::GetWallThicknessParam() const
{
    TCaComponent* wall = GetWall();
    return wall ? wall->GetParamValue("墙体厚度") : 0;
}

// ---- Lengths ----

double TCaBaseWallCompSteel::GetLapAnchorage()
{
    // The project's anchorage tables are not reached from the bars yet.
    return 0;
}

double TCaBaseWallCompSteel::GetWallLapLength()
{
    const std::string method = GetCalcSetting("墙身钢筋搭接长度");
    double lap = 0;
    if (method == "按搭接错开百分率计算")
        lap = GetJointLapLength({});
    else if (method == "按平法图集计算" && GetWall())
        lap = kvld::WallAtlasLap(GetLapAnchorage(), DiameterValue({}));
    // A setting with any other text leaves the lap at 0, which this line raises to the least lap
    // of 300.
    return std::max(lap, kLeastLap);
}

double TCaBaseWallCompSteel::GetWallNetLength()
{
    TCaComponent* wall = GetWall();
    if (!wall)
        return 0;
    const std::string subClass = wall->GetCompSubClass();
    // Both beam sub-classes keep their length in "梁长", where other walls use "墙净长". The parameter
    // is in metres and the result in millimetres: 3.6 gives 3600.
    const bool beam = subClass == "连梁" || subClass == "暗梁";
    return ConvertUnitValue("m", "mm", wall->GetParamValue(beam ? "梁长" : "墙净长"));
}

bool TCaBaseWallCompSteel::GetNonConnectLength(double& Value, int Floor)
{
    // Value is 0 whenever the method answers false.
    Value = 0;
    constexpr std::string_view code = "剪力墙纵筋露出长度";
    // The setting holds either a method name or the formula itself. For a method, the joint type
    // "绑扎" picks its own entry, and every other joint type, an empty one too, picks the welded or
    // mechanical one.
    std::string formula = GetCalcSetting(code);
    // The two methods take the setting's case entry of the bar's joint.
    if (formula == "按规范计算" || formula == "按设定计算")
        formula = kvld::SettingCaseValue(code, GetSteelJoinType() == "绑扎" ? "绑扎" : "焊接或机械连接");
    // Upper-casing has to come before the replacement, or it would also change the lower-case d
    // inside the reference. On the own floor "35*d" becomes "35*D" and then "35*[本层单筋!d]".
    formula = kvld::UpperCase(formula);
    // Only the sign of Floor counts: below 0 refers to the bar of the lower floor, above 0 to that
    // of the upper one.
    const std::string_view reference = Floor < 0 ? "[下层单筋!d]" : Floor > 0 ? "[上层单筋!d]" : "[本层单筋!d]";
    formula = kvld::ReplaceIgnoringCase(formula, "D", reference);
    kvld::TVariant result;
    if (Evaluate(formula, result) != 0)
        return false;
    Value = result.AsDouble();
    return true;
}

// ---- Ends of a horizontal bar ----

double TCaBaseWallCompSteel::SlantLength(TCaWallCompHorzSteelPoint* Point)
{
    // Rows and end points exist only on horizontal bars, so any other bar has no slant.
    auto* bar = dynamic_cast<TCaWallCompHorzSteel*>(this);
    if (!bar || !GetWall())
        return 0;
    const double t = Point->GetWallThickness();
    // The angle is in radians, and its sign does not matter.
    const double sine = std::sin(std::fabs(Point->GetWallAngle()));
    // A wall that runs straight on has no slant, and the divisions below need a sine other than 0.
    if (sine == 0)
        return 0;
    const double cv = Point->GetCover();
    double length = (t - cv) / sine;
    const int rows = bar->GetRowsOfWall();
    // At an oblique corner each row turns at its own depth, so the bar is set back by its share of
    // the space between the covers. With t = 200, both covers 15, sine 0.5 and two rows, GetPTP 2
    // gives (185 - 15 - 0) / 0.5 = 340, while GetPTP 1 is set back by 170 and gives 0. A single
    // row is left out because rows - 1 is the divisor.
    if (Point->GetEndKind() == "斜交转角墙" && rows > 1) {
        const double c = GetWallCover();
        const double setBack = (rows - bar->GetPTP()) * (t - 2 * c) / (rows - 1);
        length = ((t - cv) - c - setBack) / sine;
    }
    // The sine is negative for an angle between pi and two pi; fabs keeps the length from going
    // negative with it.
    return std::fabs(RoundToDigit(length, 0));
}

double TCaBaseWallCompSteel::SupportWidth(TCaWallCompHorzSteelPoint* Point)
{
    double width = Point->GetSupportWidth();
    // A width of 0 counts as not given. The wall thickness then stands in, but only under node
    // constructions 3 and 4; under another one, or without a node list, the width stays 0.
    if (width == 0) {
        TCaNodeSettingList* nodes = GetCurNodeSettingList();
        std::string construction;
        if (nodes)
            nodes->GetNodeDispName("水平钢筋遇洞口或端部无节点构造", construction);
        if (construction == "水平钢筋遇洞口或端部无节点构造3" || construction == "水平钢筋遇洞口或端部无节点构造4")
            width = GetWallThicknessParam();
    }
    return width;
}

double TCaBaseWallCompSteel::Cover(TCaWallCompHorzSteelPoint* Point)
{
    // Point may be null, as EndOf gives for a bar that is not horizontal. Such a bar, and an end
    // whose support cover is 0, takes the cover of the wall.
    const double cover = Point ? Point->GetSupportCover() : 0;
    return cover != 0 ? cover : GetWallCover();
}

namespace {

TCaWallCompHorzSteelPoint* EndOf(TCaBaseWallCompSteel* Bar, bool Start)
{
    auto* horizontal = dynamic_cast<TCaWallCompHorzSteel*>(Bar);
    if (!horizontal)
        return nullptr;
    return Start ? &horizontal->GetStartPointInfo() : &horizontal->GetEndPointInfo();
}

} // namespace

double TCaBaseWallCompSteel::GetLeftSlantLength()
{
    TCaWallCompHorzSteelPoint* point = EndOf(this, true);
    return point ? SlantLength(point) : 0;
}

double TCaBaseWallCompSteel::GetRightSlantLength()
{
    TCaWallCompHorzSteelPoint* point = EndOf(this, false);
    return point ? SlantLength(point) : 0;
}

double TCaBaseWallCompSteel::GetLeftSupportWidth()
{
    TCaWallCompHorzSteelPoint* point = EndOf(this, true);
    return point ? SupportWidth(point) : 0;
}

double TCaBaseWallCompSteel::GetRightSupportWidth()
{
    TCaWallCompHorzSteelPoint* point = EndOf(this, false);
    return point ? SupportWidth(point) : 0;
}

double TCaBaseWallCompSteel::GetLeftCover() { return Cover(EndOf(this, true)); }

double TCaBaseWallCompSteel::GetRightCover() { return Cover(EndOf(this, false)); }

// ---- Variables ----

bool TCaBaseWallCompSteel::WallVariable(std::string_view Name, double& Value)
{
    int floor = 0;
    if (NonConnectFloor(Name, floor)) {
        // The result is not passed on: the name is known even if its formula fails, so the answer
        // is then 0 and the base class is not asked.
        GetNonConnectLength(Value, floor);
        return true;
    }
    struct TRow {
        std::string_view FName;
        double (TCaBaseWallCompSteel::*FGet)();
    };
    static constexpr TRow kRows[] = {
        {"搭接长度", &TCaBaseWallCompSteel::GetWallLapLength},
        {"错开长度", &TCaBaseWallCompSteel::GetStaggerLength},
        {"净长", &TCaBaseWallCompSteel::GetWallNetLength},
        {"左保护层", &TCaBaseWallCompSteel::GetLeftCover},
        {"右保护层", &TCaBaseWallCompSteel::GetRightCover},
        {"左斜长", &TCaBaseWallCompSteel::GetLeftSlantLength},
        {"右斜长", &TCaBaseWallCompSteel::GetRightSlantLength},
        {"左支座宽", &TCaBaseWallCompSteel::GetLeftSupportWidth},
        {"右支座宽", &TCaBaseWallCompSteel::GetRightSupportWidth},
    };
    for (const TRow& row : kRows)
        if (kvld::SameText(row.FName, Name)) {
            // Only the getter of the requested name runs, and it runs anew at each request.
            Value = (this->*row.FGet)();
            return true;
        }
    return false;
}

bool TCaBaseWallCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // Unit is set by the base class at most; for a wall variable it stays as the caller passed it.
    return WallVariable(Name, Value) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBaseWallCompSteel::AsText(bool Known, double Value, std::string& Text)
{
    // Text is left alone for an unknown name, so that the base class can still fill it.
    if (Known)
        Text = kvld::FloatToStr(Value);
    return Known;
}

bool TCaBaseWallCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    return AsText(WallVariable(Name, value), value, Text) || TCaBaseCompSteel::GetVariableValueText(Name, Text);
}

std::string TCaBaseWallCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    const TWallVariable* variable = FindWallVariable(Name);
    // The two neighbour-floor zones are answered for every Kind, the other names only for Kind 3.
    if (!variable || (!variable->FAlways && Kind != 3))
        return TCaBaseCompSteel::GetVariableText(Name, Kind);
    int floor = 0;
    // Without a wall a non-connection zone gives an empty text, not "0"; the remaining variables
    // are still worked out.
    if (NonConnectFloor(Name, floor) && !GetWall())
        return {};
    double value = 0;
    // The answer can be ignored, because every name in the table is one that WallVariable knows.
    WallVariable(Name, value);
    return kvld::FloatToStr(value);
}
