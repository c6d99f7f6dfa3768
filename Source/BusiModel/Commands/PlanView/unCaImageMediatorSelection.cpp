// What a click or a rectangle on the plan selects, and which shape a command
// picks by kind on the sheets of the current floor. The shapes answer the
// geometric tests and the sheet the order of its lists; the mediator keeps
// only what the click hit and the draw mode it leads to.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Resolves a click in two passes: SelectAt first lets HitTestSelection try what is already
// selected, and only then asks the sheet for a new shape or note, with shapes going on to
// SelectShapeAt. The outcome is left in FHitKind, FHitPointIndex and the draw mode, which decides
// what a following drag does. SelectInRect compares the selection before and after a rectangle,
// and the pick and collect functions walk the sheets of the floor. SelectShape adds the coupled
// effects, groups and beam steel; code that calls SetSelected directly goes without them.
constexpr int kCtrlKey = 4;
constexpr int kLeftButton = 8;
// The Ctrl and left button bits together, 4 + 8 = 12. It is compared for equality, so a click with
// one more bit set, for example 13, is handled as a plain click.
constexpr int kCtrlClick = 12;

constexpr std::uint8_t kResizeNote = 3;
constexpr std::uint8_t kDragSelection = 4;
constexpr std::uint8_t kDragSteelGrip = 25;

// The grip-test answers of a selected shape.
constexpr std::uint8_t kVertexGrip = 1;
// These answers are on another scale than FHitKind: SelectShapeAt turns a kSegment answer, 3, into
// FHitKind 2, and a kInside answer into 3 or 4.
constexpr std::uint8_t kInside = 2;
constexpr std::uint8_t kSegment = 3;
constexpr std::uint8_t kSteelGrip = 5;

// Asks the graphic attached to the shape, not the shape's own class. Null, and objects that are
// not drawing shapes, give false.
bool GraphicIs(TCaBaseShape* Shape, std::string_view ClassName)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    return drawing && drawing->GetShapeGraphic()->ClassInfo().InheritsFrom(ClassName);
}

// Compares bare addresses, so that a list of one shape class can be searched for a pointer of
// another. This holds only while the base part lies at the start of the derived object.
template <class T> bool Contains(const std::vector<T*>& List, const void* Item)
{
    return std::find(List.begin(), List.end(), Item) != List.end();
}

// The object's own test at the point: a drawn shape's hit test, a note's body.
int HitAnswer(TCaBaseShape* Object, const GPointF& P, double Scale)
{
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(Object))
        return drawing->HitTest(P.X, P.Y, Scale);
    // A note has no finer answer than its body, so a hit is reported as kInside.
    auto* note = dynamic_cast<TCaNote*>(Object);
    return note && note->HitTestBody(P.X, P.Y, Scale) ? kInside : 0;
}

std::uint8_t GripAnswer(TCaBaseShape* Object, const GPointF& P, double Scale)
{
    // Notes are not drawing shapes and answer 0, which means no grip.
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Object);
    return drawing ? drawing->HitTestVertex(P.X, P.Y, Scale) : 0;
}

// The index of the object's vertex under the point; -1 when none.
int VertexIndexAt(TCaBaseShape* Object, const GPointF& P, double Scale)
{
    TCaPointList* points = dynamic_cast<TCaDrawingShape*>(Object) ? Object->GetPointList() : nullptr;
    TCaPoint* vertex = points ? points->FindPointAt(static_cast<float>(P.X), static_cast<float>(P.Y),
                                                    static_cast<float>(Scale))
                              : nullptr;
    // A vertex can only have come from an existing list, so points is set whenever IndexOf is
    // called.
    return vertex ? points->IndexOf(vertex) : -1;
}

// The frame handles of the note under the point.
int HandlesUnder(TCaNote& Note, const GPointF& P, double Scale)
{
    // Counts instead of stopping at the first hit, because SelectAt starts a resize only when
    // exactly one handle is under the point. Where two handles overlap, the answer 2 means no
    // resize.
    int count = 0;
    for (int number = 0; number < 8; ++number) {
        double x = 0;
        double y = 0;
        if (TCaNote::GetHandlePosition(Note.GetRect(), number, x, y) && Note.IsHandleHit(x, y, P.X, P.Y, Scale))
            ++count;
    }
    return count;
}

