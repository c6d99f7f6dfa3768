#include "BusiModel/Steel/unCaWallCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWallCompLongSteel, TCaBaseWallCompSteel, kvld::NewModelObject<TCaWallCompLongSteel>, {})
KVLD_DEFINE_CLASS(TCaWallCompVertSteel, TCaWallCompLongSteel, kvld::NewModelObject<TCaWallCompVertSteel>, {})
KVLD_DEFINE_CLASS(TCaWallCompHorzSteel, TCaWallCompLongSteel, kvld::NewModelObject<TCaWallCompHorzSteel>, {})
KVLD_DEFINE_CLASS(TCaWallCompStretchSteel, TCaBaseWallCompSteel, kvld::NewModelObject<TCaWallCompStretchSteel>, {})
KVLD_DEFINE_CLASS(TCaVerWallCompSteelStatus, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaHorWallCompSteelStatus, TObject, nullptr, {})

namespace {

// The whole millimetre, halves to the even one.
double Whole(double Value) { return static_cast<double>(kvld::Round(Value)); }

std::string BoolText(bool Value) { return Value ? "T" : "F"; }

bool IsStaggeredAtBase(TCaWallCompVertSteel& Bar);

bool ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Name, double& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToFloat(text, Value);
}

bool ReadInt(const TCaSAXAttributes& Attributes, std::string_view Name, std::int32_t& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToInt(text, Value);
}

// The bars of the component's steel item list; empty without one.
std::vector<TCaBaseCompSteel*> BarsOf(TCaComponent* Component)
{
    std::vector<TCaBaseCompSteel*> bars;
    TCaSteel* steel = Component ? kvld::SteelOf(Component) : nullptr;
    TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(list->GetItem(i)))
            bars.push_back(bar);
    return bars;
}

TCaBaseCompSteel* FirstBarOf(TCaComponent* Component)
{
    const std::vector<TCaBaseCompSteel*> bars = BarsOf(Component);
    return bars.empty() ? nullptr : bars.front();
}

// A vertical wall bar of the component's list in the same row.
TCaWallCompVertSteel* VerticalBarInRow(TCaComponent* Component, std::int32_t Row)
{
    for (TCaBaseCompSteel* bar : BarsOf(Component))
        if (auto* vertical = dynamic_cast<TCaWallCompVertSteel*>(bar); vertical && vertical->GetPTP() == Row)
            return vertical;
    return nullptr;
}

} // namespace

// ---- Long bar ----

void TCaWallCompLongSteel::Assign(TObject* Source)
{
    TCaBaseWallCompSteel::Assign(Source);
    if (auto* source = dynamic_cast<TCaWallCompLongSteel*>(Source); source && source != this) {
        FOffset = source->FOffset;
        FBreakKind = source->FBreakKind;
        FBarLength = source->FBarLength;
    }
}

std::string TCaWallCompLongSteel::GetXmlAttributes()
{
    std::string text = TCaBaseWallCompSteel::GetXmlAttributes();
    AppendXmlAttr(text, "OFS", kvld::FloatToStr(FOffset));
    AppendXmlAttr(text, "BRKT", std::to_string(FBreakKind));
    AppendXmlAttr(text, "BL", kvld::FloatToStr(FBarLength));
    return text;
}

void TCaWallCompLongSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseWallCompSteel::ReadAttributes(Attributes);
    if (!ReadFloat(Attributes, "OFS", FOffset))
        FOffset = 0;
    if (!ReadInt(Attributes, "BRKT", FBreakKind))
        FBreakKind = 0;
    if (!ReadFloat(Attributes, "BL", FBarLength))
        FBarLength = 0;
}

// ---- Vertical bar ----

