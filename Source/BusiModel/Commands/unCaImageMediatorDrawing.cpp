// The plan mediator's digitizing of component instances: the sheet component,
// its section and its placed shape are made when the drawing starts, picked
// points go to the placed shape, and the draw mode's end closes, splits or
// discards it.
#include "BusiModel/Commands/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Core/kvldNotifier.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace {

// These three are draw mode values. EndDrawMode compares the mode being ended with them to pick
// its tidying branch, and any other mode gets none of those branches.
constexpr std::uint8_t kDigitizing = 1;
constexpr std::uint8_t kCollectingRegion = 20;
constexpr std::uint8_t kNoteFrame = 22;
constexpr std::uint32_t kDrawingSpace = 1;
// The change kind a placed shape reports when its drawing is complete.
constexpr std::uint8_t kShapeDrawn = 6;

constexpr std::string_view kNoFloorMessage = "您好，本图纸还未关联楼层；请先关联楼层，才能绘制构件。";
constexpr std::string_view kNoAxisNetMessage = "您好，本图纸还未布置轴网；请先布置图纸轴网，才能绘制构件。";

// The round flags matter only for DtArea and DtLineArea. A type without its own case gets the
// TCaShapeNone graphic instead of a null class, so callers need no check.
const kvld::TShapeGraphicClass* GraphicClassForType(int DigitizerType, bool RoundArea, bool RoundLineArea)
{
    switch (DigitizerType) {
    case DtPoint: return kvld::GraphicClassOf<TCaShapePoint>();
    case DtLines: return kvld::GraphicClassOf<TCaShapeLine>();
    case DtSegment: return kvld::GraphicClassOf<TCaShapeSegment>();
    case DtArea:
        return RoundArea ? kvld::GraphicClassOf<TCaShapeAreaRound>() : kvld::GraphicClassOf<TCaShapeArea>();
    case DtLineArea:
        return RoundLineArea ? kvld::GraphicClassOf<TCaShapeLineAreaRound>()
                             : kvld::GraphicClassOf<TCaShapeLineArea>();
    case DtBoardSteelLine: return kvld::GraphicClassOf<TCaShapeSteelLine>();
    case DtSpanBoardSteelLine: return kvld::GraphicClassOf<TCaShapeSpanSteelLine>();
    case DtNote: return kvld::GraphicClassOf<TCaShapeNote>();
    default: return kvld::GraphicClassOf<TCaShapeNone>();
    }
}

// Both casts accept null, so a null shape, a shape that is no drawing shape and a graphic of
// another kind all give nullptr. Because dynamic_cast also accepts derived classes, a graphic
// derived from Graphic matches too.
template <class Graphic> Graphic* GraphicOf(TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    return drawing ? dynamic_cast<Graphic*>(drawing->GetShapeGraphic()) : nullptr;
}

// Gives nullptr for anything that is not a digitizer shape, such as the assistant shape made for a
// dimension, so callers test the result before using it.
TCaBluePrintComponent* ComponentOf(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed ? dynamic_cast<TCaBluePrintComponent*>(placed->GetPrjComponent()) : nullptr;
}

// The kinds whose first point must lie on something the sheet snaps to: by
// category, the sub-classes that need it (empty: every one).
struct TSnapRequirement {
    std::string_view FCategory;
    // Filled from the front, with unused slots left empty. NeedsSnappedFirstPoint looks at slot 0
    // alone to decide whether the rule covers the whole category, so a name placed after an empty
    // first slot would have no effect.
    std::array<std::string_view, 3> FSubClasses;
};
constexpr std::array<TSnapRequirement, 4> kSnapRequirements{{
    {"柱", {}},
    {"基础工程", {"独立基础", "设备基础", "桩承台"}},
    {"楼梯", {"螺旋楼梯"}},
    {"墙", {"端柱", "暗柱"}},
}};

bool NeedsSnappedFirstPoint(std::string_view Category, std::string_view SubClass)
{
    for (const TSnapRequirement& rule : kSnapRequirements) {
        if (rule.FCategory != Category)
            continue;
        if (rule.FSubClasses[0].empty())
            return true;
        // Empty slots are skipped so that a component with an empty sub-class does not match the
        // padding. The rule for "楼梯", for instance, has one name and two empty slots.
        for (std::string_view sub : rule.FSubClasses)
            if (!sub.empty() && sub == SubClass)
                return true;
    }
    return false;
}

