// The tests by which the plan view enables its actions, and the shape-kind
// tests they are made of.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/AxisNet/unCaShapeOrthogonalAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/kvldStraightPolyline.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// The cast answers null for a null shape and for one that is not a TCaDrawingShape, so callers may
// pass any shape and need only test the result.
TCaShapeGraphic* GraphicOf(TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    return drawing ? drawing->GetShapeGraphic() : nullptr;
}

// A placed or assistant shape whose graphic is a TGraphic.
template <class TGraphic> bool HasGraphic(TCaBaseShape* Shape)
{
    // The class of the shape is tested before its graphic, so a shape of some other class fails
    // here even when its graphic is a TGraphic. A null shape fails both casts and gives false.
    if (!dynamic_cast<TCaDigitizerShape*>(Shape) && !dynamic_cast<TCaAssistantShape*>(Shape))
        return false;
    return dynamic_cast<TGraphic*>(GraphicOf(Shape)) != nullptr;
}

// A missing shape and a missing point list both count as 0, so the thresholds used below (more
// than 1, more than 2) also reject null.
int VertexCount(TCaBaseShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    return points ? points->GetCount() : 0;
}

// A placed shape keeps the outline of a parameterized section; other shapes
// may always be edited.
bool IsEditable(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return !placed || placed->CanEditOutline();
}

bool IsLocked(TCaBaseShape* Shape) { return Shape && Shape->GetLocked(); }

// The selected items of a shape list, in list order.
std::vector<TCaBaseShape*> SelectedOf(const TCaShapeList* List)
{
    // The result borrows the list's own item pointers and is a snapshot: later selection changes
    // do not show in it, and it must not outlive the items. A null list gives an empty result, and
    // items that are not TCaBaseShape are skipped, so no entry is null.
    std::vector<TCaBaseShape*> selected;
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaBaseShape*>(List->GetItem(i)); shape && shape->GetSelected())
            selected.push_back(shape);
    return selected;
}

// The cast fails on a null note, so GetVisible is reached only with a real one.
bool IsVisibleLabel(const TCaNote* Note) { return dynamic_cast<const TCaLabel*>(Note) && Note->GetVisible(); }

} // namespace

// ---- Shape kinds ----

bool TCaImageMediator::IsDigitizerShape(const TObject* Shape) { return dynamic_cast<const TCaDigitizerShape*>(Shape); }

bool TCaImageMediator::IsAssistantShape(const TObject* Shape) { return dynamic_cast<const TCaAssistantShape*>(Shape); }

bool TCaImageMediator::IsRegionShape(const TObject* Shape) { return dynamic_cast<const TCaRegionShape*>(Shape); }

bool TCaImageMediator::IsPointShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapePoint>(Shape); }

bool TCaImageMediator::IsLineShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeLine>(Shape); }

bool TCaImageMediator::IsLineAreaShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeLineArea>(Shape); }

bool TCaImageMediator::IsSegmentShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeSegment>(Shape); }

bool TCaImageMediator::IsNoteShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeNote>(Shape); }

bool TCaImageMediator::IsDimensionShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeDimension>(Shape); }

bool TCaImageMediator::IsOrthogonalAxisShape(TCaBaseShape* Shape) { return HasGraphic<TCaShapeOrthogonalAxis>(Shape); }

bool TCaImageMediator::IsAreaShape(TCaBaseShape* Shape)
{
    // A region shape counts whatever its graphic is, while a placed shape must carry a
    // TCaShapeArea. HasGraphic is not used because it would also let assistant shapes through.
    return IsRegionShape(Shape) || (IsDigitizerShape(Shape) && dynamic_cast<TCaShapeArea*>(GraphicOf(Shape)));
}

// Null counts as added, so this test alone does not prove that there is a shape; callers that need
// one check for it separately.
bool TCaImageMediator::IsShapeAdded(TCaBaseShape* Shape) { return !Shape || Shape->GetIsAdded(); }