TCaWallCompVertSteel::TCaWallCompVertSteel()
{
    SetCompCategory("墙");
    SetCompSubClass("砼墙");
    SetCompSteelType("垂直分布钢筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

std::string TCaWallCompVertSteel::GetCode() const { return FOwnCode ? TCaBaseCompSteel::GetCode() : "垂直插筋"; }

TCaComponent* TCaWallCompVertSteel::GetRelatedComponent(int Kind) const
{
    TCaComponent* wall = GetWall();
    return wall ? wall->GetWallRelatedComponent(FWSI, Kind) : nullptr;
}

double TCaWallCompVertSteel::GetSlabThickness() const
{
    TCaComponent* wall = GetWall();
    if (!wall)
        return 0;
    std::vector<TCaComponent*> slabs;
    wall->GetTouchingSlabs(slabs);
    double thickest = 0;
    for (TCaComponent* slab : slabs) {
        double thickness = 0;
        std::string unit;
        if (slab->GetVariableValue("板厚度", thickness, unit))
            thickest = std::max(thickest, thickness);
    }
    return thickest;
}

double TCaWallCompVertSteel::GetStaggerLength()
{
    const std::string joint = GetSteelJoinType();
    if (joint == "绑扎")
        return 500;
    const double length = 35 * DiameterValue({});
    if (joint.find("焊") != std::string::npos)
        return length > 500 ? length : 500;
    return length;
}

double TCaWallCompVertSteel::GetAnchorStart()
{
    FAnchoredAtSlab = false;
    TCaComponent* top = GetWall() ? GetRelatedComponent(2) : nullptr;
    if (!top)
        return 0;
    double slab = 0;
    std::string unit;
    if (!top->GetVariableValue("板厚度", slab, unit))
        slab = -1;
    const std::string method = GetCalcSetting("顶层墙身垂直筋锚固计算起点");
    if (method == "从板底开始计算")
        return slab > 0 ? slab : 0;
    if (method != "从梁底开始计算")
        return 0;
    const double beam = top->HasParam("梁高") ? ConvertUnitValue(top->GetParamUnit("梁高"), "mm", top->GetParamValue("梁高")) : 0;
    if (beam > 0)
        return beam;
    if (slab > 0) {
        FAnchoredAtSlab = true;
        return slab;
    }
    return 0;
}

double TCaWallCompVertSteel::GetLowerEndHeight()
{
    const bool high = !FLowPosition;
    if (GetSteelJoinType() != "绑扎") {
        double zone = 0;
        GetNonConnectLength(zone, 0);
        return zone + (high ? GetStaggerLength() : 0);
    }
    kvld::TVariant lap;
    if (!high || !IsStaggeredAtBase(*this) || Evaluate("1.2*[单筋!laE]", lap) != 0)
        return 0;
    return lap.AsDouble() + GetStaggerLength();
}

bool TCaWallCompVertSteel::VertVariable(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "锚固计算起点"))
        Value = GetAnchorStart();
    else if (kvld::SameText(Name, "本层底端高度"))
        Value = GetLowerEndHeight();
    else if (kvld::SameText(Name, "板厚"))
        Value = GetSlabThickness();
    else
        return false;
    return true;
}

bool TCaWallCompVertSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return VertVariable(Name, Value) || TCaWallCompLongSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaWallCompVertSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    return AsText(VertVariable(Name, value), value, Text) || TCaWallCompLongSteel::GetVariableValueText(Name, Text);
}

std::string TCaWallCompVertSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    if (Kind == 3 && VertVariable(Name, value))
        return kvld::FloatToStr(value);
    return TCaWallCompLongSteel::GetVariableText(Name, Kind);
}

ICaScript* TCaWallCompVertSteel::GetScopeIntf(std::string_view Name)
{
    if (kvld::SameText(Name, "下层构件"))
        return GetRelatedComponent(1);
    if (kvld::SameText(Name, "上层单筋"))
        return FirstBarOf(GetRelatedComponent(0));
    return TCaWallCompLongSteel::GetScopeIntf(Name);
}

void TCaWallCompVertSteel::Assign(TObject* Source)
{
    TCaWallCompLongSteel::Assign(Source);
    if (auto* source = dynamic_cast<TCaWallCompVertSteel*>(Source); source && source != this) {
        FCSPD = source->FCSPD;
        FPTP = source->FPTP;
        FWSI = source->FWSI;
        FFirstFifth = source->FFirstFifth;
    }
}