// Null for anything but a placed shape with a sheet component. A null Shape is allowed, so callers
// can pass the result of a failed cast.
TCaBluePrintComponent* SheetComponentOf(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed ? dynamic_cast<TCaBluePrintComponent*>(placed->GetPrjComponent()) : nullptr;
}

// The sheet components of the sheet's project, else of the program's.
TCaBluePrintComponentList* SheetComponents(TCaBluePrint* Sheet)
{
    auto* project = Sheet ? dynamic_cast<TCaProject*>(Sheet->GetRoot()) : nullptr;
    if (!project)
        project = TCaBaseImageMediator::GetProject();
    return project ? project->GetBluePrintComponentList() : nullptr;
}

void ClearCurrentSheetComponent(TCaBluePrint* Sheet)
{
    if (TCaBluePrintComponentList* components = SheetComponents(Sheet))
        components->SetCurrentComponent(nullptr);
}

// Every shape, note and steel shape of the sheet unselected.
void UnselectEverything(TCaBluePrint& Sheet)
{
    Sheet.UnselectAllShapes();
    // The steel shapes have a list of their own, so they are cleared separately. SetSelected is
    // called only on those that are selected.
    TCaBaseItemList* steel = Sheet.GetSteelShapeList();
    for (int i = 0; steel && i < steel->GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaBaseItem*>(steel->GetItem(i)); item && item->GetSelected())
            item->SetSelected(false);
}

// The drawn steel of the girder labels of every floor instance of the
// beam's sheet component becomes selected.
void SelectLabelSteel(TCaBluePrintComponent& Beam)
{
    for (int i = 0; i < Beam.GetFloorComponentCount(); ++i) {
        TCaComponent* floor = Beam.GetFloorComponent(i);
        // Floor instances without labels are skipped, and so is drawn steel that is not a
        // TCaBaseItem.
        TCaGirderLableList* labels = floor ? floor->GetGirderLableList() : nullptr;
        for (int k = 0; labels && k < labels->GetCount(); ++k)
            if (TCaGirderLable* label = labels->GetLable(k))
                for (ICaLabelSteelShape* steel : label->GetSteelShapes())
                    if (auto* item = dynamic_cast<TCaBaseItem*>(steel))
                        item->SetSelected(true);
    }
}

// The sheet's selected objects of every kind, and their number.
std::vector<TCaBaseShape*> SelectedObjects(TCaBluePrint* Sheet, int& Count)
{
    std::vector<TCaBaseShape*> selected = Sheet ? Sheet->GetAllSelected() : std::vector<TCaBaseShape*>{};
    // Count is overwritten, not added to, and becomes 0 when there is no sheet.
    Count = static_cast<int>(selected.size());
    return selected;
}

// Every assistant, placed and region shape under P on the sheets of the
// sheet's floor, added to List once; Added is told of each one added.
template <class TAdded>
void CollectOnFloor(TCaBluePrint* Sheet, const GPointF& P, bool VisibleOnly, std::vector<TCaBaseShape*>& List,
                    double Scale, TAdded Added)
{
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(Sheet)) {
        const auto collect = [&](TCaShapeList& Shapes) {
            // The qualified name calls TCaShapeList's own version for all three lists, even where
            // a derived list overrides it.
            for (TCaDrawingShape* shape : Shapes.TCaShapeList::CollectShapesAt(nullptr, P.X, P.Y, Scale))
                if ((!VisibleOnly || shape->GetVisible()) && !Contains(List, shape)) {
                    // Shapes the caller already had in List were filtered out above, so they are
                    // neither added twice nor reported to Added.
                    List.push_back(shape);
                    Added(shape);
                }
        };
        // The order of the three lists fixes the order of the result within a sheet: assistants,
        // then placed shapes, then regions.
        collect(sheet->GetAssistantShapeList());
        if (TCaShapeList* shapes = sheet->GetShapeList())
            collect(*shapes);
        collect(sheet->GetRegionShapeList());
    }
}

