#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kPattern =
    R"(^(((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?((\/((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?)?@\d+(\[\d+\])?((\/((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?@\d+)?(\[\d+\])?(\+(((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?((\/((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?)?@\d+(\[\d+\])?(\/(((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?@\d+)?(\[\d+\])?)*$)";
constexpr std::string_view kFormatMessage = "钢筋信息格式输入有误，正确格式如(2)C25@100或(1)C25@100+(1)C30@100";
constexpr std::string_view kAlternateBetweenKinds = "不同种钢筋之间的间距";
constexpr std::string_view kOpeningNode = "水平钢筋遇洞口或端部无节点构造";
constexpr std::string_view kOpeningNodeUBars = "水平钢筋遇洞口或端部无节点构造1";

// The length a group's levels may take and the position of its first level.
struct TGroupLength {
    double FLength = 0;
    double FPosition = 0;
};

class THorzBarLayer {
public:
    THorzBarLayer(TCaComponent& Wall, TCaCompSingleSteelList& List) : FWall(Wall), FList(List) {}

    std::string FMode;
    bool FAlternateKinds = false;
    bool FHasBeam = false;
    double FHeight = 0;
    // The free wall ends that take U bars at the last group; 0 for none.
    int FFreeEnds = 0;
    bool FUBars = false;
    // The depth of the foundation under the wall, and the face settings of
    // its anchorage zone.
    double FZoneDepth = 0;
    std::string FLeftZone;
    std::string FRightZone;

    // Last: the item is the notation's last.
    void LayItem(const TCaWallCompSteelInfo& Item, int Index, bool Last);
    // The bars of the item's faces inside the foundation under the wall.
    void LayZoneBars(const TCaWallCompSteelInfo& Item, int Index);

private:
    TGroupLength GetGroupLength(double A, double B, bool First, bool Alternate, double X, double F) const;
    // Ends: the bar takes the wall's two end points (a U bar does not).
    TCaWallCompHorzSteel& AddBar(const TWallSteelInfo& Group, double Offset, int Face, bool Ends = true);
    void AddUBar(const TWallSteelInfo& Group);
    // The count of one face's zone bars by its setting; the setting's grade
    // and diameter replace the group's when it gives them.
    std::int64_t ZoneBarCount(const std::string& Setting, TWallSteelInfo& Group, std::int64_t Previous) const;

    TCaComponent& FWall;
    TCaCompSingleSteelList& FList;
    int FCounter = 0;
    int FFace = 0;
    int FTotalRows = 0;
    double FPosition = 0;
};

TGroupLength THorzBarLayer::GetGroupLength(double A, double B, bool First, bool Alternate, double X, double F) const
{
    TGroupLength result;
    if (First) {
        result.FPosition = X;
        result.FLength = F - X;
    } else {
        const double o = !Alternate ? (A + B) / 2 : (FAlternateKinds ? B : B / 2);
        result.FLength = F - X - o;
        result.FPosition = F - result.FLength;
    }
    if (FHasBeam)
        result.FLength -= TCaCalcSetting_JLQ::GetDistanceSetting(
            &FWall, "暗梁/边框梁/梁纵筋与墙水平钢筋距离在数值范围内不计算水平钢筋", First ? A : B);
    return result;
}

void THorzBarLayer::AddUBar(const TWallSteelInfo& Group)
{
    TCaWallCompHorzSteel& bar = AddBar(Group, 0, 0, false);
    bar.SetIU(true);
}

TCaWallCompHorzSteel& THorzBarLayer::AddBar(const TWallSteelInfo& Group, double Offset, int Face, bool Ends)
{
    auto bar = kvld::MakeObject<TCaWallCompHorzSteel>();
    if (Ends) {
        bar->GetStartPointInfo().Assign(FWall.GetWallStartPointInfo());
        bar->GetEndPointInfo().Assign(FWall.GetWallEndPointInfo());
    }
    bar->SetCode("水平分布钢筋");
    bar->SetSteelIndex(++FCounter);
    bar->SetSteelRadical("1");
    bar->SetSteelLevel(Group.Grade);
    bar->SetSteelDiameter(Group.Diameter);
    bar->SetOffset(Offset);
    bar->SetPTP(Face);
    if (const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings)
        bar->SetSteelJoinType(settings->GetConnectSetting(Group.Grade, Group.Diameter, "墙水平筋"));
    bar->SetOwner(&FList);
    TCaWallCompHorzSteel& added = *bar;
    FList.Add(bar.release());
    return added;
}