std::string TCaWallCompVertSteel::GetXmlAttributes()
{
    std::string text = TCaWallCompLongSteel::GetXmlAttributes();
    AppendXmlAttr(text, "CSPD", BoolText(FCSPD));
    AppendXmlAttr(text, "PTP", std::to_string(FPTP));
    AppendXmlAttr(text, "WSI", std::to_string(FWSI));
    return text;
}

void TCaWallCompVertSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaWallCompLongSteel::ReadAttributes(Attributes);
    std::string text;
    FCSPD = Attributes.TryGetValue("CSPD", text) && kvld::SameText(text, "T");
    if (Attributes.TryGetValue("PTP", text))
        FPTP = kvld::StrToInt(text);
    if (Attributes.TryGetValue("WSI", text))
        FWSI = kvld::StrToInt(text);
}

// ---- Horizontal bar ----

TCaWallCompHorzSteel::TCaWallCompHorzSteel()
{
    SetCompCategory("墙");
    SetCompSubClass("砼墙");
    SetCompSteelType("水平分布钢筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
    FStartPoint.SetOwner(this);
    FStartPoint.SetIsStart(true);
    FEndPoint.SetOwner(this);
}

std::int32_t TCaWallCompHorzSteel::GetRowsOfWall() const
{
    std::int32_t rows = FPTP;
    if (TCaBaseSingleSteelList* list = GetOwnerList())
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaWallCompHorzSteel*>(list->GetItem(i)))
                rows = std::max(rows, bar->FPTP);
    return rows;
}

bool TCaWallCompHorzSteel::IsMiddleRow() const { return FPTP > 1 && FPTP < GetRowsOfWall(); }

bool TCaWallCompHorzSteel::AngleVariable(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "左夹角"))
        Value = std::fabs(FStartPoint.GetWallAngle());
    else if (kvld::SameText(Name, "右夹角"))
        Value = std::fabs(FEndPoint.GetWallAngle());
    else
        return false;
    return true;
}

bool TCaWallCompHorzSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return AngleVariable(Name, Value) || TCaWallCompLongSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaWallCompHorzSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    return AsText(AngleVariable(Name, value), value, Text) || TCaWallCompLongSteel::GetVariableValueText(Name, Text);
}

double TCaWallCompHorzSteel::RowSpacing(double Thickness, double Cover, int Rows) const
{
    return Rows >= 2 ? (Thickness - 2 * Cover) / (Rows - 1) : 0;
}

double TCaWallCompHorzSteel::ObliqueTeeExtension(double Angle)
{
    const double sine = std::sin(Angle);
    if (sine == 0)
        return 0;
    const double t = GetWallThicknessParam();
    const double c = GetWallCover();
    const int rows = GetRowsOfWall();
    const double s = RowSpacing(t, c, rows);
    const double cotangent = std::cos(Angle) / sine;
    if (FPTP > rows / 2.0)
        return -std::fabs(Whole(cotangent * (t / 2 - c - (rows - FPTP) * s)));
    return std::fabs(Whole(cotangent * (t / 2 - c - (FPTP - 1) * s)));
}

double TCaWallCompHorzSteel::ObliqueCornerExtension(double Angle)
{
    const double t = GetWallThicknessParam();
    const double c = GetWallCover();
    const double s = RowSpacing(t, c, GetRowsOfWall());
    return Whole(std::tan(Angle / 2) * (t / 2 - c - (FPTP - 1) * s));
}

double TCaWallCompHorzSteel::EndAdjustment(TCaWallCompHorzSteelPoint& Point, bool Start)
{
    const std::string endKind = Point.GetEndKind();
    const std::string column = Point.GetColumnKind();
    const double halfWidth = Whole((Start ? GetLeftSupportWidth() : GetRightSupportWidth()) / 2);
    if (endKind == "拐角" && column == "暗柱") {
        const std::string side = Point.GetSideText();
        return side == "外侧" ? halfWidth : side == "内侧" ? -halfWidth : 0;
    }
    if (endKind == "拐角" && column == "无柱")
        return Point.IsSupportUnchanged() ? -halfWidth : 0;
    if (endKind == "斜交丁字墙")
        return ObliqueTeeExtension(Point.GetWallAngle());
    if (endKind == "斜交转角墙")
        return ObliqueCornerExtension(Point.GetWallAngle());
    return 0;
}

