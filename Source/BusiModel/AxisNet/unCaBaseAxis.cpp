/*
 * Keeps one grid line's number and spacing, derives its place from the neighbours in the owning
 * list, and reads and writes it as XML. A spacing changed through either setter ends in
 * ExprChanged, which takes over the opposite side's number, has the net notify its list and sends
 * the change upward. Position and side are not stored but asked of the owner each time, so they
 * follow the list's order. Draw settings climb the owner chain and fall back to defaults, while
 * script names go to the direct owner. Layout and hit tests are left to overrides; here they place
 * and find nothing.
 */
#include "BusiModel/AxisNet/unCaBaseAxis.h"

#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>
#include <numbers>

namespace {

// A write through this property runs the setter, so it renumbers and notifies just as a direct
// call does.
const kvld::TPropInfo kAxisProps[] = {
    kvld::Prop<&TCaBaseAxis::GetAxisInterVal, &TCaBaseAxis::SetAxisInterVal>("AxisInterVal"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseAxis, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseAxis>, kAxisProps)

GPointF AxisDirection(double Degrees)
{
    // At a quarter turn the cosine or sine comes out as a rounding residue
    // (cos 90 degrees is 6e-17, not 0), which leaves axes and their dimension
    // points a hair off the vertical or horizontal: how a dimension text turns
    // then depends on the view's offsets. Such residues are exact zeros.
    constexpr double kResidue = 1e-12;
    const double radians = Degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // With Y growing downwards the sine is negated: 90 degrees gives (0, -1), which points up the
    // sheet, and 30 degrees gives about (0.866, -0.5).
    return {std::abs(c) < kResidue ? 0.0 : c, std::abs(s) < kResidue ? 0.0 : -s};
}

TCaBaseAxis::TCaBaseAxis()
{
    // Text and value are held separately, so both start at zero; RawInterVal then finds a number
    // before anything is set or read.
    FAxisInterExpr.SetExpr("0");
    FAxisInterExpr.SetValue(kvld::TVariant(0.0));
    // The points look for the axis-net list, and with it their scales, by climbing owners, so they
    // need the axis as their first step.
    FNoPoints.SetOwner(this);
    FBeginPoint.SetOwner(this);
    FEndPoint.SetOwner(this);
}

TCaBaseAxis::~TCaBaseAxis() = default;

TCaAxisType TCaBaseAxis::GetAxisType() const
{
    auto* list = dynamic_cast<ICaAxisListIntf*>(GetOwner());
    return list ? list->GetAxisType() : atLeft;
}

int TCaBaseAxis::GetIndex() const
{
    const auto* list = dynamic_cast<const IList*>(GetOwner());
    return list ? list->IndexOf(const_cast<TCaBaseAxis*>(this)) : -1;
}

TCaBaseAxis* TCaBaseAxis::GetPrevAxis() const
{
    const auto* list = dynamic_cast<const IList*>(GetOwner());
    const int index = GetIndex();
    return list && index > 0 ? dynamic_cast<TCaBaseAxis*>(list->GetItem(index - 1)) : nullptr;
}

TCaBaseAxis* TCaBaseAxis::GetNextAxis() const
{
    const auto* list = dynamic_cast<const IList*>(GetOwner());
    const int index = GetIndex();
    // An axis that is not in the list has index -1; without the test, index + 1 would be 0 and the
    // first axis would pass for its neighbour.
    return list && index >= 0 ? dynamic_cast<TCaBaseAxis*>(list->GetItem(index + 1)) : nullptr;
}

// A value that does not convert, or converts to infinity or NaN, counts as 0, which keeps the sums
// in GetPosition finite.
double TCaBaseAxis::RawInterVal() const
{
    const kvld::TVariant value = FAxisInterExpr.GetValue();
    double number = 0;
    try {
        number = value.AsDouble();
    } catch (const std::exception&) {
        return 0;
    }
    return std::isfinite(number) ? number : 0;
}

double TCaBaseAxis::GetAxisInterVal() const { return GetIndex() == 0 ? 0 : RawInterVal(); }

double TCaBaseAxis::GetPosition() const
{
    // Summed from the first axis, as the recursion over the previous axes does.
    double position = 0;
    // Stored spacings 500, 3000 and 3600 put the third axis at 3600 + 3000 + 0 = 6600: the first
    // axis's 500 is ignored because GetAxisInterVal answers 0 at index 0.
    for (const TCaBaseAxis* axis = this; axis; axis = axis->GetPrevAxis())
        position += axis->GetAxisInterVal();
    return position;
}

void TCaBaseAxis::ExprChanged()
{
    // The number comes first, as it depends on the position the new spacing gives; the net and the
    // owner are told once it is settled.
    SyncAxisNo();
    NotifyAxisNet();
    SendChangeNotify(this, cdUpward, 3);
}

void TCaBaseAxis::SetAxisInterExpr(std::string_view Text)
{
    if (kvld::SameText(Text, FAxisInterExpr.GetExpr()))
        return;
    FAxisInterExpr.SetExpr(Text);
    // The axis is the scope, so names in the text are resolved through GetVarValue and
    // GetNamespaceObject. This must precede ExprChanged, which works with the new value.
    FAxisInterExpr.Calculate(this, "");
    ExprChanged();
}

void TCaBaseAxis::SetAxisInterVal(double Value)
{
    const kvld::TVariant value(Value);
    const kvld::TVariant current = FAxisInterExpr.GetValue();
    bool same = false;
    try {
        // The comparison is exact. A current value that is no number throws and leaves same False,
        // so the new value replaces it; NaN equals nothing and is therefore set on each call.
        same = current.AsDouble() == Value;
    } catch (const std::exception&) {
    }
    if (same)
        return;
    FAxisInterExpr.SetValue(value);
    ExprChanged();
}

void TCaBaseAxis::SyncAxisNo()
{
    auto* list = dynamic_cast<ICaAxisListIntf*>(GetOwner());
    if (!list)
        return;
    std::string number;
    // The text stays empty when the opposite side has no axis at this position, and the axis then
    // keeps its own number.
    list->GetOppositeAxisNoAt(number, GetPosition());
    if (!number.empty())
        SetAxisNo(number);
}

std::string TCaBaseAxis::GetDefaultFirstAxisNo() const
{
    auto* list = dynamic_cast<ICaAxisListIntf*>(GetOwner());
    if (list && (list->GetAxisType() == atLeft || list->GetAxisType() == atRight))
        return "A";
    return "1";
}

void TCaBaseAxis::NotifyAxisNet()
{
    if (ICaAxisNetIntf* net = GetAxisNetIntf())
        net->NotifyList();
}

ICaAxisNetIntf* TCaBaseAxis::GetAxisNetIntf() const { return kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner()); }

ICaAxisNetListIntf* TCaBaseAxis::GetAxisNetListIntf() const
{
    return kvld::FindOwnerIntf<ICaAxisNetListIntf>(GetOwner());
}

std::string TCaBaseAxis::GetLineStyle(std::string_view Fallback) const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetLineStyle() : std::string(Fallback);
}

