#include "BusiModel/ParamShapes/unCaParamDrawingArc.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

KVLD_DEFINE_CLASS(TCaParamDrawingArc, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingArc>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingArcMemenTo, TCaBaseParamDrawingMemenTo, kvld::NewOnHeap<TCaParamDrawingArcMemenTo>, {})

namespace {

double RequiredFloat(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string text = Attributes.GetValueFromName(Name);
    double value = 0;
    if (!TryXmlStrToFloat(text, value))
        throw kvld::EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

} // namespace

void TCaParamDrawingArc::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamDrawingArc*>(Source);
    if (!source)
        return;
    TCaBaseParamDrawing::Assign(Source);
    FArc = source->FArc;
}

bool TCaParamDrawingArc::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform&)
{
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        const kvld::TRect box{static_cast<int>(kvld::Trunc(point->GetX() - FArc.LongRadius)),
                              static_cast<int>(kvld::Trunc(point->GetY() - FArc.ShortRadius)),
                              static_cast<int>(kvld::Trunc(point->GetX() + FArc.LongRadius)),
                              static_cast<int>(kvld::Trunc(point->GetY() + FArc.ShortRadius))};
        DrawArc32(Bitmap, box, FArc.StartAngle, FArc.EndAngle, true, FArc.LineColor);
    }
    return true;
}

void TCaParamDrawingArc::AppendAttributes(std::string& Text)
{
    AppendAttr(Text, "LC", XmlFloatToStr(FArc.LineColor));
    AppendAttr(Text, "LW", XmlIntToStr(FArc.LineWidth));
    AppendAttr(Text, "LR", XmlFloatToStr(FArc.LongRadius));
    AppendAttr(Text, "SR", XmlFloatToStr(FArc.ShortRadius));
    AppendAttr(Text, "SA", XmlIntToStr(FArc.StartAngle));
    AppendAttr(Text, "EA", XmlIntToStr(FArc.EndAngle));
}

void TCaParamDrawingArc::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseParamDrawing::ReadAttributes(Attributes);
    FArc.LineColor
        = static_cast<kvld::TColor32>(static_cast<std::uint64_t>(kvld::RequiredInt64Attr(Attributes, "LC")) & 0xFFFFFFFFu);
    FArc.LineWidth = kvld::StrToInt(Attributes.GetValueFromName("LW"));
    FArc.LongRadius = RequiredFloat(Attributes, "LR");
    FArc.ShortRadius = RequiredFloat(Attributes, "SR");
    FArc.StartAngle = kvld::StrToInt(Attributes.GetValueFromName("SA"));
    FArc.EndAngle = kvld::StrToInt(Attributes.GetValueFromName("EA"));
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingArc::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingArcMemenTo>();
}

void TCaParamDrawingArcMemenTo::SaveState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    if (const auto* arc = dynamic_cast<const TCaParamDrawingArc*>(Object))
        FArc = arc->FArc;
}

void TCaParamDrawingArcMemenTo::RestoreState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    if (auto* arc = dynamic_cast<TCaParamDrawingArc*>(Object))
        arc->FArc = FArc;
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingArcMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingArc>();
}
