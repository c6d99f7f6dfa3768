/*
 * Turns picked walls into girders. DoStart derives the wall filter from the current definition,
 * mouse presses and dragged boxes feed shapes to ToggleShape, which alone adds to FSelected, and a
 * right release runs DoExecute and then Finish. CreateGirders asks GirderOf for the ends and width
 * of each selected shape, sizes the definition and places the girder. A derived command changes
 * what is taken, measured and named in the hint through the virtual HasTakenGraphic, GirderOf and
 * HintFilter.
 */
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWallCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldBoxPick.h"
#include "BusiModel/Commands/Girders/kvldGirderPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeGirderByWallCommand, TCaBaseDrawShapeCommand,
                  &kvld::NewCommandObject<TCaDisposeGirderByWallCommand>, {})

namespace {

using TCommand = TCaDisposeGirderByWallCommand;

constexpr kvld::TColor32 kBandFill = 0x807F7F7F;
constexpr kvld::TColor32 kBandFrame = 0xFF000000;
// A click keeps the selection of the other shapes: the command toggles them.
constexpr int kKeepSelection = 12;
// The hit tolerance of a click, in model units.
constexpr double kPickTolerance = 1;

} // namespace

TCommand::TCaDisposeGirderByWallCommand() = default;

// ---- lifecycle ------------------------------------------------------------------

bool TCommand::DoStart()
{
    const bool started = TCaBaseDrawShapeCommand::DoStart();
    TCaComponentSet* definition = GetMediator() ? GetMediator()->GetCurrentComponentSet() : nullptr;
    const std::string kind = definition ? definition->GetCompSubClass() : std::string();
    // For other kinds, an FSubClass that is still empty makes ToggleShape check the category
    // alone, so walls of every subclass are taken.
    if (kind == "连梁") {
        FCategory = "墙";
        FSubClass = "填充墙";
    } else if (kind == "暗梁") {
        FCategory = "墙";
        FSubClass = "砼墙";
    }
    return started;
}

void TCommand::ClearSelection()
{
    // The flags must be reset while the list still holds the shapes; clearing it first would leave
    // them shown as selected.
    for (TCaDigitizerShape* shape : FSelected)
        shape->SetSelected(false);
    FSelected.clear();
}

bool TCommand::Finish()
{
    ClearSelection();
    FDragging = false;
    return TCaBaseDrawShapeCommand::Finish();
}

void TCommand::GetHint(std::string& Hint)
{
    // The ending depends on whether anything is selected. For "连梁" with no selection the text
    // reads "请选择填充墙构件;按ESC键退出当前操作.".
    Hint = "请选择" + HintFilter() + (FSelected.empty() ? "构件;按ESC键退出当前操作." : "构件;右键执行构件生成.");
}

// ---- selection ----------------------------------------------------------------------

std::vector<TCaBluePrint*> TCommand::FloorSheets() const
{
    std::vector<TCaBluePrint*> sheets;
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet)
        return sheets;
    // Without a sheet the result is empty, so the selection loops simply do nothing.
    sheet->GetSameFloorBluePrints(sheets);
    if (sheets.empty())
        sheets.push_back(sheet);
    return sheets;
}

bool TCommand::HasTakenGraphic(TCaDigitizerShape& Shape) const
{
    return dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic()) != nullptr;
}

void TCommand::ToggleShape(TCaDigitizerShape& Shape)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrintComponent* component = mediator ? mediator->GetComponentOfShape(&Shape) : nullptr;
    // A shape must have the right graphic, belong to a component and match the filters before its
    // selection changes. With "填充墙" as filter, clicking a "砼墙" has no effect. The null test stands
    // before the component is used.
    if (!HasTakenGraphic(Shape) || !component || component->GetCompCategory() != FCategory ||
        (!FSubClass.empty() && component->GetCompSubClass() != FSubClass))
        return;
    const auto found = std::find(FSelected.begin(), FSelected.end(), &Shape);
    if (found != FSelected.end()) {
        Shape.SetSelected(false);
        FSelected.erase(found);
        return;
    }
    FSelected.push_back(&Shape);
    Shape.SetSelected(true);
}

void TCommand::SelectShapeAt(const GPointF& Point)
{
    // Each sheet is searched on its own, so one click can toggle a shape on several sheets of the
    // floor. Hits that are not placed shapes fail the cast and are skipped.
    for (TCaBluePrint* sheet : FloorSheets())
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(
                sheet->FindShapeAt(kKeepSelection, Point.X, Point.Y, kPickTolerance)))
            ToggleShape(*shape);
}

