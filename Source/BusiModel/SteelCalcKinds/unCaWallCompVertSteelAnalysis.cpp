#include "BusiModel/SteelCalcKinds/unCaWallCompVertSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr std::string_view kPattern =
    R"(^((\*)?((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?((\/(\*)?((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?)?@\d+((\/(\*)?((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?@\d+)?(\+((\*)?((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?((\/(\*)?((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?)?@\d+(\/(\*)?(((\(\d+\))|(\d+))?([A-E]|([BCE]F)))\d+(\.\d+)?@\d+)?)*$)";
constexpr std::string_view kFormatMessage = "钢筋信息格式输入有误，正确格式如(2)C25@100或*(1)C25@100+(1)C30@100";
constexpr std::string_view kAlternateBetweenKinds = "不同种钢筋之间的间距";

// Ceil of a quotient or product that should be whole but carries the
// representation error of doubles (0.2 * 15).
std::int64_t CeilOf(double X) { return static_cast<std::int64_t>(std::ceil(X - 1e-9)); }

// What one notation lays on one stretch of the wall.
class TVertBarLayer {
public:
    TVertBarLayer(TCaComponent& Wall, TCaCompSingleSteelList& List) : FWall(Wall), FList(List) {}

    std::string FMode;
    bool FAlternate = false;
    std::vector<double> FRelationLengths;
    std::function<std::string(TCaWallCompVertSteel&)> FDowelFormula;

    // The bars of item Index on a stretch of length Length ending at Ends
    // components, the cover Cover at free ends.
    void LayItem(const TCaWallCompSteelInfo& Item, int Index, int Ends, double Length, double Cover);

private:
    double StartOffset(int Ends, double Cover, double Spacing) const;
    std::vector<std::int64_t> Share(std::int64_t Count, double Length) const;
    void AddBars(const TWallSteelInfo& Group, int Item, int Relation, int Rows, bool Cspd, bool First, bool Low,
                 double Offset);
    TCaWallCompVertSteel& AddBar(const TWallSteelInfo& Group, bool Dowel);

    TCaComponent& FWall;
    TCaCompSingleSteelList& FList;
    int FCounter = 0;
};

double TVertBarLayer::StartOffset(int Ends, double Cover, double Spacing) const
{
    if (Ends == 0)
        return 2 * Cover;
    const double distance = TCaWallCompVertSteelAnalysis::GetStartDistance(&FWall, Spacing);
    return Ends == 1 ? distance + Cover : 2 * distance;
}

std::vector<std::int64_t> TVertBarLayer::Share(std::int64_t Count, double Length) const
{
    std::vector<std::int64_t> shares(FRelationLengths.size(), 0);
    std::int64_t left = Count;
    for (std::size_t r = 0; r < shares.size(); ++r) {
        const std::int64_t v = Length == 0 ? 0 : CeilOf(FRelationLengths[r] / Length * static_cast<double>(Count));
        if (left < v) {
            shares[r] = left;
            break;
        }
        shares[r] = v;
        left -= v;
        if (r + 1 == shares.size())
            shares[r] += left;
    }
    return shares;
}

void TVertBarLayer::LayItem(const TCaWallCompSteelInfo& Item, int Index, int Ends, double Length, double Cover)
{
    const TArrayofInfo& groups = Item.FInfos;
    if (groups.empty())
        return;
    const int rows = kvld::RowsOf(groups.front());
    const double c = kvld::SpacingOf(groups.back());
    const bool cspd = !groups.front().Star;
    const double g = StartOffset(Ends, Cover, c);
    const double count = static_cast<double>(groups.size());
    double h = g;
    for (std::size_t j = 0; j < groups.size(); ++j) {
        const TWallSteelInfo& group = groups[j];
        double m = 0;
        double b = 0;
        if (!group.Spacing.empty()) {
            const double t = kvld::SpacingOf(group);
            h = StartOffset(Ends, Cover, t);
            m = FAlternate ? count * t : t;
            if (j == 0)
                b = Length - h;
            else
                b = FAlternate ? Length - count * h : Length - h - t;
        } else {
            m = FAlternate ? count * c : c;
            if (j == 0)
                b = Length - g;
            else
                b = FAlternate ? Length - count * g : Length - g - c;
        }
        const std::int64_t n = m == 0 ? 0 : TCaCalcSetting_JLQ::RoundCount(FMode, b / m);
        const std::vector<std::int64_t> shares = Share(n, Length);
        for (std::size_t r = 0; r < shares.size(); ++r) {
            const std::int64_t q = shares[r];
            const std::int64_t firstFifth = CeilOf(0.2 * static_cast<double>(q));
            for (std::int64_t k = 1; k <= q; ++k) {
                if (k > 1)
                    h += m;
                AddBars(group, Index, static_cast<int>(r), rows, cspd, k <= firstFifth, k % 2 == 0, h);
            }
        }
    }
}