// An area outline closes when its first vertex is clicked again.
bool IsClosableArea(TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    // The graphic test comes first because it also proves that the cast above succeeded; only then
    // may drawing be followed. With three points the outline can close, with two it cannot.
    return GraphicOf<TCaShapeArea>(Shape) && drawing->GetPointCount() > 2;
}

// A point that is not a TCaDigitizerPoint carries no arc flag here and counts as straight.
bool IsArcVertex(const TCaPoint* Point)
{
    const auto* vertex = dynamic_cast<const TCaDigitizerPoint*>(Point);
    return vertex && vertex->GetArc();
}

// The vertex indexes that end the straight runs of a polyline, the first one
// included. Q is a run's start, A and B the next pair walked.
std::vector<int> StraightRunEnds(TCaPointList& Points)
{
    // Expects at least one point; SplitPolylineShape calls it with more than two. For (0,0),
    // (1,0), (2,0), (2,1), (2,2) the first run breaks at index 2, where the cross product is 2,
    // and the second reaches the last vertex, giving 0, 2, 4.
    const int count = Points.GetCount();
    std::vector<int> ends{0};
    int start = 0;
    while (start < count - 2) {
        const TCaPoint* q = Points.GetPoint(start);
        // Stands when no bend is found: the run then reaches the last vertex. Either way next is
        // greater than start, so the outer loop always moves on and ends.
        int next = count - 1;
        for (int a = start + 1; a + 1 < count; ++a) {
            const TCaPoint* pa = Points.GetPoint(a);
            const TCaPoint* pb = Points.GetPoint(a + 1);
            // Zero when q, pa and pb lie on one line. For q (0,0), pa (4,0) and pb (4,3) it is 4*3
            // - 0*4 = 12, so the run ends at pa.
            const double cross = (pa->GetX() - q->GetX()) * (pb->GetY() - q->GetY()) -
                                 (pa->GetY() - q->GetY()) * (pb->GetX() - q->GetX());
            // The tolerance absorbs rounding in the coordinates. An arc flag on pa or pb also ends
            // the run at a, even if the three points line up, so a curved stretch is not merged
            // into a straight run.
            if (std::fabs(cross) > 1e-6 || IsArcVertex(Points.GetPoint(0)) || IsArcVertex(pa) || IsArcVertex(pb)) {
                next = a;
                break;
            }
        }
        ends.push_back(next);
        if (next == count - 2)
            ends.push_back(count - 1);
        start = next;
    }
    // With two points the loop above does not run at all, and this adds the end vertex, giving 0,
    // 1. With a single point the list stays at 0.
    if (ends.back() != count - 1)
        ends.push_back(count - 1);
    return ends;
}

// The fewest vertices each graphic kind is usable with.
int FewestVertices(TCaBaseShape* Shape)
{
    // The order does not affect the default: any graphic not named here, lines and dimensions
    // among them, needs two vertices. DiscardIfIncomplete throws away a shape that has fewer.
    if (GraphicOf<TCaShapePoint>(Shape) || GraphicOf<TCaShapeNote>(Shape))
        return 1;
    if (GraphicOf<TCaShapeArea>(Shape))
        return 3;
    return 2;
}

// Whether one of the sheet's shape lists holds Shape (compared, never followed).
bool SheetHolds(TCaBluePrint& Sheet, const TCaBaseShape* Shape)
{
    // IndexOf takes a non-const pointer, hence the cast. The pointer may be stale, so it must be
    // used for comparison alone.
    auto* object = const_cast<TCaBaseShape*>(Shape);
    // The placed list is reached by pointer and may be null, which still leaves the assistant and
    // region lists to be searched.
    const TCaShapeList* placed = Sheet.GetShapeList();
    return (placed && placed->IndexOf(object) >= 0) || Sheet.GetAssistantShapeList().IndexOf(object) >= 0 ||
           Sheet.GetRegionShapeList().IndexOf(object) >= 0;
}

} // namespace

// ---- Current objects ----------------------------------------------------

