#include "BusiModel/Steel/unCaBoardCompSteel.h"

#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaBaseBoardCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseBoardCompSteel>, {})
KVLD_DEFINE_CLASS(TCaBoardCompTopSteel, TCaBaseBoardCompSteel, kvld::NewModelObject<TCaBoardCompTopSteel>, {})
KVLD_DEFINE_CLASS(TCaBoardCompBottomSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaBoardCompBottomSteel>, {})
KVLD_DEFINE_CLASS(TCaBoardCompMiddleSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaBoardCompMiddleSteel>, {})
KVLD_DEFINE_CLASS(TCaBoardCompBearingSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaBoardCompBearingSteel>, {})
KVLD_DEFINE_CLASS(TCaBoardCompOpeningSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaBoardCompOpeningSteel>, {})
KVLD_DEFINE_CLASS(TCaSpanBoardCompSteel, TCaBoardCompBearingSteel, kvld::NewModelObject<TCaSpanBoardCompSteel>, {})

namespace {

bool NameIs(std::string_view Name, std::string_view Word) { return kvld::SameText(Name, Word); }

} // namespace

// ---- TCaBaseBoardCompSteel ----------------------------------------------------------------

TCaBaseBoardCompSteel::TCaBaseBoardCompSteel()
{
    SetCompCategory("板");
    SetCompSubClass("现浇板");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

TCaBoardSteelComponent* TCaBaseBoardCompSteel::BoardOwner() const
{
    return dynamic_cast<TCaBoardSteelComponent*>(GetComponent());
}

const TBoardRelaCompRecord* TCaBaseBoardCompSteel::FindRecord(std::string_view No) const
{
    const TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner)
        return nullptr;
    for (const TBoardRelaCompRecord& record : owner->GetRelaCompInfoList())
        if (record.FNumber == No)
            return &record;
    return nullptr;
}

void TCaBaseBoardCompSteel::StoreSteelLine(double X1, double Y1, double X2, double Y2)
{
    FSX = X1;
    FSY = Y1;
    FEX = X2;
    FEY = Y2;
}

void TCaBaseBoardCompSteel::SetSteelLine(double X1, double Y1, double X2, double Y2)
{
    const GLineSeg line = kvld::OrderedBarLine(X1, Y1, X2, Y2);
    StoreSteelLine(line.P0.X, line.P0.Y, line.P1.X, line.P1.Y);
}

namespace kvld {

GPointF RotateAndMove(GPointF P, double CX, double CY, double Angle, double DX, double DY)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    const double x = P.X - CX;
    const double y = P.Y - CY;
    return {CX + x * c - y * s + DX, CY + x * s + y * c + DY};
}

GLineSeg OrderedBarLine(double X1, double Y1, double X2, double Y2)
{
    const bool keep = std::fabs(X1 - X2) <= 1e-6 ? Y1 < Y2 : X1 < X2;
    return keep ? GLineSeg{{X1, Y1}, {X2, Y2}} : GLineSeg{{X2, Y2}, {X1, Y1}};
}

double BarAnchorLengthE(TCaBaseCompSteel& Steel)
{
    double value = 0;
    std::string units;
    return Steel.GetVariableValue("lae", value, units) ? value : 0;
}

} // namespace kvld

void TCaBaseBoardCompSteel::MoveSteelLine(double CX, double CY, double Angle, double DX, double DY)
{
    const GPointF start = kvld::RotateAndMove(GetStartPoint(), CX, CY, Angle, DX, DY);
    const GPointF end = kvld::RotateAndMove(GetEndPoint(), CX, CY, Angle, DX, DY);
    StoreSteelLine(start.X, start.Y, end.X, end.Y);
}

bool TCaBaseBoardCompSteel::IsStartOnBoardEdge()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return owner && owner->IsPointOnBoardEdge(GetStartPoint());
}

bool TCaBaseBoardCompSteel::IsEndOnBoardEdge()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return owner && owner->IsPointOnBoardEdge(GetEndPoint());
}

bool TCaBaseBoardCompSteel::HasLeftSupport()
{
    const TBoardRelaCompRecord* record = FindRecord(FLeftSupportNo.view());
    return record && record->FWidth > 0;
}

bool TCaBaseBoardCompSteel::HasRightSupport()
{
    const TBoardRelaCompRecord* record = FindRecord(FRightSupportNo.view());
    return record && record->FWidth > 0;
}

bool TCaBaseBoardCompSteel::AnswerBoardVariable(std::string_view Name, double& Value)
{
    TCaBoardSteelComponent* owner = BoardOwner();
    std::string units;
    if (NameIs(Name, "钢筋平均长度")) {
        Value = FAVG;
    } else if (NameIs(Name, "左板厚") || NameIs(Name, "右板厚")) {
        const bool start = NameIs(Name, "左板厚");
        Value = 0;
        if (owner && !owner->GetBoardThickAtPoint(start ? GetStartPoint() : GetEndPoint(),
                                                  {GetStartPoint(), GetEndPoint()}, units, Value))
            Value = 0;
    } else if (NameIs(Name, "左保护层") || NameIs(Name, "右保护层")) {
        Value = 0;
        if (owner && !owner->GetCoverAtPoint(CoverPoint(NameIs(Name, "左保护层")), Value, units))
            Value = 0;
    } else {
        return false;
    }
    return true;
}