kvld::TColor32 TCaBaseAxis::GetLineColor() const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetLineColor() : 0xFFFF0000;
}

kvld::TColor32 TCaBaseAxis::GetLockedColor() const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetLockedColor() : 0xFF7F7F7F;
}

std::string TCaBaseAxis::GetRemarkLineStyle(std::string_view Fallback) const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetRemarkLineStyle() : std::string(Fallback);
}

kvld::TColor32 TCaBaseAxis::GetRemarkLineColor() const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetRemarkLineColor() : 0xFF007F00;
}

double TCaBaseAxis::GetAxisMarkDistance() const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetAxisMarkDistance() : 0;
}

double TCaBaseAxis::GetDiagonalLen() const
{
    ICaAxisNetIntf* net = GetAxisNetIntf();
    return net ? net->GetDiagonalLen() : 0;
}

double TCaBaseAxis::GetScaleX() const
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list ? list->GetScaleX() : 1;
}

double TCaBaseAxis::GetDirectionAngle()
{
    return GetLineAngle({FBeginPoint.GetGPointF(), FEndPoint.GetGPointF()});
}

bool TCaBaseAxis::GetBorderCrossing(const GLineSeg& Segment, const TArrayGPointF& Polygon, GPointF& P)
{
    const std::size_t n = Polygon.size();
    if (n < 2)
        return false;
    // Starting from the segment's length with a strict comparison means that a crossing at P0
    // itself does not count. For (0,0)-(10,0) and borders at x = 4 and x = 8 the distances to P1
    // are 6 and 2, so x = 8 wins. P is left untouched when nothing is found.
    double best = GetPointDistance(Segment.P0, Segment.P1);
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo joins the last point to the first, so callers pass the polygon without
        // repeating its first point.
        const GLineSeg edge{Polygon[i], Polygon[(i + 1) % n]};
        GPointF crossing;
        if (!GetSegmentsIntersection(Segment, edge, crossing, 1e-6, 1e-6))
            continue;
        const double distance = GetPointDistance(crossing, Segment.P1);
        if (distance < best) {
            best = distance;
            P = crossing;
            found = true;
        }
    }
    return found;
}

void TCaBaseAxis::DumpTo(std::vector<std::string>& Lines)
{
    Lines.push_back("轴号:" + GetAxisNo());
    Lines.push_back("BeginPointX: " + kvld::FloatToStr(FBeginPoint.GetX()) + " BeginPointY: "
                    + kvld::FloatToStr(FBeginPoint.GetY()));
    Lines.push_back("EndPointX: " + kvld::FloatToStr(FEndPoint.GetX()) + " EndPointY: "
                    + kvld::FloatToStr(FEndPoint.GetY()));
    Lines.emplace_back();
}

