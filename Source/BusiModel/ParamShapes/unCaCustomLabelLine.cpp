/*
 * Draws dimension lines, measures them, finds the one whose text is at a point and changes a
 * length. The kind picks the layout: 0 and 1 are treated as vertical, 2 and 3 as horizontal, 4 as
 * slanted, and higher kinds are neither drawn nor hit. Length, text position and end marks all
 * derive from FP1 and FP2. SetLength moves FP2 and passes the same shift up the owner chain, in
 * which the list is the first link, so the outline vertex follows.
 */
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "Platform/Core/kvldNumText.h"
#include "Library/Text/kvldUtf8.h"

#include <cmath>
#include <cstdlib>

KVLD_DEFINE_CLASS(TCaCustomLabelLine, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaCustomLabelLineList, TObject, nullptr, {})

namespace {

constexpr double kU = kvld::kLabelUnit;
// U x sqrt(2) / 2: the half diagonal of the end slashes.
constexpr double kH = kU * 0.70710678118654752440;
constexpr int kLineAlpha = 200;
constexpr kvld::TColor kLineColor = 0x008000;
constexpr kvld::TColor kTextColor = 0xFFFFFF;
constexpr int kHitCharWidth = 14;
constexpr int kHitHeight = 26;

void Segment(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View, GPointF A, GPointF B)
{
    kvld::DrawAlphaLine(Bitmap, 1, kLineColor, kLineAlpha, kvld::WorldToScreenX(A.X, View),
                        kvld::WorldToScreenY(A.Y, View), kvld::WorldToScreenX(B.X, View),
                        kvld::WorldToScreenY(B.Y, View));
}

GPointF Plus(GPointF P, double DX, double DY) { return {P.X + DX, P.Y + DY}; }

// A non-negative value with exactly two decimals, halves away from zero.
std::string TwoDecimals(double Value)
{
    // Works in whole hundredths: 3.07 becomes 307, split into 3 and 07. For -0.05 the quotient -5
    // / 100 is 0 and loses its sign, so the minus is added by hand.
    const auto cents = static_cast<long long>(std::llround(RoundToDigit(Value, -2) * 100));
    const long long part = std::llabs(cents % 100);
    std::string text = (cents < 0 && cents / 100 == 0 ? "-" : "") + kvld::IntToStr(cents / 100) + ".";
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
    return text;
}

} // namespace

GPointF TCaCustomLabelLine::LeftNormal() const
{
    double a = 0;
    double b = 0;
    GetSegmentSinCos(FP1.X, FP1.Y, FP2.X, FP2.Y, a, b);
    return {a, -b};
}

double TCaCustomLabelLine::GetLength() const { return GetDistanceXY(FP1.X, FP1.Y, FP2.X, FP2.Y); }

// The text is offset from the midpoint by multiples of U. For a kind above 4 the result is false
// and X and Y stay untouched.
bool TCaCustomLabelLine::GetTextPosition(double& X, double& Y) const
{
    const GPointF m{(FP1.X + FP2.X) / 2, (FP1.Y + FP2.Y) / 2};
    GPointF at{};
    switch (FKind) {
    case 0:
        at = Plus(m, -3 * kU, 0);
        break;
    case 1:
        at = Plus(m, 3 * kU, 0);
        break;
    case 2:
        at = Plus(m, 0, -2 * kU);
        break;
    case 3:
        at = Plus(m, 0, 2 * kU);
        break;
    case 4: {
        const GPointF n = LeftNormal();
        at = Plus(m, 2 * kU * n.X, 2 * kU * n.Y);
        break;
    }
    default:
        return false;
    }
    X = at.X;
    Y = at.Y;
    return true;
}

std::string TCaCustomLabelLine::GetLengthText() const
{
    return kvld::IntToStr(static_cast<long long>(RoundToDigit(GetLength(), 0)));
}

// Unlike the drawn text, which is rounded to a whole number, this keeps a fraction: a length of
// 120.3 is drawn as 120 and gives 120.30 here.
std::string TCaCustomLabelLine::GetHitText() const
{
    const double length = GetLength();
    return length != std::trunc(length) ? TwoDecimals(length) : kvld::FloatToStr(length);
}