// Every segment of the line area runs along the direction from its first to
// its last vertex.
bool IsStraightLineArea(TCaDigitizerShape& Shape)
{
    TCaPointList* points = Shape.GetPointList();
    const int count = points ? points->GetCount() : 0;
    // With no vertex between the ends there is nothing that could bend.
    if (count < 3)
        return true;
    const TCaPoint* first = points->GetPoint(0);
    const TCaPoint* last = points->GetPoint(count - 1);
    const double dx = last->GetX() - first->GetX();
    const double dy = last->GetY() - first->GetY();
    const double length = std::hypot(dx, dy);
    for (int i = 1; i < count - 1; ++i) {
        const TCaPoint* p = points->GetPoint(i);
        // The cross product of the whole direction and the way to the vertex; divided by the
        // length, it is the distance from the line. From (0,0) to (10,0), a vertex at (5,1) gives
        // 10 * 1 - 0 * 5 = 10, and 10 / 10 = 1 is far above 1e-6, so the area is not straight.
        const double across = dx * (p->GetY() - first->GetY()) - dy * (p->GetX() - first->GetX());
        // The length is tested first to avoid a division by zero. A line area with three or more
        // vertices that ends where it began has no direction and is not straight.
        if (length == 0 || std::fabs(across) / length > 1e-6)
            return false;
    }
    return true;
}

bool IsPickableGraphic(TCaDigitizerShape& Shape)
{
    return Shape.GraphicIs("TCaShapeLineArea") || Shape.GraphicIs("TCaShapeArea") ||
           Shape.GraphicIs("TCaShapeSteelLine");
}

// The box a rectangle selection tests, in image coordinates.
bool BoxInside(TCaBaseShape* Shape, double Scale, double X1, double Y1, double X2, double Y2)
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    if (GraphicIs(Shape, "TCaShapeNote")) {
        // A note graphic's box follows the zoom like the note it draws.
        auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
        drawing->GetRegion(left, top, right, bottom);
        const float cx = (left + right) / 2;
        const float cy = (top + bottom) / 2;
        // Shrinks the box about its centre when zoomed in. At scale 2, a box from 10 to 30 has its
        // centre at 20 and becomes 15 to 25. At scale 1 or less it stays as it is.
        if (Scale > 1) {
            left = cx + (left - cx) / static_cast<float>(Scale);
            right = cx + (right - cx) / static_cast<float>(Scale);
            top = cy + (top - cy) / static_cast<float>(Scale);
            bottom = cy + (bottom - cy) / static_cast<float>(Scale);
        }
    } else if (auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape))
        drawing->GetRegion(left, top, right, bottom);
    else
        return false;
    // The whole box has to lie within the rectangle. Touching the border is enough, overlapping it
    // is not.
    return X1 <= left && right <= X2 && Y1 <= top && bottom <= Y2;
}

// All the object's vertices inside the image rectangle, borders included.
bool VerticesInside(TCaBluePrint& Sheet, TCaBaseShape* Object, double X1, double Y1, double X2, double Y2)
{
    if (auto* note = dynamic_cast<TCaNote*>(Object))
        return note->IsInsideRect({X1, Y1, X2, Y2});
    TCaPointList* points = Object->GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        // The vertices are in model coordinates and the rectangle in image coordinates, so each
        // vertex is converted before the comparison.
        const double x = Sheet.ModelToImageX(p->GetX());
        const double y = Sheet.ModelToImageY(p->GetY());
        if (x < X1 || x > X2 || y < Y1 || y > Y2)
            return false;
    }
    return true;
}

} // namespace

void TCaImageMediator::StartDragVertexOf(TCaBaseShape* Shape)
{
    // The form's drag call takes no shape, so the current shape has to be set first.
    SetCurrentShape(Shape);
    if (FImageForm)
        FImageForm->StartDragShapePoint();
}

// Changes one shape and what hangs together with it: the label steel of frame beams and, with Alt
// held, the other shapes of its component group. Null is ignored.
void TCaImageMediator::SelectShape(TCaBaseShape* Shape, bool Selected)
{
    if (!Shape)
        return;
    Shape->SetSelected(Selected);
    TCaBluePrintComponent* component = SheetComponentOf(Shape);
    if (Selected && component) {
        const std::string subClass = component->GetCompSubClass();
        // Both kinds of frame beam bring their label steel along, but only on selecting;
        // unselecting does not come through here.
        if (subClass == "框架梁" || subClass == "屋面框架梁")
            SelectLabelSteel(*component);
    }
    TCaBluePrint* sheet = GetBluePrint();
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    if (!shapes)
        return;
    // GID 0 means no group. With Alt held and a component of GID 7, every placed shape on the
    // current sheet whose component has GID 7 takes the same state.
    const bool group = IsAltKeyDown && IsAltKeyDown() && component && component->GetGID() != 0;
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaBluePrintComponent* otherComponent = SheetComponentOf(other);
        if (group && otherComponent && otherComponent->GetGID() == component->GetGID())
            other->SetSelected(Selected);
    }
    // The frame beams that stay selected keep their steel shown.
    for (TCaDigitizerShape* selected : sheet->GetSelectedShapes())
        if (TCaBluePrintComponent* beam = SheetComponentOf(selected); beam && beam->GetCompSubClass() == "框架梁")
            SelectLabelSteel(*beam);
}