bool TCaBaseBoardCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return AnswerBoardVariable(Name, Value) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBaseBoardCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!AnswerBoardVariable(Name, value))
        return TCaBaseCompSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaBaseBoardCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    if (Kind == 3 && AnswerBoardVariable(Name, value))
        return kvld::FloatToStr(value);
    return TCaBaseCompSteel::GetVariableText(Name, Kind);
}

std::span<const kvld::TAttribute<TCaBaseBoardCompSteel>> TCaBaseBoardCompSteel::BoardAttributes()
{
    using kvld::Field;
    using kvld::TMissing;
    using B = TCaBaseBoardCompSteel;
    static const kvld::TAttribute<B> kTable[] = {
        Field<B, &B::FSX>("SX", TMissing::Or(0.0)), Field<B, &B::FSY>("SY", TMissing::Or(0.0)),
        Field<B, &B::FEX>("EX", TMissing::Or(0.0)), Field<B, &B::FEY>("EY", TMissing::Or(0.0)),
        Field<B, &B::FAVG>("AVG", TMissing::Or(0.0)),
    };
    return kTable;
}

std::string TCaBaseBoardCompSteel::GetXmlAttributes()
{
    std::string text = TCaBaseCompSteel::GetXmlAttributes();
    kvld::AppendAttributes(text, *this, BoardAttributes(), &AppendAttr);
    return text;
}

void TCaBaseBoardCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, BoardAttributes());
}

// ---- TCaBoardCompTopSteel -------------------------------------------------------------------

TCaBoardCompTopSteel::TCaBoardCompTopSteel()
{
    SetCompSteelType("面筋");
    SetSteelPicNum("2002");
}

bool TCaBoardCompTopSteel::GetHostCover(double& Value, std::string& Units)
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return owner && owner->GetHostCover(Value, Units);
}

double TCaBoardCompTopSteel::GetAnchorLength()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner)
        return 200;
    double value = kvld::StrToFloatDef(owner->GetSteelParamResult("钢筋锚固"), 0);
    if (value <= 200)
        value *= DiameterValue(GetSteelDiameter());
    return std::max(value, 200.0);
}

double TCaBoardCompTopSteel::PlanInnerLength()
{
    const double length = std::hypot(GetEX() - GetSX(), GetEY() - GetSY());
    if (GetCompSubClass() != "跨筏板主筋")
        return RoundToDigit(length, 0);
    const double left = GetLeftDim();
    const double right = GetRightDim();
    double inner = RoundToDigit(length - left - right, 0);
    if (const TCaBoardSteelComponent* owner = BoardOwner()) {
        if (owner->GetStartSupported())
            inner += left;
        if (owner->GetEndSupported())
            inner += right;
    }
    return inner;
}

double TCaBoardCompTopSteel::GetInnerLength() { return PlanInnerLength(); }

double TCaBoardCompTopSteel::GetLeftBendLength() { return FLeftBendLength; }

double TCaBoardCompTopSteel::GetRightBendLength() { return FRightBendLength; }

bool TCaBoardCompTopSteel::AnchorFromText(std::string_view Text, double& Value) const
{
    double a = 0;
    if (!kvld::TryStrToFloat(Text, a))
        return false;
    Value = a > 200 ? a : std::max(a * DiameterValue(GetSteelDiameter()), 200.0);
    return true;
}

bool TCaBoardCompTopSteel::GetBoardAnchorLength(double& Value)
{
    const TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner) {
        Value = 0;
        return true;
    }
    std::string_view text;
    for (const TBoardRelaCompRecord& record : owner->GetRelaCompInfoList())
        if (record.FNumber == GetLeftSupportNo() || record.FNumber == GetRightSupportNo()) {
            text = record.FAnchor.view();
            break;
        }
    return AnchorFromText(text, Value);
}

double TCaBoardCompTopSteel::GetLeftDim()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return owner ? kvld::StrToFloatDef(owner->GetSteelParamExpr("左标注"), 0) : 0;
}

double TCaBoardCompTopSteel::GetRightDim()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return owner ? kvld::StrToFloatDef(owner->GetSteelParamExpr("右标注"), 0) : 0;
}

double TCaBoardCompTopSteel::GetBarSupportWidth(bool IsLeft)
{
    const TBoardRelaCompRecord* record = FindRecord(IsLeft ? GetLeftSupportNo() : GetRightSupportNo());
    return record ? record->FWidth : 0;
}

