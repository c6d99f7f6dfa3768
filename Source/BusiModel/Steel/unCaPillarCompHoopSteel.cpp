#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

using H = TCaPillarCompHoopSteel;

constexpr const char* kHoopTypeNames[] = {"hstOuter", "hstBSide", "hstHSide", "hstCustom"};
constexpr const char* kReceiveTypeNames[] = {"hsnrtDirectCount", "hsnrtCountLevelDiameter", "hsnrtDistance",
                                             "hsnrtLevelDiameterDistance", "hsnrtUnKnow"};

const kvld::TPropInfo kHoopSteelProps[] = {
    kvld::Prop<&H::GetSteelMin, &H::SetSteelMin>("SteelMin"),
    kvld::Prop<&H::GetSteelMax, &H::SetSteelMax>("SteelMax"),
    kvld::Prop<&H::GetOwnerLimbs, &H::SetOwnerLimbs>("OwnerLimbs"),
    kvld::Enum(kvld::Prop<&H::GetHoopSteelType, static_cast<void (H::*)(THoopSteelType)>(&H::SetHoopSteelType)>(
                   "HoopSteelType"),
               "THoopSteelType", kHoopTypeNames),
    kvld::Prop<&H::GetHoopSteelNo, &H::SetHoopSteelNo>("HoopSteelNo"),
    kvld::Prop<&H::GetHoopShapeNo, &H::SetHoopShapeNo>("HoopShapeNo"),
    kvld::Enum(kvld::Prop<&H::GetHoopSteelNumReceiveType, &H::SetHoopSteelNumReceiveType>("HoopSteelNumReceiveType"),
               "TSteelNumReceiveType", kReceiveTypeNames),
};

using TRow = kvld::TAttribute<H>;

// An integer attribute: Missing when absent, Bad when it is no integer.
std::int32_t IntegerOr(const TCaSAXAttributes& A, std::string_view Name, std::int32_t Missing, std::int32_t Bad)
{
    std::string text;
    std::int32_t value = Missing;
    if (A.TryGetValue(Name, text) && !kvld::TryStrToInt(text, value))
        value = Bad;
    return value;
}

// The seven attributes after the steel item's own. The range is read back as
// written, so a saved and reopened hoop keeps its spacings.
std::span<const TRow> HoopAttributes()
{
    static const TRow kTable[] = {
        {"SteelMin", [](H& Hoop) { return XmlFloatToStr(Hoop.GetSteelMin()); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) {
             if (double value = 0; kvld::ReadFloatAttribute(A, Row.FName, value))
                 Hoop.SetSteelMin(value);
         },
         kvld::TMissing::Kept()},
        {"SteelMax", [](H& Hoop) { return XmlFloatToStr(Hoop.GetSteelMax()); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) {
             if (double value = 0; kvld::ReadFloatAttribute(A, Row.FName, value))
                 Hoop.SetSteelMax(value);
         },
         kvld::TMissing::Kept()},
        {"OLS", [](H& Hoop) { return Hoop.GetOwnerLimbs(); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) {
             if (std::string text; A.TryGetValue(Row.FName, text))
                 Hoop.SetOwnerLimbs(text);
         },
         kvld::TMissing::Kept()},
        {"HoopSteelType", [](H& Hoop) { return XmlIntToStr(Hoop.GetHoopSteelType()); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) {
             Hoop.SetHoopSteelType(static_cast<THoopSteelType>(IntegerOr(A, Row.FName, hstBSide, 0)));
         },
         kvld::TMissing::Kept()},
        {"HoopSteelNo", [](H& Hoop) { return Hoop.GetHoopSteelNo(); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) { Hoop.SetHoopSteelNo(A.GetValueOr(Row.FName, "2#")); },
         kvld::TMissing::Kept()},
        {"HoopShapeNo", [](H& Hoop) { return XmlIntToStr(Hoop.GetHoopShapeNo()); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) { Hoop.SetHoopShapeNo(IntegerOr(A, Row.FName, 1, 1)); },
         kvld::TMissing::Kept()},
        {"HSNRT", [](H& Hoop) { return XmlIntToStr(Hoop.GetHoopSteelNumReceiveType()); },
         [](H& Hoop, const TCaSAXAttributes& A, const TRow& Row) {
             Hoop.SetHoopSteelNumReceiveType(static_cast<TSteelNumReceiveType>(IntegerOr(A, Row.FName, hsnrtDistance, 0)));
         },
         kvld::TMissing::Kept()},
    };
    return kTable;
}

} // namespace

KVLD_DEFINE_CLASS(TCaPillarCompHoopSteel, TCaBasePillarCompSteel, kvld::NewModelObject<TCaPillarCompHoopSteel>,
                  kHoopSteelProps)

TCaPillarCompHoopSteel::TCaPillarCompHoopSteel()
{
    SetCompCategory("柱");
    SetCompSubClass("砼柱");
    SetCompSteelType("箍筋");
    SetSteelType(sstHoop);
    SetSteelBelong("箍筋");
}

// ---- Variables -------------------------------------------------------------------------------

bool TCaPillarCompHoopSteel::GetCornerBarDiameter(std::string_view Name, double& Value, std::string& Unit)
{
    Value = 0;
    Unit = "mm";
    auto* scope = dynamic_cast<ICaScript*>(GetOwner());
    return scope && scope->GetVarValue(Name, Value, Unit);
}

double TCaPillarCompHoopSteel::GetLongBarLap()
{
    const TCaBaseSingleSteelList* list = GetOwnerList();
    return list ? list->GetMaxLapLength() : 0;
}

bool TCaPillarCompHoopSteel::AnswerHoopVariable(std::string_view Name, double& Value, std::string& Unit)
{
    if (kvld::SameText(Name, "箍筋直径") || kvld::SameText(Name, "gd")) {
        Value = DiameterValue({});
        Unit = "mm";
        return true;
    }
    if (kvld::SameText(Name, "d"))
        return GetCornerBarDiameter("角筋直径", Value, Unit);
    if (kvld::SameText(Name, "bhc") || kvld::SameText(Name, "B") || kvld::SameText(Name, "H")) {
        auto* component = dynamic_cast<TCaComponent*>(GetComponent());
        return component &&
               component->GetVariableValue(kvld::SameText(Name, "bhc") ? std::string_view("保护层厚度") : Name, Value,
                                           Unit);
    }
    if (kvld::SameText(Name, "箍筋搭接")) {
        Value = GetLongBarLap();
        return true;
    }
    return false;
}

bool TCaPillarCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return AnswerHoopVariable(Name, Value, Unit) || TCaBasePillarCompSteel::GetVariableValue(Name, Value, Unit);
}

std::string TCaPillarCompHoopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3)
        return std::string(Name);
    std::string text = "错误";
    double value = 0;
    std::string unit;
    if (kvld::SameText(Name, "箍筋直径") || kvld::SameText(Name, "gd"))
        text = GetSteelDiameter();
    else if (AnswerHoopVariable(Name, value, unit))
        text = kvld::FloatToStr(value);
    return kvld::SameText(text, "错误") ? TCaBasePillarCompSteel::GetVariableText(Name, Kind) : text;
}

// ---- Element "CompSteel" ---------------------------------------------------------------------

std::string TCaPillarCompHoopSteel::GetXmlAttributes()
{
    std::string text = TCaBasePillarCompSteel::GetXmlAttributes();
    kvld::AppendAttributes(text, *this, HoopAttributes(), &AppendAttr);
    return text;
}

void TCaPillarCompHoopSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBasePillarCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, HoopAttributes());
}