void THorzBarLayer::LayItem(const TCaWallCompSteelInfo& Item, int Index, bool Last)
{
    const TArrayofInfo& groups = Item.FInfos;
    if (groups.empty())
        return;
    const int rows = kvld::RowsOf(groups.front());
    const double c = kvld::SpacingOf(groups.back());
    const double s0 = TCaWallCompHorzSteelAnalysis::GetStartDistance(&FWall, c);
    FFace += Index + 1;
    bool alternate = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const TWallSteelInfo& group = groups[g];
        FTotalRows += kvld::RowsOf(group);
        double f = FHeight;
        if (double range = 0; !group.Range.empty() && kvld::TryStrToFloat(group.Range, range) && range < f)
            f = range;
        TGroupLength length;
        double step = 0;
        if (!group.Spacing.empty()) {
            const double l = kvld::SpacingOf(group);
            const double m = g == 1 ? kvld::SpacingOf(groups.front()) : 0;
            length = GetGroupLength(m, l, g == 0, alternate, TCaWallCompHorzSteelAnalysis::GetStartDistance(&FWall, l), f);
            step = alternate && FAlternateKinds ? 2 * l : l;
        } else {
            alternate = true;
            length = GetGroupLength(c, 0, true, alternate, s0, f);
            step = FAlternateKinds ? 2 * c : c;
        }
        FPosition = length.FPosition;
        std::int64_t n = step == 0 ? 0 : TCaCalcSetting_JLQ::RoundCount(FMode, length.FLength / step);
        if (alternate && g > 0)
            --n;
        if (Last && g + 1 == groups.size() && FFreeEnds > 0 && FTotalRows > 1 && FUBars)
            for (std::int64_t u = 0; u < n * FFreeEnds; ++u)
                AddUBar(group);
        for (std::int64_t k = 1; k <= n; ++k) {
            if (k > 1)
                FPosition += step;
            FPosition = std::min(FPosition, length.FLength);
            for (int r = 0; r < rows; ++r)
                AddBar(group, FPosition, FFace + r);
        }
    }
}

std::int64_t THorzBarLayer::ZoneBarCount(const std::string& Setting, TWallSteelInfo& Group,
                                         std::int64_t Previous) const
{
    std::string value;
    const int kind = TCaCalcSetting_JLQ::ParseZoneSetting(Setting, value);
    const auto takeBar = [&] {
        TWallSteelInfo bar;
        ScanWallSteelGroup(value, bar, true);
        Group.Grade = bar.Grade;
        Group.Diameter = bar.Diameter;
        return bar;
    };
    // A spacing lays at least two bars in the foundation's depth (the dowel
    // anchorage details: spacing at most 500 and no fewer than two horizontal
    // bars and ties); a count is taken as given.
    const auto bySpacing = [&](double Spacing) -> std::int64_t {
        return Spacing > 0 ? std::max<std::int64_t>(2, TCaCalcSetting_JLQ::RoundCount(FMode, FZoneDepth / Spacing)) : 0;
    };
    switch (kind) {
    case 0:
        return kvld::StrToIntDef(value, 0);
    case 1:
        return kvld::StrToIntDef(takeBar().Count, 0);
    case 2:
        return bySpacing(kvld::StrToIntDef(value, 0));
    case 3:
        return bySpacing(kvld::SpacingOf(takeBar()));
    default:
        return Previous;
    }
}

void THorzBarLayer::LayZoneBars(const TCaWallCompSteelInfo& Item, int Index)
{
    const TArrayofInfo& groups = Item.FInfos;
    if (groups.empty())
        return;
    const int rows = kvld::RowsOf(groups.front());
    int side = Index + 1;
    std::int64_t previous = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        TWallSteelInfo group = groups[g];
        for (int r = 0; r < rows; ++r) {
            if (r > 0)
                ++side;
            const bool left = side == 1 && g == 0;
            previous = ZoneBarCount(left ? FLeftZone : FRightZone, group, previous);
            for (std::int64_t k = 0; k < previous; ++k)
                AddBar(group, 0, side).SetCode(left ? kWallZoneLeftBarCode : kWallZoneRightBarCode);
        }
    }
}

} // namespace