TCaBaseShape* TCaImageMediator::GetPendingShape() const
{
    // FPendingShape is kept from the moment a scale was asked for, and the shape may have left the
    // sheet since. It is handed out only while the current sheet still lists it; otherwise the
    // caller gets nullptr.
    TCaBluePrint* sheet = GetBluePrint();
    if (!FPendingShape || !sheet)
        return nullptr;
    return SheetHolds(*sheet, FPendingShape) ? FPendingShape : nullptr;
}

TCaBluePrintComponent* TCaImageMediator::GetCurrentBluePrintComponent() const
{
    TCaProject* project = GetProject();
    TCaBluePrintComponentList* list = project ? project->GetBluePrintComponentList() : nullptr;
    return list ? dynamic_cast<TCaBluePrintComponent*>(list->GetCurrentComponent()) : nullptr;
}

void TCaImageMediator::SetCurrentBluePrintComponent(TCaBluePrintComponent* Component)
{
    TCaProject* project = GetProject();
    // Without a project or a component list the call does nothing and reports nothing.
    if (TCaBluePrintComponentList* list = project ? project->GetBluePrintComponentList() : nullptr)
        list->SetCurrentComponent(Component);
}

TCaComponentSet* TCaImageMediator::GetCurrentComponentSet() const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    return list ? list->GetCurrentComponentSet() : nullptr;
}

// ---- Building blocks ----------------------------------------------------

TCaDigitizerShape* TCaImageMediator::CreateShapeForDigitizerType(TCaBluePrint* Sheet, int DigitizerType)
{
    TCaShapeList* list = Sheet ? Sheet->GetShapeList() : nullptr;
    if (!list)
        return nullptr;
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(list);
    // The pending round flags are read here, so whoever wants a round graphic must raise the flag
    // before this call.
    shape->SetGraphicClass(GraphicClassForType(DigitizerType, RoundAreaPending, RoundLineAreaPending));
    // A flag is used up only by the type it belongs to: drawing a line area leaves
    // RoundAreaPending standing, and drawing an area leaves RoundLineAreaPending standing.
    if (DigitizerType == DtArea)
        RoundAreaPending = false;
    if (DigitizerType == DtLineArea)
        RoundLineAreaPending = false;
    list->Add(shape);
    return shape;
}

TCaSectionShape* TCaImageMediator::CreateSectionShape(TCaBluePrintComponent* Component)
{
    TCaSectionShapeList* list = Component ? Component->GetSectionShapeList() : nullptr;
    if (!list)
        return nullptr;
    auto* section = kvld::NewObject<TCaSectionShape>();
    section->SetOwner(list);
    list->Add(section);
    // The newest section becomes the list's current one, so adding a section also moves the
    // component's current section.
    list->SetCurrentID(section->GetID());
    return section;
}

void TCaImageMediator::LinkSectionToShape(TCaSectionShape* Section, TCaDigitizerShape* Shape)
{
    if (Section && Shape)
        Section->LinkRelative(Shape);
}

TCaBluePrintComponent* TCaImageMediator::CreateBluePrintComponent(TCaProject* Project, TCaBluePrint* Sheet,
                                                                 TCaComponent* Source)
{
    TCaBluePrintComponentList* list = Project ? Project->GetBluePrintComponentList() : nullptr;
    if (!list || !Sheet)
        return nullptr;
    auto* component = kvld::NewObject<TCaBluePrintComponent>();
    component->SetOwner(list);
    // The defaults go in before Assign, so that Source is applied on top of them and not the other
    // way round.
    component->GetParamList()->AddDefaultParams();
    component->Assign(Source);
    list->Add(component);
    // Whatever sheet paths the component holds after Assign are dropped first, so that it ends up
    // tied to Sheet alone.
    component->SetBluePrintIDPaths({});
    component->SetBluePrintIDPath(Sheet->GetIDPath());
    return component;
}

void TCaImageMediator::CreateFloorComponents(TCaProject* Project, TCaBluePrint* Sheet, TCaBluePrintComponent* Component)
{
    TCaBusiMediator::CreateFloorComponents(Project, Sheet, Component);
}