// The kind is read from the component, not from the graphic, so a shape without a component is
// never a plain area.
bool TCaImageMediator::IsPlainAreaShape(TCaBaseShape* Shape) const
{
    TCaBluePrintComponent* component = GetComponentOfShape(Shape);
    return component && component->GetDigitizerType() == DtArea && !component->HasParameterizeShape();
}

bool TCaImageMediator::IsClosableArea(TCaBaseShape* Shape) const
{
    if (!IsAreaShape(Shape))
        return false;
    // An outline needs at least three vertices to enclose an area: with a component, 2 vertices
    // give false and 3 give true. A parasitic shape passes without either the component or the
    // vertex count.
    return (GetComponentOfShape(Shape) && VertexCount(Shape) > 2) || IsParasiticShape(Shape);
}

bool TCaImageMediator::IsUnsetScaleDimension(TCaBaseShape* Shape)
{
    // The kind test lets through both placed and assistant shapes, and the cast then gives access
    // to the length. Only a length of exactly 0 counts as unset.
    auto* dimension = IsDimensionShape(Shape) ? dynamic_cast<TCaShapeDimension*>(GraphicOf(Shape)) : nullptr;
    return dimension && dimension->GetQuotaLength() == 0;
}

// ---- Shapes and components ----

bool TCaImageMediator::IsLineAreaDigitizer(TCaBaseShape* Shape) const
{
    return IsDigitizerShape(Shape) && IsLineAreaShape(Shape);
}

bool TCaImageMediator::IsParasiticShape(TCaBaseShape* Shape) const
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed && placed->IsParasitic();
}

namespace {

// The comparison is exact and byte by byte, so the literals passed in must have the same encoding
// and spelling as the stored subclass.
bool SubClassIsOneOf(const std::string& SubClass, std::initializer_list<std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), SubClass) != Names.end();
}

} // namespace

bool TCaImageMediator::IsSlabSteelShape(TCaBaseShape* Shape) const
{
    TCaBluePrintComponent* component = GetComponentOfShape(Shape);
    return component && SubClassIsOneOf(component->GetCompSubClass(),
                                        {"板负筋", "跨板受力筋", "板受力筋", "筏板主筋", "筏板负筋", "跨筏板主筋"});
}

// Looks at the current component set instead of a shape, and its list is shorter than the one in
// IsSlabSteelShape: 板受力筋 and 筏板主筋 are accepted there but not here. The two lists are therefore not
// interchangeable.
bool TCaImageMediator::IsSlabSteelComponentSet() const
{
    TCaComponentSet* definition = GetCurrentComponentSet();
    return definition &&
           SubClassIsOneOf(definition->GetCompSubClass(), {"跨板受力筋", "跨筏板主筋", "板负筋", "筏板负筋"});
}

bool TCaImageMediator::IsFoundationBeamShape() const
{
    TCaComponentSet* definition = GetComponentSetOfShape(GetCurrentShape());
    return definition && definition->GetCompCategory() == "基础工程" && definition->GetCompSubClass() == "基础梁";
}

bool TCaImageMediator::IsBeamShape() const
{
    TCaComponentSet* definition = GetComponentSetOfShape(GetCurrentShape());
    // A foundation beam has the category 基础工程, not 梁, so the category test alone would miss it.
    return definition && (IsFoundationBeamShape() || definition->GetCompCategory() == "梁");
}

bool TCaImageMediator::IsCouplingBeamShape() const
{
    TCaComponentSet* definition = GetComponentSetOfShape(GetCurrentShape());
    return definition && definition->GetCompSubClass() == "连梁";
}

// ---- Selection ----

TObject* TCaImageMediator::GetSingleEditedObject() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return nullptr;
    // Shapes and notes are counted together, so one selected shape plus one selected note already
    // makes 2 and gives null. Selected region and assistant shapes do not enter the count.
    if (SelectedOf(sheet->GetShapeList()).size() + SelectedOf(&sheet->GetNoteList()).size() >= 2)
        return nullptr;
    // The current note takes precedence over the current shape. Neither has to be selected, so an
    // object can be returned when the count above is 0.
    if (TCaNote* note = sheet->GetCurrentNote())
        return note;
    return sheet->GetCurrentShape();
}