TCaWallCompHorzSteelAnalysis::TCaWallCompHorzSteelAnalysis()
    : TWallDistSteelAnalysis("水平分布钢筋", kPattern, kFormatMessage, &CheckGroup)
{
}

bool TCaWallCompHorzSteelAnalysis::CheckGroup(const TWallSteelInfo& Group, std::string& Message)
{
    if (!kvld::CheckWallBarGroup(Group, kFormatMessage, Message))
        return false;
    if (!Group.Range.empty() && !kvld::IntegerWithin(Group.Range, 100, 32000))
        Message = "钢筋布置范围输入有误，正确的钢筋布置范围为[100,32000]！";
    else if (const std::string& rows = kvld::WrittenRows(Group); !rows.empty() && !kvld::IntegerWithin(rows, 1, 50))
        Message = "钢筋排数输入有误，正确的钢筋排数范围为[1,50]之间的整数！";
    else
        return true;
    return false;
}

double TCaWallCompHorzSteelAnalysis::GetStartDistance(TCaComponent* Component, double Spacing)
{
    return TCaCalcSetting_JLQ::GetDistanceSetting(Component, "起始水平分布钢筋距楼面的距离", Spacing);
}

double TCaWallCompHorzSteelAnalysis::GetWallBarHeight(TCaComponent& Wall, bool& HasBeam)
{
    HasBeam = false;
    double height = 0;
    std::string unit;
    if (!Wall.GetVariableValue("墙净高", height, unit))
        return 0;
    height = ConvertUnitValue(unit, "mm", height);
    std::vector<TCaComponent*> section;
    Wall.CollectSectionComponentsOnFloor(section);
    double counted = 0;
    for (TCaComponent* other : section) {
        const std::string kind = other ? other->GetCompSubClass() : std::string();
        if ((kind != "连梁" && kind != "暗梁") || !other->HasParam("梁高"))
            continue;
        HasBeam = true;
        const double beam = ConvertUnitValue(other->GetParamUnit("梁高"), "mm", other->GetParamValue("梁高"));
        if (beam > counted)
            counted += beam;
    }
    return height - counted;
}

bool TCaWallCompHorzSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view SteelKind,
                                                    const kvld::TClassInfo&, TObject* Steels,
                                                    std::string_view Notation)
{
    auto* wall = dynamic_cast<TCaComponent*>(Component);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (Notation.empty() || !wall || SteelKind != "水平分布钢筋" || !list)
        return false;
    // The wall's two end points, which every bar takes over.
    wall->CalcWallSteelEndPoints();
    TCaWallCompSteelInfoList infos;
    infos.Parse(Notation, "+");
    THorzBarLayer layer(*wall, *list);
    layer.FMode = kvld::ReadCalcSetting("水平钢筋根数计算方式");
    layer.FAlternateKinds = kvld::ReadCalcSetting("剪力墙钢筋同间距隔一布一布置时，间距表示") == kAlternateBetweenKinds;
    FBarHeight = GetWallBarHeight(*wall, layer.FHasBeam);
    layer.FHeight = FBarHeight;
    layer.FZoneDepth = GetFoundationAnchorDepth(*wall);
    layer.FLeftZone = kvld::ReadCalcSetting("墙在基础锚固区内左侧水平分布钢筋排数");
    layer.FRightZone = kvld::ReadCalcSetting("墙在基础锚固区内右侧水平分布钢筋排数");
    layer.FUBars = kvld::NodeSettingChoice(kOpeningNode) == kOpeningNodeUBars;
    int freeEnds = 0;
    if (CountFreeEnds(*wall, freeEnds))
        layer.FFreeEnds = freeEnds;
    for (std::size_t i = 0; i < infos.Count(); ++i) {
        layer.LayItem(infos.Items(i), static_cast<int>(i), i + 1 == infos.Count());
        if (layer.FZoneDepth > 0)
            layer.LayZoneBars(infos.Items(i), static_cast<int>(i));
    }
    BreakAtOpenings(*wall, *list);
    return false;
}

