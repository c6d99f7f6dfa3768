/*
 * Owns the vertices and floor polygons of a shape and carries its lock flags and angle to and from
 * the ShapeData element. Both children have this object as owner, so a vertex change arrives in
 * Notify and HandleMessage passes it on to this object's own owner. On reading, the attributes set
 * the flags, and a PointList child is then read into the existing vertex list, so pointers to that
 * list stay good.
 */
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

TCaShapeData::TCaShapeData() : TCaShapeData(kvld::NewObject<TCaPointList>()) {}

TCaShapeData::TCaShapeData(TCaPointList* Points) : FPoints(Points)
{
    FPoints->SetOwner(this);
    // Made by class name, so this code needs no header of that class. A product that is no
    // persistent item stays with the unique_ptr and is deleted here, leaving FFloorPolygons null.
    std::unique_ptr<TObject> floors(TCaBaseItemFactory::GetInstance().CreateItem(kFloorPolygonListClass));
    if (auto* list = dynamic_cast<TCaPersistentBaseItem*>(floors.get())) {
        floors.release();
        FFloorPolygons = list;
        FFloorPolygons->SetOwner(this);
    }
}

TCaShapeData::~TCaShapeData()
{
    // The field is emptied before the delete, so a call that comes back during the destruction
    // finds null and not a dying object.
    TCaPersistentBaseItem* floors = FFloorPolygons;
    FFloorPolygons = nullptr;
    delete floors;
    TCaPointList* points = FPoints;
    FPoints = nullptr;
    delete points;
}

void TCaShapeData::Notify(TMessage& Message)
{
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleMessage(Message);
}

void TCaShapeData::HandleMessage(TMessage& Message) { ForwardUpwardChange(Message, GetOwner(), this); }

void TCaShapeData::SetRotateAngle(double Value)
{
    constexpr double full = 2 * std::numbers::pi;
    if (Value == FRotateAngle)
        return;
    // 7.0 becomes about 0.717, while 14.0 becomes about 7.717 and is still above a full turn;
    // exactly 2 pi is kept.
    FRotateAngle = Value > full ? Value - full : Value;
}

void TCaShapeData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaShapeData*>(Source);
    if (!other || other == this)
        return;
    // Sets the fields directly, past the virtual SetLockedPoint. The floor polygons are not taken
    // over.
    FLocked = other->FLocked;
    FLockedPoint = other->FLockedPoint;
    FRotateAngle = other->FRotateAngle;
    FPoints->Assign(other->FPoints);
}

int TCaShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeData";
    AppendLockAttributes(head);
    head += '>';
    WriteText(Stream, head);
    try {
        WriteChild(Stream, FPoints, "PointList");
    } catch (...) {
        // A failing child still gets its element closed before the exception goes on to the
        // caller.
        WriteText(Stream, "</ShapeData>");
        throw;
    }
    WriteText(Stream, "</ShapeData>");
    return 0;
}

void TCaShapeData::AppendLockAttributes(std::string& Text) const
{
    AppendAttr(Text, "Locked", XmlBoolToStr(FLocked));
    AppendAttr(Text, "LockedPoint", XmlBoolToStr(FLockedPoint));
    AppendAttr(Text, "RA", XmlFloatToStr(FRotateAngle));
}

void TCaShapeData::ReadLockAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    FLocked = XmlStrToBool(Attributes.GetValueFromName("Locked"));
    FLockedPoint = Attributes.TryGetValue("LockedPoint", value) && XmlStrToBool(value);
    double angle = 0;
    // Goes past SetRotateAngle, so a stored angle above 2 pi is kept as read.
    FRotateAngle = Attributes.TryGetValue("RA", value) && TryXmlStrToFloat(value, angle) ? angle : 0;
}

void TCaShapeData::ReadAttributes(const TCaSAXAttributes& Attributes) { ReadLockAttributes(Attributes); }

void TCaShapeData::ReadPointListChild(TCaPointList& List, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Emptied first, so that a second PointList child replaces the vertices of the first and does
    // not add to them.
    List.Clear();
    TObject* none = nullptr;
    List.StartElement({}, Attributes, none);
    Child = &List;
}

void TCaShapeData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "PointList"))
        ReadPointListChild(*FPoints, Attributes, Child);
}
