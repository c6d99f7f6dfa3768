/*
 * Holds the plan shapes of a sheet and runs the work that spans them: storing them as XML, drawing
 * in layers, picking, transforming and snapping. Most loops cast each entry and pass over those
 * that are not of the class they need. The selective transforms share one loop that leaves hosted
 * shapes alone, and both snap functions share one nearest-node search. Mementos reuse the XML
 * path: the list memento keeps one snapshot per shape, each holding the text the shape writes, and
 * restoring parses that text into a new shape. A restored list therefore holds new objects, not
 * the ones it had when saved.
 */
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/kvldElementWriter.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDigitizerShapeList, TCaShapeList, kvld::NewModelObject<TCaDigitizerShapeList>, {})
KVLD_DEFINE_CLASS(TCaDigitizerShapeListMemenTo, TCaShapeListMemento, kvld::NewOnHeap<TCaDigitizerShapeListMemenTo>,
                  {})
KVLD_DEFINE_CLASS(kvld::TDigitizerShapeSnapshot, TCaMemenTo, kvld::NewOnHeap<kvld::TDigitizerShapeSnapshot>, {})

namespace {

// The class name must match exactly, so a graphic of a derived class does not count. A shape
// without a graphic answers false.
bool GraphicClassIs(TCaDigitizerShape& Shape, std::string_view Name)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    return graphic && std::string_view(graphic->ClassName()) == Name;
}

bool IsLineOrSegment(TCaDigitizerShape& Shape)
{
    return GraphicClassIs(Shape, "TCaShapeLine") || GraphicClassIs(Shape, "TCaShapeSegment");
}

// 1 when A goes before B, -1 when B goes first, 0 for equal kinds; a missing
// shape ranks below every shape.
int CompareGeometryKind(TCaDigitizerShape* A, TCaDigitizerShape* B)
{
    if (!A || !B)
        return A ? 1 : (B ? -1 : 0);
    return CompareGeometryKindWith(A, B->GetGeometryKind());
}

// A root that does not implement the interface gives no sub-class, and PickAt then keeps the
// candidate it has.
std::optional<std::string> CurrentSubClass(TObject* Root)
{
    auto* info = dynamic_cast<ICaCurrentComponentSetInfo*>(Root);
    return info ? info->GetCurrentComponentSubClass() : std::nullopt;
}

} // namespace

TCaDigitizerShape* TCaDigitizerShapeList::GetShape(int Index) const
{
    return dynamic_cast<TCaDigitizerShape*>(GetItem(Index));
}

// ---- Storage ---------------------------------------------------------------------

std::string TCaDigitizerShapeList::GetElementName() { return ElementNameOr("ShapeList"); }

int TCaDigitizerShapeList::SaveToStream(kvld::TStream* Stream)
{
    // The name is asked once and used for both the start and the end tag, so the two agree.
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    return kvld::WriteElementAround(*this, Stream, head, name, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), "Shape");
    });
}

int TCaDigitizerShapeList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the list's own element, whose attributes arrive here. The ID is set
    // before the path is registered. Elements other than "Shape" are passed over without a child.
    if (Name.empty()) {
        SetID(kvld::RequiredIDAttr(Attributes));
        RegisterIDPath();
    } else if (kvld::SameText(Name, "Shape")) {
        int code = saxContinue;
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaDigitizerShape>(); }, &code);
        return code;
    }
    return saxContinue;
}