double TCaWallCompHorzSteel::CutEndLength()
{
    if (FCutEnd != 1 && FCutEnd != 2)
        return std::max(Whole(GetBarLength()), 0.0);
    const GPointF first = FStartPoint.GetOwnPoint();
    const GPointF second = FEndPoint.GetOwnPoint();
    const bool forward = GetCrossProduct(second, GPointF{0, 0}, first) >= 0;
    const bool atStart = (FCutEnd == 1) == forward;
    TCaWallCompHorzSteelPoint& cut = atStart ? FStartPoint : FEndPoint;
    GPointF anchor;
    cut.GetAnchorPoint(anchor);
    double length = Whole(GetBarLength()) - Whole(GetPointDistance(anchor, cut.GetOwnPoint()));
    if (cut.GetEndKind() == "拐角" && cut.GetColumnKind() == "暗柱" && cut.GetSideText() == "外侧")
        length += Whole(atStart ? GetLeftSupportWidth() : GetRightSupportWidth());
    if (cut.GetEndKind() == "斜交丁字墙")
        length += ObliqueTeeExtension(cut.GetWallAngle());
    return std::max(length, 0.0);
}

// A piece runs from its wall end or an opening's edge to the next edge (BL,
// measured along the wall from the wall point), not the wall's whole length,
// which its copied end points alone would give; at a wall end it gains or
// loses what that end gives a whole bar: the end point's offset from the wall
// point (a pillar's face) and the corner's adjustment.
double TCaWallCompHorzSteel::OpeningPieceLength()
{
    const auto wallEnd = [this](TCaWallCompHorzSteelPoint& End, TCaWallCompHorzSteelPoint& Other, bool Start) {
        if (End.GetEndKind() == "端部" && End.GetColumnKind() == "无柱")
            return 0.0;
        GPointF anchor;
        End.GetAnchorPoint(anchor);
        const GPointF own = End.GetOwnPoint();
        const GPointF far = Other.GetOwnPoint();
        const double axis = GetPointDistance(own, far);
        const double outwards =
            axis > 0 ? ((own.X - far.X) * (anchor.X - own.X) + (own.Y - far.Y) * (anchor.Y - own.Y)) / axis : 0;
        return Whole(outwards) + EndAdjustment(End, Start);
    };
    double length = Whole(GetBarLength());
    if (GetBreakKind() == 1)
        length += wallEnd(FStartPoint, FEndPoint, true);
    else if (GetBreakKind() == 2)
        length += wallEnd(FEndPoint, FStartPoint, false);
    return std::max(length, 0.0);
}

double TCaWallCompHorzSteel::GetWallNetLength()
{
    if (GetBreakKind() >= 1 && GetBreakKind() <= 3)
        return OpeningPieceLength();
    const bool freeStart = FStartPoint.GetEndKind() == "端部";
    const bool freeEnd = FEndPoint.GetEndKind() == "端部";
    const bool bareStart = FStartPoint.GetColumnKind() == "无柱";
    const bool bareEnd = FEndPoint.GetColumnKind() == "无柱";
    if (freeStart && freeEnd && bareStart && bareEnd)
        return Whole(GetPointDistance(FStartPoint.GetOwnPoint(), FEndPoint.GetOwnPoint()));
    GPointF first;
    GPointF second;
    FStartPoint.GetAnchorPoint(first);
    FEndPoint.GetAnchorPoint(second);
    const double length = Whole(GetPointDistance(first, second));
    if (freeStart && freeEnd && !bareStart && !bareEnd)
        return length;
    if (FCutEnd != 0)
        return CutEndLength();
    return length + EndAdjustment(FStartPoint, true) + EndAdjustment(FEndPoint, false);
}