void TCaBaseAxis::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBaseAxis*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    FAxisNo = source->FAxisNo;
    // Text and value are copied as a pair without evaluation, so the value holds even where the
    // new owner resolves names differently. ExprChanged is not called: whoever assigns must
    // renumber and notify if that is wanted.
    FAxisInterExpr.SetExpr(source->FAxisInterExpr.GetExpr());
    FAxisInterExpr.SetValue(source->FAxisInterExpr.GetValue());
}

bool TCaBaseAxis::IsOuterAxis() const
{
    const auto* list = dynamic_cast<const IList*>(GetOwner());
    const int index = GetIndex();
    // An axis without a list, or not found in it, also counts as outer, since only a proven inner
    // place answers False.
    return !(list && index > 0 && index < list->GetCount() - 1);
}

bool TCaBaseAxis::IsPointOnAxis(double, double) { return false; }

void TCaBaseAxis::LayoutAt(TCaAxisPoint&, const TCaAxisNetRect&, double, double, double, double) {}

bool TCaBaseAxis::HitTest(double, double, double) { return false; }

bool TCaBaseAxis::IsSegmentOnAxis(const GLineSeg&, std::string&) { return false; }

bool TCaBaseAxis::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaBaseAxis::GetRuleText(std::string_view Name, std::string& Text)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaBaseAxis::GetNamespaceObject(std::string_view Name)
{
    // These two names end the search here; others climb to the owner, and without one the answer
    // is nullptr.
    if (kvld::SameText(Name, "cs") || Name == "参数")
        return this;
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

bool TCaBaseAxis::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    const TCalcInfo* info = Message.CalcInfo;
    // The sender test keeps a message from bouncing back to the owner it came from. The axis
    // becomes the new sender, while the original source and the change kind in WParam pass
    // through.
    if (info && info->Direction == cdUpward && FOwner && FOwner != info->Sender)
        ForwardChangeNotify(FOwner, this, cdUpward, info->Source, static_cast<int>(Message.WParam));
    // Change messages count as handled even when they are not forwarded, so the base class does
    // not see them.
    return true;
}

void TCaBaseAxis::AppendCommonAttrs(std::string& Text)
{
    AppendAttr(Text, "ClassName", ClassName());
    AppendAttr(Text, "ID", std::to_string(GetIDValue()));
    AppendAttr(Text, "AxisNo", GetAxisNo());
    // The raw spacing is written, not GetAxisInterVal, which would save 0 for the first axis and
    // lose the spacing it needs again once another axis is put before it.
    AppendAttr(Text, "AxisInterVal", XmlFloatToStr(RawInterVal()));
    AppendAttr(Text, "AxisInterExpr", GetAxisInterExpr());
    AppendAttr(Text, "IsShowAxisNo", XmlBoolToStr(FIsShowAxisNo));
}

int TCaBaseAxis::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Axis";
    AppendCommonAttrs(text);
    AppendAttr(text, "AGL", XmlFloatToStr(FAxisAngle));
    text += '>';
    WriteText(Stream, text);
    WriteChild(Stream, &FBeginPoint, "BPoint");
    WriteChild(Stream, &FEndPoint, "EPoint");
    WriteText(Stream, "</Axis>");
    return 0;
}

void TCaBaseAxis::ReadCommonAttrs(const TCaSAXAttributes& Attributes, bool WithAngle)
{
    // The ID is set first because the path is registered under it.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    SetAxisNo(Attributes.GetValueFromName("AxisNo"));
    const std::string valueText = Attributes.GetValueFromName("AxisInterVal");
    // The saved value is taken over without evaluating the expression or notifying, so reading
    // does not depend on names that the owner may not resolve yet. StrToFloat throws on bad text,
    // which ends the read before the later attributes are set.
    FAxisInterExpr.SetValue(kvld::TVariant(kvld::StrToFloat(valueText)));
    std::string expr;
    FAxisInterExpr.SetExpr(Attributes.TryGetValue("AxisInterExpr", expr) ? expr : valueText);
    if (WithAngle) {
        std::string angle;
        double value = 0;
        FAxisAngle = Attributes.TryGetValue("AGL", angle) && TryXmlStrToFloat(angle, value) ? value : 0;
    }
    FIsShowAxisNo = XmlStrToBool(Attributes.GetValueFromName("IsShowAxisNo"));
}

int TCaBaseAxis::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the axis's own element.
    if (Name.empty())
        ReadCommonAttrs(Attributes, true);
    else if (kvld::SameText(Name, "BPoint") || kvld::SameText(Name, "EPoint")) {
        TCaAxisPoint& point = kvld::SameText(Name, "BPoint") ? FBeginPoint : FEndPoint;
        TObject* none = nullptr;
        // The point gets its attributes at once under the same empty-name convention; as Child it
        // then takes over until its own end tag.
        point.StartElement({}, Attributes, none);
        Child = &point;
    }
    return saxContinue;
}

int TCaBaseAxis::EndElement(std::string_view Name, int& Action)
{
    // The pop hands control back to the parent reader; other end tags leave Action as it was.
    if (kvld::SameText(Name, "Axis"))
        Action = saxActionPop;
    return saxContinue;
}
