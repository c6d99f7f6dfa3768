#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldDecimal.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>

namespace {

using L = TCaPillarCompLongSteel;

// The three attributes after the steel item's own.
std::span<const kvld::TAttribute<L>> LongAttributes()
{
    static const kvld::TAttribute<L> kTable[] = {
        {"SPIC", [](L& Bar) { return Bar.GetPositionInSection(); },
         [](L& Bar, const TCaSAXAttributes& A, const kvld::TAttribute<L>& Row) {
             Bar.SetPositionInSection(kvld::AttributeTextOr(A, Row));
         },
         kvld::TMissing::Or("内侧钢筋")},
        {"IMS", [](L& Bar) { return std::string(XmlBoolToStr(Bar.GetMadeByNotation())); },
         [](L& Bar, const TCaSAXAttributes& A, const kvld::TAttribute<L>& Row) {
             std::string text;
             Bar.SetMadeByNotation(kvld::AttributeText(A, Row, text) ? XmlStrToBool(text) : true);
         },
         kvld::TMissing::Or(true)},
        {"IWS", [](L& Bar) { return std::string(XmlBoolToStr(Bar.GetWithStar())); },
         [](L& Bar, const TCaSAXAttributes& A, const kvld::TAttribute<L>& Row) {
             std::string text;
             Bar.SetWithStar(kvld::AttributeText(A, Row, text) && XmlStrToBool(text));
         },
         kvld::TMissing::Or(false)},
    };
    return kTable;
}

constexpr std::array<std::string_view, 4> kMechanicalJoints = {"直螺纹连接", "锥螺纹连接", "套管挤压", "锥螺纹(c可调型)"};

// Whether the bars of Component lie in a custom section.
bool IsCustomSectionOf(TObject* Component)
{
    auto* component = kvld::FastCast<TCaComponent>(Component);
    auto* shape = component ? kvld::FastCast<TObject>(component->GetParameterizeShapeIntf()) : nullptr;
    return shape && shape->ClassInfo().InheritsFrom("TCaCustomParameterizeShape");
}

bool IsCustomSection(TCaBaseCompSteel& Bar) { return IsCustomSectionOf(Bar.GetComponent()); }

} // namespace

KVLD_DEFINE_CLASS(TCaPillarCompLongSteel, TCaBasePillarCompSteel, kvld::NewModelObject<TCaPillarCompLongSteel>, {})
KVLD_DEFINE_CLASS(TCaPillarCompCornerLongSteel, TCaPillarCompLongSteel,
                  kvld::NewModelObject<TCaPillarCompCornerLongSteel>, {})

TCaPillarCompLongSteel::TCaPillarCompLongSteel()
{
    SetCompCategory("柱");
    SetCompSubClass("砼柱");
    SetSteelBelong("直筋");
}

TCaPillarCompCornerLongSteel::TCaPillarCompCornerLongSteel()
{
    SetCompSteelType("角筋");
    SetSteelType(sstLong);
}

// ---- Laps ------------------------------------------------------------------------------------

double TCaPillarCompLongSteel::GetStaggerLength() const
{
    const double length = 35 * DiameterValue({});
    const bool mechanical = std::find(kMechanicalJoints.begin(), kMechanicalJoints.end(), GetSteelJoinType()) !=
                            kMechanicalJoints.end();
    return !mechanical && length < 500 ? 500 : length;
}

// A bar joined a stagger higher than its neighbour is that much shorter at
// the top of the pillar; joined all in one section ("100%") none is.
double TCaPillarCompLongSteel::GetHighJointShift() const
{
    const TCaSteelCalcSettingParam* share = kvld::FindSteelCalcSetting("柱/墙柱纵筋搭接接头错开百分率");
    if (GetLowJoint() || (share && share->GetValue() == "100%"))
        return 0;
    return GetStaggerLength();
}

double TCaPillarCompLongSteel::GetPillarLapLength(std::string_view Diameter)
{
    const double diameter = DiameterValue(Diameter);
    const std::string method = GetLapMethod();
    double length = 0;
    if (method == "按搭接错开百分率计算") {
        length = GetJointLapLength(Diameter);
    } else if (method == "按平法图集计算" && GetComponent() && diameter > 0) {
        const double anchor = ComponentIsSeismic() ? GetAnchorLengthE(GetFloorNumStr(), false)
                                                   : GetAnchorLength(GetFloorNumStr(), false);
        length = diameter * kvld::RoundUpProduct(anchor / diameter, 1.2);
    }
    return std::max(length, 300.0);
}

double TCaPillarCompLongSteel::GetUpperLapLength()
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    TCaComponent* above = component ? component->GetFirstAboveComp() : nullptr;
    return above ? GetPillarLapLength(kvld::FloatToStr(GetMinDiameterWith(above))) : 0;
}