void TCaWallCompHorzSteel::Assign(TObject* Source)
{
    TCaWallCompLongSteel::Assign(Source);
    if (auto* source = dynamic_cast<TCaWallCompHorzSteel*>(Source); source && source != this) {
        FPTP = source->FPTP;
        FIU = source->FIU;
        FStartPoint.Assign(&source->FStartPoint);
        FEndPoint.Assign(&source->FEndPoint);
    }
}

std::string TCaWallCompHorzSteel::GetXmlAttributes()
{
    std::string text = TCaWallCompLongSteel::GetXmlAttributes();
    AppendXmlAttr(text, "PTP", std::to_string(FPTP));
    AppendXmlAttr(text, "IU", BoolText(FIU));
    return text;
}

void TCaWallCompHorzSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaWallCompLongSteel::ReadAttributes(Attributes);
    ReadInt(Attributes, "PTP", FPTP);
    std::string text;
    FIU = Attributes.TryGetValue("IU", text) && kvld::SameText(text, "T");
}

// ---- Status of vertical bars ----

namespace {

double ParamOr0(TCaComponent* Component, std::string_view Code)
{
    return Component && Component->HasParam(Code) ? Component->GetParamValue(Code) : 0;
}

const char* YesNo(bool Value) { return Value ? "是" : "否"; }

// "绑扎" for a tied bar, "非绑扎" for a welded or coupled one.
const char* JoinForm(TCaBaseCompSteel& Bar) { return Bar.GetSteelJoinType() == "绑扎" ? "绑扎" : "非绑扎"; }

// The component the bar stands on: the one below it that reaches up to the
// wall's bottom.
TCaComponent* ComponentUnder(TCaWallCompVertSteel& Bar)
{
    TCaComponent* wall = Bar.GetWall();
    TCaComponent* below = Bar.GetRelatedComponent(1);
    return wall && below && ParamOr0(below, "顶标高") >= ParamOr0(wall, "底标高") ? below : nullptr;
}

// Whether the floor of the wall's storey lies in the walls' bottom
// strengthening zone ("剪力墙底部加强部位"): a number N names the storeys 1 to
// N; "按规范计算" (also an older project without the setting) takes, from the
// floor of storey 1, its own height where the building is no taller than
// 24 m, else the larger of its two lowest storeys' height and a tenth of the
// building's height.
bool FloorInStrengtheningZone(TCaComponent& Wall)
{
    const TCaBaseFloor* own = Wall.GetFloor();
    const auto* floors = own ? dynamic_cast<const IList*>(own->GetOwner()) : nullptr;
    if (!floors)
        return false;
    std::vector<const TCaBaseFloor*> storeys;
    for (int i = 0; i < floors->GetCount(); ++i) {
        const auto* floor = dynamic_cast<const TCaBaseFloor*>(floors->GetItem(i));
        if (std::int32_t no = 0; floor && kvld::TryStrToInt(floor->GetFloorNo(), no) && no >= 1)
            storeys.push_back(floor);
    }
    std::ranges::sort(storeys, {}, &TCaBaseFloor::GetBotElevation);
    if (storeys.empty() || own->GetBotElevation() < storeys.front()->GetBotElevation())
        return false;
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("剪力墙底部加强部位");
    const std::string value = setting ? setting->GetValue() : std::string();
    if (std::int32_t count = 0; kvld::TryStrToInt(value, count)) {
        std::int32_t no = 0;
        return kvld::TryStrToInt(own->GetFloorNo(), no) && no >= 1 && no <= count;
    }
    const double base = storeys.front()->GetBotElevation();
    const auto top = [](const TCaBaseFloor* Floor) { return Floor->GetBotElevation() + Floor->GetHeight(); };
    const double height = top(storeys.back()) - base;
    double zone = storeys.front()->GetHeight();
    if (height > 24000 + 1e-6)
        zone = std::max(storeys.size() > 1 ? top(storeys[1]) - base : zone, height / 10);
    return own->GetBotElevation() - base < zone - 1e-6;
}

// Whether a tied bar's lap at the wall's floor is staggered: the walls of
// seismic grades one and two lap their bars in two heights at the
// foundation's top and, in the bottom strengthening zone, on a wall below.
bool StaggeredLapAt(TCaComponent* Wall, TCaComponent* Under, bool Tied)
{
    const std::string grade = Wall ? Wall->GetSeismicGradeText() : std::string();
    if (!Tied || (grade != "一级抗震" && grade != "二级抗震") || !Under)
        return false;
    return Under->GetCompCategory() == "基础工程" || (Under->GetCompSubClass() == "砼墙" && FloorInStrengtheningZone(*Wall));
}

// The base lap of the bar itself: at the foundation's top, or on a wall
// below in the bottom strengthening zone.
bool IsStaggeredAtBase(TCaWallCompVertSteel& Bar)
{
    return StaggeredLapAt(Bar.GetWall(), ComponentUnder(Bar), Bar.GetSteelJoinType() == "绑扎");
}

// Whether the bar's lap into the wall above is staggered there (as that
// wall's base laps are).
const char* StaggeredAtTop(TCaWallCompVertSteel& Bar)
{
    TCaComponent* upper = Bar.GetRelatedComponent(0);
    const bool wall = upper && upper->GetCompSubClass() == "砼墙";
    return YesNo(wall && StaggeredLapAt(upper, Bar.GetWall(), Bar.GetSteelJoinType() == "绑扎"));
}

const char* StaggeredAtBase(TCaWallCompVertSteel& Bar) { return YesNo(IsStaggeredAtBase(Bar)); }

void MainBarStatus(TCaWallCompVertSteel& Bar, std::string_view Name, std::string& Value)
{
    TCaComponent* wall = Bar.GetWall();
    TCaComponent* upper = Bar.GetRelatedComponent(0);
    if (Name == "墙位置")
        Value = !wall ? "" : upper ? "非顶层" : "顶层";
    else if (Name == "钢筋是否含*")
        Value = YesNo(!Bar.GetCSPD());
    else if (Name == "是否找到墙构件")
        Value = YesNo(upper && upper->GetCompSubClass() == "砼墙");
    else if (Name == "是否找到钢筋")
        Value = "是";
    else if (Name == "是否变截面")
        Value = YesNo(wall && upper && ParamOr0(wall, "墙体厚度") != ParamOr0(upper, "墙体厚度"));
    else if (Name == "墙筋位置")
        Value = Bar.GetPTP() == 1 ? "左侧" : "右侧";
    else if (Name == "高低位")
        Value = Bar.GetLowPosition() ? "低位" : "高位";
    else if (Name == "搭接形式")
        Value = JoinForm(Bar);
    else if (Name == "上层搭接形式") {
        TCaBaseCompSteel* above = FirstBarOf(upper);
        Value = above ? JoinForm(*above) : "非绑扎";
    } else if (Name == "底部错开搭接")
        Value = StaggeredAtBase(Bar);
    else if (Name == "顶部错开搭接")
        Value = StaggeredAtTop(Bar);
}

void DowelStatus(TCaWallCompVertSteel& Bar, std::string_view Name, std::string& Value)
{
    TCaComponent* wall = Bar.GetWall();
    TCaComponent* below = Bar.GetRelatedComponent(1);
    TCaComponent* lower = ComponentUnder(Bar);
    if (Name == "墙位置")
        Value = !wall ? "" : lower ? "非底层" : "底层";
    else if (Name == "墙筋位置")
        Value = Bar.GetPTP() == 1 ? "左侧" : "右侧";
    else if (Name == "和墙相交构件") {
        const std::string subClass = lower ? lower->GetCompSubClass() : std::string();
        const std::string category = lower ? lower->GetCompCategory() : std::string();
        if (subClass == "砼墙" || subClass == "连梁")
            Value = subClass;
        else if (category == "梁" || category == "板")
            Value = "梁、板";
        else if (category == "基础工程")
            Value = "基础构件";
        else
            Value.clear();
    } else if (Name == "钢筋是否含*") {
        TCaWallCompVertSteel* same = VerticalBarInRow(below, Bar.GetPTP());
        Value = YesNo(same && !same->GetCSPD());
    } else if (Name == "截面差值")
        Value = lower && ParamOr0(wall, "墙体厚度") > ParamOr0(lower, "墙体厚度") ? "大于下层" : "不大于下层";
    else if (Name == "高低位")
        Value = Bar.GetLowPosition() ? "低位" : "高位";
    else if (Name == "搭接形式")
        Value = JoinForm(Bar);
    else if (Name == "总排数相等") {
        auto* first = dynamic_cast<TCaWallCompVertSteel*>(FirstBarOf(below));
        Value = YesNo(!first || first->GetRowCount() == Bar.GetRowCount());
    } else if (Name == "排数一致")
        Value = YesNo(!VerticalBarInRow(below, Bar.GetPTP()));
    else if (Name == "底部错开搭接")
        Value = StaggeredAtBase(Bar);
}

} // namespace

