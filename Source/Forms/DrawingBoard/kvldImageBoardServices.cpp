// Services of the drawing board to its manager, to commands and to other
// windows: the wiring of the dispose-command manager, locating a component on
// its sheet, and small conversions and forwards.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNotifier.h"

#include <string_view>

namespace kvld {

namespace {

// Library drawing: placing instances of the current definition.
constexpr std::uint8_t kLibraryDrawingMode = 13;

// The drawn shape of each section of the component, in list order.
template <class TVisit> void ForEachDrawnShape(TCaBaseComponent& Component, TVisit Visit)
{
    // A sheet component brings its own section list; the cast to a project component is tried only
    // when that gives none. If neither has a list, the loop condition fails at once and Visit is
    // never called.
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(&Component);
    TCaSectionShapeList* sections = sheetComponent ? sheetComponent->GetSectionShapeList() : nullptr;
    if (!sections) {
        auto* projectComponent = dynamic_cast<TCaComponent*>(&Component);
        sections = projectComponent ? dynamic_cast<TCaSectionShapeList*>(projectComponent->GetSectionShapeList())
                                    : nullptr;
    }
    // Visit returns true to go on and false to stop, so a caller that wants one shape ends the
    // walk on its first call. Items of another class and sections without a drawn shape are passed
    // over.
    for (int i = 0; sections && i < sections->GetCount(); ++i)
        if (auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i)))
            if (TCaDigitizerShape* shape = section->GetDrawnShape())
                if (!Visit(*shape))
                    return;
}

} // namespace

// Only tests the setting and tells the user when nothing is enabled; it switches nothing on, so
// the caller has to stop on false.
bool TImageBoard::CheckAutoSnapOn()
{
    if (FMediator->GetDrawSetting().AutoSnap.AnyEnabled())
        return true;
    ShowInfo("请先开启自动捕捉吸附点功能！");
    return false;
}

// The form list is created before the callbacks are set, because ReLayRelatedForms uses it without
// a null test. The lambdas hold the plain board pointer, so the board has to outlive the manager's
// use of them.
void TImageBoard::WireCommandManager()
{
    FRelatedForms = std::make_unique<TDrawRelativeFormList>();
    OnDrawStarted = [this](bool Flag) { ReLayRelatedForms(Flag); };
    FManager->OnBeforeDisposeStart = [this] { return EndDrawingForCommand(); };
    FManager->OnDisposeStateChanged = [this](TObject*) { CommandEnded(); };
    FManager->OnCommandDone = [this](TObject*) { RefreshAndNotify(); };
}

// The result goes back to the manager through OnBeforeDisposeStart. On false nothing has been
// touched: the test comes before the drawing is finished or the mode changed.
bool TImageBoard::EndDrawingForCommand()
{
    if (!FMediator->CanStop())
        return false;
    // The draw mode ends first, so that library drawing follows from none.
    FinishDrawing(0, true);
    // CommandEnded tests for this same mode, so a different value here would also stop the related
    // forms from being laid out after a command.
    FMediator->SetDrawMode(kLibraryDrawingMode);
    return true;
}

// Closes the circle with EndDrawingForCommand: if the board is still in the library mode when the
// command ends, OnDrawStarted(true) leads to ReLayRelatedForms. In another mode the forms stay as
// they are.
void TImageBoard::CommandEnded()
{
    if (OnDrawStarted && FMediator->GetDrawMode() == kLibraryDrawingMode)
        OnDrawStarted(true);
}

void TImageBoard::ReLayRelatedForms(bool Flag)
{
    if (!Flag)
        return;
    // ShowApplicable comes last, so the forms are already filled for the current set and arranged
    // when they appear.
    FRelatedForms->ResetClosedFlags();
    FRelatedForms->UpdateAll(FMediator->GetCurrentComponentSet());
    FRelatedForms->Arrange();
    FRelatedForms->ShowApplicable();
}