// Returns the selected object under the point and sets Count to the number selected. The selected
// notes are added to Count only if the search gets as far as the notes.
TCaBaseShape* TCaImageMediator::FindSelectedShapeAt(int& Count, double Scale, double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    const std::vector<TCaBaseShape*> selected = SelectedObjects(sheet, Count);
    if (!sheet)
        return nullptr;
    const auto on = std::find_if(selected.begin(), selected.end(),
                                 [&](TCaBaseShape* Object) { return HitAnswer(Object, {X, Y}, Scale) != 0; });
    TCaBaseShape* first = on != selected.end() ? *on : nullptr;
    // With several objects selected the first one hit wins at once. With a single one, a selected
    // note under the point goes before it, and the shape is returned only if no note is hit.
    if (first && Count > 1)
        return first;
    const std::vector<TCaNote*> notes = sheet->GetNoteList().GetSelectedNotes();
    Count += static_cast<int>(notes.size());
    for (TCaNote* note : notes)
        if (note->HitTestBody(X, Y, Scale))
            return note;
    return first;
}

// The vertex must itself be selected; one that is merely under the point does not count. Count is
// an output here too.
TCaPoint* TCaImageMediator::FindSelectedPointAt(int& Count, double Scale, double X, double Y)
{
    for (TCaBaseShape* object : SelectedObjects(GetBluePrint(), Count)) {
        TCaPoint* vertex = object->GetPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale));
        if (vertex && vertex->GetSelected())
            return vertex;
    }
    return nullptr;
}

bool TCaImageMediator::IsOverSelection(double Scale, double X, double Y)
{
    TCaBaseShape* current = GetCurrentShape();
    // A current shape with locked points is not accepted directly, but it can still be found below
    // as part of the selection.
    if (current && !current->GetLockedPoint() && HitAnswer(current, {X, Y}, Scale) != 0)
        return true;
    int count = 0;
    return FindSelectedShapeAt(count, Scale, X, Y) != nullptr;
}

// Handles a click on something already selected, trying the finest target first: steel grip,
// selected vertex, vertex grip, edge, then the body. It returns false, leaving the draw mode and
// hit fields alone, when no selected object is under the point.
bool TCaImageMediator::HitTestSelection(const GPointF& P, int& Count, int Shift, double Scale)
{
    TCaBaseShape* object = FindSelectedShapeAt(Count, Scale, P.X, P.Y);
    if (!object || Count < 1)
        return false;
    const bool ctrlClick = Shift == kCtrlClick;
    FHitPointIndex = VertexIndexAt(object, P, Scale);
    FHitKind = FHitPointIndex < 0 ? 3 : 4;
    if (GraphicIs(object, "TCaShapeSteelLine") && dynamic_cast<TCaDigitizerShape*>(object) &&
        GripAnswer(object, P, Scale) == kSteelGrip) {
        // During a drawing the mode stays as it is, but the grip is still reported as hit.
        if (!IsDrawing()) {
            SetCurrentShape(object);
            SetDrawMode(kDragSteelGrip);
        }
        FHitKind = 2;
        return true;
    }
    // A separate counter, so that this search does not overwrite the Count that goes back to the
    // caller.
    int count = 0;
    if (TCaPoint* vertex = FindSelectedPointAt(count, Scale, P.X, P.Y); vertex && !GraphicIs(object, "TCaShapeArea")) {
        // A Ctrl click takes the vertex out of the selection, and the GetSelected test below then
        // keeps a drag from starting on it. A plain click leaves it selected and drags it, unless
        // a drawing runs or the points are locked.
        if (ctrlClick)
            vertex->SetSelected(false);
        if (!IsDrawing() && !object->GetLockedPoint() && vertex->GetSelected())
            StartDragVertexOf(object);
        FHitKind = 1;
        return true;
    }
    // Set without a check, since object can only have been found on an existing sheet.
    TCaBluePrint* sheet = GetBluePrint();
    // A plain click that does not land inside the object drops the vertex selection of all
    // selected objects. A click inside, or with Ctrl, keeps it.
    if (HitAnswer(object, P, Scale) != kInside && !ctrlClick)
        for (TCaBaseShape* selected : sheet->GetAllSelected())
            selected->UnselectAllPoints();
    auto* drawing = dynamic_cast<TCaDrawingShape*>(object);
    if (GripAnswer(object, P, Scale) == kVertexGrip) {
        if (!IsDrawing() && !object->GetLockedPoint()) {
            SetCurrentShape(object);
            // The bit is tested alone here, so the drag also starts with other bits set, as long
            // as the left button is among them.
            if (Shift & kLeftButton)
                StartDragVertexOf(object);
        }
        FHitKind = 1;
    } else if (drawing && !GraphicIs(object, "TCaShapeNote") && !ctrlClick &&
               drawing->HitTestEdge(P.X, P.Y, Scale) == kSegment) {
        // On an edge the selection stays as it is and only the drag mode is entered.
        FHitKind = 2;
        SetDrawMode(kDragSelection);
        return true;
    } else {
        if (ctrlClick) {
            // A Ctrl click on the body takes the object out of the selection, and it must not
            // remain the current shape.
            SelectShape(object, false);
            SetCurrentShape(nullptr);
        } else {
            // Runs before SelectShape: in the other order, it could drop steel that SelectShape
            // has just selected for a frame beam.
            DeselectHangingSteel();
            SelectShape(object, true);
        }
        SetDrawMode(kDragSelection);
        FHitKind = 3;
    }
    return true;
}