void TCaVerWallCompSteelStatus::GetVerWallSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name,
                                                      std::string& Value, std::string_view Group)
{
    auto* bar = dynamic_cast<TCaWallCompVertSteel*>(Steel);
    if (!bar)
        return;
    if (kvld::SameText(Group, "主筋"))
        MainBarStatus(*bar, Name, Value);
    else if (kvld::SameText(Group, "插筋"))
        DowelStatus(*bar, Name, Value);
}

// ---- Status of horizontal bars ----

void TCaHorWallCompSteelStatus::GetHorWallSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name,
                                                      std::string& Value, bool Start)
{
    Value.clear();
    if (!Steel)
        return;
    if (Name == "墙筋")
        Value = "墙筋";
    else if (Name == "墙筋类型")
        Value = "水平筋";
    else if (Name == "长度类型")
        Value = "端点长度";
    auto* ends = dynamic_cast<kvld::ISteelEndPoints*>(Steel);
    TCaWallCompHorzSteelPoint* end = ends ? ends->GetSteelEndPoint(Start) : nullptr;
    if (!end)
        return;
    if (Name == "端点类型")
        Value = end->GetEndKind();
    else if (Name == "相交构件")
        Value = end->GetColumnKind();
    else if (Name == "内外侧钢筋")
        Value = end->GetSideText();
}