// Counts placed-list and region shapes together and ignores notes: one shape and one region make 2
// and fail, while one shape and one selected note still pass.
bool TCaImageMediator::HasSingleSelection() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && SelectedOf(sheet->GetShapeList()).size() + SelectedOf(&sheet->GetRegionShapeList()).size() == 1;
}

// Assistant shapes are not looked at here, which is why CanDeleteShapes checks their list itself.
bool TCaImageMediator::HasAnySelection() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && !(SelectedOf(sheet->GetShapeList()).empty() && SelectedOf(&sheet->GetRegionShapeList()).empty() &&
                      SelectedOf(&sheet->GetNoteList()).empty());
}

// Each list is judged by itself, so one shape and one note together are not a multiple selection;
// two shapes or two notes are.
bool TCaImageMediator::HasMultipleSelection() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && (SelectedOf(sheet->GetShapeList()).size() > 1 || SelectedOf(&sheet->GetNoteList()).size() > 1);
}

// True when each selected shape that has a host has that host selected too. Shapes without a host
// pass, and so do an empty selection and a null sheet.
bool TCaImageMediator::AreHostsSelected(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return true;
    const std::vector<TCaBaseShape*> selected = SelectedOf(Sheet->GetShapeList());
    return std::all_of(selected.begin(), selected.end(), [](TCaBaseShape* Shape) {
        auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
        TCaDigitizerShape* host = placed ? placed->GetHostShape() : nullptr;
        return !host || host->GetSelected();
    });
}

// Compares each following item with the first by component spec and subclass. Three placed shapes
// that agree in both give true; a differing spec or a missing component on either side gives
// false.
bool TCaImageMediator::IsUniformSelection(const std::vector<TObject*>& List) const
{
    // With at least two items ensured here, front() and begin() + 1 below are valid.
    if (List.size() < 2)
        return false;
    TCaBluePrintComponent* first = GetComponentOfShape(dynamic_cast<TCaBaseShape*>(List.front()));
    bool matched = false;
    for (auto it = List.begin() + 1; it != List.end(); ++it) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(*it);
        if (!shape)
            break;
        TCaBluePrintComponent* component = GetComponentOfShape(shape);
        if (!first || !component || !kvld::SameText(component->GetCompSpec(), first->GetCompSpec()) ||
            !kvld::SameText(component->GetCompSubClass(), first->GetCompSubClass()))
            return false;
        matched = true;
    }
    return matched;
}

// ---- Action tests ----

bool TCaImageMediator::CanEditShapeProperties(TCaBaseShape* Shape) const
{
    return Shape && !IsOrthogonalAxisShape(Shape) && FHitKind != 5 && !IsDrawing();
}

// Tests for draw mode 20 instead of calling IsDrawing(), so unlike CanEditShapeProperties it does
// not depend on the general drawing state.
bool TCaImageMediator::CanEditRegionProperties(TCaBaseShape* Shape) const
{
    return IsRegionShape(Shape) && FHitKind != 5 && GetDrawMode() != 20;
}

bool TCaImageMediator::CanEditSelectionProperties() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (sheet) {
        const std::vector<TCaBaseShape*> placed = SelectedOf(sheet->GetShapeList());
        // More than one selected item in either list sends the decision to IsUniformSelection,
        // which receives only the items of the shape list. With two regions and one shape selected
        // it gets a single item and answers false. The braces build a new vector because a vector
        // of TCaBaseShape pointers does not convert to one of TObject pointers.
        if (placed.size() > 1 || SelectedOf(&sheet->GetRegionShapeList()).size() > 1)
            return IsUniformSelection({placed.begin(), placed.end()});
    }
    return CanEditShapeProperties(GetCurrentShape());
}

bool TCaImageMediator::CanEditNote() const
{
    TCaNote* note = GetCurrentNote();
    return note && note->GetVisible() && FHitKind == 5 && !IsDrawing();
}

bool TCaImageMediator::CanEditLabel() const { return IsVisibleLabel(GetCurrentNote()) && FHitKind == 5 && !IsDrawing(); }

