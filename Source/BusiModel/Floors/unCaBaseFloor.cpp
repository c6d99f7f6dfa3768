#include "BusiModel/Floors/unCaBaseFloor.h"

#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldVersion.h"

namespace {

const kvld::TPropInfo kBaseFloorProps[] = {
    kvld::Prop<&TCaBaseFloor::GetFloorNo, &TCaBaseFloor::SetFloorNo>("FloorNo"),
    kvld::Prop<&TCaBaseFloor::GetHeight, &TCaBaseFloor::SetHeight>("Height"),
    kvld::Prop<&TCaBaseFloor::GetNum, &TCaBaseFloor::SetNum>("Num"),
    kvld::Prop<&TCaBaseFloor::GetFloorType, &TCaBaseFloor::SetFloorType>("FloorType"),
    kvld::Prop<&TCaBaseFloor::GetRemark, &TCaBaseFloor::SetRemark>("Remark"),
    kvld::Prop<&TCaBaseFloor::GetAreaExpr, &TCaBaseFloor::SetAreaExpr>("AreaExpr"),
    kvld::Prop<&TCaBaseFloor::GetBotElevation, &TCaBaseFloor::SetBotElevation>("BotElevation"),
    kvld::Prop<&TCaBaseFloor::GetTopElevation, &TCaBaseFloor::SetTopElevation>("TopElevation"),
    kvld::Prop<&TCaBaseFloor::GetReinforce, &TCaBaseFloor::SetReinforce>("Reinforce"),
    kvld::Prop<&TCaBaseFloor::GetArea, &TCaBaseFloor::SetArea>("Area"),
    kvld::Prop<&TCaBaseFloor::GetTotalArea, &TCaBaseFloor::SetTotalArea>("TotalArea"),
    kvld::Prop<&TCaBaseFloor::GetFloorIndex>("FloorIndex"),
};

// The value of an area expression. Floors write their areas as a number or as a
// total divided among the storeys ("360/3"); other formulas count as 0.
double EvaluateAreaText(std::string_view Text)
{
    double value = 0;
    if (Text.empty() || kvld::TryStrToFloat(Text, value))
        return value;
    const std::size_t slash = Text.find('/');
    double divisor = 0;
    if (slash != std::string_view::npos && kvld::TryStrToFloat(Text.substr(0, slash), value)
        && kvld::TryStrToFloat(Text.substr(slash + 1), divisor) && divisor != 0)
        return value / divisor;
    return 0;
}

double FloatAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? XmlStrToFloat(value) : 0.0;
}

} // namespace

KVLD_DEFINE_CLASS(TCaBaseFloor, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseFloor>, kBaseFloorProps)

void TCaBaseFloor::SetFloorNo(std::string_view Value)
{
    if (FFloorNo == Value)
        return;
    FFloorNo = Value;
    RecalcNum();
}

void TCaBaseFloor::SetHeight(double Value)
{
    if (FHeight != Value)
        FHeight = Value;
}

void TCaBaseFloor::SetNum(std::int32_t Value)
{
    if (FNum != Value)
        FNum = Value;
}

void TCaBaseFloor::SetBotElevation(double Value)
{
    if (FBotElevation != Value)
        FBotElevation = Value;
}

void TCaBaseFloor::SetTopElevation(double Value)
{
    if (FTopElevation != Value)
        FTopElevation = Value;
}

void TCaBaseFloor::CalculateArea()
{
    FAreaValue = EvaluateAreaText(FAreaExpr.view());
    FAreaCalculated = true;
}

double TCaBaseFloor::GetArea()
{
    if (!FAreaCalculated)
        CalculateArea();
    return FAreaValue;
}

void TCaBaseFloor::SetArea(double Value)
{
    FAreaExpr = kvld::FloatToStr(Value);
    CalculateArea();
}

double TCaBaseFloor::GetTotalArea() { return GetArea() * GetNum(); }

void TCaBaseFloor::SetTotalArea(double Value)
{
    if (Value == GetTotalArea())
        return;
    FAreaExpr = kvld::FloatToStr(Value) + "/" + kvld::FloatToStr(GetNum());
    CalculateArea();
}

void TCaBaseFloor::SetAreaExpr(std::string_view Value)
{
    if (FAreaExpr == Value)
        return;
    FAreaExpr = Value;
    CalculateArea();
}

int TCaBaseFloor::GetFloorIndex() const
{
    auto* list = kvld::FastCast<IList>(FOwner);
    return list ? list->IndexOf(const_cast<TCaBaseFloor*>(this)) : -1;
}

void TCaBaseFloor::WriteChildren(kvld::TStream*) {}

bool TCaBaseFloor::IsOwnTag(std::string_view) { return false; }

std::string TCaBaseFloor::GetSortFloorNo() const
{
    const std::string floorNo = GetFloorNo();
    return floorNo.empty() ? "0" : floorNo;
}

bool TCaBaseFloor::ContainsFloor(TObject*) { return false; }

void TCaBaseFloor::RecalcNum()
{
    const std::string floorNo = GetFloorNo();
    if (floorNo.empty()) {
        FNum = 0;
        return;
    }
    if (floorNo.find(',') != std::string::npos) {
        TStringList floors;
        ExpandFloorRange(floorNo, floors);
        FNum = floors.Count();
        return;
    }
    const std::size_t dash = floorNo.find('-');
    if (dash == std::string::npos) {
        FNum = 1;
        return;
    }
    const std::int32_t a = kvld::FloorNumberOf(FloorNoToNumberText(floorNo.substr(0, dash)));
    const std::int32_t b = kvld::FloorNumberOf(FloorNoToNumberText(floorNo.substr(dash + 1)));
    if (b >= a)
        FNum = a < 0 && b > 0 ? b - a : b - a + 1; // the foundation floor lies between
    else if (a == 0)
        FNum = 1 - b; // the foundation floor and the basements down to b
}

