#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaBaseLGirderCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseLGirderCompSteel>, {})
KVLD_DEFINE_CLASS(TCaBaseAGirderCompSteel, TCaBaseLGirderCompSteel, kvld::NewModelObject<TCaBaseAGirderCompSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompSideSteel, TCaBaseLGirderCompSteel, kvld::NewModelObject<TCaGirderCompSideSteel>, {})

namespace {

// Halves to even, as the oblique lengths round.
double RoundHalfEven(double Value) { return std::nearbyint(Value); }

std::unique_ptr<TObject> MakeEndPoint()
{
    return std::unique_ptr<TObject>(TCaBaseItemFactory::GetInstance().CreateItem(TCaBaseLGirderCompSteel::kEndPointClass));
}

// An integer attribute; a text that is no integer leaves the value.
void ReadKeptInt(const TCaSAXAttributes& Attributes, std::string_view Name, std::int32_t& Value)
{
    std::string text;
    std::int32_t number = 0;
    if (Attributes.TryGetValue(Name, text) && kvld::TryStrToInt(text, number))
        Value = number;
}

} // namespace

TCaBaseLGirderCompSteel::TCaBaseLGirderCompSteel() : FStartPoint(MakeEndPoint()), FEndPoint(MakeEndPoint())
{
    // The points read the bar they belong to and, through it, the project.
    for (const bool start : {true, false})
        if (auto* point = dynamic_cast<TCaWallCompHorzSteelPoint*>(start ? FStartPoint.get() : FEndPoint.get())) {
            point->SetOwner(this);
            point->SetIsStart(start);
        }
}

TCaBaseLGirderCompSteel::~TCaBaseLGirderCompSteel() = default;

ICaGirderSteelEndPoint* TCaBaseLGirderCompSteel::Point(bool AtStart) const
{
    return dynamic_cast<ICaGirderSteelEndPoint*>(AtStart ? FStartPoint.get() : FEndPoint.get());
}

ICaSteel* TCaBaseLGirderCompSteel::GetCompIntf() const { return kvld::SteelIntfOf(GetComponent()); }

double TCaBaseLGirderCompSteel::GetSupportWidth(bool AtStart)
{
    ICaGirderSteelEndPoint* point = Point(AtStart);
    const double width = point ? point->GetSupportWidth() : 0;
    if (width != 0)
        return width;
    const std::string choice = kvld::NodeSettingChoice("水平钢筋遇洞口或端部无节点构造");
    ICaSteel* intf = GetCompIntf();
    if (intf && (choice == "水平钢筋遇洞口或端部无节点构造3" || choice == "水平钢筋遇洞口或端部无节点构造4"))
        return intf->GetBeamWidth();
    return width;
}

double TCaBaseLGirderCompSteel::GetAngle(bool AtStart)
{
    ICaGirderSteelEndPoint* point = Point(AtStart);
    return point ? RoundToDigit(point->GetWallAngle(), -2) : 0;
}

double TCaBaseLGirderCompSteel::GetObliqueTeeLength(bool AtStart)
{
    ICaSteel* intf = GetCompIntf();
    ICaGirderSteelEndPoint* point = Point(AtStart);
    if (!intf || !point)
        return 0;
    const double x = intf->GetBeamWidth() / 2 - intf->GetCoverThickness();
    const double angle = GetAngle(AtStart);
    const double y = RoundHalfEven(angle != 0 ? x * std::cos(angle) / std::sin(angle) : x);
    return point->GetSideText() == "内侧" ? y : -y;
}

double TCaBaseLGirderCompSteel::GetObliqueCornerLength(bool AtStart)
{
    ICaSteel* intf = GetCompIntf();
    if (!intf || !Point(AtStart))
        return 0;
    const double x = intf->GetBeamWidth() / 2 - intf->GetCoverThickness();
    return std::abs(RoundHalfEven(std::tan(GetAngle(AtStart) / 2) * x));
}

double TCaBaseLGirderCompSteel::GetSlantLength(bool AtStart)
{
    ICaSteel* intf = GetCompIntf();
    ICaGirderSteelEndPoint* point = Point(AtStart);
    if (!IsSideBar() || !intf || !point)
        return 0;
    double run = intf->GetBeamWidth() - point->GetCover();
    if (point->GetEndKind() == "斜交转角墙")
        run -= intf->GetCoverThickness();
    const double angle = GetAngle(AtStart);
    return std::abs(RoundHalfEven(angle != 0 ? run / std::sin(angle) : run));
}

double TCaBaseLGirderCompSteel::GetCoverAt(bool AtStart)
{
    ICaGirderSteelEndPoint* point = Point(AtStart);
    const double met = IsSideBar() && point ? point->GetSupportCover() : 0;
    if (met != 0)
        return met;
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetCoverThickness() : 0;
}

