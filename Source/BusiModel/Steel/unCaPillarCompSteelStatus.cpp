#include "BusiModel/Steel/unCaPillarCompSteelStatus.h"

#include "BusiModel/Components/kvldSameFloorBeams.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldPillarSectionPlan.h"
#include "BusiModel/Steel/kvldSectionDelta.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TCaPillarCompSteelStatus, TObject, nullptr, {})

namespace {

constexpr std::string_view kSmallDelta = "△/hb≤1/6";

bool IsPillar(TCaComponent& Component)
{
    const std::string subClass = Component.GetCompSubClass();
    return Component.GetCompCategory() == "柱" || subClass == "端柱" || subClass == "暗柱";
}

double ParamNumber(TCaComponent& Component, std::string_view Code)
{
    TCaCompParamList* params = Component.GetParamList();
    return params && params->FindParamByCode(Code) ? params->GetParamFloatByCode(Code) : 0;
}

std::string SettingValue(std::string_view Code)
{
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting(Code);
    return setting ? setting->GetValue() : std::string();
}

const char* YesNo(bool Value) { return Value ? "是" : "否"; }

void AddFirstSegment(TCaMultiPolygon* Polygon, std::vector<GLineSeg>& Segments)
{
    const TArrayGPointF loop = Polygon ? kvld::LoopPoints(Polygon->GetOuterLoop()) : TArrayGPointF{};
    if (loop.size() >= 2)
        Segments.push_back(kvld::HundredthsSegment(loop[0], loop[1]));
}

// Of each span of the beam on its floor, the first segment of the span's
// polygon; of the first polygon when the beam has no spans there.
void AddSpanSegments(TCaComponent& Beam, std::vector<GLineSeg>& Segments)
{
    TCaMultiPolygonList* polygons = Beam.GetFloorPolygons();
    if (!polygons || polygons->GetCount() == 0)
        return;
    TCaDigitizerShape* drawn = Beam.GetDrawnShape();
    ICaFloorMultiPolygonList* floors = drawn ? drawn->GetFloorPolygons() : nullptr;
    TCaFloorMultiPolygonList* list = floors ? floors->GetFloorList() : nullptr;
    TCaFloorMultiPolygonItem* item = list ? list->FindByFloor(Beam.GetFloorNo()) : nullptr;
    TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
    if (!spans || spans->GetCount() == 0) {
        AddFirstSegment(polygons->GetPolygon(0), Segments);
        return;
    }
    for (int i = 0; i < spans->GetCount(); ++i) {
        const TCaPrjCompSpan* span = spans->GetSpan(i);
        for (const std::string& id : span ? span->GetPolygonIDs() : std::vector<std::string>{}) {
            std::int32_t number = 0;
            if (TCaMultiPolygon* polygon = kvld::TryStrToInt(id, number) ? polygons->FindByID(number) : nullptr) {
                AddFirstSegment(polygon, Segments);
                break;
            }
        }
    }
}

// The bar and what it is compared with, each found once per question when
// the question first needs it: about half the questions need none of the
// pillar's neighbours, and a floor among floors has them to find.
struct TPillarScene {
    TCaBaseCompSteel& FBar;
    TCaComponent* FPillar = nullptr;

    explicit TPillarScene(TCaBaseCompSteel& Bar) : FBar(Bar), FPillar(dynamic_cast<TCaComponent*>(Bar.GetComponent()))
    {
    }