bool TCaBoardCompTopSteel::AnswerTopVariable(std::string_view Name, double& Value, bool& Known)
{
    Known = true;
    if (NameIs(Name, "左支座宽") || NameIs(Name, "右支座宽"))
        Value = GetBarSupportWidth(NameIs(Name, "左支座宽"));
    else if (NameIs(Name, "板内净长"))
        Value = GetInnerLength();
    else if (NameIs(Name, "左弯折长"))
        Value = GetLeftBendLength();
    else if (NameIs(Name, "右弯折长"))
        Value = GetRightBendLength();
    else if (NameIs(Name, "搭接"))
        Value = GetLapValue();
    else if (NameIs(Name, "起步"))
        Value = GetStartDistance();
    else if (NameIs(Name, "左锚固长") || NameIs(Name, "右锚固长"))
        return GetBoardAnchorLength(Value);
    else if (NameIs(Name, "两倍弯钩"))
        Value = DiameterValue(GetSteelDiameter()) * 12.5;
    else if (NameIs(Name, "左标注"))
        Value = GetLeftDim();
    else if (NameIs(Name, "右标注"))
        Value = GetRightDim();
    else
        Known = false;
    return Known;
}

bool TCaBoardCompTopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    bool known = false;
    const bool answered = AnswerTopVariable(Name, Value, known);
    return known ? answered : TCaBaseBoardCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBoardCompTopSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    bool known = false;
    const bool answered = AnswerTopVariable(Name, value, known);
    if (!known)
        return TCaBaseBoardCompSteel::GetVariableValueText(Name, Text);
    if (answered)
        Text = kvld::FloatToStr(value);
    return answered;
}

std::string TCaBoardCompTopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3)
        return std::string(Name);
    double value = 0;
    bool known = false;
    const bool answered = AnswerTopVariable(Name, value, known);
    if (!known)
        return TCaBaseBoardCompSteel::GetVariableText(Name, Kind);
    return answered ? kvld::FloatToStr(value) : "错误";
}

std::span<const kvld::TAttribute<TCaBoardCompTopSteel>> TCaBoardCompTopSteel::TopAttributes()
{
    using T = TCaBoardCompTopSteel;
    static const kvld::TAttribute<T> kTable[] = {kvld::Field<T, &T::FIFT>("IFT", kvld::TMissing::Or(true))};
    return kTable;
}

std::string TCaBoardCompTopSteel::GetXmlAttributes()
{
    std::string text = TCaBaseBoardCompSteel::GetXmlAttributes();
    kvld::AppendAttributes(text, *this, TopAttributes(), &AppendAttr);
    return text;
}

void TCaBoardCompTopSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseBoardCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, TopAttributes());
}

// ---- Bottom, middle, negative and spanning bars ---------------------------------------------

TCaBoardCompBottomSteel::TCaBoardCompBottomSteel() { SetCompSteelType("底筋"); }

double TCaBoardCompBottomSteel::GetLeftBendLength()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return HasLeftSupport() || (owner && owner->IsSteelParamChanged("左弯折")) ? StoredLeftBend() : 0;
}

double TCaBoardCompBottomSteel::GetRightBendLength()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    return HasRightSupport() || (owner && owner->IsSteelParamChanged("右弯折")) ? StoredRightBend() : 0;
}

TCaBoardCompMiddleSteel::TCaBoardCompMiddleSteel() { SetCompSteelType("中间层筋"); }

TCaBoardCompBearingSteel::TCaBoardCompBearingSteel()
{
    SetCompSteelType("负筋");
    SetSteelPicNum("1001");
}

void TCaBoardCompBearingSteel::GetDims(double& Left, double& Right)
{
    Left = GetLeftDim();
    Right = GetRightDim();
}

int TCaBoardCompBearingSteel::GetDimSide()
{
    double left = 0;
    double right = 0;
    GetDims(left, right);
    if (left > 0 && !(right > 0))
        return 0;
    if (right > 0 && !(left > 0))
        return 1;
    return 2;
}

TCaSpanBoardCompSteel::TCaSpanBoardCompSteel() { SetCompSteelType("跨板受力筋"); }

TCaBoardCompOpeningSteel::TCaBoardCompOpeningSteel() { SetCompSteelType("洞口补强筋"); }

// ---- Node formulas --------------------------------------------------------------------------

std::string TranslateBoardNodeFormula(std::string_view Text)
{
    std::string text(Text);
    const auto replaceAll = [&text](std::string_view From, std::string_view To) {
        std::string result;
        std::size_t from = 0;
        for (std::size_t at = text.find(From); at != std::string::npos; at = text.find(From, from)) {
            result.append(text, from, at - from).append(To);
            from = at + From.size();
        }
        text = result.append(text, from, std::string::npos);
    };
    replaceAll("ha", "[单筋!支座宽]");
    replaceAll("d", "[单筋!直径]");
    replaceAll("板厚", "[构件!板厚]");
    replaceAll("保护层", "[构件!保护层]");
    replaceAll("bhc", "[构件!保护层]");
    replaceAll("lab", "[单筋!lab]");
    replaceAll("La", "[单筋!La]");
    if (text.find("lab") == std::string::npos)
        replaceAll("la", "[单筋!la]");
    replaceAll("h", "[构件!板厚]");
    return text;
}