bool TImageBoard::LocateComponentByObject(TObject* Object)
{
    // Takes either kind of component: one of the project is followed to its sheet component, so
    // both end in LocateBluePrintComponent. A null object fails both casts and gives false.
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Object);
    if (!component)
        if (auto* projectComponent = dynamic_cast<TCaComponent*>(Object))
            component = dynamic_cast<TCaBluePrintComponent*>(projectComponent->GetBluePrintComponentObj());
    if (!CurrentProject() || !component)
        return false;
    return LocateBluePrintComponent(component);
}

int TImageBoard::LocateComponent(TCaBaseItem* Component) { return LocateComponentByObject(Component) ? 1 : 0; }

bool TImageBoard::LocateBluePrintComponent(TCaBluePrintComponent* Component)
{
    // No deletion while a component is located, on every path.
    const TFlagScope guard(DeletionGuard);
    TCaProject* project = CurrentProject();
    if (!project || !Component)
        return false;
    // Both floor names are copied before the sheet is switched. currentFloor has to describe the
    // sheet being left, or the comparison after ShowBluePrint could not tell a change of floor.
    const std::string floorName = Component->GetFloorName();
    TCaBluePrint* current = CurrentSheet();
    const std::string currentFloor = current ? current->GetFloorName() : std::string();
    const std::vector<std::string> paths = Component->GetBluePrintIDPathList();
    TCaBluePrintList* sheets = project->GetBluePrintList();
    // Only the first path is looked up, so a component with several is located on the first of
    // them. With no path or no matching sheet the whole switch is skipped, but the selection
    // further down still runs.
    TCaBluePrint* sheet = sheets && !paths.empty() ? sheets->FindSheetByIDPath(paths.front()) : nullptr;
    if (sheet) {
        // Locating happens between the steps: a hidden definition is shown
        // in a step of its own, a shown one is not written.
        if (TCaComponentSet* definition = Component->GetComponentSetObj(); definition && !definition->GetVisible()) {
            const TTransactionScope step("定位构件", TTransactionScope::TUnchanged::Dropped);
            definition->SetVisible(true);
        }
        sheet->UnselectAllShapes();
        // The selection is cleared on each sheet of the list, not just on the target, so shapes
        // selected earlier elsewhere do not stay selected beside the located ones.
        for (int i = 0; i < sheets->GetCount(); ++i)
            if (auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i)))
                other->UnselectAllShapes();
        FHost.ActivateBoardPanel();
        if (sheet != current) {
            sheets->SetCurrentBluePrintID(sheet->GetID());
            ShowBluePrint(sheet);
            // Going from one sheet to another on the same floor shows the new sheet without this
            // call. With no sheet before, the old floor counts as an empty string.
            if (sheet->GetFloorName() != currentFloor && OnSheetFloorChanged)
                OnSheetFloorChanged();
        }
        // The entry follows the floor of the component, a value of its own beside the sheet floors
        // compared above.
        if (OnSelectFloorEntry)
            OnSelectFloorEntry(floorName);
    }
    // The old current shape and component are dropped before the search, so a component without a
    // drawn shape ends in false without leaving the previous one current.
    FMediator->SetCurrentShape(nullptr);
    if (TCaBluePrintComponentList* components = project->GetBluePrintComponentList())
        components->SetCurrentComponent(nullptr);
    TCaBaseShape* shape = SelectShapesOfBluePrintComponent(Component);
    if (!shape)
        return false;
    FMediator->SetCurrentShape(shape);
    FMediator->SetCurrentShapeComponent(shape);
    project->NotifyObservers(this);
    // Centres the view on the shape and flashes its vertices.
    LocateObject(shape);
    return true;
}

