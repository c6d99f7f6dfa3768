/*
 * Defines the drawn symbols of hanging bars and additional hoops on frame beams and enters them in
 * the shape factory under category, sub-class and steel kind. The hanging-bar symbol also keeps
 * steel points in an extension of its shape data, which its constructor provides and MoveBy shifts
 * along with the outline. That extension class has its own factory, so registering and
 * unregistering deal with both factories.
 */
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/SteelCalc/unCaAdditionalSteelData.h"
#include "BusiModel/SteelShapes/unCaSteelPointList.h"

#include <string_view>

// No class factory is given for either shape, as their constructors take shape data; they are made
// through the shape factory filled below.
KVLD_DEFINE_CLASS(TCaHangingSteelShape, TCaSteelDigitShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS(TCaAdditionalSteelShape, TCaSteelDigitShapeGraphic, nullptr, {})

namespace {
constexpr std::string_view kBeam = "梁";
constexpr std::string_view kFrameBeam = "框架梁";
constexpr std::string_view kHanging = "吊筋";
constexpr std::string_view kAdditionalHoop = "附加箍筋";
constexpr kvld::TColor32 kSymbolRed = 0xFFFF0000;
} // namespace

TCaHangingSteelShape::TCaHangingSteelShape(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data)
{
    SetSteelKind(kBeam, kFrameBeam, kHanging);
    SetColor(kSymbolRed);
    // An extension of the right type is kept, so building a shape on existing data does not lose
    // its steel points. A missing one or one of another type is replaced by a new one.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaAdditionalSteelData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaHangingSteelShape::CreateExtendData());
}

bool TCaHangingSteelShape::MoveBy(double DX, double DY)
{
    const bool moved = TCaSteelDigitShapeGraphic::MoveBy(DX, DY);
    // The base class moves the outline only as far as this method relies on it; the steel points
    // are shifted here by the same amounts, or they would stay behind. This happens whatever the
    // base call returned, and that result is passed on.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData()))
        if (auto* extend = dynamic_cast<TCaAdditionalSteelData*>(data->GetExtendShapeData()))
            extend->GetSteelPoints()->MoveBy(DX, DY);
    return moved;
}

std::unique_ptr<TCaExtendShapeData> TCaHangingSteelShape::CreateExtendData()
{
    return kvld::MakeObject<TCaAdditionalSteelData>();
}

TCaSteelDigitShapeGraphic::TSegments TCaHangingSteelShape::GetSegments()
{
    TCaPointList* points = GetPointList();
    // A shape without a point list is treated as one with no points.
    return kvld::PolylineSegments(points ? points->GetCount() : 0);
}

TCaAdditionalSteelShape::TCaAdditionalSteelShape(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data)
{
    SetSteelKind(kBeam, kFrameBeam, kAdditionalHoop);
    SetColor(kSymbolRed);
}

TCaSteelDigitShapeGraphic::TSegments TCaAdditionalSteelShape::GetSegments()
{
    TCaPointList* points = GetPointList();
    // The points are grouped as separate strokes here, not as one connected line as for the
    // hanging bar.
    return kvld::StrokeSegments(points ? points->GetCount() : 0);
}

void RegisterHangSteelShapeClasses()
{
    TCaSteelShapeGraphicFactory& factory = GetSteelShapeGraphicFactory();
    factory.Register(kvld::GraphicClassOf<TCaHangingSteelShape>(), kBeam, kFrameBeam, kHanging);
    factory.Register(kvld::GraphicClassOf<TCaAdditionalSteelShape>(), kBeam, kFrameBeam, kAdditionalHoop);
    GetExtendShapeDataFactory().RegisterClass(TCaAdditionalSteelData::StaticClassInfo());
}

void UnregisterHangSteelShapeClasses()
{
    TCaSteelShapeGraphicFactory& factory = GetSteelShapeGraphicFactory();
    // The three key words must be the same as at registration, since they are all that names the
    // entry.
    factory.Unregister(kBeam, kFrameBeam, kHanging);
    factory.Unregister(kBeam, kFrameBeam, kAdditionalHoop);
    GetExtendShapeDataFactory().UnregisterClass(TCaAdditionalSteelData::StaticClassInfo());
}