// ---- Cutting at openings ---------------------------------------------------------------------

namespace {

constexpr double kTol = 1e-6;

// Where the level Y crosses the outlines, along the wall; a vertex met by two
// edges counts once, so a level that only touches an outline's corner keeps
// an odd count.
std::vector<double> LevelCrossings(const std::vector<kvld::TElevationOutline>& Outlines, double Y)
{
    std::vector<double> crossings;
    const auto add = [&](double X) {
        if (std::none_of(crossings.begin(), crossings.end(), [&](double Seen) { return std::abs(Seen - X) < kTol; }))
            crossings.push_back(X);
    };
    for (const kvld::TElevationOutline& outline : Outlines)
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const GPointF& a = outline[i];
            const GPointF& b = outline[(i + 1) % outline.size()];
            if (std::abs(a.Y - b.Y) < kTol || Y < std::min(a.Y, b.Y) - kTol || Y > std::max(a.Y, b.Y) + kTol)
                continue;
            add(a.X + (b.X - a.X) * (Y - a.Y) / (b.Y - a.Y));
        }
    // Pieces are measured between neighbours along the bar.
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

std::vector<TCaBreakInfo> PiecesOf(TCaWallCompHorzSteel& Bar, const std::vector<double>& Crossings,
                                   double Length, double Height)
{
    std::vector<TCaBreakInfo> pieces;
    const auto piece = [&](std::uint8_t Kind, double PieceLength) {
        pieces.push_back({Kind, PieceLength, Bar.GetSteelLevel(), Bar.GetSteelDiameter(), Bar.GetOffset(),
                          Bar.GetPTP()});
    };
    const double y = Bar.GetOffset();
    const auto inside = [&](double X) {
        return X >= -kTol && X <= Length + kTol && y >= -kTol && y <= Height + kTol;
    };
    // The crossings run from the axis start, the end of smaller X; a piece's
    // kind names the bar's own end it keeps (1 its start, 2 its end), whose
    // rule and support give that piece its end, so a bar laid the other way
    // round swaps them.
    const GPointF first = Bar.GetStartPointInfo().GetOwnPoint();
    const GPointF last = Bar.GetEndPointInfo().GetOwnPoint();
    const bool against = last.X < first.X || (last.X == first.X && last.Y < first.Y);
    if (inside(Crossings.front()))
        piece(against ? 2 : 1, Crossings.front());
    if (inside(Crossings.back()))
        piece(against ? 1 : 2, Length - Crossings.back());
    for (std::size_t i = 1; i + 1 < Crossings.size(); i += 2)
        piece(3, Crossings[i + 1] - Crossings[i]);
    return pieces;
}

} // namespace

bool TCaWallCompHorzSteelAnalysis::CountFreeEnds(TCaComponent& Wall, int& FreeEnds)
{
    GLineSeg axis;
    TCaDigitizerShape* plan = Wall.GetDrawnShape();
    const bool hasAxis = plan && plan->GetFillUpEnds(axis.P0, axis.P1);
    std::vector<TCaComponent*> section;
    if (hasAxis)
        Wall.CollectSectionComponentsOnFloor(section);
    bool start = false;
    bool end = false;
    for (TCaComponent* other : section) {
        const std::string kind = other ? other->GetCompSubClass() : std::string();
        TCaDigitizerShape* shape = other && other != &Wall ? other->GetDrawnShape() : nullptr;
        if (!shape || (kind != "砼墙" && kind != "暗柱" && kind != "砼柱" && kind != "端柱"))
            continue;
        if (!start && shape->ContainsPoint(axis.P0.X, axis.P0.Y))
            start = true;
        else if (!end && shape->ContainsPoint(axis.P1.X, axis.P1.Y))
            end = true;
    }
    FreeEnds = 2 - static_cast<int>(start) - static_cast<int>(end);
    return FreeEnds > 0;
}