// Entry point for a click. A hit on the existing selection is finished by HitTestSelection unless
// a note is there as well; otherwise a note goes before a shape, and a click on nothing clears the
// current sheet component.
void TCaImageMediator::SelectAt(const GPointF& P, int Shift, double Scale)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    int count = 0;
    TCaNote* note = nullptr;
    const bool selectionHit = HitTestSelection(P, count, Shift, Scale);
    if (selectionHit) {
        note = sheet->FindNoteAt(Shift, P.X, P.Y, Scale);
        if (!note)
            return;
    }
    TCaBaseShape* shape = sheet->FindShapeAt(Shift, P.X, P.Y, Scale);
    if (!selectionHit)
        note = sheet->FindNoteAt(Shift, P.X, P.Y, Scale);
    // Clears the kind a selection hit may have left, as the click is now judged as one on a note
    // or a new shape.
    FHitKind = 0;
    if (note) {
        // Taken before anything is unselected, since the tests below ask what was selected when
        // the click came.
        const std::vector<TCaNote*> selectedNotes = sheet->GetNoteList().GetSelectedNotes();
        if (!IsDrawing()) {
            // With exactly one handle under the point the note is resized. Otherwise a drag starts
            // only if one note, and no placed shape, was selected before the click.
            if (HandlesUnder(*note, P, Scale) == 1)
                SetDrawMode(kResizeNote);
            else if (selectedNotes.size() == 1 && sheet->GetSelectedShapes().empty())
                SetDrawMode(kDragSelection);
        }
        FHitKind = 5;
        // A plain click on an unselected note replaces the selection. On a note already selected,
        // or with Ctrl, the rest stays selected.
        if (Shift != kCtrlClick && !Contains(selectedNotes, note)) {
            UnselectEverything(*sheet);
            ClearCurrentSheetComponent(sheet);
        }
        note->SetSelected(true);
        return;
    }
    DeselectHangingSteel();
    // SelectShapeAt can settle on another shape than the one passed in, so its result is what the
    // handler below is told.
    if (shape)
        shape = SelectShapeAt(shape, P, Shift, Scale);
    else {
        FHitKind = 0;
        ClearCurrentSheetComponent(sheet);
    }
    if (OnSelectionChanged)
        OnSelectionChanged(shape, FHitKind);
}

