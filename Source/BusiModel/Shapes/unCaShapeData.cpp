#include "BusiModel/Shapes/unCaShapeData.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>
#include <memory>
#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeData, TCaPersistentBaseItem, kvld::NewModelObject<TCaShapeData>, {})

namespace {
constexpr std::string_view kFloorPolygonListClass = "TCaFloorMultiPolygonList";
}

TCaShapeData::TCaShapeData() : FPoints(kvld::NewObject<TCaPointList>())
{
    FPoints->SetOwner(this);
    std::unique_ptr<TObject> floors(TCaBaseItemFactory::GetInstance().CreateItem(kFloorPolygonListClass));
    if (auto* list = dynamic_cast<TCaPersistentBaseItem*>(floors.get())) {
        floors.release();
        FFloorPolygons = list;
        FFloorPolygons->SetOwner(this);
    }
}

TCaShapeData::~TCaShapeData()
{
    TCaPersistentBaseItem* floors = FFloorPolygons;
    FFloorPolygons = nullptr;
    delete floors;
    TCaPointList* points = FPoints;
    FPoints = nullptr;
    delete points;
}

void TCaShapeData::SetRotateAngle(double Value)
{
    constexpr double full = 2 * std::numbers::pi;
    if (std::isfinite(Value)) {
        Value = std::fmod(Value, full);
        if (Value < 0)
            Value += full;
    }
    FRotateAngle = Value;
}

void TCaShapeData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaShapeData*>(Source);
    if (!other || other == this)
        return;
    FLocked = other->FLocked;
    FLockedPoint = other->FLockedPoint;
    FRotateAngle = other->FRotateAngle;
    FPoints->Assign(other->FPoints);
}

int TCaShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeData";
    AppendAttr(head, "Locked", XmlBoolToStr(FLocked));
    AppendAttr(head, "LockedPoint", XmlBoolToStr(FLockedPoint));
    AppendAttr(head, "RA", XmlFloatToStr(FRotateAngle));
    head += '>';
    WriteText(Stream, head);
    try {
        WriteChild(Stream, FPoints, "PointList");
    } catch (...) {
        WriteText(Stream, "</ShapeData>");
        throw;
    }
    WriteText(Stream, "</ShapeData>");
    return 0;
}

void TCaShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    FLocked = XmlStrToBool(Attributes.GetValueFromName("Locked"));
    FLockedPoint = Attributes.TryGetValue("LockedPoint", value) && XmlStrToBool(value);
    double angle = 0;
    FRotateAngle = Attributes.TryGetValue("RA", value) && TryXmlStrToFloat(value, angle) ? angle : 0;
}

void TCaShapeData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "PointList"))
        return;
    FPoints->Clear();
    TObject* none = nullptr;
    FPoints->StartElement({}, Attributes, none);
    Child = FPoints;
}