double TCaWallCompHorzSteelAnalysis::GetFoundationAnchorDepth(TCaComponent& Wall)
{
    GLineSeg axis;
    if (!kvld::GetWallAxis(Wall, axis))
        return 0;
    std::vector<TCaComponent*> below = Wall.GetBelowCompList();
    if (below.empty()) {
        Wall.RefreshRelations();
        below = Wall.GetBelowCompList();
    }
    if (std::any_of(below.begin(), below.end(), [](TCaComponent* C) { return C && C->GetCompSubClass() == "砼墙"; }))
        return 0;
    const double bottom = Wall.GetParamValue("底标高");
    for (TCaComponent* other : below) {
        if (!other)
            continue;
        const std::string category = other->GetCompCategory();
        const std::string kind = other->GetCompSubClass();
        const bool slab = category == "板";
        if (!slab && category != "基础工程" && !(category == "梁" && (kind == "框架梁" || kind == "非框架梁")))
            continue;
        if (other->GetParamValue("顶标高") < bottom)
            continue;
        GLineSeg line;
        if (!slab && kvld::GetWallAxis(*other, line) && !IsSegmentsParallel(line, axis, 1e-6))
            continue;
        return kvld::FoundationThickness(*other) - kvld::ParamInMm(*other, "保护层厚度");
    }
    return 0;
}

bool TCaWallCompHorzSteelAnalysis::GetElevationOutlines(TCaComponent& Wall, double& Length,
                                                        std::vector<kvld::TElevationOutline>& Outlines)
{
    std::vector<TCaComponent*> section;
    Wall.CollectSectionComponentsOnFloor(section);
    GLineSeg axis;
    if (section.empty() || !kvld::GetWallAxis(Wall, axis))
        return false;
    Length = std::hypot(axis.P1.X - axis.P0.X, axis.P1.Y - axis.P0.Y);
    for (TCaComponent* component : section)
        if (component)
            Outlines.push_back(kvld::GetWallElevationOutline(axis, *component));
    return true;
}

void TCaWallCompHorzSteelAnalysis::BreakAtOpenings(TCaComponent& Wall, TCaCompSingleSteelList& List)
{
    double length = 0;
    std::vector<kvld::TElevationOutline> outlines;
    if (!GetElevationOutlines(Wall, length, outlines))
        return;
    const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings;
    const auto joinType = [&](const TCaBreakInfo& Piece) {
        return settings ? settings->GetConnectSetting(Piece.Grade, Piece.Diameter, "墙水平筋") : std::string();
    };
    const bool withUBars = kvld::NodeSettingChoice(kOpeningNode) == kOpeningNodeUBars;
    for (int i = List.GetCount() - 1; i >= 0; --i) {
        // U bars and the bars inside the foundation are not in the wall's face.
        auto* bar = dynamic_cast<TCaWallCompHorzSteel*>(List.Items(i));
        if (!bar || bar->GetIU() || bar->GetCode() != "水平分布钢筋")
            continue;
        const std::vector<double> crossings = LevelCrossings(outlines, bar->GetOffset());
        if (crossings.empty() || crossings.size() % 2 != 0)
            continue;
        for (const TCaBreakInfo& piece : PiecesOf(*bar, crossings, length, FBarHeight)) {
            const auto add = [&](bool UBar) {
                auto made = kvld::MakeObject<TCaWallCompHorzSteel>();
                made->SetCode("水平分布钢筋");
                made->SetSteelRadical("1");
                made->SetSteelLevel(piece.Grade);
                made->SetSteelDiameter(piece.Diameter);
                made->SetSteelJoinType(joinType(piece));
                if (UBar) {
                    made->SetIU(true);
                } else {
                    made->SetSteelIndex(1);
                    made->SetOffset(piece.Height);
                    made->SetPTP(piece.Face);
                    made->SetBarLength(piece.Length);
                    made->SetBreakKind(piece.Kind);
                    made->GetStartPointInfo().Assign(&bar->GetStartPointInfo());
                    made->GetEndPointInfo().Assign(&bar->GetEndPointInfo());
                }
                made->SetOwner(&List);
                List.Add(made.release());
            };
            if (withUBars)
                add(true);
            add(false);
        }
        List.Delete(i);
    }
}