double TCaBaseLGirderCompSteel::GetNetLength()
{
    double length = kvld::ShapeClearLength(GetCompIntf());
    for (const bool atStart : {true, false}) {
        ICaGirderSteelEndPoint* point = Point(atStart);
        if (!point)
            continue;
        const std::string kind = point->GetEndKind();
        if (kind == "拐角" && point->GetSideText() == "外侧" && point->GetColumnKind() == "暗柱")
            length += GetSupportWidth(atStart);
        if (kind == "斜交丁字墙")
            length += GetObliqueTeeLength(atStart);
        if (kind == "斜交转角墙") {
            const std::string side = point->GetSideText();
            if (side == "外侧")
                length += GetObliqueCornerLength(atStart);
            else if (side == "内侧")
                length -= GetObliqueCornerLength(atStart);
        }
    }
    return length;
}

bool TCaBaseLGirderCompSteel::LGirderVariable(std::string_view Name, double& Value)
{
    const auto sided = [&](std::string_view Left, std::string_view Right, double (TCaBaseLGirderCompSteel::*Of)(bool)) {
        if (Name == Left || Name == Right) {
            Value = (this->*Of)(Name == Left);
            return true;
        }
        return false;
    };
    if (Name == "净长") {
        Value = GetNetLength();
        return true;
    }
    if (Name == "搭接长度") {
        Value = GetBarLapLength();
        return true;
    }
    return sided("左支座宽", "右支座宽", &TCaBaseLGirderCompSteel::GetSupportWidth) ||
           sided("左斜长", "右斜长", &TCaBaseLGirderCompSteel::GetSlantLength) ||
           sided("左保护层", "右保护层", &TCaBaseLGirderCompSteel::GetCoverAt) ||
           sided("左夹角", "右夹角", &TCaBaseLGirderCompSteel::GetAngle);
}

bool TCaBaseLGirderCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return LGirderVariable(Name, Value) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

std::string TCaBaseLGirderCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    if (Kind == 3 && LGirderVariable(Name, value))
        return kvld::FloatToStr(value);
    return TCaBaseCompSteel::GetVariableText(Name, Kind);
}

void TCaBaseLGirderCompSteel::Assign(TObject* Source)
{
    TCaBaseCompSteel::Assign(Source);
    auto* other = dynamic_cast<TCaBaseLGirderCompSteel*>(Source);
    if (!other || other == this)
        return;
    FBarTypeNo = other->FBarTypeNo;
    // The copy meets what the source met at its ends.
    for (const bool start : {true, false})
        if (auto* point = dynamic_cast<TCaBaseItem*>(start ? FStartPoint.get() : FEndPoint.get()))
            point->Assign(start ? other->FStartPoint.get() : other->FEndPoint.get());
}

std::string TCaBaseLGirderCompSteel::GetXmlAttributes()
{
    std::string text = TCaBaseCompSteel::GetXmlAttributes();
    AppendAttr(text, "BT", std::to_string(FBarTypeNo));
    return text;
}

void TCaBaseLGirderCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseCompSteel::ReadAttributes(Attributes);
    ReadKeptInt(Attributes, "BT", FBarTypeNo);
}

// ---- Hidden-beam bars ---------------------------------------------------------------------------

double kvld::ShapeClearLength(ICaSteel* Intf)
{
    std::vector<std::string> lengths;
    if (Intf)
        Intf->GetNetLengths(true, lengths);
    double length = 0;
    return !lengths.empty() && TryStrToFloat(lengths.front(), length) ? length : 0;
}

double TCaBaseAGirderCompSteel::GetNetLength() { return kvld::ShapeClearLength(GetCompIntf()); }

// ---- Side bars ----------------------------------------------------------------------------------

TCaGirderCompSideSteel::TCaGirderCompSideSteel()
{
    SetCompCategory("梁");
    SetCompSubClass("连梁");
    SetCompSteelType("侧面纵筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

TCaWallCompHorzSteelPoint* TCaGirderCompSideSteel::GetSteelEndPoint(bool Start)
{
    return dynamic_cast<TCaWallCompHorzSteelPoint*>(Start ? GetStartPoint() : GetEndPoint());
}

double TCaGirderCompSideSteel::GetBarLapLength()
{
    const std::string method = GetCalcSetting("墙身钢筋搭接长度");
    double lap = 0;
    if (method == "按搭接错开百分率计算") {
        lap = GetJointLapLength(GetSteelDiameter());
    } else if (method == "按平法图集计算") {
        ICaSteel* intf = GetCompIntf();
        double anchorage = 0;
        std::string unit;
        GetVariableValue(intf && intf->IsSeismic() ? "laE" : "la", anchorage, unit);
        const double d = kvld::StrToFloat(GetSteelDiameter());
        lap = d == 0 ? 0 : std::ceil(RoundToDigit(1.2 * anchorage / d, -5)) * d;
    }
    lap = std::max(lap, 300.0);
    return GetSteelJoinType() == "绑扎" ? lap : 0;
}

std::string TCaGirderCompSideSteel::GetXmlAttributes()
{
    std::string text = TCaBaseLGirderCompSteel::GetXmlAttributes();
    AppendAttr(text, "PTP", std::to_string(FSidePosition));
    return text;
}

void TCaGirderCompSideSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseLGirderCompSteel::ReadAttributes(Attributes);
    ReadKeptInt(Attributes, "PTP", FSidePosition);
}