// Unlike CanEditLabel, this does not ask for hit kind 5, so the current label can be hidden
// wherever the hit was.
bool TCaImageMediator::CanHideLabel() const { return IsVisibleLabel(GetCurrentNote()) && !IsDrawing(); }

bool TCaImageMediator::CanShowLabels() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet || FHitKind == 0 || FHitKind == 5 || IsDrawing())
        return false;
    const std::vector<TCaBaseShape*> shapes = SelectedOf(sheet->GetShapeList());
    const std::vector<TCaBaseShape*> notes = SelectedOf(&sheet->GetNoteList());
    const bool onlyLabels =
        std::all_of(notes.begin(), notes.end(), [](TCaBaseShape* Note) { return dynamic_cast<TCaLabel*>(Note); });
    // all_of is true for an empty list, so onlyLabels also holds when no note is selected; the
    // first condition is what demands a selected shape or note. One selected assistant or region
    // shape is enough to refuse.
    return (!shapes.empty() || !notes.empty()) && onlyLabels && SelectedOf(&sheet->GetAssistantShapeList()).empty() &&
           SelectedOf(&sheet->GetRegionShapeList()).empty();
}

bool TCaImageMediator::CanEditNoteText() const
{
    TCaNote* note = GetCurrentNote();
    TCaBluePrint* sheet = GetBluePrint();
    // The text comes from the current note, which need not be selected, so 0 selected notes are
    // accepted as well as 1. Labels are excluded here and have CanEditLabel.
    return !IsDrawing() && note && !dynamic_cast<TCaLabel*>(note) && sheet &&
           SelectedOf(&sheet->GetNoteList()).size() <= 1;
}

namespace {

// What adding points to a shape needs besides the hit: a shape drawn with
// vertices of its own, not being drawn, editable and already added.
bool TakesMorePoints(const TCaImageMediator& Mediator, TCaBaseShape* Shape)
{
    // More than one vertex is required because a new point needs an edge, with two ends, to go on.
    // The null test comes first since IsShapeAdded would accept null.
    return Shape && !TCaImageMediator::IsAssistantShape(Shape) && !TCaImageMediator::IsSegmentShape(Shape) &&
           !Mediator.IsDrawing() && VertexCount(Shape) > 1 && IsEditable(Shape) &&
           !Mediator.IsLineAreaDigitizer(Shape) && TCaImageMediator::IsShapeAdded(Shape) &&
           !TCaImageMediator::IsNoteShape(Shape);
}

} // namespace

// The looser of the two point tests: it only rules out hit kinds 1 and 5. Hit kind 0 passes here
// but not in CanAddPoint.
bool TCaImageMediator::CanAddMorePoints(TCaBaseShape* Shape) const
{
    return FHitKind != 1 && FHitKind != 5 && TakesMorePoints(*this, Shape);
}

bool TCaImageMediator::CanAddPoint(TCaBaseShape* Shape) const
{
    // Needs a definite place on the shape: hit kind 2 with FHitPointIndex -1 fails, with index 0
    // it may pass. The shape's points must not be locked either.
    return (FHitKind == 2 || FHitKind == 3) && FHitPointIndex >= 0 && Shape && !Shape->GetLockedPoint() &&
           TakesMorePoints(*this, Shape);
}

bool TCaImageMediator::CanBringToFront(TCaBaseShape* Shape) const
{
    return Shape && !IsAssistantShape(Shape) && FHitKind != 5 && !IsDrawing() && IsShapeAdded(Shape);
}

bool TCaImageMediator::CanDeleteShapes(TCaBaseShape* Shape) const
{
    if (IsDrawing())
        return false;
    TCaBluePrint* sheet = GetBluePrint();
    // A given shape is enough by itself; otherwise something must be selected, and assistant
    // shapes are added because HasAnySelection leaves them out.
    return Shape || HasAnySelection() || (sheet && !SelectedOf(&sheet->GetAssistantShapeList()).empty());
}