TCaComponentSet* TCaImageMediator::CopyComponentSet(TCaProject* Project, int DigitizerType, TCaComponentSet* Set)
{
    TCaComponentSetList* list = Project ? Project->GetComponentSetList() : nullptr;
    if (!list || !Set)
        return nullptr;
    auto* copy = kvld::NewObject<TCaComponentSet>();
    // The steps run in order, and a std::exception from one skips the rest. The copy returned may
    // therefore be missing from the list or not be the current set, and callers should not count
    // on either.
    try {
        copy->SetOwner(list);
        copy->Assign(Set);
        // Has to follow Assign, so that the copy ends with an ID of its own whatever Assign
        // brought over from Set.
        copy->NewID();
        copy->SelectTemplateByDigitizerType(static_cast<TDigitizerType>(DigitizerType));
        list->Add(copy);
        RegisterCompSubClass(copy);
        list->SetCurrentComponentSet(copy);
    } catch (const std::exception&) {
        // A definition that could not be set up whole is still the copy the
        // caller goes on with.
    }
    return copy;
}

bool TCaImageMediator::RegisterCompSubClass(TCaComponentSet* Set)
{
    // Registers with the mediator's own project, while RegisterComponentSubClass below uses the
    // project it is given.
    TCaProject* project = GetProject();
    if (!project || !Set)
        return false;
    project->GetCompKindCatalog()->AddCompSubClass(Set->GetCompSpec(), Set->GetCompCategory(),
                                                   Set->GetCompSubClass());
    return true;
}

bool TCaImageMediator::RegisterComponentSubClass(TCaProject* Project, TCaBluePrintComponent* Component)
{
    if (!Project || !Component)
        return false;
    Project->GetCompKindCatalog()->AddCompSubClass(Component->GetCompSpec(), Component->GetCompCategory(),
                                                   Component->GetCompSubClass());
    return true;
}

TCaDrawingShape* TCaImageMediator::AddDimensionShape(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return nullptr;
    // The shape goes to the assistant list, not among the placed shapes, and has no section or
    // component. EndDrawMode recognises it by its dimension graphic.
    TCaAssistantShapeList& list = Sheet->GetAssistantShapeList();
    auto* shape = kvld::NewObject<TCaAssistantShape>();
    shape->SetOwner(&list);
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    list.Add(shape);
    return shape;
}

const kvld::TClassInfo* TCaImageMediator::GetPointClassFor(TCaBaseShape* Shape) const
{
    if (dynamic_cast<TCaDigitizerShape*>(Shape)) {
        // A digitizer shape without a component is treated like one that is not parasitic and gets
        // plain digitizer points. Among parasitic ones, line areas have a point class of their
        // own.
        TCaBluePrintComponent* component = ComponentOf(Shape);
        if (component && component->GetIsParasitic())
            return GraphicOf<TCaShapeLineArea>(Shape) ? &TCaLineAreaParasiticPoint::StaticClassInfo()
                                                      : &TCaParasiticPoint::StaticClassInfo();
        return &TCaDigitizerPoint::StaticClassInfo();
    }
    if (dynamic_cast<TCaRegionShape*>(Shape))
        return &TCaDigitizerPoint::StaticClassInfo();
    return &TCaPoint::StaticClassInfo();
}

// ---- Starting an instance ---------------------------------------------

bool TCaImageMediator::CheckBluePrintScale(TCaBluePrint* Sheet, std::uint8_t DrawMode, std::uint8_t DigitizerKind,
                                           TCaBaseShape* Shape)
{
    if (Sheet && Sheet->IsScaleSet())
        return true;
    if (OnScaleNotSet) {
        // The handler's answer tells whether a scale request is now open. Only then are the mode,
        // shape and kind stored for later. The result is false in either case, so the caller must
        // stop, and while the flag is up EndDrawMode does nothing.
        ScaleRequestPending = OnScaleNotSet();
        if (ScaleRequestPending) {
            PendingDrawMode = DrawMode;
            FPendingShape = Shape;
            PendingDigitizerKind = DigitizerKind;
        }
    }
    return false;
}