void TCaCustomLabelLine::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const
{
    if (FKind > 4)
        return;
    for (const GPointF& p : {FP1, FP2}) {
        if (FKind <= 1) {
            Segment(Bitmap, View, Plus(p, kU, 0), Plus(p, -kU, 0));
            // kH along both axes gives a half length of U, so the slash is as long as the tick it
            // crosses.
            Segment(Bitmap, View, Plus(p, kH, kH), Plus(p, -kH, -kH));
        } else if (FKind <= 3) {
            Segment(Bitmap, View, Plus(p, 0, kU), Plus(p, 0, -kU));
            Segment(Bitmap, View, Plus(p, -kH, kH), Plus(p, kH, -kH));
        } else {
            const GPointF n = LeftNormal();
            // d is n turned by a right angle, so the marks follow the direction of a slanted line.
            const GPointF d{n.Y, -n.X};
            const GPointF s{kU / 2 * d.X - kH * n.X, kU / 2 * d.Y - kH * n.Y};
            Segment(Bitmap, View, Plus(p, -kU * n.X, -kU * n.Y), Plus(p, kU * n.X, kU * n.Y));
            Segment(Bitmap, View, Plus(p, s.X, s.Y), Plus(p, -s.X, -s.Y));
        }
    }
    Segment(Bitmap, View, FP1, FP2);

    double x = 0;
    double y = 0;
    GetTextPosition(x, y);
    const int cx = static_cast<int>(std::trunc(kvld::WorldToScreenX(x, View)));
    const int cy = static_cast<int>(std::trunc(kvld::WorldToScreenY(y, View)));
    const kvld::TTextFont font{"宋体", static_cast<int>(std::trunc(View.Scale * 27)), kTextColor};
    const std::string text = GetLengthText();
    const kvld::TTextExtent extent = kvld::MeasureTextLines(text, font);
    const int left = cx - extent.Width / 2;
    const int top = cy - extent.Height / 2;
    kvld::DrawTextInRect(Bitmap, {left, top, left + extent.Width, top + extent.Height}, text, font);
}

// FP1 stays fixed. A horizontal line from (0, 0) to (500, 0) set to 600 gets dx = 100 and ends at
// (600, 0). This relies on FP2 having the greater X or, for the vertical kinds with their shift of
// -delta, the smaller Y.
void TCaCustomLabelLine::SetLength(double Value)
{
    const double length = GetLength();
    if (Value == length)
        return;
    const double delta = RoundToDigit(Value - length, -2);
    double dx = 0;
    double dy = 0;
    if (FKind <= 1)
        dy = -delta;
    else if (FKind <= 3)
        dx = delta;
    FP2 = Plus(FP2, dx, dy);
    // Climbs through the owners to the first object that can edit an outline and stops there. With
    // no such object, or no end point, only the line itself has changed.
    for (TObject* object = FOwner; object;) {
        if (auto* shape = dynamic_cast<ICaCustomOutlineEdit*>(object)) {
            if (FEndPoint)
                shape->MoveOutlineVertex(FEndPoint->GetRPI(), dx, dy);
            return;
        }
        const auto* owner = dynamic_cast<const ICaOwner*>(object);
        object = owner ? owner->GetOwner() : nullptr;
    }
}

bool TCaCustomLabelLine::HitTest(double X, double Y, double& TextX, double& TextY) const
{
    if (!GetTextPosition(TextX, TextY))
        return false;
    // The box is sized from the character count, not from the measured text. For three characters
    // at TextX 100 the width is 42, so it covers 79 to 120; the far edge is exclusive.
    const int width = kHitCharWidth * static_cast<int>(kvld::Utf8Length(GetHitText()));
    const int left = static_cast<int>(std::trunc(TextX - width / 2.0));
    const int top = static_cast<int>(std::trunc(TextY - kHitHeight / 2.0));
    const auto x = static_cast<int>(std::trunc(X));
    const auto y = static_cast<int>(std::trunc(Y));
    return x >= left && x < left + width && y >= top && y < top + kHitHeight;
}

// ---- List --------------------------------------------------------------------------------

TCaCustomLabelLineList::~TCaCustomLabelLineList() = default;

TCaCustomLabelLine* TCaCustomLabelLineList::AddLabelLine(TCaCustomParamPoint* StartPoint,
                                                         TCaCustomParamPoint* EndPoint, std::uint8_t Kind,
                                                         double X1, double Y1, double X2, double Y2)
{
    auto line = std::make_unique<TCaCustomLabelLine>();
    line->SetStartPoint(StartPoint);
    line->SetEndPoint(EndPoint);
    line->SetKind(Kind);
    line->SetP1({X1, Y1});
    line->SetP2({X2, Y2});
    line->SetOwner(this);
    FLines.push_back(std::move(line));
    // The vector holds unique_ptrs, so the returned pointer stays valid when the vector grows; the
    // list keeps ownership.
    return FLines.back().get();
}

TCaCustomLabelLine* TCaCustomLabelLineList::GetLine(int Index) const
{
    return Index >= 0 && Index < Count() ? FLines[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCaCustomLabelLineList::DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const
{
    for (const auto& line : FLines)
        line->Draw(Bitmap, View);
}

TCaCustomLabelLine* TCaCustomLabelLineList::FindLabelAt(double X, double Y, double& TextX, double& TextY) const
{
    // The earliest added line wins where boxes overlap. TextX and TextY are written for misses
    // too, so they count only when a line is returned.
    for (const auto& line : FLines)
        if (line->HitTest(X, Y, TextX, TextY))
            return line.get();
    return nullptr;
}