bool TCaImageMediator::CanDeleteSection(TCaBaseShape* Shape) const
{
    return Shape && FHitKind != 0 && FHitKind != 5 && !IsDrawing();
}

bool TCaImageMediator::CanHide(TCaBaseShape* Shape) const
{
    // IsDimensionShape is false for null, so a null shape passes this last condition and the hit
    // kind and drawing state decide.
    return (FHitKind == 1 || FHitKind == 3 || FHitKind == 4) && !IsDrawing() && !IsDimensionShape(Shape);
}

bool TCaImageMediator::CanLock(TCaBaseShape* Shape) const
{
    return IsHitOnShape() && !IsDrawing() && !IsDimensionShape(Shape);
}

bool TCaImageMediator::CanMoveShape(TCaBaseShape* Shape) const
{
    if (!Shape)
        return false;
    // Among assistant shapes only dimensions can be moved. This and the note case below return
    // early, so the drawing, lock and added tests at the end do not apply to them.
    if (IsAssistantShape(Shape))
        return IsDimensionShape(Shape);
    if (dynamic_cast<TCaNote*>(Shape))
        return true;
    return !IsDrawing() && !IsLocked(Shape) && IsShapeAdded(Shape);
}

bool TCaImageMediator::CanMoveSelection(const std::vector<TObject*>& List) const
{
    if (!(FHitKind == 1 || FHitKind == 3 || FHitKind == 4) || IsDrawing())
        return false;
    // One null item or one dimension refuses the whole selection. An empty list passes, leaving
    // the hit kind and drawing state tested above as the only conditions.
    return std::all_of(List.begin(), List.end(), [](TObject* Item) {
        auto* shape = dynamic_cast<TCaBaseShape*>(Item);
        return shape && !IsDimensionShape(shape);
    });
}

// Decides by component and added state only; CanAddSlabHoleTo decides by the outline, the hit and
// the drawing state. Neither calls the other, so passing one says nothing about the other.
bool TCaImageMediator::CanAddSlabHole(TCaBaseShape* Shape) const
{
    TCaBluePrintComponent* component = GetComponentOfShape(Shape);
    return component && (component->GetCompSubClass() == "现浇板" || component->GetCompCategory() == "屋面") &&
           IsShapeAdded(Shape);
}

bool TCaImageMediator::CanAddSlabHoleTo(TCaBaseShape* Shape) const
{
    return IsAreaShape(Shape) && (FHitKind == 0 || IsHitOnShape()) && !IsDrawing();
}

bool TCaImageMediator::CanContinueDrawing() const { return GetCurrentBluePrintComponent() && !IsDrawing(); }

// Differs from CanContinueDrawing in that it stays true while drawing is in progress, but hit kind
// 5 blocks it.
bool TCaImageMediator::CanDrawCurrentComponent() const { return GetCurrentBluePrintComponent() && FHitKind != 5; }

bool TCaImageMediator::HasComponentSetAndSheet() const { return GetCurrentComponentSet() && GetBluePrint(); }

// ---- Vertices, offsets and out-steps ----

namespace {

// A placed shape decides for itself through CanMoveVertices; any other shape is judged by its
// point lock. Null gives false.
bool VerticesEditable(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed ? placed->CanMoveVertices() : Shape && !Shape->GetLockedPoint();
}

// The first selected vertex; nullptr when none is.
TCaPoint* SelectedVertex(TCaBaseShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (TCaPoint* point = points->GetPoint(i); point && point->GetSelected())
            return point;
    return nullptr;
}

} // namespace

bool TCaImageMediator::CanDeletePoint() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return false;
    std::vector<TCaBaseShape*> selected;
    // The casts give the entries one common type, which a braced list in a range-based for
    // requires.
    for (TCaShapeList* list : {sheet->GetShapeList(), static_cast<TCaShapeList*>(&sheet->GetRegionShapeList()),
                               static_cast<TCaShapeList*>(&sheet->GetAssistantShapeList()),
                               static_cast<TCaShapeList*>(&sheet->GetNoteList())}) {
        const std::vector<TCaBaseShape*> items = SelectedOf(list);
        selected.insert(selected.end(), items.begin(), items.end());
    }
    // Exactly one item must be selected over all four lists together, so a selected shape plus a
    // selected note refuses even if only one has a selected vertex. The size test also guards the
    // calls to front().
    return selected.size() == 1 && VerticesEditable(selected.front()) && SelectedVertex(selected.front());
}