int TCaDigitizerShapeList::EndElement(std::string_view Name, int& Action)
{
    // A list written under its sheet's name ends there too.
    if (kvld::SameText(Name, "ShapeList") || kvld::SameText(Name, "AssShapeList") ||
        kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Drawing and picking -----------------------------------------------------------

void TCaDigitizerShapeList::DrawAll(kvld::TBitmap32& Bitmap, std::vector<TCaDrawingShape*>* Selected, bool Plain,
                                    const kvld::TViewTransform& View)
{
    std::vector<TCaDigitizerShape*> slabs;
    std::vector<TCaDigitizerShape*> others;
    std::vector<TCaDigitizerShape*> pillars;
    for (int i = 0; i < GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(GetItem(i));
        if (!shape)
            continue;
        // This test comes before the cast to a plan shape, so a selected drawing shape of another
        // kind is handed over too. Without a Selected vector, selected plan shapes are drawn in
        // their group like the others.
        if (Selected && shape->GetSelected()) {
            Selected->push_back(shape);
            continue;
        }
        auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
        if (!placed)
            continue;
        if (!placed->GraphicIs("TCaShapeArea"))
            others.push_back(placed);
        else if (placed->GetCompCategory() == "柱")
            pillars.push_back(placed);
        else
            slabs.push_back(placed);
    }
    // Later groups paint over earlier ones, so the order of this list is the layering.
    for (const auto* group : {&slabs, &others, &pillars})
        for (TCaDigitizerShape* shape : *group)
            shape->Draw(Bitmap, Plain, View);
}

// Walks from the last shape, drawn on top within its group, to the first and keeps the best hit so
// far. With a hit area at index 5 and a hit line at index 2, the area is the candidate first and
// the line then replaces it, because its kind ranks higher.
TCaDrawingShape* TCaDigitizerShapeList::PickAt(double X, double Y, double Scale)
{
    // The press arrives in single precision.
    const double x = static_cast<float>(X);
    const double y = static_cast<float>(Y);
    // Hidden shapes are never hit, neither in the main walk nor in the search by sub-class below.
    const auto isHit = [&](TCaDigitizerShape* Shape) {
        return Shape && Shape->GetVisible() && Shape->HitTest(x, y, Scale) != 0;
    };
    TCaDigitizerShape* candidate = nullptr;
    for (int i = GetCount() - 1; i >= 0; --i) {
        TCaDigitizerShape* shape = GetShape(i);
        if (!isHit(shape))
            continue;
        if (!candidate) {
            candidate = shape;
            continue;
        }
        const int order = CompareGeometryKind(shape, candidate);
        if (order > 0) {
            candidate = shape;
        } else if (order == 0) {
            // A tie searches the whole list again for hit shapes of the current sub-class. The
            // loop does not stop at the first match, so the one with the smallest index remains.
            // Without a current sub-class or a match the candidate stays, which is the shape
            // nearer the end of the list.
            const std::optional<std::string> subClass = CurrentSubClass(GetRoot());
            for (int j = GetCount() - 1; subClass && j >= 0; --j)
                if (TCaDigitizerShape* other = GetShape(j); isHit(other) && other->GetCompSubClass() == *subClass)
                    candidate = other;
        }
    }
    return candidate;
}

std::vector<TCaDrawingShape*> TCaDigitizerShapeList::CollectShapesAt(TCaDrawingShape* Except, double X, double Y,
                                                                     double Scale)
{
    std::vector<TCaDrawingShape*> shapes;
    for (int i = GetCount() - 1; i >= 0; --i) {
        TCaDigitizerShape* shape = GetShape(i);
        // Hidden shapes are not filtered out here, unlike in PickAt, and the coordinates keep
        // their double precision.
        if (shape && shape != Except && IsLineOrSegment(*shape) && shape->HitTest(X, Y, Scale) != 0)
            shapes.push_back(shape);
    }
    return shapes;
}

void TCaDigitizerShapeList::UnselectAll()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaDigitizerShape* shape = GetShape(i); shape && shape->GetSelected())
            shape->Deselect();
}

// ---- Transforms --------------------------------------------------------------------

template <class TAction> void TCaDigitizerShapeList::ForEachMovable(bool SelectedOnly, TAction Action)
{
    // The count is read again on each pass while the index only goes up, so Action must not remove
    // shapes: the one after a removed shape would be skipped.
    for (int i = 0; i < GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(GetItem(i));
        if (!shape || (SelectedOnly && !shape->GetSelected()))
            continue;
        // A hosted component's shape follows its host.
        if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape); placed && placed->IsParasitic())
            continue;
        Action(*shape);
    }
}

void TCaDigitizerShapeList::RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY)
{
    ForEachMovable(false, [&](TCaDrawingShape& Shape) { Shape.RotateAndOffset(CX, CY, Angle, DX, DY); });
}

void TCaDigitizerShapeList::MoveSelectedBy(double DX, double DY)
{
    // A move by nothing returns before any shape is touched.
    if (DX == 0 && DY == 0)
        return;
    ForEachMovable(true, [&](TCaDrawingShape& Shape) { Shape.MoveBy(DX, DY); });
}

void TCaDigitizerShapeList::MirrorSelectedAboutY(double V)
{
    ForEachMovable(true, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutY(V); });
}

void TCaDigitizerShapeList::MirrorSelectedAboutX(double V)
{
    ForEachMovable(true, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutX(V); });
}

