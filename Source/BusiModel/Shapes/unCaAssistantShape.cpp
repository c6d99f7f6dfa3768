/*
 * Saves, loads and snaps the auxiliary shapes of a sheet and the list that holds them. Writing
 * goes from the list to each shape and on to its data and graphic; reading takes the same path
 * back, each level handing the parser the object that reads the next element.
 * ReadDrawingShapeChild takes any drawing shape, so the step from a shape to its data or graphic
 * is not tied to the class here.
 */
#include "BusiModel/Shapes/unCaAssistantShape.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldElementWriter.h"
#include "BusiModel/Shapes/kvldShapeCopy.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaAssistantShape, TCaDrawingShape, kvld::NewModelObject<TCaAssistantShape>, {})
KVLD_DEFINE_CLASS(TCaAssistantShapeList, TCaShapeList, kvld::NewModelObject<TCaAssistantShapeList>, {})

void kvld::ReadDrawingShapeChild(TCaDrawingShape& Shape, std::string_view Name, const TCaSAXAttributes& Attributes,
                                 TObject*& Child)
{
    TCaPersistentBaseItem* reader = nullptr;
    if (SameText(Name, "ShapeData")) {
        reader = Shape.GetShapeData();
    } else if (SameText(Name, "ShapeGraphic")) {
        // The class is set before the graphic is fetched, because the graphic that reads the
        // attributes must be of the kind the file names.
        Shape.SetGraphicClass(GetShapeGraphicFactory().FindClass(Attributes.GetValueFromName("GraphicType")));
        reader = Shape.GetShapeGraphic();
    }
    // For any other element name, or when the shape has no such part, Child stays as the caller
    // passed it.
    if (!reader)
        return;
    TObject* none = nullptr;
    reader->StartElement({}, Attributes, none);
    Child = reader;
}

TObject* TCaAssistantShape::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    return kvld::CopyThroughOwner<TCaAssistantShape>(*this, TargetProject, Context);
}

// Tolerance goes in as the search radius and comes out as the distance found, so each hit narrows
// the search: with 5 and vertices 3, 4 and 2 away, the first sets it to 3, the second is passed
// over and the third leaves 2. Without a hit, Tolerance, X, Y and SnapName are unchanged.
bool TCaAssistantShape::SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX,
                                  double CursorY, const kvld::TShapeSnapSettings& Settings)
{
    TCaPointList* points = GetPointList();
    if (!Settings.SnapEndPoint || !points)
        return false;
    bool found = false;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* vertex = points->GetPoint(i);
        const double d = std::hypot(vertex->GetX() - CursorX, vertex->GetY() - CursorY);
        if (d <= Tolerance) {
            X = vertex->GetX();
            Y = vertex->GetY();
            Tolerance = d;
            SnapName = "TCaSnapDrawingRect_Assistant";
            found = true;
        }
    }
    return found;
}

int TCaAssistantShape::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<Shape";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "ShapeType", ClassInfo().FName);
    AppendAttr(head, "Name", GetName());
    // The head is passed on without its closing bracket; the lambda writes only what belongs
    // between the tags.
    return kvld::WriteElementAround(*this, Stream, head, "Shape", [&] {
        WriteChild(Stream, GetShapeData(), {});
        WriteChild(Stream, GetShapeGraphic(), {});
    });
}

void TCaAssistantShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID comes first, so that the path registered next is made with the ID from the file.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    SetName(Attributes.GetValueFromName("Name"));
}

void TCaAssistantShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    kvld::ReadDrawingShapeChild(*this, Name, Attributes, Child);
}

int TCaAssistantShape::EndElement(std::string_view Name, int& Action)
{
    // Only the shape's own end tag asks for the pop; the end of a nested element leaves the shape
    // current.
    if (kvld::SameText(Name, "Shape"))
        Action = saxActionPop;
    return saxContinue;
}

// Clearing here, not in a base destructor, lets the items go while this class's overrides still
// answer virtual calls.
TCaAssistantShapeList::~TCaAssistantShapeList() { Clear(); }

TCaAssistantShape* TCaAssistantShapeList::GetShape(int Index) const
{
    // An item of another class gives nullptr, as does an empty slot, so callers test the result.
    return dynamic_cast<TCaAssistantShape*>(GetItem(Index));
}

std::string TCaAssistantShapeList::GetElementName() { return ElementNameOr("AssShapeList"); }

int TCaAssistantShapeList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    return kvld::WriteElementAround(*this, Stream, head, name, [&] {
        // Shapes marked as automatically deleted stay in the list but are left out of the file.
        for (int i = 0; i < GetCount(); ++i)
            if (TCaAssistantShape* shape = GetShape(i); shape && !shape->GetAutoDeleted())
                WriteChild(Stream, shape, {});
    });
}

void TCaAssistantShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
}

void TCaAssistantShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                        TObject*& Child)
{
    if (kvld::SameText(Name, "Shape"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaAssistantShape>(); }, &Code);
}

int TCaAssistantShapeList::EndElement(std::string_view Name, int& Action)
{
    // Besides the name the list currently writes, both fixed names end it, so an element called
    // ShapeList is closed properly too.
    if (kvld::SameText(Name, "ShapeList") || kvld::SameText(Name, "AssShapeList") ||
        kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}