TCaDigitizerShape* TCaImageMediator::MakeComponentShape(TCaBluePrint* Sheet, TCaBluePrintComponent* Component,
                                                        bool Added)
{
    // Component is used without a null check below, so callers must pass a valid one; all three
    // callers here test it first.
    TCaSectionShape* section = CreateSectionShape(Component);
    TCaDigitizerShape* shape = CreateShapeForDigitizerType(Sheet, Component->GetDigitizerType());
    if (!section || !shape)
        return nullptr;
    if (!Added) {
        section->SetIsAdded(false);
        shape->SetIsAdded(false);
    }
    LinkSectionToShape(section, shape);
    // The old selection is cleared before the new shape becomes current. Callers that get only a
    // bool back, such as AddPointToShape and SplitPolylineShape, then fetch the shape through
    // GetCurrentShape.
    Sheet->UnselectAllShapes();
    SetCurrentShape(shape);
    Component->SetBluePrintIDPath(Sheet->GetIDPath());
    return shape;
}

bool TCaImageMediator::MakeInstance(TCaProject* Project, TCaBluePrint* Sheet, TCaComponentSet* Set,
                                    bool RoundFromSection)
{
    // Set, Project and Sheet are followed unchecked here; StartInstance has already tested them.
    TCaBluePrintComponent* component = Set->AddNewInstance();
    if (!component)
        return false;
    component->SetOwner(Project->GetBluePrintComponentList());
    Project->GetBluePrintComponentList()->Add(component);
    // Raised just before the shape is made, because CreateShapeForDigitizerType reads the flag to
    // choose the round area graphic.
    if (RoundFromSection && dynamic_cast<TCaRoundParameterizeShape*>(Set->GetParameterizeShape()))
        RoundAreaPending = true;
    TCaDigitizerShape* shape = MakeComponentShape(Sheet, component);
    // CreateShapeForDigitizerType clears the flag only for DtArea. If a round section belongs to a
    // set of another type, the flag would survive and turn the next area drawn into a round one.
    RoundAreaPending = false;
    if (!shape)
        return false;
    CreateFloorComponents(Project, Sheet, component);
    // The set's PX value applies to line areas only; other graphics are left as they are.
    if (auto* lineArea = GraphicOf<TCaShapeLineArea>(shape))
        lineArea->SetExtendDataPX(Set->GetPX());
    return true;
}

bool TCaImageMediator::StartDrawComponent()
{
    return StartDrawComponentOfSet(nullptr, GetCurrentComponentSet(), nullptr);
}

bool TCaImageMediator::StartDrawComponentOfSet(TObject* /*Reserved*/, TCaComponentSet* Set, TCaBluePrint* Sheet)
{
    // A null Sheet means the mediator's current sheet, which is how StartDrawComponent calls it.
    return StartInstance(Set, Sheet ? Sheet : GetBluePrint(), false);
}

bool TCaImageMediator::StartDrawComponentOfSetChecked(TCaComponentSet* Set)
{
    return StartInstance(Set, GetBluePrint(), true);
}