void TCaDigitizerShapeList::MirrorAllAboutY(double V)
{
    ForEachMovable(false, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutY(V); });
}

void TCaDigitizerShapeList::MirrorAllAboutX(double V)
{
    ForEachMovable(false, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutX(V); });
}

// Does not use ForEachMovable, because that skips every hosted shape, while here a hosted shape
// that is marked as added has to move along.
void TCaDigitizerShapeList::MoveAllBy(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaDigitizerShape* shape = GetShape(i); shape && (!shape->IsParasitic() || shape->GetIsAdded()))
            shape->MoveBy(DX, DY);
}

void TCaDigitizerShapeList::Clear()
{
    // The starting count is the guard against an endless loop. With 3 shapes, a first Delete that
    // leaves the count at 3 ends the loop and the shapes stay; normally it falls to 2, 1 and 0.
    const int start = GetCount();
    while (GetCount() > 0) {
        Delete(0);
        if (GetCount() == start)
            break;
    }
}

// ---- References, sheet and snapping ---------------------------------------------------

std::vector<TCaDigitizerShape*> TCaDigitizerShapeList::PointReferrers(TObject* Shape)
{
    // Lines and segments refer to a point shape only through its ID, used as the code of an
    // adjustment in their section shape. The search therefore compares codes and finds no referrer
    // for anything but a point shape.
    std::vector<TCaDigitizerShape*> referrers;
    auto* point = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!point || !GraphicClassIs(*point, "TCaShapePoint"))
        return referrers;
    const std::string code = point->GetID();
    for (int i = 0; i < GetCount(); ++i)
        if (TCaDigitizerShape* shape = GetShape(i); shape && IsLineOrSegment(*shape))
            if (auto* section = dynamic_cast<TCaSectionShape*>(shape->GetSectionShapeObject());
                section && section->GetAdjustExprs() && section->GetAdjustExprs()->IndexOfCode(code) >= 0)
                referrers.push_back(shape);
    return referrers;
}

void TCaDigitizerShapeList::RemovePointReferences(TObject* Shape)
{
    // The referrers are collected in full before the first adjustment is removed.
    const std::vector<TCaDigitizerShape*> referrers = PointReferrers(Shape);
    if (referrers.empty())
        return;
    // The static cast holds because PointReferrers returns a non-empty result only after its own
    // dynamic cast of Shape succeeded.
    const std::string code = static_cast<TCaDigitizerShape*>(Shape)->GetID();
    for (TCaDigitizerShape* shape : referrers)
        if (auto* section = dynamic_cast<TCaSectionShape*>(shape->GetSectionShapeObject()))
            section->RemoveAdjustExpr(code);
}

ICaBluePrint* TCaDigitizerShapeList::FindOwnerBluePrint() { return kvld::FindOwnerBluePrint(GetOwner()); }

bool TCaDigitizerShapeList::SnapToNodes(TCaSnapPointList* (ICaSheetSnapNodes::*Nodes)(), double& Tolerance,
                                        double& X, double& Y, std::string& Name, double X0, double Y0)
{
    ICaBluePrint* sheet = FindOwnerBluePrint();
    const double scale = sheet ? sheet->GetHorzScale() : 0;
    // A scale of 0 is turned away here because the tolerance is divided by it at the end. On this
    // early return Tolerance, the coordinates and Name are unchanged.
    if (!sheet || scale == 0)
        return false;
    auto* nodes = dynamic_cast<ICaSheetSnapNodes*>(sheet);
    TCaSnapPointList* points = nodes ? (nodes->*Nodes)() : nullptr;
    bool found = false;
    // Node distances are in model units, so the tolerance is brought to them first. With a
    // tolerance of 5 and a scale of 100 the reach is 500; a node at 300 is taken and narrows the
    // reach to 300, a later one at 400 is passed over, and the caller gets back 300 / 100 = 3.
    Tolerance *= scale;
    for (int i = 0; points && i < points->Count(); ++i) {
        const TCaSnapPoint* point = points->GetPoint(i);
        const double distance = std::hypot(point->X - X0, point->Y - Y0);
        // Only a greater distance is rejected, so a node exactly at the limit still counts and a
        // later node at the same distance replaces the earlier one.
        if (distance > Tolerance)
            continue;
        X = point->X;
        Y = point->Y;
        Name = point->Text;
        Tolerance = distance;
        found = true;
    }
    // Runs also when nothing was found, which brings the tolerance back to the caller's unit.
    Tolerance /= scale;
    return found;
}