void TCaBaseFloor::DeriveFloorType()
{
    if (FFloorType == kFloorTypeFirst)
        return;
    const std::int32_t first = FirstNumber();
    if (first < 0)
        FFloorType = kFloorTypeBasement;
    else if (first > 0)
        FFloorType = GetNum() < 2 ? kFloorTypeOrdinary : kFloorTypeStandard;
}

std::int32_t TCaBaseFloor::FirstNumber() const
{
    TStringList floors;
    ExpandFloorRange(GetFloorNo(), floors);
    return floors.Count() == 0 ? 0 : kvld::StrToInt(floors.Get(0));
}

ICaMaterialQuery* TCaBaseFloor::AnsweringOwner()
{
    for (TObject* owner = FOwner; owner;) {
        if (auto* query = kvld::FastCast<ICaMaterialQuery>(owner))
            return query;
        auto* item = kvld::FastCast<ICaBaseItem>(owner);
        if (!item)
            return nullptr;
        owner = item->GetOwner();
    }
    return nullptr;
}

void TCaBaseFloor::GetConcreteLevel(std::string_view Category, std::string_view, std::string_view SubClass,
                                    std::string& Level)
{
    if (auto* query = AnsweringOwner())
        query->GetConcreteLevel(Category, GetFloorNo(), SubClass, Level);
}

void TCaBaseFloor::GetBrickLevel(std::string_view Category, std::string_view, std::string_view SubClass,
                                 std::string& Level)
{
    if (auto* query = AnsweringOwner())
        query->GetBrickLevel(Category, GetFloorNo(), SubClass, Level);
}

void TCaBaseFloor::GetMortarLevel(std::string_view Category, std::string_view, std::string_view SubClass,
                                  std::string& Level)
{
    if (auto* query = AnsweringOwner())
        query->GetMortarLevel(Category, GetFloorNo(), SubClass, Level);
}

void TCaBaseFloor::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = kvld::FastCast<TCaBaseFloor>(Source);
    if (!source)
        return;
    FFloorNo = source->GetFloorNo(); // Num is copied, not recounted
    FHeight = source->GetHeight();
    FNum = source->GetNum();
    FBotElevation = source->GetBotElevation();
    FTopElevation = source->GetTopElevation();
    FReinforce = source->GetReinforce();
    FFloorType = source->GetFloorType();
    FRemark = source->GetRemark();
    FAreaExpr = source->FAreaExpr.view();
    FAreaValue = source->FAreaValue;
    FAreaCalculated = source->FAreaCalculated;
}

bool TCaBaseFloor::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBaseFloor>(Other);
    return other && other->GetFloorNo() == GetFloorNo() && other->GetName() == GetName()
           && other->GetHeight() == GetHeight() && other->GetFloorType() == GetFloorType()
           && other->GetNum() == GetNum() && other->GetRemark() == GetRemark() && other->GetArea() == GetArea()
           && other->GetBotElevation() == GetBotElevation() && other->GetTopElevation() == GetTopElevation()
           && other->GetAreaExpr() == GetAreaExpr();
}

std::string TCaBaseFloor::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "FR", GetFloorNo());
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "FN", GetName());
    AppendAttr(text, "HT", XmlFloatToStr(GetHeight()));
    AppendAttr(text, "TY", GetFloorType());
    AppendAttr(text, "EN", XmlFloatToStr(GetBotElevation()));
    AppendAttr(text, "TEN", XmlFloatToStr(GetTopElevation()));
    AppendAttr(text, "NM", XmlIntToStr(GetNum()));
    AppendAttr(text, "AA", GetAreaExpr());
    AppendAttr(text, "RK", GetRemark());
    AppendAttr(text, "RI", XmlBoolToStr(GetReinforce()));
    return text;
}

void TCaBaseFloor::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Older files: version 1.00.0000 stored floors in signed code form, and up to
    // 1.00.0006 the name followed the floor number.
    const std::string version = GetProjectFileVersion(this);
    const std::string floorNo = Attributes.GetValueFromName("FR");
    FFloorNo = version == "1.00.0000" ? FloorListCodeToText(floorNo) : floorNo;
    std::string value;
    if (Attributes.TryGetValue("ID", value))
        SetID(value);
    else
        NewID();
    if (kvld::CompareVersion(version, "1.00.0006") > 0) {
        if (Attributes.TryGetValue("FN", value))
            SetName(value);
    } else {
        SetName(FloorNoToFloorName(FFloorNo.view()));
    }
    FHeight = FloatAttr(Attributes, "HT");
    FFloorType = Attributes.GetValueOr("TY", kFloorTypeOther);
    FBotElevation = FloatAttr(Attributes, "EN");
    FTopElevation = FloatAttr(Attributes, "TEN");
    FNum = kvld::StrToIntDef(Attributes.GetValueOr("NM", "1"), 1);
    FAreaExpr = Attributes.GetValueOr("AA", "");
    FAreaCalculated = false;
    FRemark = Attributes.GetValueOr("RK", "");
    FReinforce = XmlStrToBool(Attributes.GetValueOr("RI", ""));
}

int TCaBaseFloor::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [&] { WriteChildren(Stream); });
    return 0;
}

int TCaBaseFloor::EndElement(std::string_view Name, int& Action)
{
    if (IsOwnTag(Name))
        Action = saxActionPop;
    return saxContinue;
}