bool TCaImageMediator::CanSetArcPoint(TCaBaseShape* Shape) const
{
    // graphic->IsDrawing() below asks the graphic about itself and is not the mediator's
    // IsDrawing(), which a placed shape must have false. Both kinds of shape need at least three
    // vertices.
    TCaShapeGraphic* graphic = GraphicOf(Shape);
    if (!graphic || !graphic->IsDrawing() || VertexCount(Shape) <= 2)
        return false;
    if (IsDigitizerShape(Shape))
        return !IsDrawing() && dynamic_cast<TCaShapeArea*>(graphic) && SelectedVertex(Shape);
    // A region passes without a selected vertex, so callers that need the vertex must look for it
    // themselves, as IsArcPointSelected does.
    return IsRegionShape(Shape) && GetDrawMode() != 20;
}

bool TCaImageMediator::IsArcPointSelected(TCaBaseShape* Shape) const
{
    // SelectedVertex may return null, or a point that is not a TCaDigitizerPoint; the cast turns
    // both into null, which the return tests before reading the arc flag.
    auto* vertex = dynamic_cast<TCaDigitizerPoint*>(SelectedVertex(Shape));
    return CanSetArcPoint(Shape) && vertex && vertex->GetArc();
}

bool TCaImageMediator::CanOffsetSelection() const
{
    TCaBluePrint* sheet = GetBluePrint();
    const std::vector<TCaBaseShape*> selected = sheet ? SelectedOf(sheet->GetShapeList()) : std::vector<TCaBaseShape*>{};
    // The emptiness test is needed because all_of accepts an empty list. Every selected shape must
    // qualify; a shape without a component gets DtNone and so refuses the whole selection.
    return !selected.empty() && std::all_of(selected.begin(), selected.end(), [this](TCaBaseShape* Shape) {
        TCaBluePrintComponent* component = GetComponentOfShape(Shape);
        const TDigitizerType type = component ? component->GetDigitizerType() : DtNone;
        if (type != DtLines && type != DtLineArea)
            return false;
        // Up to two vertices, or more on one straight line, leave no doubt about which edge is
        // meant, so no edge has to be chosen.
        if (VertexCount(Shape) <= 2 || kvld::IsStraightPolyline(Shape->GetPointList()))
            return true;
        // A bent outline needs a line-area graphic with a current edge. With 4 vertices in a bent
        // outline, edge -1 refuses and edge 0, the first valid index, passes.
        TCaShapeGraphic* graphic = GraphicOf(Shape);
        return dynamic_cast<TCaShapeLineArea*>(graphic) && graphic->GetCurrentEdge() >= 0;
    });
}

bool TCaImageMediator::CanOutStepSelection() const
{
    TCaBluePrint* sheet = GetBluePrint();
    const std::vector<TCaBaseShape*> selected = sheet ? SelectedOf(sheet->GetShapeList()) : std::vector<TCaBaseShape*>{};
    // Works on whole shapes and needs no selected edge, unlike CanOutStepSide. As above, the
    // emptiness test keeps all_of from accepting no selection.
    return !selected.empty() && std::all_of(selected.begin(), selected.end(), [this](TCaBaseShape* Shape) {
        return IsShapeAdded(Shape) && IsPlainAreaShape(Shape);
    });
}

bool TCaImageMediator::CanOutStepSide(TCaBaseShape* Shape) const
{
    auto* area = dynamic_cast<TCaShapeArea*>(GraphicOf(Shape));
    // GetSelectedEdge takes two variables for the edge, but only its success matters here and
    // their values are dropped. It is called last, once the area pointer is known to be valid.
    int first = -1, second = -1;
    return IsPlainAreaShape(Shape) && area && area->GetSelectedEdge(first, second);
}