TCaWallCompVertSteel& TVertBarLayer::AddBar(const TWallSteelInfo& Group, bool Dowel)
{
    auto bar = kvld::MakeObject<TCaWallCompVertSteel>();
    bar->SetOwnCode(!Dowel);
    bar->SetCode(Dowel ? "垂直分布插筋" : "垂直分布钢筋");
    bar->SetSteelIndex(++FCounter);
    bar->SetSteelRadical("1");
    bar->SetSteelLevel(Group.Grade);
    bar->SetSteelDiameter(Group.Diameter);
    if (const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings)
        bar->SetSteelJoinType(settings->GetConnectSetting(Group.Grade, Group.Diameter, "墙垂直筋"));
    bar->SetOwner(&FList);
    TCaWallCompVertSteel& added = *bar;
    FList.Add(bar.release());
    return added;
}

void TVertBarLayer::AddBars(const TWallSteelInfo& Group, int Item, int Relation, int Rows, bool Cspd, bool First,
                            bool Low, double Offset)
{
    const auto place = [&](TCaWallCompVertSteel& Bar, int Row) {
        Bar.SetCSPD(Cspd);
        Bar.SetPTP(Item + 1 + Row);
        Bar.SetWSI(Relation);
        Bar.SetFirstFifth(First);
        Bar.SetLowPosition(Low);
        Bar.SetRowCount(Rows);
        Bar.SetOffset(Offset);
    };
    for (int w = 0; w < Rows; ++w) {
        TCaWallCompVertSteel& bar = AddBar(Group, false);
        place(bar, w);
        const std::string answer = FDowelFormula(bar);
        const std::string_view formula = TrimText(answer);
        if (formula.empty() || formula == "undefine")
            continue;
        TCaWallCompVertSteel& dowel = AddBar(Group, true);
        place(dowel, w);
        dowel.SetSteelFormula(formula);
    }
}

} // namespace

TCaWallCompVertSteelAnalysis::TCaWallCompVertSteelAnalysis()
    : TWallDistSteelAnalysis("垂直分布钢筋", kPattern, kFormatMessage, &CheckGroup)
{
}

bool TCaWallCompVertSteelAnalysis::CheckGroup(const TWallSteelInfo& Group, std::string& Message)
{
    if (!kvld::CheckWallBarGroup(Group, kFormatMessage, Message))
        return false;
    if (const std::string& rows = kvld::WrittenRows(Group); !rows.empty() && !kvld::IntegerWithin(rows, 1, 50)) {
        Message = "钢筋排数输入有误，正确的钢筋排数范围为[1,50]！";
        return false;
    }
    return true;
}

double TCaWallCompVertSteelAnalysis::GetStartDistance(TCaComponent* Component, double Spacing)
{
    return TCaCalcSetting_JLQ::GetDistanceSetting(Component, "起始竖直分布钢筋距暗柱边的距离", Spacing);
}

TCaIntersectPointInfoList* TCaWallCompVertSteelAnalysis::GetIntersectPoints(TCaComponent& Wall)
{
    TCaDigitizerShape* shape = Wall.GetDrawnShape();
    if (!shape)
        return nullptr;
    // The points are not stored: in a reopened project a shape that needs no
    // new calculation has none yet, and its bars are laid between them.
    if (shape->GetIntersectPoints()->GetCount() < 2)
        shape->BuildIntersectPoints();
    return shape->GetIntersectPoints();
}

std::string TCaWallCompVertSteelAnalysis::GetDowelFormula(TCaWallCompVertSteel& Bar)
{
    return kvld::FormulaRuleOf(Bar, "竖直筋", "插筋");
}

bool TCaWallCompVertSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view SteelKind,
                                                    const kvld::TClassInfo&, TObject* Steels,
                                                    std::string_view Notation)
{
    auto* wall = dynamic_cast<TCaComponent*>(Component);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (Notation.empty() || !wall || SteelKind != "垂直分布钢筋" || !list)
        return false;
    TCaIntersectPointInfoList* points = GetIntersectPoints(*wall);
    if (!points || points->GetCount() < 2)
        return false;
    TCaWallCompSteelInfoList infos;
    infos.Parse(Notation, "+");

    TVertBarLayer layer(*wall, *list);
    layer.FMode = kvld::ReadCalcSetting("垂直钢筋根数计算方式");
    layer.FAlternate = kvld::ReadCalcSetting("剪力墙钢筋同间距隔一布一布置时，间距表示") == kAlternateBetweenKinds;
    layer.FDowelFormula = [this](TCaWallCompVertSteel& Bar) { return GetDowelFormula(Bar); };
    for (const TCaComponent::TWallRelaCompInfo& relation : wall->GetWallRelaCompInfoList())
        layer.FRelationLengths.push_back(
            GetPointDistance(GPointF{relation.FStartX, relation.FStartY}, GPointF{relation.FEndX, relation.FEndY}));

    double cover = 0;
    std::string unit;
    wall->GetVariableValue("保护层厚度", cover, unit);
    for (int k = 0; k + 1 < points->GetCount(); ++k) {
        const std::string a = points->KeyAt(k);
        const std::string b = points->KeyAt(k + 1);
        if (a == b && !a.empty())
            continue;
        const int ends = (a.empty() ? 0 : 1) + (b.empty() ? 0 : 1);
        const double length =
            RoundToDigit(GetPointDistance(points->GetPoint(k)->GetGPointF(), points->GetPoint(k + 1)->GetGPointF()), 0);
        for (std::size_t i = 0; i < infos.Count(); ++i)
            layer.LayItem(infos.Items(i), static_cast<int>(i), ends, length, cover);
    }
    return false;
}