    // The pillar above; the pillar below (the support below when it is a
    // pillar); the foundation below.
    TCaComponent* Upper() const
    {
        return Found(FUpper, [this] { return FPillar->GetFirstAboveComp(); });
    }
    // The pillar below comes with its bars laid: a pillar is calculated
    // before or after the one it stands on, and the bars below tell which of
    // its dowels this one needs either way.
    TCaComponent* Lower() const
    {
        return Found(FLower, [this] {
            TCaComponent* support = FPillar->GetSupportBelow();
            if (!support || !IsPillar(*support))
                return static_cast<TCaComponent*>(nullptr);
            TCaSteel* steel = kvld::SteelOf(support);
            if (steel && steel->GetCompSteelList() && steel->GetCompSteelList()->GetCount() == 0)
                support->RefreshSteelAnalysis();
            return support;
        });
    }
    TCaComponent* Foundation() const
    {
        return Found(FFoundation, [this] {
            TCaComponent* foundation = FPillar->FindBelowCompByCategory("基础工程");
            return foundation && foundation->GetCompCategory() == "基础工程" ? foundation : nullptr;
        });
    }

    TCaBaseCompSteel* MatchIn(TCaComponent* Component) const
    {
        TCaSteel* steel = kvld::SteelOf(Component);
        return steel ? FBar.FindSameSteel(steel->GetCompSteelList()) : nullptr;
    }
    double Diameter() const { return kvld::StrToFloat(FBar.GetSteelDiameter()); }
    TCaPillarCompLongSteel* LongBar() const { return dynamic_cast<TCaPillarCompLongSteel*>(&FBar); }
    GPointF Position() const { return {FBar.GetSteelPosition().GetDX(), FBar.GetSteelPosition().GetDY()}; }
    // Every second bar is joined a stagger higher while the connections are
    // staggered; joined all in one section ("100%") no bar stands high. A
    // construct pillar's flag names its lower reserved bars instead.
    std::string LowJoint() const
    {
        const TCaPillarCompLongSteel* bar = LongBar();
        if (!bar)
            return "";
        const bool oneSection = FBar.GetCompSubClass() != "构造柱" &&
                                SettingValue("柱/墙柱纵筋搭接接头错开百分率") == "100%";
        return bar->GetLowJoint() || oneSection ? "低位" : "高位";
    }
    std::string Star() const
    {
        const TCaPillarCompLongSteel* bar = LongBar();
        return bar ? YesNo(bar->GetWithStar()) : "";
    }
    bool LowerStar() const
    {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(MatchIn(Lower()));
        return bar && bar->GetWithStar();
    }
    // The section's steel parameter "柱类型"; "边柱" when it has none, "中柱"
    // without a pillar.
    std::string PillarType() const
    {
        if (!FPillar)
            return "中柱";
        auto* section = dynamic_cast<ICaSectionSteelParams*>(FPillar->GetParameterizeShapeIntf());
        TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr;
        TCaCompSteelParam* type = params ? params->FindParamByCode("柱类型") : nullptr;
        return type ? type->GetParamExpr() : std::string("边柱");
    }
    std::string SubClass() const { return FPillar ? FPillar->GetCompSubClass() : std::string("砼柱"); }
    std::string Lapping(TCaComponent* Other) const
    {
        const TCaBaseCompSteel* other = MatchIn(Other);
        return FBar.GetSteelJoinType() == "绑扎" || (other && other->GetSteelJoinType() == "绑扎") ? "绑扎" : "非绑扎";
    }
    // The section change against the other pillar (the upper one for main
    // bars, the lower one for dowels).
    std::string SectionChange(bool Dowel) const;
    // The beam-at-section answer for the host: the pillar for main bars, its
    // lower support for dowels.
    std::string BeamAtSection(bool Dowel) const;
    // Whether the bar's diameter changes against the matching bar above
    // (main bars) or below (dowels); a lapped change marks the pillar's upper
    // or lower variable-diameter zone.
    std::string DiameterChange(bool Dowel) const;

private:
    template <class F> TCaComponent* Found(std::optional<TCaComponent*>& Kept, F Find) const
    {
        if (!Kept)
            Kept = FPillar ? Find() : nullptr;
        return *Kept;
    }
    mutable std::optional<TCaComponent*> FUpper;
    mutable std::optional<TCaComponent*> FLower;
    mutable std::optional<TCaComponent*> FFoundation;

