/*
 * Runs a loop between a settings form, a wall selection and the generation of ring girders.
 * ShowParamDialog is its hub: on OK it executes, and otherwise FSelectionMode tells whether the
 * user cancelled or asked for a selection by picking, box or batch. Each selection fills FWalls
 * through CollectWalls and comes back to ShowParamDialog. Execution passes each line-area wall to
 * GenerateForWall, which gathers the wall's facts for PlanRingGirders; the planner calls back into
 * CreateRingGirder for each girder it wants. FCounts gathers the results for the closing message.
 */
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldBoxPick.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/kvldHangInHost.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeRingGirderByWallCommand, TCaBaseDisPoseLineAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeRingGirderByWallCommand>, {})

namespace {

using TCommand = TCaDisposeRingGirderByWallCommand;

TCommand::TParamDialog& ParamDialog()
{
    // One dialog shared by all commands of the program, built on first use; the batch selection
    // below is held the same way.
    static TCommand::TParamDialog dialog;
    return dialog;
}

TCommand::TBatchSelection& BatchSelection()
{
    static TCommand::TBatchSelection selection;
    return selection;
}

TCaBluePrintComponent* ComponentOf(TCaDigitizerShape& Shape)
{
    // Null when the shape has no blueprint component; callers test for that.
    return dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
}

bool IsWall(TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* component = ComponentOf(Shape);
    return component && component->GetCompCategory() == "墙";
}

double Param(TCaComponent& Component, std::string_view Code)
{
    return Component.GetParamList()->GetParamFloatByCode(Code);
}

// Equal within a relative 1e-12 (and an absolute 1e-12 near zero), as the
// placement base compares.
bool SameValue(double A, double B)
{
    // The tolerance follows the smaller value: around 3 it is 3e-12, so 3 and 3.000001 differ.
    return std::fabs(A - B) <= std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
}

// The wall's instance on the first floor the sheet is mapped to.
TCaComponent* FirstFloorInstance(TCaBluePrint& Sheet, TCaBluePrintComponent& Wall)
{
    TCaBluePrintMapToFloor* map = Sheet.GetMapToFloor();
    const std::vector<TCaBaseFloor*> floors = map ? map->GetFloorList() : std::vector<TCaBaseFloor*>{};
    // Null for a sheet mapped to no floor, which makes GenerateForWall pass over the wall.
    return floors.empty() ? nullptr : Wall.FindFloorComponentByNo(floors.front()->GetFloorNo());
}

// The bottom elevation of a ring girder of the kind, following the wall.
std::string BottomExpression(kvld::TRingGirderKind Kind, const std::string& Part, double Offset)
{
    // Part is the wall's name part, through which the expression reaches the linked wall. Offset
    // matters for the middle kind alone. At mid-height the girder's centre meets the wall's: a net
    // height of 4 and a girder height of 0.4 give (2 - 0.2) * 1000 = 1800 above the wall's bottom.
    // As "[梁高]" is the girder's own parameter, the position follows a later change of its height.
    const std::string wall = "[构件列表\\" + Part + "!";
    switch (Kind) {
    case kvld::rgkTop: return wall + "顶标高]";
    case kvld::rgkMiddle: return wall + "底标高] + " + kvld::FloatToStr(Offset);
    case kvld::rgkMidHeight: return "(" + wall + "墙净高]/2-[梁高]/2)*1000+(" + wall + "底标高])";
    }
    return {};
}

} // namespace

void TCommand::SetParamDialog(TParamDialog Dialog) { ParamDialog() = std::move(Dialog); }
void TCommand::SetBatchSelection(TBatchSelection Selection) { BatchSelection() = std::move(Selection); }

const TCommand::TBatchSelection& TCommand::GetBatchSelection() { return BatchSelection(); }

void TCommand::WireFinishHook(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command)
{
    // Compares the exact class, not the ancestry, so a command derived from this one gets no hook.
    if (&Command.ClassInfo() != &StaticClassInfo())
        return;
    // The manager is held by reference and has to outlive the command's hook.
    Command.OnAfterFinish = [&Manager](TCaBaseCommand* Sender) { Manager.StopDispose(Sender); };
}

// ---- lifecycle ------------------------------------------------------------------