TCaBaseShape* TCaImageMediator::SelectShapeAt(TCaBaseShape* Shape, const GPointF& P, int Shift, double Scale)
{
    TCaBluePrint* sheet = GetBluePrint();
    FHitPointIndex = VertexIndexAt(Shape, P, Scale);
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    // Reads the kind the shape holds instead of testing the point again. Anything but a drawing
    // shape goes to the default branch.
    switch (drawing ? drawing->GetHitKind() : 0) {
    case kSteelGrip:
        if (!IsDrawing())
            SetDrawMode(kDragSteelGrip);
        SelectShape(Shape, true);
        FHitKind = 2;
        break;
    case kVertexGrip:
        // A shape with locked points is still selected, but its vertex cannot be dragged.
        if (!IsDrawing() && !Shape->GetLockedPoint())
            StartDragVertexOf(Shape);
        SelectShape(Shape, true);
        FHitKind = 1;
        break;
    case kSegment:
        SelectShape(Shape, true);
        FHitKind = 2;
        SetDrawMode(kDragSelection);
        break;
    default: {
        if (!IsDrawing() && !Shape->GetLockedPoint())
            SetDrawMode(kDragSelection);
        const std::vector<TCaDigitizerShape*> selected = sheet->GetSelectedShapes();
        // A plain click on an unselected shape replaces the selection; one on a selected shape
        // keeps it, so that all of it can be dragged together.
        if (Shift != kCtrlClick && !Contains(selected, Shape)) {
            UnselectEverything(*sheet);
            // With the selection cleared the sheet is asked again, and its answer takes the place
            // of the first. If it finds nothing, the earlier shape is kept.
            if (TCaBaseShape* again = sheet->FindShapeAt(Shift, P.X, P.Y, Scale))
                Shape = again;
        }
        SelectShape(Shape, true);
        // Index -1 means no vertex under the point and gives 3. Any vertex gives 4, the first one
        // with index 0 included.
        FHitKind = FHitPointIndex == -1 ? 3 : 4;
        break;
    }
    }
    // Comes last, so that it gets the shape finally chosen.
    SetCurrentShapeComponent(Shape);
    return Shape;
}

void TCaImageMediator::SelectInRect(int Shift, double X1, double Y1, double X2, double Y2)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    // The rectangle may be drawn in any direction, so its corners are put in order first.
    const double left = std::min(X1, X2);
    const double right = std::max(X1, X2);
    const double top = std::min(Y1, Y2);
    const double bottom = std::max(Y1, Y2);
    // A snapshot of the selection before the rectangle; the loop over placed shapes below needs it
    // after the selection has changed.
    const std::vector<TCaBaseShape*> before = sheet->GetAllSelected();
    for (TCaBaseShape* object : before) {
        object->UnselectAllPoints();
        // The objects here were all selected, so the flip unselects those lying wholly inside the
        // rectangle.
        if (object->GetVisible() && VerticesInside(*sheet, object, left, top, right, bottom))
            object->SetSelected(!object->GetSelected());
    }
    // Without Ctrl alone in Shift, the rest of the old selection goes too.
    if (Shift != kCtrlKey) {
        ClearCurrentSheetComponent(sheet);
        UnselectEverything(*sheet);
    }
    if (TCaShapeList* shapes = sheet->GetShapeList())
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            // Shapes selected before are passed over, or the flip above would be undone. If A was
            // selected and B was not, a plain rectangle around both leaves A unselected and B
            // selected.
            if (shape && !Contains(before, shape) && shape->GetVisible() &&
                BoxInside(shape, GetScale(), left, top, right, bottom))
                SelectShape(shape, true);
        }
    TCaRegionShapeList& regions = sheet->GetRegionShapeList();
    for (int i = 0; i < regions.GetCount(); ++i)
        if (TCaRegionShape* region = regions.GetShape(i);
            region && region->GetVisible() && BoxInside(region, GetScale(), left, top, right, bottom))
            region->SetSelected(true);
    TCaNoteList& notes = sheet->GetNoteList();
    for (int i = 0; i < notes.GetCount(); ++i)
        if (TCaNote* note = notes.GetNote(i); note && note->GetVisible() && note->IsInsideRect({left, top, right, bottom}))
            note->SetSelected(true);
    TCaAssistantShapeList& assistants = sheet->GetAssistantShapeList();
    for (int i = 0; i < assistants.GetCount(); ++i) {
        auto* assistant = dynamic_cast<TCaAssistantShape*>(assistants.GetItem(i));
        float l = 0;
        float t = 0;
        float r = 0;
        float b = 0;
        if (!assistant || !assistant->GetVisible())
            continue;
        assistant->GetRegion(l, t, r, b);
        // A box inverted both ways is an empty one and has to be skipped, because BoxInside would
        // accept it. For l = t = 100 and r = b = -100 in a rectangle from 0 to 50, both 0 <= 100
        // and -100 <= 50 hold.
        if (!(l > r && t > b) && BoxInside(assistant, GetScale(), left, top, right, bottom))
            assistant->SetSelected(true);
    }
    const std::vector<TCaBaseShape*> after = sheet->GetAllSelected();
    // Only a single selected object becomes current; with none or several the current shape is not
    // changed. If the object has no sheet component, the current component is cleared.
    if (after.size() == 1) {
        SetCurrentShape(after.front());
        if (TCaBluePrintComponentList* components = SheetComponents(GetBluePrint()))
            components->SetCurrentComponent(SheetComponentOf(after.front()));
    }
}