bool TCaImageMediator::StartInstance(TCaComponentSet* Set, TCaBluePrint* Sheet, bool AxisNetFirst)
{
    TCaProject* project = GetProject();
    if (!project || !Sheet)
        return false;
    // Checked before the floors and the axis net, so a sheet without a scale leads to the scale
    // request and to neither message.
    if (!CheckBluePrintScale(Sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    const bool hasFloors = !Sheet->GetMapToFloor()->GetFloorList().empty();
    const bool hasAxisNet = Sheet->HasAxisNet();
    // The flag decides which message comes first, and only one is shown. On a sheet with neither
    // floor nor axis net, the checked start reports the axis net and the plain start reports the
    // floor.
    if (AxisNetFirst && !hasAxisNet) {
        kvld::ShowInformation(kNoAxisNetMessage);
        return false;
    }
    if (!hasFloors) {
        kvld::ShowInformation(kNoFloorMessage);
        return false;
    }
    // Only the plain start can get here without an axis net, since the checked one has already
    // returned.
    if (!hasAxisNet) {
        kvld::ShowInformation(kNoAxisNetMessage);
        return false;
    }
    // Refused without a message: no set is chosen, or its type has nothing to digitize.
    if (!Set || Set->GetDigitizerType() == DtNone)
        return false;
    // The checked start leaves a round section's area as it is.
    return MakeInstance(project, Sheet, Set, !AxisNetFirst);
}

bool TCaImageMediator::BeginComponentShape(bool Added)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    if (!project || !sheet || !CheckBluePrintScale(sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    // Adds another section and shape to the component that is already current. Unlike MakeInstance
    // it makes no new component and no floor components.
    TCaBluePrintComponent* component = GetCurrentBluePrintComponent();
    return component && MakeComponentShape(sheet, component, Added);
}

bool TCaImageMediator::ContinueWithComponent(TCaBluePrintComponent* Component)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    if (!project || !sheet || !Component)
        return false;
    // The previous drawing must be ended first: EndDrawMode works on the current shape and resets
    // mode and state, so calling it later would end the new shape instead.
    EndDrawMode(false);
    SetCurrentBluePrintComponent(Component);
    if (!MakeComponentShape(sheet, Component))
        return false;
    // Set only once the shape exists, so a failure above leaves the mode ended. State 1 is one of
    // the two states in which EndDrawMode splits or discards the shape.
    SetDrawMode(kDigitizing);
    SetDrawState(1);
    return true;
}

// ---- Adding points ------------------------------------------------------

bool TCaImageMediator::FirstPointMustSnap(TCaBaseShape* Shape, TCaComponentSet* Set)
{
    if (!Set || Set->GetIsNoteComp())
        return false;
    TCaBluePrintComponent* component = ComponentOf(Shape);
    // A parasitic component only silences the message. The first point must snap all the same.
    const bool hosted = component && component->GetIsParasitic();
    const std::string subClass = Set->GetCompSubClass();
    // The category rules come before the line area rule, so that the message can name the
    // sub-class. A "墙" of sub-class "端柱" is caught here, while one of another sub-class drawn as a
    // line area falls through to the general message below.
    if (NeedsSnappedFirstPoint(Set->GetCompCategory(), subClass)) {
        if (!hosted)
            kvld::ShowInformation("请在可捕捉吸附的点上布置" + subClass + "构件");
        return true;
    }
    if (Set->GetDigitizerType() == DtLineArea) {
        if (!hosted)
            kvld::ShowInformation("请在可捕捉吸附的点上布置起点");
        return true;
    }
    return false;
}

bool TCaImageMediator::AddPointToShape(unsigned /*Shift*/, int /*Button*/, double X, double Y, TCaBaseShape* Shape,
                                       int /*Extra*/)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    if (!drawing)
        return false;
    // Where there is a component, visibility is switched on through it and not on the single
    // shape.
    if (!drawing->GetVisible()) {
        if (TCaBluePrintComponent* component = ComponentOf(Shape))
            component->SetVisible(true);
        else
            drawing->SetVisible(true);
    }
    // Only the first point is snapped here; later points are added at the coordinates passed in.
    if (drawing->GetPointCount() == 0) {
        double snappedX = X;
        double snappedY = Y;
        double imageX = 0;
        double imageY = 0;
        ModelToImage(imageX, imageY, X, Y);
        if (SnapPoint(snappedX, snappedY, imageX, imageY)) {
            // The snapped position comes back in image coordinates, so it is converted to model
            // coordinates before being stored. Both conversion calls take their outputs first.
            ImageToModel(X, Y, snappedX, snappedY);
        } else if (FirstPointMustSnap(Shape, GetCurrentComponentSet())) {
            // The second argument is false only for this refusal. A point that got past snapping
            // but was not added is reported below with true there and false at the end, so a
            // handler can tell the two apart.
            if (OnPointAdded)
                OnPointAdded(Shape, false, true, false);
            return false;
        }
    }

    // A segment that is complete goes on as a new shape of its component.
    if (GraphicOf<TCaShapeSegment>(Shape) && !drawing->IsDrawing() && drawing->GetPointCount() >= 2) {
        if (!BeginComponentShape(true)) {
            EndDrawMode(false);
            return false;
        }
        // Puts the new shape in the state where EndDrawMode(true) removes the last point.
        SetDrawState(2);
        drawing = dynamic_cast<TCaDrawingShape*>(GetCurrentShape());
        if (!drawing)
            return false;
        // Shape must follow drawing to the new piece, since the point class, the closing test and
        // the event below all use it. The snap step is already behind, so this point goes in as
        // picked.
        Shape = drawing;
    }

    const int index = drawing->AddPoint(GetPointClassFor(Shape), X, Y);
    const bool added = index != -1;
    // Index 0 alone does not close an area: a first point at index 0 leaves the count at 1, and
    // IsClosableArea wants more than two. A point graphic is finished by its first added point.
    const bool closed =
        added && ((index == 0 && IsClosableArea(Shape)) || GraphicOf<TCaShapePoint>(Shape) != nullptr);
    if (OnPointAdded)
        OnPointAdded(Shape, true, closed, added);
    return added;
}

// ---- Ending a draw mode -------------------------------------------------

void TCaImageMediator::RemovePlacedShape(TCaBluePrint& Sheet, TCaBaseShape* Shape)
{
    // A placed shape's section goes with it, and so does its sheet component
    // when that is left without sections: no instance stays without a shape.
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    // Fetched while the shape is still whole, because the component is needed after the section
    // has been removed.
    TCaBluePrintComponent* component = ComponentOf(Shape);
    auto* section = placed ? dynamic_cast<TCaSectionShape*>(placed->GetSectionShapeObject()) : nullptr;
    if (auto* sections = section ? dynamic_cast<TCaSectionShapeList*>(section->GetOwner()) : nullptr)
        sections->Remove(section);
    TCaProject* project = GetProject();
    if (component && project && component->GetSectionShapeList()->GetCount() == 0) {
        // The component stops being current before it is removed, so that the list does not go on
        // naming a removed component.
        project->GetBluePrintComponentList()->ClearCurrentComponent(component);
        project->RemoveBluePrintComponent(component);
    }
    // Comes last, because the section and the component are reached through the shape.
    Sheet.RemoveShape(Shape);
}

void TCaImageMediator::DiscardIfIncomplete(TCaBluePrint* Sheet, TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    // An area with two points is discarded and one with three is kept; a line is kept from two, a
    // point or note from one.
    if (!Sheet || !drawing || drawing->GetPointCount() >= FewestVertices(Shape))
        return;
    RemovePlacedShape(*Sheet, Shape);
    Sheet->SetCurrentShape(nullptr);
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // A serial of 0 means no transaction is open, and then there is nothing to roll back.
    if (undo.GetOpenTransactionSerial(kDrawingSpace) != 0)
        undo.RollbackTransaction(kDrawingSpace);
}

void TCaImageMediator::EndDrawMode(bool DropLastPoint)
{
    // While a scale request is open the mode, state and shape stay as they are, so the drawing can
    // be taken up again.
    if (ScaleRequestPending)
        return;
    // Mode and state are read before the resets below, because the branches further down depend on
    // what was being ended.
    const std::uint8_t mode = GetDrawMode();
    const std::uint8_t state = GetDrawState();
    TCaBluePrint* sheet = GetBluePrint();
    TCaBaseShape* shape = GetCurrentShape();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape))
        drawing->EndDraw();
    SetDrawState(0);
    {
        // The mode ends quietly: the view hears of it through OnDrawModeEnded.
        TDrawModeChangedEvent changed = std::move(OnDrawModeChanged);
        SetDrawMode(0);
        OnDrawModeChanged = std::move(changed);
    }
    ClearSnapPoint();
    // Outside states 1 and 2 nothing is split or discarded, though the mode still ends and is
    // reported.
    const bool collecting = state == 1 || state == 2;
    if (mode == kDigitizing && dynamic_cast<TCaDigitizerShape*>(shape)) {
        auto* placed = static_cast<TCaDigitizerShape*>(shape);
        // In state 2 the last point can be dropped: with three points index 2 goes. This happens
        // before the split, so the dropped point does not become the end of a piece.
        if (state == 2 && DropLastPoint && placed->GetPointCount() > 0)
            placed->DeletePoint(placed->GetPointCount() - 1);
        if (collecting) {
            SplitPolylineShape(placed);
            // The current shape is fetched again on purpose. Splitting may have removed placed and
            // made the last piece current, so the old pointer must not be used here.
            DiscardIfIncomplete(sheet, GetCurrentShape());
        }
    } else if (mode == kDigitizing && GraphicOf<TCaShapeDimension>(shape)) {
        auto* dimension = static_cast<TCaDrawingShape*>(shape);
        // A dimension with a single point is emptied. With two needed, it is then discarded if
        // points were being collected.
        if (dimension->GetPointCount() == 1)
            dimension->DeletePoint(0);
        if (collecting)
            DiscardIfIncomplete(sheet, shape);
    } else if (mode == kCollectingRegion && dynamic_cast<TCaRegionShape*>(shape)) {
        auto* region = static_cast<TCaDrawingShape*>(shape);
        if (state == 2 && DropLastPoint && region->GetPointCount() > 0)
            region->DeletePoint(region->GetPointCount() - 1);
        if (collecting)
            DiscardIfIncomplete(sheet, shape);
    } else if (mode == kNoteFrame && GraphicOf<TCaShapeNote>(shape) && collecting && sheet) {
        // The note frame is removed however many points it has. It is taken off the sheet
        // directly, without the section and component handling of RemovePlacedShape.
        sheet->RemoveShape(shape);
        sheet->SetCurrentShape(nullptr);
        if (OnNoteFrameEnded)
            OnNoteFrameEnded();
    }
    // Called last, with the mode that was ended, since GetDrawMode has already been reset by now.
    if (OnDrawModeEnded)
        OnDrawModeEnded(mode);
}