bool TCommand::DoStart()
{
    const bool started = TCaBaseDisPoseLineAreaCommand::DoStart();
    // The counts are cleared at the start alone; GenerateForWall adds to them from then on.
    FCounts = {};
    FSelectionMode = smNone;
    // With an answer of OK the whole generation runs inside this call, before DoStart returns.
    ShowParamDialog();
    GetPoints().Clear();
    return started;
}

// Drops the snap point, the selection made while picking and the current shape, which may be the
// last girder made, before the base finishes. Without a mediator the base's part still runs.
bool TCommand::DoFinish()
{
    if (TCaImageMediator* mediator = GetMediator()) {
        if (TCaBluePrint* sheet = mediator->GetBluePrint()) {
            mediator->ClearSnapPoint();
            sheet->UnselectAllShapes();
        }
        mediator->SetCurrentShape(nullptr);
    }
    return TCaBaseDisPoseLineAreaCommand::DoFinish();
}

void TCommand::GetHint(std::string& Hint)
{
    // The batch selection and the idle state have no hint, as neither waits for clicks on the
    // sheet.
    Hint = FSelectionMode == smBox ? "框选墙" : FSelectionMode == smPick ? "点选墙,右键结束" : "";
}

// Called at the start and again after each selection. FSelectionMode has two meanings here: on
// entry it names the selection just ended, and after the dialog it names the one the user asks
// for.
bool TCommand::ShowParamDialog()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!project)
        return false;
    TDialogView view;
    view.WallCount = static_cast<int>(FWalls.size());
    if (FSelectionMode != smNone) {
        view.WithSelection = true;
        // Reset before the dialog opens, so that a mode found afterwards can only come from this
        // showing of the form.
        FSelectionMode = smNone;
        view.Hint = SelectionHint();
    }
    const TParamDialog& dialog = GetParamDialog();
    if (dialog && dialog(*this, view)) {
        const bool done = Execute();
        // The command finishes after a successful run; the message and the notification follow in
        // either case.
        if (done)
            kvld::FinishSlabCommand(*this, GetMediator());
        kvld::ShowInformation(ResultMessage());
        project->NotifyObservers(nullptr);
        return done;
    }
    // No mode set means cancel, or that no dialog is installed, and ends the command. A batch
    // selection runs at once, while picking and box simply return and wait for MouseDown.
    if (FSelectionMode == smNone)
        kvld::FinishSlabCommand(*this, GetMediator());
    else if (FSelectionMode == smBatch)
        RunBatchSelection();
    return false;
}

const TCommand::TParamDialog& TCommand::GetParamDialog() const { return ParamDialog(); }

std::string TCommand::SelectionHint() const
{
    return "提示：当前选中墙图元个数是 " + std::to_string(FWalls.size()) + " 个" + "\r（每层墙高不一样的墙不能自动生成！）";
}

std::string TCommand::ResultMessage() const
{
    return "生成墙顶圈梁 " + std::to_string(FCounts.Top) + "个，墙中圈梁 " + std::to_string(FCounts.Middle) + "个";
}

// Ends by showing the form again, so the two methods call each other until the user confirms,
// cancels or chooses another way to select. FSelectionMode is still smBatch at that point, which
// makes the form open with the selection offered. When the batch selection is cancelled or not
// installed, FWalls keeps the walls it had.
void TCommand::RunBatchSelection()
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    const TBatchSelection& selection = BatchSelection();
    if (sheet && selection && selection(*sheet, [](TCaDigitizerShape& Shape) { return IsWall(Shape); }))
        CollectWalls();
    ShowParamDialog();
}

// ---- picking ---------------------------------------------------------------------

void TCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Calls this ancestor by name, passing over any override in the classes between.
    TCaBaseSelectAndCreateCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    // The second corner completes the box. CollectWalls clears the points, so the next box starts
    // from none.
    if (FSelectionMode == smBox && GetPoints().GetCount() == 2) {
        CollectWalls();
        ShowParamDialog();
    }
}