bool TCaImageMediator::IsPointOffShapes(double Scale, double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return true;
    TCaShapeList* shapes = sheet->GetShapeList();
    // Placed, assistant and region shapes are asked; notes and steel shapes are not. Without a
    // sheet each point counts as free.
    return !(shapes && shapes->FindShapeAt(X, Y, Scale)) && !sheet->GetAssistantShapeList().FindShapeAt(X, Y, Scale) &&
           !sheet->GetRegionShapeList().FindAt(X, Y, Scale);
}

bool TCaImageMediator::IsInRegionShape(const GPointF& P, double Scale)
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && sheet->GetRegionShapeList().FindAt(P.X, P.Y, Scale);
}

// The common end of the picks: selects the shape, resets the hit kind, tells the handler and hands
// the shape back, so that callers can return it directly.
TCaDigitizerShape* TCaImageMediator::SelectPicked(TCaDigitizerShape* Shape)
{
    SelectShape(Shape, true);
    FHitKind = 0;
    if (OnSelectionChanged)
        OnSelectionChanged(Shape, 0);
    return Shape;
}

// Looks at the one shape each sheet of the floor reports under the point and takes the first that
// fits. Category must match exactly, while an empty SubClass accepts any. Null means nothing
// fitted, with a message if ShowMessage is set.
TCaDigitizerShape* TCaImageMediator::PickComponentShape(const GPointF& P, bool ShowMessage,
                                                        bool StraightLineAreaOnly, std::string_view SubClass,
                                                        std::string_view Category, double Scale)
{
    TCaBluePrint* current = GetBluePrint();
    // Asked once, of the current sheet, and then applied to the shapes of all the floor's sheets.
    const bool hasAxisNets = current && current->HasAxisNet();
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(current)) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(sheet->FindShapeAt(0, P.X, P.Y, Scale));
        if (!shape || !SheetComponentOf(shape) || shape->GetCompCategory() != Category ||
            (!SubClass.empty() && shape->GetCompSubClass() != SubClass))
            continue;
        // In the strict case only a line area will do, and its straightness matters only if the
        // current sheet has an axis net. Otherwise line areas, areas and steel lines are all
        // accepted.
        if (StraightLineAreaOnly ? !shape->GraphicIs("TCaShapeLineArea") ||
                                       (hasAxisNets && !IsStraightLineArea(*shape))
                                 : !IsPickableGraphic(*shape))
            continue;
        return SelectPicked(shape);
    }
    if (ShowMessage) {
        const std::string name(SubClass.empty() ? Category : SubClass);
        kvld::ShowInformation(StraightLineAreaOnly ? "请选择与轴网平行的 " + name + " 构件" : "请选择 " + name + " 构件");
    }
    return nullptr;
}

// Picks without regard to category or graphic. It searches the placed shapes only, not everything
// on the sheet, and the first sheet with a hit wins.
TCaDigitizerShape* TCaImageMediator::PickShapeOnSameFloor(const GPointF& P, double Scale)
{
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(GetBluePrint())) {
        TCaShapeList* shapes = sheet->GetShapeList();
        auto* shape = shapes ? dynamic_cast<TCaDigitizerShape*>(shapes->FindShapeAt(P.X, P.Y, Scale)) : nullptr;
        if (!shape)
            continue;
        return SelectPicked(shape);
    }
    return nullptr;
}

bool TCaImageMediator::SelectShapesOnSameFloor(TCaBluePrint* Sheet, const GPointF& P, bool VisibleOnly,
                                               std::vector<TCaBaseShape*>& List, double Scale)
{
    // Each shape is selected as it is added, so those already in List on entry are not selected
    // again.
    CollectOnFloor(Sheet, P, VisibleOnly, List, Scale, [this](TCaBaseShape* Shape) { SelectShape(Shape, true); });
    FHitKind = 0;
    return !List.empty();
}

