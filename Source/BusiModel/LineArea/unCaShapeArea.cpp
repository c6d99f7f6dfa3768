/*
 * Sets up the area graphic and its extend data, and stores the eccentricity reference point with
 * the base's attributes. The graphic owns its foot point list from construction to destruction,
 * but does not write it here. The vertex count taken from the point list decides whether a
 * finished drawing is kept.
 */
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaShapeArea, TCaDigitizerShapeGraphic, nullptr, {})

TCaShapeArea::TCaShapeArea(TCaShapeData* Data) : TCaShapeArea(Data, true) {}

TCaShapeArea::TCaShapeArea(TCaShapeData* Data, bool InstallData)
    : TCaDigitizerShapeGraphic(Data), FFootPointList(kvld::NewObject<TCaPointList>())
{
    FFootPointList->SetOwner(this);
    if (!InstallData)
        return;
    // Rectangle data already present is kept with its values; missing data (the cast gives null)
    // or another kind is replaced by a new object.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaAreaRectangData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaShapeArea::CreateExtendData());
}

TCaShapeArea::~TCaShapeArea()
{
    // The field is cleared before the list is deleted, so GetFootPointList answers null, not a
    // dying list, if it is called during the deletion.
    TCaPointList* feet = FFootPointList;
    FFootPointList = nullptr;
    delete feet;
}

std::unique_ptr<TCaExtendShapeData> TCaShapeArea::CreateExtendData()
{
    return kvld::MakeObject<TCaAreaRectangData>();
}

bool TCaShapeArea::IsOwnerNotAdded()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    // False without a plan shape as owner, so such a graphic takes the base's colour.
    return shape && !shape->GetIsAdded();
}

kvld::TColor32 TCaShapeArea::GetColor()
{
    return IsOwnerNotAdded() ? 0xFFFFFFFFu : TCaDigitizerShapeGraphic::GetColor();
}

int TCaShapeArea::VertexCount()
{
    const TCaPointList* points = GetPointList();
    return points ? points->GetCount() : 0;
}

// A drawing ended after one click is dropped, one with two vertices stays.
bool TCaShapeArea::DeletedAfterEndDraw() { return VertexCount() < 2; }

std::string TCaShapeArea::GetXmlAttributes()
{
    std::string text = TCaDigitizerShapeGraphic::GetXmlAttributes();
    AppendAttr(text, "PxPointX", XmlFloatToStr(FPxPointX));
    AppendAttr(text, "PxPointY", XmlFloatToStr(FPxPointY));
    AppendAttr(text, "BShowPXHint", XmlBoolToStr(FBShowPXHint));
    return text;
}

void TCaShapeArea::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaDigitizerShapeGraphic::ReadAttributes(Attributes);
    // Each on its own: one bad attribute must not cost the others.
    const auto readFloat = [&](std::string_view Name) {
        std::string text;
        double value = 0;
        // The conditional applies to both tests together, so the value is used only when the
        // attribute exists and parses; "12.5" gives 12.5, a missing one 0.
        return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : 0.0;
    };
    FPxPointX = readFloat("PxPointX");
    FPxPointY = readFloat("PxPointY");
    std::string text;
    FBShowPXHint = Attributes.TryGetValue("BShowPXHint", text) && XmlStrToBool(text);
}

int TCaShapeArea::GetPrecision() { return kvld::SheetDigits(GetBluePrint()); }