void TCommand::SelectShapesInBox(const GPointF& A, const GPointF& B)
{
    const kvld::TPickBox box = kvld::TPickBox::Of(A, B);
    for (TCaBluePrint* sheet : FloorSheets()) {
        TCaShapeList* shapes = sheet->GetShapeList();
        for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            // A shape without points is skipped before its bounds are asked for.
            if (!shape || !shape->GetPointList() || shape->GetPointList()->GetCount() == 0)
                continue;
            double minX = 0, minY = 0, maxX = 0, maxY = 0;
            shape->GetBounds(minX, minY, maxX, maxY);
            // Two opposite corners are enough for upright rectangles. In a box from 0 to 10, a
            // wall reaching from 2 to 12 is left out, since it must lie wholly inside. Shapes
            // already selected are dropped by the box, as by a click.
            if (box.Contains({minX, minY}) && box.Contains({maxX, maxY}))
                ToggleShape(*shape);
        }
    }
}

// ---- mouse ----------------------------------------------------------------------------

void TCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, FPress.X, FPress.Y);
    // The click acts on the press; the release only adds what a dragged box encloses.
    SelectShapeAt(FPress);
    if (!FDragging) {
        FDragging = true;
        FDragX = X;
        FDragY = Y;
        // The mouse position starts at the press, so a paint before the first move draws a band of
        // no size instead of one from an old position.
        FMouseX = X;
        FMouseY = Y;
    }
}

void TCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDrawShapeCommand::MouseMove(Shift, X, Y, ImagePoint);
    FMouseX = X;
    FMouseY = Y;
}

void TCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    // This stands before the button test, so the release of any button closes an open drag. A
    // right release during a drag first applies the box and then places the girders.
    if (FDragging && sheet) {
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, FRelease.X, FRelease.Y);
        // A release where the press was is a click, which has toggled its
        // shape already: a box of no size would toggle a point shape back.
        if (X != FDragX || Y != FDragY)
            SelectShapesInBox(FPress, FRelease);
    }
    FDragging = false;
    if (Button != TCaMouseButton::Right)
        return;
    if (!FSelected.empty()) {
        // Must run before Finish, which empties FSelected. With nothing selected, a right click
        // just ends the command.
        Execute();
        SetState(3);
    }
    Finish();
    if (mediator)
        mediator->EndDrawMode(false);
}

void TCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDrawShapeCommand::Paint(Buffer, X, Y, ImagePoint);
    if (!FDragging)
        return;
    // The edges are sorted because the drag may go left or up from the press.
    const kvld::TRect band{std::min(FDragX, FMouseX), std::min(FDragY, FMouseY), std::max(FDragX, FMouseX),
                           std::max(FDragY, FMouseY)};
    kvld::TBitmapShapeCanvas canvas(Buffer);
    canvas.FillRect(band, kBandFill);
    canvas.FrameRect(band, kBandFrame);
}

// ---- girders --------------------------------------------------------------------------

bool TCommand::GirderOf(TCaDigitizerShape& Shape, GPointF& A, GPointF& B, double& Width)
{
    auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
    TCaPointList* vertices = Shape.GetPointList();
    // A single vertex gives no girder line, so such a shape is skipped and the output arguments
    // stay untouched.
    if (!band || !vertices || vertices->GetCount() < 2)
        return false;
    Width = band->GetLineWidth();
    A = vertices->GetPoint(0)->GetGPointF();
    // Vertices in between are ignored: a wall through (0, 0), (5, 0) and (5, 5) gives one straight
    // girder from (0, 0) to (5, 5).
    B = vertices->GetPoint(vertices->GetCount() - 1)->GetGPointF();
    return true;
}

void TCommand::CreateGirders()
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return;
    // A copy: starting an instance may change what is selected.
    const std::vector<TCaDigitizerShape*> selected = FSelected;
    for (TCaDigitizerShape* shape : selected) {
        // Asked for anew for each wall; once there is no definition, the remaining walls are left
        // without girders.
        TCaComponentSet* definition = mediator->GetCurrentComponentSet();
        if (!definition)
            break;
        GPointF a;
        GPointF b;
        double width = 0;
        if (!GirderOf(*shape, a, b, width))
            continue;
        // PlaceGirder is given only the two ends, so the wall's width must be put into the
        // definition beforehand.
        kvld::SizeGirderDefinition(*definition, width);
        kvld::PlaceGirder(*mediator, a, b);
    }
}

bool TCommand::DoExecute()
{
    CreateGirders();
    // The views are refreshed once for the whole batch, not per girder. The answer is true even
    // when no girder could be placed.
    if (TCaImageMediator* mediator = GetMediator())
        mediator->UpdateProjectViews();
    Reset();
    return true;
}