// Selects the drawn shapes of the component and makes one of them current on its sheet. It does
// not clear what was selected before; callers that want a fresh selection do that first.
TCaBaseShape* TImageBoard::SelectShapesOfBluePrintComponent(TCaBluePrintComponent* Component)
{
    if (!Component)
        return nullptr;
    if (!FHost.IsViewVisible())
        FHost.PostMainWindowMessage(kDrawAgainMessage);
    const TDigitizerType type = Component->GetDigitizerType();
    auto* owner = dynamic_cast<TCaBluePrintComponent*>(Component->GetOwnerComponent());
    // Components of these two types are shown through their owner. The call climbs until it meets
    // another type or a component without a sheet component as owner: a DtNone part owned by a
    // DtLineArea part, owned in turn by a third of another type, selects the shapes of the third.
    if ((type == DtNone || type == DtLineArea) && owner)
        return SelectShapesOfBluePrintComponent(owner);
    TCaDigitizerShape* found = nullptr;
    // Returning true keeps the walk going, so each drawn shape is selected while found ends as the
    // last one. With three shapes all three are selected and the third is returned.
    ForEachDrawnShape(*Component, [&found](TCaDigitizerShape& Shape) {
        Shape.SetSelected(true);
        found = &Shape;
        return true;
    });
    if (found)
        if (TCaBluePrint* sheet = TCaImageMediator::GetShapeBluePrint(found))
            sheet->SetCurrentShape(found);
    return found;
}

// Changes no selection, unlike SelectShapesOfBluePrintComponent. It also climbs one owner at most,
// for DtNone alone, and returns the first drawn shape instead of the last.
TCaDigitizerShape* TImageBoard::FirstShapeOfComponent(TCaBaseComponent* Component)
{
    if (!Component)
        return nullptr;
    if (Component->GetDigitizerType() == DtNone)
        if (auto* owner = dynamic_cast<TCaComponent*>(Component->GetOwnerComponent()))
            Component = owner;
    TCaDigitizerShape* found = nullptr;
    ForEachDrawnShape(*Component, [&found](TCaDigitizerShape& Shape) {
        found = &Shape;
        return false;
    });
    return found;
}

// Works from the project girder to its sheet component, selects that component's shapes and then
// marks the polygons whose ID equals Span. The girder itself is still needed afterwards, because
// its floor name picks the polygon list.
bool TImageBoard::SelectGirderSpan(TCaBaseComponent* Girder, int Span)
{
    auto* girder = dynamic_cast<TCaComponent*>(Girder);
    auto* component = girder ? dynamic_cast<TCaBluePrintComponent*>(girder->GetBluePrintComponentObj()) : nullptr;
    if (!component)
        return false;
    if (TCaComponentSet* definition = component->GetComponentSetObj())
        definition->SetVisible(true);
    TCaProject* project = CurrentProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    const std::vector<std::string> paths = component->GetBluePrintIDPathList();
    if (TCaBluePrint* sheet = sheets && !paths.empty() ? sheets->FindSheetByIDPath(paths.front()) : nullptr)
        sheet->UnselectAllShapes();
    // The polygons are read from the one shape returned here, which is the last drawn one of the
    // component. A null at any stage ends with no polygons and the result false.
    auto* shape = dynamic_cast<TCaDigitizerShape*>(SelectShapesOfBluePrintComponent(component));
    TCaFloorMultiPolygonList* floors = shape ? shape->GetFloorMultiPolygonList() : nullptr;
    TCaMultiPolygonList* polygons = floors ? floors->GetFloorPolygons(girder->GetFloorName()) : nullptr;
    bool found = false;
    // The loop does not stop at a match, so polygons sharing the ID are all marked. With IDs 1, 2
    // and 3, Span 2 marks the second; Span 5 marks none and gives false, though the shapes
    // selected above stay selected.
    for (int i = 0; polygons && i < polygons->GetCount(); ++i)
        if (TCaMultiPolygon* polygon = polygons->GetPolygon(i); polygon && polygon->GetID() == Span) {
            polygon->SetMarked(true);
            found = true;
        }
    RefreshView();
    return found;
}