// Handles clicks for picking and for the box; in other modes they have no effect. While picking,
// the selected flags on the sheet hold the choice, and the right button turns them into FWalls.
void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    if (FSelectionMode == smPick) {
        if (Button == TCaMouseButton::Left) {
            double x = 0;
            double y = 0;
            sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, x, y);
            auto* hit = dynamic_cast<TCaDigitizerShape*>(
                sheet->FindShapeAt(Shift, x, y, kvld::SlabHitScale(GetProxy(), sheet)));
            // A second click on the same wall takes it out again; shapes other than walls are
            // ignored.
            if (hit && IsWall(*hit))
                hit->SetSelected(!hit->GetSelected());
        } else if (Button == TCaMouseButton::Right) {
            CollectWalls();
            GetPoints().Clear();
            ShowParamDialog();
        }
        return;
    }
    if (FSelectionMode != smBox)
        return;
    if (Button == TCaMouseButton::Right) {
        // A right click before the box is complete gives up the selection: the form opens again
        // with a wall count of 0.
        if (GetPoints().GetCount() != 2)
            FWalls.clear();
        GetPoints().Clear();
        ShowParamDialog();
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    if (GetPoints().GetCount() == 0) {
        TCaBaseSelectAndCreateCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
        return;
    }
    const TCaCommandPoint& first = *GetPoints().GetPoint(0);
    // The second corner must differ in both directions, or the box would have no area. With the
    // first at (100, 50), a click at (140, 80) is taken, while (100, 80) brings a message and
    // leaves the first corner in place for another try.
    const bool sameX = std::fabs(ImagePoint.X - first.ImageX) <= 1e-6;
    const bool sameY = std::fabs(ImagePoint.Y - first.ImageY) <= 1e-6;
    if (!sameX && !sameY)
        AddPoint(Shift, X, Y, ImagePoint);
    else if (sameX && sameY)
        kvld::ShowInformation("不能在同一点！");
    else if (sameX)
        kvld::ShowInformation("不能在同一竖直位置！");
    else
        kvld::ShowInformation("不能在同一水平位置！");
}

void TCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    if (FSelectionMode == smBox)
        TCaBaseSelectAndCreateCommand::Paint(Buffer, X, Y, ImagePoint);
}

// ---- the walls ------------------------------------------------------------------------

bool TCommand::HasEqualHeights(TCaDigitizerShape& Wall)
{
    // GenerateForWall plans from the first floor's instance alone, so a wall whose net height
    // changes between floors would get girders that do not suit the others. Heights of 3, 3 and
    // 3.6 fail at the third floor. Floors without an instance of the wall are skipped, and with no
    // component, no floor map or a single floor there is nothing to compare and the answer is
    // true.
    TCaBluePrintComponent* component = ComponentOf(Wall);
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintMapToFloor* map = sheet ? sheet->GetMapToFloor() : nullptr;
    if (!component || !map)
        return true;
    const std::vector<TCaBaseFloor*> floors = map->GetFloorList();
    if (floors.size() <= 1)
        return true;
    double reference = 0;
    for (TCaBaseFloor* floor : floors) {
        TCaComponent* instance = component->FindFloorComponentByNo(floor->GetFloorNo());
        if (!instance)
            continue;
        const double height = Param(*instance, "墙净高");
        if (reference == 0)
            reference = height;
        else if (!SameValue(height, reference))
            return false;
    }
    return true;
}

std::vector<TCaDigitizerShape*> TCommand::SheetWalls(bool SelectedOnly)
{
    std::vector<TCaDigitizerShape*> walls;
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        // The height test comes last because it walks the floors; the cheaper tests spare it for
        // most other shapes.
        if (shape && shape->GetVisible() && (!SelectedOnly || shape->GetSelected()) && IsWall(*shape) &&
            HasEqualHeights(*shape))
            walls.push_back(shape);
    }
    return walls;
}

void TCommand::CollectWalls()
{
    FWalls.clear();
    // After picking or a batch selection the sheet's selected flags say which walls are meant.
    if (FSelectionMode != smBox) {
        FWalls = SheetWalls(true);
        return;
    }
    const kvld::TPickBox box = TruncatedBox();
    for (TCaDigitizerShape* wall : SheetWalls(false)) {
        TCaPointList* vertices = wall->GetPointList();
        // A wall is taken when all its vertices lie in the box; one that merely crosses the box is
        // not, nor is one without vertices.
        bool inside = vertices && vertices->GetCount() > 0;
        for (int i = 0; inside && i < vertices->GetCount(); ++i)
            inside = box.Contains(vertices->GetPoint(i)->GetGPointF());
        if (inside)
            FWalls.push_back(wall);
    }
    // The corners are no longer needed once the box has been tested, and the next selection must
    // start with none.
    GetPoints().Clear();
}