    // The edge of the host's outline the bar stands at, ends to two decimals;
    // false when the host has no outline of four points or the bar is at
    // no edge of it.
    bool BarEdge(TCaComponent& Host, bool Dowel, GLineSeg& Edge) const;
};

std::string TPillarScene::SectionChange(bool Dowel) const
{
    const std::string small(kSmallDelta);
    if (FPillar) {
        TCaCompParamList* params = FPillar->GetParamList();
        TCaCompParam* form = params ? params->FindParamByCode("截面形式") : nullptr;
        if (form && form->GetParamExpr() != "矩形")
            return small;
    }
    const bool star = Dowel ? LowerStar() : Star() == "是";
    if (SettingValue("层间变截面钢筋自动判断") == "否" && !star)
        return small;
    TCaComponent* other = Dowel ? Lower() : Upper();
    if (!FPillar || !other)
        return Dowel ? "比下层大" : small;
    TCaBaseParameterizeShape* ownShape = FPillar->GetParameterizeShape();
    TCaBaseParameterizeShape* otherShape = other->GetParameterizeShape();
    if (!ownShape || !otherShape || ownShape->GetShapeType() == 1 || otherShape->GetShapeType() == 1)
        return small;
    ICaComponentParameterizeShape* ownSection = FPillar->GetParameterizeShapeIntf();
    ICaComponentParameterizeShape* otherSection = other->GetParameterizeShapeIntf();
    if (!ownSection || !otherSection ||
        (ownSection->GetSectionB() == otherSection->GetSectionB() &&
         ownSection->GetSectionA() == otherSection->GetSectionA()))
        return small;
    TCaDigitizerShape* drawn = other->GetDrawnShape();
    const std::vector<GPointF> outline = drawn ? drawn->GetOutlinePoints() : std::vector<GPointF>{};
    const GPointF position = Position();
    const int where = PointInPolygon(outline.data(), static_cast<int>(outline.size()), position);
    if (outline.empty() || where == -1)
        return small;
    const double delta = FBar.GetSectionDelta(other);
    double hb = (Dowel ? Lower() : FPillar)->GetTopBeamHeight();
    if (hb <= 0)
        hb = 500;
    const bool inside = where == 0;
    if (inside && !kvld::BarKeepsOffEdges(outline, position, Diameter(), FBar.GetCompSteelType()))
        return small;
    const bool withinBar = BeamAtSection(Dowel) == "无" || star ? Diameter() / 2 >= delta : delta / hb <= 1.0 / 6;
    if (withinBar)
        return small;
    if (inside)
        return Dowel ? "比下层小" : "比上层小";
    return Dowel ? "比下层大" : "比上层大";
}

bool TPillarScene::BarEdge(TCaComponent& Host, bool Dowel, GLineSeg& Edge) const
{
    TCaDigitizerShape* drawn = Host.GetDrawnShape();
    const std::vector<GPointF> outline = drawn ? drawn->GetOutlinePoints() : std::vector<GPointF>{};
    if (outline.size() < 4)
        return false;
    int first = -1;
    int second = -1;
    if (kvld::SameText(FBar.GetCompSteelType(), "角筋")) {
        TCaComponent* against = Dowel ? &Host : Upper();
        if (!against || !FBar.GetFartherCornerEdge(against, first, second))
            return false;
    } else {
        first = kvld::FindSideEdgeIndex(outline, Position(), Diameter());
        second = (first + 1) % 4;
    }
    if (first < 0 || second < 0 || first >= 4 || second >= 4)
        return false;
    Edge = kvld::HundredthsSegment(outline[static_cast<std::size_t>(first)], outline[static_cast<std::size_t>(second)]);
    return true;
}

std::string TPillarScene::BeamAtSection(bool Dowel) const
{
    TCaComponent* host = Dowel ? (FPillar ? FPillar->GetSupportBelow() : nullptr) : FPillar;
    if (!host || !host->GetTopBeam())
        return "无";
    GLineSeg edge;
    if (!BarEdge(*host, Dowel, edge))
        return "无梁";
    if (Dowel) {
        std::vector<TCaComponent*> sameFloor;
        GetSameFloorBeams(*host, sameFloor);
        if (sameFloor.empty())
            return "无梁";
    }
    std::vector<GLineSeg> beams;
    for (TCaComponent* top : host->GetTopInterSectCompList())
        if (top && top->GetCategory() == "梁")
            AddSpanSegments(*top, beams);
    return kvld::AnySegmentMeets(edge, beams) ? "有梁" : "无梁";
}

std::string TPillarScene::DiameterChange(bool Dowel) const
{
    TCaComponent* other = Dowel ? Lower() : Upper();
    if (!FPillar || !other)
        return {};
    const TCaBaseCompSteel* match = MatchIn(other);
    const double theirs = match ? kvld::StrToFloat(match->GetSteelDiameter()) : 0;
    const bool lapped = FBar.GetSteelJoinType() == "绑扎";
    if (Dowel) {
        if (!match || Diameter() > theirs)
            return "比下层大";
        if (lapped)
            FPillar->SetLapZone(1, true);
        return "不大于下层";
    }
    if (!match || Diameter() >= theirs)
        return "不小于上层";
    if (lapped)
        FPillar->SetLapZone(2, true);
    return "比上层小";
}

using TRule = std::function<bool(const TPillarScene&, std::string&)>;

// The value of a rule that always answers.
template <class F> TRule Always(F Rule)
{
    return [Rule](const TPillarScene& Scene, std::string& Text) {
        Text = Rule(Scene);
        return true;
    };
}

const std::pair<std::string_view, TRule>* FindRule(std::span<const std::pair<std::string_view, TRule>> Rules,
                                                   std::string_view Name)
{
    for (const auto& rule : Rules)
        if (kvld::SameText(rule.first, Name))
            return &rule;
    return nullptr;
}

const std::vector<std::pair<std::string_view, TRule>>& MainBarRules()
{
    static const std::vector<std::pair<std::string_view, TRule>> kRules = {
        {"柱位置", Always([](const TPillarScene& S) { return !S.FPillar ? "" : S.Upper() ? "非顶层" : "顶层"; })},
        {"截面差值", Always([](const TPillarScene& S) { return S.SectionChange(false); })},
        {"是否下伸", Always([](const TPillarScene& S) {
             const TCaBaseCompSteel* below = S.MatchIn(S.Lower());
             return YesNo(below && S.Diameter() > kvld::StrToFloat(below->GetSteelDiameter()));
         })},
        {"钢筋位置", Always([](const TPillarScene& S) {
             std::string text;
             if (auto* bar = dynamic_cast<TCaBasePillarCompSteel*>(&S.FBar))
                 bar->GetSteelPositionText(text);
             return text;
         })},
        {"高低位", Always([](const TPillarScene& S) { return S.LowJoint(); })},
        {"是否有关联钢筋", Always([](const TPillarScene& S) { return S.MatchIn(S.Upper()) ? "有" : "无"; })},
        {"是否带星号", Always([](const TPillarScene& S) { return S.Star(); })},
        {"下层钢筋是否带星号", Always([](const TPillarScene& S) { return YesNo(S.LowerStar()); })},
        {"是否变径", Always([](const TPillarScene& S) { return S.DiameterChange(false); })},
        {"关联构件", Always([](const TPillarScene&) { return "梁"; })},
        {"应用框架柱节点", Always([](const TPillarScene& S) {
             const std::string subClass = S.FPillar ? S.FPillar->GetCompSubClass() : std::string();
             return YesNo(!((subClass == "端柱" || subClass == "暗柱") &&
                            SettingValue("暗柱/端柱封顶按框架柱计算") == "否"));
         })},
        {"柱类型", Always([](const TPillarScene& S) { return S.PillarType(); })},
        {"构件小类", Always([](const TPillarScene& S) { return S.SubClass(); })},
        {"变截面处与上层柱间相交构件", Always([](const TPillarScene& S) { return S.BeamAtSection(false); })},
        {"是否边角柱", Always([](const TPillarScene& S) {
             const std::string type = S.PillarType();
             return YesNo(type == "边柱-B" || type == "边柱-H" || type == "角柱");
         })},
        {"上层是否存在梁/板", Always([](const TPillarScene& S) { return YesNo(S.FPillar && S.FPillar->GetTopBeam()); })},
        {"搭接形式", Always([](const TPillarScene& S) { return S.Lapping(S.Upper()); })},
    };
    return kRules;
}

const std::vector<std::pair<std::string_view, TRule>>& DowelRules()
{
    static const std::vector<std::pair<std::string_view, TRule>> kRules = {
        {"柱位置", Always([](const TPillarScene& S) {
             if (!S.FPillar)
                 return "";
             return !S.Foundation() || ParamNumber(*S.FPillar, "底标高") > ParamNumber(*S.Foundation(), "顶标高")
                        ? "非底层"
                        : "底层";
         })},
        {"高低位", Always([](const TPillarScene& S) { return S.LowJoint(); })},
        {"截面差值", Always([](const TPillarScene& S) { return S.SectionChange(true); })},
        {"是否有关联钢筋", Always([](const TPillarScene& S) { return S.MatchIn(S.Lower()) ? "有" : "无"; })},
        {"是否变径", Always([](const TPillarScene& S) { return S.DiameterChange(true); })},
        {"锚固形式", Always([](const TPillarScene& S) { return S.FBar.GetCalcSetting("柱纵筋伸入基础锚固形式"); })},
        {"钢筋类型",
         Always([](const TPillarScene& S) { return kvld::SameText(S.FBar.GetCompSteelType(), "角筋") ? "角筋" : "非角筋"; })},
        {"与基础相交构件", Always([](const TPillarScene& S) {
             if (!S.Foundation())
                 return "";
             return kvld::SameText(S.Foundation()->GetCompSubClass(), "筏板") ? "筏板" : "非筏板";
         })},
        {"是否带星号", Always([](const TPillarScene& S) { return S.Star(); })},
        {"下层钢筋是否带星号", Always([](const TPillarScene& S) { return YesNo(S.LowerStar()); })},
        {"筏板厚度", Always([](const TPillarScene& S) {
             TCaCompParamList* params = S.Foundation() ? S.Foundation()->GetParamList() : nullptr;
             if (!params || !params->FindParamByCode("板厚度"))
                 return "";
             return params->GetParamFloatByCode("板厚度") > 2000 ? ">2000" : "≤2000";
         })},
        {"构件小类", Always([](const TPillarScene& S) { return S.SubClass(); })},
        {"和柱相交构件", Always([](const TPillarScene& S) {
             TCaComponent* support = S.FPillar ? S.FPillar->GetSupportBelow() : nullptr;
             if (!support)
                 return "";
             if (IsPillar(*support))
                 return "柱";
             const std::string category = support->GetCompCategory();
             if (category == "梁" || category == "板")
                 return "梁、板";
             return category == "墙" && support->GetCompSubClass() == "砼墙" ? "剪力墙" : "";
         })},
        {"变截面处与下层柱间相交构件", Always([](const TPillarScene& S) { return S.BeamAtSection(true); })},
        {"搭接形式", Always([](const TPillarScene& S) { return S.Lapping(S.Lower()); })},
    };
    return kRules;
}

} // namespace

void TCaPillarCompSteelStatus::GetPillarSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name, std::string& Text,
                                                    std::string_view Group)
{
    if (!Steel)
        return;
    const bool main = kvld::SameText(Group, "主筋");
    if (!main && !kvld::SameText(Group, "插筋"))
        return;
    const auto* rule = FindRule(main ? MainBarRules() : DowelRules(), Name);
    if (!rule)
        return;
    const TPillarScene scene(*Steel);
    std::string text;
    if (rule->second(scene, text))
        Text = std::move(text);
}