bool TImageBoard::HitTestRegionAt(int X, int Y)
{
    const TImagePoint image = ScreenToImage(X, Y);
    // The tolerance starts as the zoom and is multiplied under the magnifier: zoom 2 gives 2, and
    // with a factor of 3 it becomes 6.
    double tolerance = FProxy->GetZoom();
    if (MagnifierOn)
        tolerance *= MagnifierFactor;
    return FMediator->IsInRegionShape(GPointF{image.X, image.Y}, tolerance);
}

bool TImageBoard::IsPointInPolygon(const TImagePoint& Point, const std::vector<TImagePoint>& Polygon)
{
    int winding = 0;
    const std::size_t count = Polygon.size();
    // For i = 0 in a polygon of four, the start index is (0 + 4 - 1) % 4 = 3, the closing edge.
    // Adding count first keeps the unsigned index from wrapping below zero. An empty polygon skips
    // the loop and gives false.
    for (std::size_t i = 0; i < count; ++i) {
        // From the last vertex to the first, then on round the polygon.
        const TImagePoint& start = Polygon[(i + count - 1) % count];
        const TImagePoint& end = Polygon[i];
        const bool spansY = (start.Y <= Point.Y && Point.Y <= end.Y) || (end.Y <= Point.Y && Point.Y <= start.Y);
        if (!spansY)
            continue;
        const double cross = (Point.X - start.X) * (end.Y - start.Y) - (Point.Y - start.Y) * (end.X - start.X);
        // The sign tells on which side of the edge the point lies. In the square (0,0), (10,0),
        // (10,10), (0,10) the point (5,5) gives -50 on both upright edges, so winding is 2 and it
        // is inside; (15,5) gives -150 and 50, which cancel to 0. A zero cross product within the
        // X range means the point is on the edge, which counts as inside.
        if (cross < 0)
            ++winding;
        else if (cross > 0)
            --winding;
        else if ((start.X <= Point.X && Point.X <= end.X) || (end.X <= Point.X && Point.X <= start.X))
            return true;
    }
    return winding != 0;
}

void TImageBoard::GetPaperSize(std::string_view Name, int& Width, int& Height)
{
    TCaProject::MakePaperSize(Name, Width, Height);
}

void TImageBoard::SetRegionShapesVisible(bool Flag)
{
    FMediator->SetSheetListFlag(Flag);
    RefreshView();
    FHost.RefreshOverview(false);
}

// Null when there is no image or it is not a CAD image, so callers have to test the result.
TCaCadGraphic* TImageBoard::GetCadGraphic() const
{
    auto* cad = dynamic_cast<TCaCadImage*>(FProxy->GetImage());
    return cad ? &cad->GetCadGraphic() : nullptr;
}

TImagePoint TImageBoard::CadToImagePoint(double X, double Y) const
{
    const auto* cad = dynamic_cast<const TCaCadImage*>(FProxy->GetImage());
    // Without a CAD image there is nothing to convert, and the coordinates come back unchanged.
    if (!cad)
        return {X, Y};
    const kvld::cad::TCadPoint point = cad->CadToImage(X, Y);
    return {point.X, point.Y};
}

double TImageBoard::GetZoom() const { return FProxy->GetZoom(); }

double TImageBoard::GetDisplayScale() const { return FProxy->GetDisplayScale(); }

bool TImageBoard::StartDragShapeLine()
{
    // The wiring is done before the manager is asked to start. If the list gives no command of
    // this class, the wiring is skipped and the start is still requested.
    if (auto* drag = dynamic_cast<TCaDragShapeLineCommand*>(GetCommandList().GetCommand("TCaDragShapeLineCommand")))
        WireDragShapeLine(*drag);
    return FManager->StartDragShapeLine();
}

bool TImageBoard::StartAxisNetDispose() { return ExecuteAction("actDisposeAxisNet"); }

} // namespace kvld