// ---- generation -----------------------------------------------------------------------

bool TCommand::DoExecute()
{
    // The whole-sheet range replaces an earlier selection in FWalls; with another range the walls
    // collected before are used.
    if (kvld::SameText(FRange, "当前图纸"))
        FWalls = SheetWalls(false);
    for (TCaDigitizerShape* wall : FWalls) {
        TCaBluePrintComponent* component = ComponentOf(*wall);
        // Walls of another digitizer type are passed over without a message.
        if (component && component->GetDigitizerType() == DtLineArea)
            GenerateForWall(*wall);
    }
    if (TCaImageMediator* mediator = GetMediator()) {
        mediator->ClearSnapPoint();
        mediator->UpdateProjectViews();
    }
    return true;
}

// Collects what the planner needs to know about one wall and lets it decide on number and
// position. A wall without an instance on the sheet's first floor gets nothing.
void TCommand::GenerateForWall(TCaDigitizerShape& Wall)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintComponent* component = ComponentOf(Wall);
    TCaComponent* instance = sheet && component ? FirstFloorInstance(*sheet, *component) : nullptr;
    if (!instance)
        return;
    kvld::TRingGirderWall facts{Param(*instance, "顶标高"), Param(*instance, "底标高"), Param(*instance, "墙净长"),
                                Param(*instance, "墙净高")};
    std::vector<TCaComponent*> attached;
    instance->CollectSectionComponentsOnFloor(attached);
    for (TCaComponent* opening : attached) {
        const std::string kind = opening->GetCompSubClass();
        const bool door = kind == "门" || kind == "连窗门";
        if (!door && kind != "窗")
            continue;
        facts.HasOpenings = true;
        // Doors and windows keep separate highest tops, and "连窗门" counts as a door: doors with
        // tops at 2.1 and 2.4 leave 2.4 in DoorTop, whatever the windows reach.
        double& top = door ? facts.DoorTop : facts.WindowTop;
        top = std::max(top, Param(*opening, "顶标高"));
    }
    const kvld::TRingGirderCounts counts =
        kvld::PlanRingGirders(facts, FRules, [&](kvld::TRingGirderKind Kind, double Offset) {
            // The callback makes the girder at once and hands its height back to the planner.
            return CreateRingGirder(Wall, *instance, Kind, Offset);
        });
    FCounts.Top += counts.Top;
    FCounts.Middle += counts.Middle;
}

// The drawn line may lie off the middle of the wall, so each segment's outline is built from the
// base-line type and the thickness, and BodyCentreLine derives the path from these outlines. A
// wall without a line-area graphic gives empty outlines.
std::vector<GPointF> TCommand::WallCentreLine(TCaDigitizerShape& Wall, TCaPointList* Points)
{
    auto* wallBand = dynamic_cast<TCaShapeLineArea*>(Wall.GetShapeGraphic());
    TCaBluePrintComponent* wallComponent = ComponentOf(Wall);
    const double bodyWidth = wallComponent ? wallComponent->GetParamList()->GetParamFloatByCode("墙体厚度") : 0;
    const int baseLine = wallBand ? wallBand->GetBaseLineType() : 0;
    std::vector<GPointF> vertices;
    for (int i = 0; Points && i < Points->GetCount(); ++i)
        vertices.push_back(Points->GetPoint(i)->GetGPointF());
    return kvld::BodyCentreLine(vertices, [&](const GPointF& A, const GPointF& B) -> std::vector<GPointF> {
        if (!wallBand)
            return {};
        TArrayGPointF corners;
        wallBand->BuildOutline(baseLine, corners, A.X, A.Y, B.X, B.Y, bodyWidth, bodyWidth / 2);
        return {corners.begin(), corners.end()};
    });
}

// Pairs vertices by index, so both shapes must have them in the same order. It stops at the
// shortest of Count and the two lists, and skips pairs that are not digitizer points.
bool TCommand::CopyArcFlags(TCaDigitizerShape& Wall, TCaDigitizerShape& Shape, int Count)
{
    TCaPointList* from = Wall.GetPointList();
    TCaPointList* to = Shape.GetPointList();
    bool any = false;
    for (int i = 0; from && to && i < Count && i < from->GetCount() && i < to->GetCount(); ++i) {
        auto* source = dynamic_cast<TCaDigitizerPoint*>(from->GetPoint(i));
        auto* target = dynamic_cast<TCaDigitizerPoint*>(to->GetPoint(i));
        if (source && target) {
            target->SetArc(source->GetArc());
            any = any || source->GetArc();
        }
    }
    return any;
}