bool TCaDigitizerShapeList::SnapToInterAxisNode(double& Tolerance, double& X, double& Y, std::string& Name, double X0,
                                                double Y0, const kvld::TShapeSnapSettings& Settings)
{
    // With the switch off, the search is not entered and the tolerance and outputs stay as they
    // are.
    return Settings.SnapInterAxisNode &&
           SnapToNodes(&ICaSheetSnapNodes::GetInterAxisNodeList, Tolerance, X, Y, Name, X0, Y0);
}

bool TCaDigitizerShapeList::SnapToIntersectNode(double& Tolerance, double& X, double& Y, std::string& Name, double X0,
                                                double Y0, const kvld::TShapeSnapSettings& Settings)
{
    return Settings.SnapIntersectNode &&
           SnapToNodes(&ICaSheetSnapNodes::GetIntersectNodeList, Tolerance, X, Y, Name, X0, Y0);
}

// ---- Mementos ----------------------------------------------------------------------

std::unique_ptr<TCaMemenTo> TCaDigitizerShapeListMemenTo::CreateItemMemento()
{
    // SaveState takes its item mementos from here and RestoreState its shapes from CreateItem. A
    // derived class that changes one must keep the two fitting each other.
    return std::make_unique<kvld::TDigitizerShapeSnapshot>();
}

TCaDigitizerShape* TCaDigitizerShapeListMemenTo::CreateItem() { return kvld::NewObject<TCaDigitizerShape>(); }

void TCaDigitizerShapeListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaDigitizerShapeList*>(Object);
    if (!list)
        return;
    TCaShapeListMemento::SaveState(Object);
    // Drops the items of an earlier save; otherwise a second save would add its shapes behind the
    // old ones.
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaDigitizerShape* shape = list->GetShape(i);
        if (!shape)
            continue;
        std::unique_ptr<TCaMemenTo> memento = CreateItemMemento();
        memento->SaveState(shape);
        memento->SetOwner(this);
        Add(memento.release());
    }
}

void TCaDigitizerShapeListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaDigitizerShapeList*>(Object);
    if (!list)
        return;
    TCaShapeListMemento::RestoreState(Object);
    list->Clear();
    for (int i = 0; i < GetCount(); ++i) {
        auto* memento = dynamic_cast<TCaMemenTo*>(GetItem(i));
        if (!memento)
            continue;
        std::unique_ptr<TCaDigitizerShape> shape(CreateItem());
        // The shape has its owner before its text is read, so the reading already runs with the
        // list as its owner.
        shape->SetOwner(list);
        memento->RestoreState(shape.get());
        // The list takes over the shape only when Add answers an index; a refused shape is still
        // held by the unique_ptr and is deleted.
        if (list->Add(shape.get()) >= 0)
            shape.release();
    }
}

namespace kvld {

namespace {

// Hands the saved element to the shape being restored.
class TShapeReader : public TObject, public ICaSAXElement {
public:
    explicit TShapeReader(TCaDigitizerShape& Shape) : FShape(Shape) {}
    int StartElement(std::string_view, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        // Only the first element goes to the shape; the flag keeps a later one from being read
        // into it again.
        if (FDone)
            return saxContinue;
        FDone = true;
        TObject* none = nullptr;
        // The shape becomes the child that receives what follows, and the empty name makes it read
        // these attributes as its own.
        Child = &FShape;
        return FShape.StartElement({}, Attributes, none);
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }

private:
    TCaDigitizerShape& FShape;
    bool FDone = false;
};

} // namespace

void TDigitizerShapeSnapshot::SaveState(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    if (!shape)
        return;
    TMemoryStream stream;
    // Both scopes have to outlive SaveToStream, as the encoding and the element name apply only
    // while they exist.
    const TXmlOutputEncodingScope utf8(kXmlEncodingUtf8);
    const TXmlTagScope tag(*shape, "Shape");
    shape->SaveToStream(&stream);
    FText = stream.Text();
}

void TDigitizerShapeSnapshot::RestoreState(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    // Without saved text the shape is left as it is.
    if (!shape || FText.empty())
        return;
    TShapeReader reader(*shape);
    ParseXmlBuffer(FText, &reader);
}

} // namespace kvld