void TCaImageMediator::SplitPolylineShape(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!placed)
        return;
    TCaBluePrintComponent* component = ComponentOf(placed);
    auto* lineArea = GraphicOf<TCaShapeLineArea>(placed);
    // Only walls and the sub-class "砼条基" are split, and then only line areas of more than two
    // points. Everything else is reported as drawn in one piece.
    const bool splits = component && (component->GetCompCategory() == "墙" || component->GetCompSubClass() == "砼条基");
    if (!splits || !lineArea || placed->GetPointCount() <= 2) {
        SendManagerChangeNotify(placed, cdUpward, kShapeDrawn);
        return;
    }
    TCaBluePrint* sheet = GetBluePrint();
    TCaComponentSet* set = GetCurrentComponentSet();
    if (!sheet || !set)
        return;
    const int baseLineType = lineArea->GetBaseLineType();
    TCaPointList& points = *placed->GetPointList();
    struct TRun {
        double FX1, FY1, FX2, FY2;
        const kvld::TClassInfo* FClass;
    };
    // The coordinates are copied out first, so the loop that creates new shapes does not depend on
    // the original's point list.
    std::vector<TRun> runs;
    const std::vector<int> ends = StraightRunEnds(points);
    // Each neighbouring pair of run ends gives one piece: 0, 2, 4 makes 0 to 2 and 2 to 4, which
    // share vertex 2. Vertices inside a straight run are left out, and both ends of a piece take
    // the point class of its start.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const TCaPoint* a = points.GetPoint(ends[i]);
        const TCaPoint* b = points.GetPoint(ends[i + 1]);
        runs.push_back({a->GetX(), a->GetY(), b->GetX(), b->GetY(), &a->ClassInfo()});
    }
    for (const TRun& run : runs) {
        // Every piece is a full instance with its own component, section and floor components, and
        // passes the same sheet checks as a drawing started by hand.
        if (!StartDrawComponentOfSet(nullptr, set, sheet))
            break;
        auto* piece = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
        if (!piece)
            break;
        // Carried over from the original line, which the new instance knows nothing about.
        if (auto* pieceLine = GraphicOf<TCaShapeLineArea>(piece))
            pieceLine->SetBaseLineType(baseLineType);
        piece->AddPoint(run.FClass, run.FX1, run.FY1);
        piece->AddPoint(run.FClass, run.FX2, run.FY2);
        SendManagerChangeNotify(piece, cdUpward, kShapeDrawn);
    }
    // Removed after the pieces are made, together with its section and, if no section is left, its
    // component. The current shape is then the last piece.
    RemovePlacedShape(*sheet, placed);
}

void TCaImageMediator::EndDrawingOnSheetChange(TCaBluePrint* Sheet)
{
    TCaBaseShape* shape = GetCurrentShape();
    if (shape && GetDrawMode() == kDigitizing) {
        // Must be cleared first, or EndDrawMode would return at once and leave the drawing open on
        // the sheet being left.
        ScaleRequestPending = false;
        EndDrawMode(false);
    } else if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape); drawing && drawing->IsDrawing()) {
        // In other modes only the shape's own drawing is ended; the draw mode and state are not
        // touched.
        drawing->EndDraw();
    }
    if (Sheet)
        Sheet->UnselectAllShapes();
}