double TCaPillarCompLongSteel::GetLowerLapLength()
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    TCaComponent* below = component ? component->GetSupportBelow() : nullptr;
    if (!below)
        return 0;
    const std::string subClass = below->GetCompSubClass();
    if (below->GetCompCategory() != "柱" && subClass != "端柱" && subClass != "暗柱")
        return 0;
    return GetPillarLapLength(kvld::FloatToStr(GetMinDiameterWith(below)));
}

double TCaPillarCompLongSteel::GetMinDiameterWith(TCaComponent* Component)
{
    TCaSteel* steel = kvld::SteelOf(Component);
    auto* other = dynamic_cast<TCaPillarCompLongSteel*>(steel ? FindSameSteel(steel->GetCompSteelList()) : nullptr);
    if (!other)
        return 0;
    const double diameter = std::min(DiameterValue({}), other->DiameterValue({}));
    FSideDiameterText = kvld::FloatToStr(diameter);
    return diameter;
}

// ---- Matching bars ---------------------------------------------------------------------------

namespace {

// The section kinds of Bar (Custom) and Other (OtherCustom) are asked once for
// all the bars compared, as they follow the bars' components.
bool SameBar(TCaPillarCompLongSteel& Bar, bool Custom, TCaBasePillarCompSteel& Other, bool OtherCustom)
{
    if (Custom && OtherCustom)
        return Bar.GetSteelSerialNo() == Other.GetSteelSerialNo();
    if (OtherCustom)
        return std::to_string(Bar.GetSteelIndex()) == Other.GetSteelSerialNo();
    if (Custom)
        return Bar.GetSteelSerialNo() == std::to_string(Other.GetSteelIndex());
    if (Bar.GetCompSteelType() == "角筋" && Other.GetCompSteelType() == "角筋")
        return Bar.GetSteelSerialNo() == Other.GetSteelSerialNo();
    return Bar.GetSteelSidePositon() == Other.GetSteelSidePositon() && Bar.GetSteelSerialNo() == Other.GetSteelSerialNo();
}

} // namespace

bool TCaPillarCompLongSteel::IsSameBar(TCaBasePillarCompSteel& Other)
{
    return SameBar(*this, IsCustomSection(*this), Other, IsCustomSection(Other));
}

TCaBaseCompSteel* TCaPillarCompLongSteel::FindSameSteel(TObject* List)
{
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!list)
        return nullptr;
    const bool custom = IsCustomSection(*this);
    // A list holds the bars of one component, whose section is asked once.
    TObject* otherComponent = nullptr;
    bool otherKnown = false;
    bool otherCustom = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* bar = kvld::FastCast<TCaBasePillarCompSteel>(list->Items(i));
        if (!bar)
            continue;
        if (TObject* component = bar->GetComponent(); !otherKnown || component != otherComponent) {
            otherComponent = component;
            otherKnown = true;
            otherCustom = IsCustomSectionOf(component);
        }
        if (SameBar(*this, custom, *bar, otherCustom))
            return bar;
    }
    return nullptr;
}

std::string TCaPillarCompLongSteel::GetSideDiameter(int) const
{
    return FSideDiameterText.view().empty() ? GetSteelDiameter() : FSideDiameterText.str();
}

bool TCaPillarCompLongSteel::GetSteelPositionText(std::string& Text)
{
    Text = FPositionInSection.str();
    return true;
}

// ---- Variables -------------------------------------------------------------------------------

bool TCaPillarCompLongSteel::AnswerLongVariable(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "错开长度"))
        Value = GetStaggerLength();
    else if (kvld::SameText(Name, "高位错开长度"))
        Value = GetHighJointShift();
    else if (kvld::SameText(Name, "搭接长度"))
        Value = GetPillarLapLength({});
    else if (kvld::SameText(Name, "上搭接长度"))
        Value = GetUpperLapLength();
    else if (kvld::SameText(Name, "下搭接长度"))
        Value = GetLowerLapLength();
    else
        return false;
    return true;
}

bool TCaPillarCompLongSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return AnswerLongVariable(Name, Value) || TCaBasePillarCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaPillarCompLongSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!AnswerLongVariable(Name, value))
        return TCaBasePillarCompSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaPillarCompLongSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    if (Kind == 3 && AnswerLongVariable(Name, value))
        return kvld::FloatToStr(value);
    return TCaBasePillarCompSteel::GetVariableText(Name, Kind);
}

// ---- Element "CompSteel" ---------------------------------------------------------------------

std::string TCaPillarCompLongSteel::GetXmlAttributes()
{
    std::string text = TCaBasePillarCompSteel::GetXmlAttributes();
    kvld::AppendAttributes(text, *this, LongAttributes(), &AppendAttr);
    return text;
}

int TCaPillarCompLongSteel::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + GetXmlAttributes() + ">");
    // The closing tag is written also when a child fails.
    try {
        WriteChild(Stream, &GetSectionShapeList(), "SSLIST");
        WriteChild(Stream, &GetSteelPosition(), "SteelPosition");
    } catch (...) {
        WriteText(Stream, "</" + name + ">");
        throw;
    }
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaPillarCompLongSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBasePillarCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, LongAttributes());
}
