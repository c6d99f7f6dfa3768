/*
 * Paints, stores and copies an ellipse element whose four own settings sit in one struct,
 * FEllipse, beside the points kept by the base class. Drawing, attribute text and Assign work on
 * that struct, and the memento holds a struct of the same type. For undo, CreateMemento supplies
 * the memento and SaveState fills it; later NewDrawing makes a fresh ellipse and RestoreState puts
 * the saved values into it.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingEllipse.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

KVLD_DEFINE_CLASS(TCaParamDrawingEllipse, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingEllipse>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingEllipseMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingEllipseMemenTo>, {})

void TCaParamDrawingEllipse::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamDrawingEllipse*>(Source);
    // The cast also yields nullptr for a null source, so a null or foreign source leaves the base
    // part unchanged too.
    if (!source)
        return;
    TCaBaseParamDrawing::Assign(Source);
    FEllipse = source->FEllipse;
}

bool TCaParamDrawingEllipse::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform&)
{
    const double rx = FEllipse.LongRadius;
    const double ry = FEllipse.ShortRadius;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        // Each edge is rounded on its own, after the radius is applied. With the default radii 40
        // and 20, a point at (100, 50) gives the box 60, 30, 140, 70.
        const kvld::TRect box{static_cast<int>(kvld::Round(point->GetX() - rx)),
                              static_cast<int>(kvld::Round(point->GetY() - ry)),
                              static_cast<int>(kvld::Round(point->GetX() + rx)),
                              static_cast<int>(kvld::Round(point->GetY() + ry))};
        DrawEllipse32(Bitmap, box, true, true, FEllipse.LineColor, FEllipse.LineColor);
    }
    return true;
}

void TCaParamDrawingEllipse::AppendAttributes(std::string& Text)
{
    // The names must match those in ReadAttributes, which requires all four.
    AppendAttr(Text, "LC", XmlFloatToStr(FEllipse.LineColor));
    AppendAttr(Text, "LW", XmlIntToStr(FEllipse.LineWidth));
    AppendAttr(Text, "LR", XmlFloatToStr(FEllipse.LongRadius));
    AppendAttr(Text, "SR", XmlFloatToStr(FEllipse.ShortRadius));
}

void TCaParamDrawingEllipse::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseParamDrawing::ReadAttributes(Attributes);
    // An opaque colour exceeds a signed 32-bit integer, so the value is read as 64 bits and
    // masked: 4278222592 and -16744704 both give 0xFF007F00.
    FEllipse.LineColor = static_cast<kvld::TColor32>(
        static_cast<std::uint64_t>(kvld::RequiredInt64Attr(Attributes, "LC")) & 0xFFFFFFFFu);
    FEllipse.LineWidth = kvld::RequiredIntAttr(Attributes, "LW");
    FEllipse.LongRadius = kvld::RequiredFloatAttr(Attributes, "LR");
    FEllipse.ShortRadius = kvld::RequiredFloatAttr(Attributes, "SR");
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingEllipse::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingEllipseMemenTo>();
}

void TCaParamDrawingEllipseMemenTo::SaveState(TObject* Object)
{
    const auto* ellipse = dynamic_cast<const TCaParamDrawingEllipse*>(Object);
    if (!ellipse)
        return;
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    FEllipse = ellipse->FEllipse;
}

void TCaParamDrawingEllipseMemenTo::RestoreState(TObject* Object)
{
    auto* ellipse = dynamic_cast<TCaParamDrawingEllipse*>(Object);
    if (!ellipse)
        return;
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    ellipse->FEllipse = FEllipse;
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingEllipseMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingEllipse>();
}
