/*
 * Stamps the same filled circle at each point of the point list, writes and reads its fields as
 * XML attributes, and keeps them in a memento. Copying and saving move the FRound struct as a
 * whole, so a field added to it travels along by itself. The XML methods name each field, so there
 * a new one needs its own line in both.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingRound.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

KVLD_DEFINE_CLASS(TCaParamDrawingRound, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingRound>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingRoundMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingRoundMemenTo>, {})

void TCaParamDrawingRound::Assign(TObject* Source)
{
    // The type is checked before the base call, so a source that is no circle changes nothing, not
    // even the base part.
    const auto* source = dynamic_cast<const TCaParamDrawingRound*>(Source);
    if (!source)
        return;
    TCaBaseParamDrawing::Assign(Source);
    FRound = source->FRound;
}

bool TCaParamDrawingRound::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform&)
{
    const double r = FRound.Radius;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        // Each edge is rounded by itself, so the box width can vary by a pixel with the position.
        // With r = 2.3, x = 10 gives 8 to 12, while x = 10.4 gives 8 to 13.
        const kvld::TRect box{static_cast<int>(kvld::Round(point->GetX() - r)),
                              static_cast<int>(kvld::Round(point->GetY() - r)),
                              static_cast<int>(kvld::Round(point->GetX() + r)),
                              static_cast<int>(kvld::Round(point->GetY() + r))};
        DrawEllipse32(Bitmap, box, true, true, FRound.LineColor, FRound.LineColor);
    }
    return true;
}

void TCaParamDrawingRound::AppendAttributes(std::string& Text)
{
    // The default colour 0xFF007F00 is 4278222592, beyond a 32-bit int, so it goes through the
    // double writer; a double holds such values exactly.
    AppendAttr(Text, "LC", XmlFloatToStr(FRound.LineColor));
    AppendAttr(Text, "LW", XmlIntToStr(FRound.LineWidth));
    AppendAttr(Text, "R", XmlFloatToStr(FRound.Radius));
}

void TCaParamDrawingRound::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseParamDrawing::ReadAttributes(Attributes);
    // The mask also accepts a colour stored as a negative number: -16744704 becomes 0xFF007F00.
    FRound.LineColor = static_cast<kvld::TColor32>(
        static_cast<std::uint64_t>(kvld::RequiredInt64Attr(Attributes, "LC")) & 0xFFFFFFFFu);
    FRound.LineWidth = kvld::RequiredIntAttr(Attributes, "LW");
    FRound.Radius = kvld::RequiredFloatAttr(Attributes, "R");
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingRound::CreateMemento() const
{
    // The memento starts with default fields; SaveState has to fill it.
    return std::make_unique<TCaParamDrawingRoundMemenTo>();
}

void TCaParamDrawingRoundMemenTo::SaveState(TObject* Object)
{
    const auto* round = dynamic_cast<const TCaParamDrawingRound*>(Object);
    if (!round)
        return;
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    FRound = round->FRound;
}

void TCaParamDrawingRoundMemenTo::RestoreState(TObject* Object)
{
    auto* round = dynamic_cast<TCaParamDrawingRound*>(Object);
    if (!round)
        return;
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    round->FRound = FRound;
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingRoundMemenTo::NewDrawing() const
{
    // The new circle has default fields until RestoreState is called on it.
    return kvld::MakeObject<TCaParamDrawingRound>();
}