// Adds to List without clearing it, so a true result may also come from shapes that were there
// before. Both variants reset FHitKind, but only Select changes the selection.
bool TCaImageMediator::CollectShapesAt(const GPointF& P, std::vector<TCaBaseShape*>& List, bool VisibleOnly,
                                       bool Select, double Scale)
{
    if (Select)
        return SelectShapesOnSameFloor(GetBluePrint(), P, VisibleOnly, List, Scale);
    CollectOnFloor(GetBluePrint(), P, VisibleOnly, List, Scale, [](TCaBaseShape*) {});
    FHitKind = 0;
    return !List.empty();
}

bool TCaImageMediator::CollectShapesOfKindsAt(const GPointF& P, std::vector<TCaDigitizerShape*>& List,
                                              const std::vector<int>& Kinds, double Scale)
{
    // Unlike the functions above, this one starts from an empty list.
    List.clear();
    std::vector<TCaBaseShape*> shapes;
    // Hidden shapes are included and nothing is selected.
    CollectShapesAt(P, shapes, false, false, Scale);
    for (TCaBaseShape* shape : shapes)
        if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
            placed && std::find(Kinds.begin(), Kinds.end(), placed->GetGeometryKind()) != Kinds.end())
            List.push_back(placed);
    return !List.empty();
}

// Sorts the sheet's lines into those that start and those that end at the point. True means the
// two lists hold two lines together, counting what the caller had in them, so they should come in
// empty.
bool TCaImageMediator::FindLinesTouching(std::vector<TCaDigitizerShape*>& Starts,
                                         std::vector<TCaDigitizerShape*>& Ends, double Tolerance, double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaPointList* points = shape && shape->GraphicIs("TCaShapeLine") ? shape->GetPointList() : nullptr;
        if (!points || points->GetCount() < 2)
            continue;
        const auto fx = static_cast<float>(X);
        const auto fy = static_cast<float>(Y);
        const auto tolerance = static_cast<float>(Tolerance);
        // A line with both ends near the point is counted once, as a start.
        if (points->GetPoint(0)->IsNear(fx, fy, tolerance))
            Starts.push_back(shape);
        else if (points->GetLast()->IsNear(fx, fy, tolerance))
            Ends.push_back(shape);
    }
    // One start and one end, two starts or two ends all give true; a third line meeting at the
    // point gives false.
    return Starts.size() + Ends.size() == 2;
}

// Tells whether a shape of an equal definition lies near the middle of the given segment.
// Definitions are compared by spec, category, subclass and name, so two separate objects with the
// same four values count as the same.
bool TCaImageMediator::HasSameComponentNear(TObject* Definition, double X1, double Y1, double X2, double Y2)
{
    auto* wanted = dynamic_cast<TCaComponentSet*>(Definition);
    TCaBluePrint* sheet = GetBluePrint();
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    if (!wanted || !shapes)
        return false;
    const double cx = (X1 + X2) / 2;
    const double cy = (Y1 + Y2) / 2;
    // The limit follows the sheet's vertical scale: at 0.1 it is 300 * 0.1 = 30, and a distance of
    // exactly 30 is already too far.
    const double reach = 300 * sheet->GetVertScale();
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* definition = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
        if (definition && shape->GetShapeGraphic()->GetDistanceTo(cx, cy) < reach &&
            definition->GetCompSpec() == wanted->GetCompSpec() &&
            definition->GetCompCategory() == wanted->GetCompCategory() &&
            definition->GetCompSubClass() == wanted->GetCompSubClass() && definition->GetName() == wanted->GetName())
            return true;
    }
    return false;
}

void TCaImageMediator::DeselectHangingSteel()
{
    // A drawing still being read keeps its selection as it comes.
    if (TCaBaseImage* picture = FImageProxy ? FImageProxy->GetImage() : nullptr; picture && picture->IsLoading())
        return;
    TCaBluePrint* sheet = GetBluePrint();
    // Nothing is unselected unless the sheet has ShowHangSteel on; steel that is not hanging keeps
    // its selection in any case.
    TCaBaseItemList* steel = sheet && sheet->ShowHangSteel ? sheet->GetSteelShapeList() : nullptr;
    for (int i = 0; steel && i < steel->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaSteelDigitizerShape*>(steel->GetItem(i));
            shape && shape->GetSelected() && IsHangingSteel(*shape))
            shape->SetSelected(false);
}
