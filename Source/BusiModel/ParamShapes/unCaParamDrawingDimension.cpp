#include "BusiModel/ParamShapes/unCaParamDrawingDimension.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/kvldOwnerSearch.h"
#include "BusiModel/ParamShapes/unCaShapeScaleIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldSegmentTexts.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaParamDrawingDimension, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingDimension>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingDimensionMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingDimensionMemenTo>, {})

namespace {

// Lines and tick fills are drawn nearly opaque.
constexpr int kDimensionAlpha = 200;
// A tick reaches this far to either side of its end point, and is one pixel thick.
constexpr double kTickHalfLength = 8;
constexpr double kTickThickness = 1;
constexpr std::string_view kLabelFont = "宋体";
constexpr int kLabelFontSize = 12;
constexpr double kLabelAcross = 5;
constexpr int kLabelCentred = 2;

kvld::TGPointF Mapped(double X, double Y, const kvld::TViewTransform& View)
{
    return {kvld::WorldToScreenX(X, View), kvld::WorldToScreenY(Y, View)};
}

kvld::TColor32 WithAlpha(kvld::TColor32 Color, int Alpha)
{
    return (Color & 0x00FFFFFFu) | (static_cast<kvld::TColor32>(Alpha) << 24);
}

} // namespace

void TCaParamDrawingDimension::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamDrawingDimension*>(Source);
    if (!source)
        return;
    TCaBaseParamDrawing::Assign(Source);
    FDimension = source->FDimension;
}

bool TCaParamDrawingDimension::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FPointList->GetCount();
    if (count == 0)
        return true;
    const kvld::TColor pen = kvld::WinColor(FDimension.LineColor);
    const kvld::TColor32 tickFill = WithAlpha(FDimension.LineColor, kDimensionAlpha);
    TCaBufferDraw buffer;
    buffer.SetCheckVisible(true);
    buffer.SetCheckOverflow(true);
    auto drawLine = [&](kvld::TGPointF A, kvld::TGPointF B) {
        kvld::DrawAlphaLine(Bitmap, FDimension.LineWidth, pen, kDimensionAlpha, A.X, A.Y, B.X, B.Y);
    };
    auto drawTick = [&](kvld::TGPointF End, double UX, double UY) {
        const double nx = -UY * kTickHalfLength;
        const double ny = UX * kTickHalfLength;
        const kvld::TGPointF tick[] = {{End.X + nx, End.Y + ny},
                                       {End.X - nx, End.Y - ny},
                                       {End.X - nx + UX * kTickThickness, End.Y - ny + UY * kTickThickness},
                                       {End.X + nx + UX * kTickThickness, End.Y + ny + UY * kTickThickness}};
        buffer.DrawPolygon(Bitmap, tick, 4, FDimension.LineColor, tickFill);
    };
    for (int i = 0; i + 1 < count; ++i) {
        const TCaPoint* a = FPointList->GetPoint(i);
        const TCaPoint* b = FPointList->GetPoint(i + 1);
        const kvld::TGPointF from = Mapped(a->GetX(), a->GetY(), View);
        const kvld::TGPointF to = Mapped(b->GetX(), b->GetY(), View);
        drawLine(from, to);
        const double length = std::hypot(to.X - from.X, to.Y - from.Y);
        if (length <= 0)
            continue;
        const double ux = (to.X - from.X) / length;
        const double uy = (to.Y - from.Y) / length;
        drawTick(from, ux, uy);
        drawTick(to, ux, uy);
    }
    if (!FFinished) {
        const TCaPoint* last = FPointList->GetPoint(count - 1);
        drawLine(Mapped(last->GetX(), last->GetY(), View), Mapped(FTrackPoint.X, FTrackPoint.Y, View));
    } else if (GetSelected()) {
        DrawPoints(Bitmap, View);
    }
    if (count >= 2) {
        const TCaPoint* a = FPointList->GetPoint(0);
        const TCaPoint* b = FPointList->GetPoint(1);
        // The text layer maps (origin + point) * scale - offset: the directions
        // are applied to the points first.
        const kvld::TGPointF p1{a->GetX() * View.DirectionX, a->GetY() * View.DirectionY};
        const kvld::TGPointF p2{b->GetX() * View.DirectionX, b->GetY() * View.DirectionY};
        const kvld::TTextFont font{std::string(kLabelFont), kLabelFontSize, pen};
        kvld::DrawTextAlongSegment(Bitmap, p1, p2, View.OriginX, View.OriginY, View.OffsetX, View.OffsetY, View.Scale,
                                   LengthLabel(), font, kLabelCentred, 0, kLabelAcross);
    }
    return true;
}