// ---- Registration ----

// ---- Tie ----

TCaWallCompStretchSteel::TCaWallCompStretchSteel()
{
    SetCompCategory("墙");
    SetCompSubClass("砼墙");
    SetCompSteelType("墙身拉筋");
    SetSteelType(sstHoop);
    SetSteelBelong("箍筋");
}

void TCaWallCompStretchSteel::Assign(TObject* Source)
{
    TCaBaseWallCompSteel::Assign(Source);
    if (auto* source = dynamic_cast<TCaWallCompStretchSteel*>(Source); source && source != this) {
        FSpacing = source->FSpacing.str();
        FCountMode = source->FCountMode;
    }
}

std::string TCaWallCompStretchSteel::GetXmlAttributes()
{
    std::string text = TCaBaseWallCompSteel::GetXmlAttributes();
    AppendXmlAttr(text, "DS", FSpacing.str());
    AppendXmlAttr(text, "HSNRT", std::to_string(FCountMode));
    return text;
}

void TCaWallCompStretchSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseWallCompSteel::ReadAttributes(Attributes);
    std::string text;
    FSpacing = Attributes.TryGetValue("DS", text) ? text : std::string();
    FCountMode = 1;
    if (Attributes.TryGetValue("HSNRT", text)) {
        std::int32_t mode = 0;
        FCountMode = kvld::TryStrToInt(text, mode) ? static_cast<std::uint8_t>(mode) : 0;
    }
}

void RegisterWallSteelClasses()
{
    RegisterWallSteelPointClasses();
    kvld::RegisterSteelKinds(TCaWallCompSteelFactory::GetInstance(),
                             {{TCaWallCompVertSteel::StaticClassInfo(), "垂直分布钢筋"},
                              {TCaWallCompHorzSteel::StaticClassInfo(), "水平分布钢筋"},
                              {TCaWallCompStretchSteel::StaticClassInfo(), "墙身拉筋"}});
    RegisterTTJSteelClasses();
}