// Starts a component sized for the wall, ties it to the wall floor by floor, draws its path and
// returns its height. The floor parameters are set before the path is drawn.
double TCommand::CreateRingGirder(TCaDigitizerShape& Wall, TCaComponent& WallInstance, kvld::TRingGirderKind Kind,
                                  double Offset)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrintComponent* wallComponent = ComponentOf(Wall);
    const double thickness = Param(WallInstance, "墙体厚度");
    if (!mediator || !wallComponent || !mediator->StartDrawSizedComponent(FFollowWallThickness, thickness))
        return 0;
    auto* girder = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    TCaBluePrintComponent* component = girder ? ComponentOf(*girder) : nullptr;
    if (!component)
        return 0;
    // Each floor's girder is tied to the wall's instance on the same floor, so its expressions
    // follow that floor's wall. Floors where either is missing are left out.
    for (int i = 0; i < component->GetFloorComponentCount(); ++i) {
        TCaComponent* floorGirder = component->GetFloorComponent(i);
        if (!floorGirder || !floorGirder->GetFloor())
            continue;
        TCaComponent* floorWall = wallComponent->FindFloorComponentByNo(floorGirder->GetFloorNo());
        if (!floorWall)
            continue;
        // The link is entered on both sides. The lists are extended as local copies, so they take
        // effect when written back.
        std::vector<std::string> girderLinks = floorGirder->GetRelatedCompList();
        girderLinks.push_back(floorWall->GetIDPath());
        floorGirder->SetRelatedCompList(girderLinks);
        std::vector<std::string> wallLinks = floorWall->GetRelatedCompList();
        wallLinks.push_back(floorGirder->GetIDPath());
        floorWall->SetRelatedCompList(wallLinks);
        const std::string part = floorWall->GetNamePart();
        TCaCompParamList* params = floorGirder->GetParamList();
        // The thickness is bound only if the girder has the parameter "墙厚".
        if (FFollowWallThickness && params->FindParamByCode("墙厚"))
            params->SetParamExprByCode("墙厚", "[构件列表\\" + part + "!墙体厚度]");
        params->SetParamExprByCode("底标高", BottomExpression(Kind, part, Offset));
        // Recalculates the section once its thickness and elevation expressions are in place.
        if (TCaBaseParameterizeShape* section = floorGirder->GetParameterizeShape())
            section->Calculate();
    }
    const double half = thickness / 2;
    if (component->GetDigitizerType() == DtLineArea)
        if (auto* band = dynamic_cast<TCaShapeLineArea*>(girder->GetShapeGraphic()))
            band->SetExtendDataPX(half);

    // The path runs along the middle of the wall body, whichever side the
    // wall was drawn on.
    TCaPointList* wallVertices = Wall.GetPointList();
    const std::vector<GPointF> path = WallCentreLine(Wall, wallVertices);
    // A kind that hangs in walls hangs in this one, as one clicked along it:
    // what hangs in a brick wall leaves the wall's volume. In a wall that
    // cannot host it, it lies loose, linked only.
    const bool hung = component->GetIsParasitic() && component->IsListedHostKind(wallComponent);
    if (!hung)
        component->SetIsParasitic(false);
    for (const GPointF& point : path)
        if (!hung)
            girder->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), point.X, point.Y);
        else if (kvld::AddPointInHost(*mediator, *girder, Wall, point, FFollowWallThickness) != 0)
            return 0;
    // Follows the drawing of the path, because the flags go onto vertices that must already exist.
    CopyArcFlags(Wall, *girder, static_cast<int>(path.size()));
    TCaComponent* first = component->GetFloorComponentCount() > 0 ? component->GetFloorComponent(0) : nullptr;
    TCaCompParam* height = first ? first->GetParamList()->FindParamByCode("梁高") : nullptr;
    if (!height)
        return 0;
    // The height of a just made instance may not be evaluated yet.
    height->Calculate();
    // The first floor's girder speaks for the rest. The factor turns metres into millimetres: 0.3
    // is returned as 300.
    return Param(*first, "梁高") * 1000;
}