std::string TCaParamDrawingDimension::LengthLabel() const
{
    if (FPointList->GetCount() < 2)
        return {};
    const TCaPoint* a = FPointList->GetPoint(0);
    const TCaPoint* b = FPointList->GetPoint(1);
    const double dx = (b->GetX() - a->GetX()) * GetHorzScale();
    const double dy = (b->GetY() - a->GetY()) * GetVertScale();
    return kvld::FloatToStr(RoundToDigit(std::hypot(dx, dy), -2)) + "mm";
}

ICaShapeScale* TCaParamDrawingDimension::FindScaleOwner() const { return kvld::FindUpOwners<ICaShapeScale>(this); }

double TCaParamDrawingDimension::GetHorzScale() const
{
    const ICaShapeScale* owner = FindScaleOwner();
    return owner ? owner->GetHorzScale() : 1.0;
}

double TCaParamDrawingDimension::GetVertScale() const
{
    const ICaShapeScale* owner = FindScaleOwner();
    return owner ? owner->GetVertScale() : 1.0;
}

void TCaParamDrawingDimension::AppendAttributes(std::string& Text)
{
    AppendAttr(Text, "LC", XmlFloatToStr(FDimension.LineColor));
    AppendAttr(Text, "LW", XmlFloatToStr(FDimension.LineWidth));
    AppendAttr(Text, "LL", XmlFloatToStr(FDimension.RealLength));
}

namespace {

// The number of the attribute rounded to an integer; a value that is not a
// finite number inside the field's range (which a conversion would turn into
// anything) makes the file unreadable.
std::int64_t RoundedInRange(std::string_view Name, const std::string& Text, double Low, double High)
{
    const double value = XmlStrToFloat(Text);
    if (!std::isfinite(value) || value < Low - 0.5 || value >= High + 0.5)
        throw kvld::EReadError("尺寸标注的" + std::string(Name) + "值无效：" + Text);
    return kvld::Round(value);
}

} // namespace

void TCaParamDrawingDimension::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseParamDrawing::ReadAttributes(Attributes);
    FDimension.LineColor = static_cast<kvld::TColor32>(
        RoundedInRange("LC", Attributes.GetValueFromName("LC"), 0, std::numeric_limits<std::uint32_t>::max()));
    std::string text;
    // Files without a width are older than the constructor's 1; they were drawn 2 wide.
    FDimension.LineWidth =
        Attributes.TryGetValue("LW", text)
            ? static_cast<int>(RoundedInRange("LW", text, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()))
            : 2;
    FDimension.RealLength = Attributes.TryGetValue("LL", text) ? XmlStrToFloat(text) : 0;
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingDimension::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingDimensionMemenTo>();
}

void TCaParamDrawingDimensionMemenTo::SaveState(TObject* Object)
{
    const auto* dimension = dynamic_cast<const TCaParamDrawingDimension*>(Object);
    if (!dimension)
        return;
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    FDimension = dimension->FDimension;
}

void TCaParamDrawingDimensionMemenTo::RestoreState(TObject* Object)
{
    auto* dimension = dynamic_cast<TCaParamDrawingDimension*>(Object);
    if (!dimension)
        return;
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    dimension->FDimension = FDimension;
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingDimensionMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingDimension>();
}
