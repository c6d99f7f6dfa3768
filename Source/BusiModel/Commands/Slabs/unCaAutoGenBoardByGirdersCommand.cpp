/*
 * Generates slabs from many beams at once, either from all matching ones on a sheet or from those
 * the user clicks or boxes. Both commands gather shapes in FPicks.Picks and share one DoExecute,
 * which passes them to Generate. DoStart derives the bounding category from the current component
 * definition, so it has to run before anything is collected or picked. The first command ends
 * after a generation, while the picking one stays active for further rounds. The base class
 * chooses among the sheets and drops the picks when the command finishes.
 */
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldBoxSelection.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The base class is registered with nullptr where the two concrete commands name their creating
// function.
KVLD_DEFINE_CLASS(TCaBaseDisposeBoardCommand, TCaBaseDrawShapeCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaAutoGenBoardByAllGridCenterLineCommand, TCaBaseDisposeBoardCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByAllGridCenterLineCommand>, {})
KVLD_DEFINE_CLASS(TCaAutoGenBoardByMultiSelectGirdersCommand, TCaAutoGenBoardByAllGridCenterLineCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByMultiSelectGirdersCommand>, {})

namespace {

// A static inside the function is built on first use, so the dialog can be installed or read
// whatever the order in which other statics are initialised.
kvld::TChooseSheetDialog& ChooseSheetDialog()
{
    static kvld::TChooseSheetDialog dialog;
    return dialog;
}

// The placed shapes of the sheet that belong to a component.
std::vector<TCaDigitizerShape*> ComponentShapesOf(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> shapes = kvld::PlacedShapesOf(Sheet);
    std::erase_if(shapes, [](TCaDigitizerShape* Shape) { return !Shape->GetPrjComponent(); });
    return shapes;
}

bool IsLineArea(TCaDigitizerShape& Shape) { return dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic()); }

// Beams bound a cast-in-place slab; foundation beams any other slab kind.
std::string BoundingCategory(TCaImageMediator* Mediator, const std::string& Default)
{
    TCaComponentSet* current = Mediator ? Mediator->GetCurrentComponentSet() : nullptr;
    // With no current definition the caller's own category is kept, so DoStart then leaves
    // FPicks.Category as it was.
    if (!current)
        return Default;
    return current->GetCompSubClass() == "现浇板" ? "梁" : "基础梁";
}

} // namespace

namespace kvld {
void SetChooseSheetDialog(TChooseSheetDialog Dialog) { ChooseSheetDialog() = std::move(Dialog); }
const TChooseSheetDialog& GetChooseSheetDialog() { return ChooseSheetDialog(); }
} // namespace kvld

// ---- The choice of a sheet ----------------------------------------------------------

bool TCaBaseDisposeBoardCommand::HasTargetShapes(TCaBluePrint& Sheet) const
{
    const std::vector<TCaDigitizerShape*> shapes = ComponentShapesOf(Sheet);
    // Both levels are compared because FPicks.Category may hold a category such as 梁 or a name
    // that shapes carry as their sub-class, such as 基础梁.
    return std::any_of(shapes.begin(), shapes.end(), [this](TCaDigitizerShape* Shape) {
        return Shape->GetCompCategory() == FPicks.Category || Shape->GetCompSubClass() == FPicks.Category;
    });
}

TCaBluePrint* TCaBaseDisposeBoardCommand::ChooseSheet(const std::vector<TCaBluePrint*>& Sheets) const
{
    std::vector<TCaBluePrint*> targets;
    std::copy_if(Sheets.begin(), Sheets.end(), std::back_inserter(targets),
                 [this](TCaBluePrint* Sheet) { return Sheet && HasTargetShapes(*Sheet); });
    // If three sheets are given and only one holds matching shapes, that one is taken without a
    // question.
    if (targets.size() == 1)
        return targets.front();
    // No matching sheet, or several with no dialog installed, gives nullptr, which callers treat
    // as no sheet.
    if (targets.size() < 2 || !ChooseSheetDialog())
        return nullptr;
    const std::string name = ChooseSheetDialog()(targets);
    if (name.empty())
        return nullptr;
    const auto chosen =
        std::find_if(targets.begin(), targets.end(), [&](TCaBluePrint* Sheet) { return Sheet->GetName() == name; });
    return chosen == targets.end() ? nullptr : *chosen;
}

bool TCaBaseDisposeBoardCommand::Finish()
{
    FPicks.Clear();
    return TCaBaseDrawShapeCommand::Finish();
}

// ---- All beams of a sheet -----------------------------------------------------------

bool TCaAutoGenBoardByAllGridCenterLineCommand::DoStart()
{
    // The inherited start runs first; the category is then set from the definition current at this
    // moment and is not adjusted if that definition changes later.
    const bool started = TCaBaseDisposeBoardCommand::DoStart();
    FPicks.Category = BoundingCategory(GetMediator(), FPicks.Category);
    return started;
}

void TCaAutoGenBoardByAllGridCenterLineCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                        TCaImagePoint ImagePoint)
{
    // This stands before the button test, so releasing any button while no point is held discards
    // the old picks.
    if (GetPoints().GetCount() == 0)
        FPicks.Picks.clear();
    if (Button != TCaMouseButton::Right)
        return;
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !mediator->IsAxisNetListVisible() || !mediator->IsAxisNetShown()) {
        kvld::ShowInformation("您好,本图纸还未布置轴网;请先布置图纸轴网,才能绘制构件！");
        kvld::FinishSlabCommand(*this, mediator);
        return;
    }
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否按全部梁生成板？", "提示")) {
        kvld::FinishSlabCommand(*this, mediator);
        return;
    }
    // Unlike the two refusals above, this path does not finish the command itself; DoExecute does
    // so when EndsAfterGeneration allows it.
    if (CollectAll()) {
        AddPoint(Shift, X, Y, ImagePoint);
        Execute();
    }
}

bool TCaAutoGenBoardByAllGridCenterLineCommand::CollectAll()
{
    // Without a sheet nothing is collected; the generation then tells that no
    // ring was found and ends the command.
    TCaBluePrint* current = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    const std::vector<TCaBluePrint*> sheets = kvld::FloorSheetsOf(current);
    // A lone sheet is taken even if it holds no matching shape; the picks then simply stay empty.
    TCaBluePrint* sheet = sheets.size() >= 2 ? ChooseSheet(sheets) : (sheets.empty() ? nullptr : sheets.front());
    if (!sheet)
        return true;
    // Foundation beams join whatever the category is: with 梁 set, three beams and two foundation
    // beams drawn as line areas give five picks. IsPicked keeps a shape from entering twice.
    for (TCaDigitizerShape* shape : ComponentShapesOf(*sheet))
        if (IsLineArea(*shape)
            && (shape->GetCompCategory() == FPicks.Category || shape->GetCompSubClass() == "基础梁")
            && !FPicks.IsPicked(shape))
            FPicks.Picks.push_back(shape);
    return true;
}

bool TCaAutoGenBoardByAllGridCenterLineCommand::DoExecute()
{
    // Only the current sheet is recalculated here, where the wall command calculates the whole
    // project.
    const bool made = FPicks.Generate(GetMediator(), GetProxy(), 3, [](TCaProject& Project) {
        Project.RecalculateCurrentBluePrint(true);
    }) > 0;
    // The command is finished only after Generate has used the picks, because Finish clears them.
    if (EndsAfterGeneration())
        kvld::FinishSlabCommand(*this, GetMediator());
    return made;
}

void TCaAutoGenBoardByAllGridCenterLineCommand::GetHint(std::string& Hint)
{
    Hint = "右键自动按照所有" + FPicks.Category + "的中心线生成板;按ESC键退出当前操作";
}

// ---- Picked beams -------------------------------------------------------------------

bool TCaAutoGenBoardByMultiSelectGirdersCommand::DoStart()
{
    const bool started = TCaAutoGenBoardByAllGridCenterLineCommand::DoStart();
    FDragging = false;
    FAcceptedSubClasses.clear();
    TCaComponentSet* current = GetMediator() ? GetMediator()->GetCurrentComponentSet() : nullptr;
    FSlabKind = current ? current->GetCompSubClass() : std::string();
    // These two kinds replace the category set by the inherited start. For any other kind the
    // accepted list stays empty, so IsAcceptable refuses every shape and nothing can be picked.
    if (FSlabKind == "现浇板") {
        FPicks.Category = "梁";
        FAcceptedSubClasses = {"框架梁", "非框架梁", "屋面框架梁"};
    } else if (FSlabKind == "筏板") {
        FPicks.Category = "基础梁";
        FAcceptedSubClasses = {"基础梁"};
    }
    // Toggle reads the selected flag to decide between adding and removing. A shape still selected
    // from before would be unselected by the first rectangle instead of picked.
    UnselectFloor();
    return started;
}

bool TCaAutoGenBoardByMultiSelectGirdersCommand::DoFinish()
{
    const bool finished = TCaAutoGenBoardByAllGridCenterLineCommand::DoFinish();
    FDragging = false;
    FAcceptedSubClasses.clear();
    // The mediator may be gone by now, hence the test; UnselectFloor copes with a missing one by
    // itself.
    if (GetMediator())
        GetMediator()->EndDrawMode(false);
    UnselectFloor();
    return finished;
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::UnselectFloor() const
{
    // All sheets of the floor are covered, not just the current one, because a selection rectangle
    // also reaches shapes on the others.
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(GetMediator() ? GetMediator()->GetBluePrint() : nullptr))
        sheet->UnselectAllShapes();
}

bool TCaAutoGenBoardByMultiSelectGirdersCommand::IsAcceptable(TCaBaseShape* Shape) const
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!shape || !shape->GetPrjComponent() || !IsLineArea(*shape))
        return false;
    // The sub-class must equal an accepted name exactly; a matching category is not enough.
    const std::string subClass = shape->GetCompSubClass();
    return std::find(FAcceptedSubClasses.begin(), FAcceptedSubClasses.end(), subClass) != FAcceptedSubClasses.end();
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::Toggle(TCaDigitizerShape* Shape)
{
    // The flag decides, not the list. A shape that is picked but no longer selected is left alone,
    // so it cannot be entered twice.
    if (Shape->GetSelected()) {
        Shape->SetSelected(false);
        std::erase(FPicks.Picks, Shape);
    } else if (!FPicks.IsPicked(Shape)) {
        FPicks.Picks.push_back(Shape);
        Shape->SetSelected(true);
    }
}

bool TCaAutoGenBoardByMultiSelectGirdersCommand::SelectAt(TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    // The single held point is the press stored by MouseDown; without it there is nothing to
    // compare the release with.
    if (GetPoints().GetCount() != 1 || !sheet)
        return false;
    const TCaCommandPoint& pressed = *GetPoints().GetPoint(0);
    GPointF released;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, released.X, released.Y);
    // Whether this was a drag is judged in image coordinates, while the rectangle itself is built
    // with the release point in model coordinates.
    if (kvld::IsBoxRelease(pressed, ImagePoint.X, ImagePoint.Y)) {
        TCaMultiPolygonList rectangle;
        kvld::FillSelectionBox(rectangle, pressed, released);
        // Each overlapped shape is toggled, so a rectangle over one picked and one unpicked beam
        // drops the first and adds the second.
        for (TCaBluePrint* floorSheet : kvld::FloorSheetsOf(sheet))
            for (TCaDigitizerShape* shape : ComponentShapesOf(*floorSheet))
                if (IsAcceptable(shape))
                    if (TCaMultiPolygonList* polygons = shape->GetMultiPolygonList();
                        polygons && polygons->IsOverlapping(&rectangle))
                        Toggle(shape);
        return !FPicks.Picks.empty();
    }
    std::vector<TCaBaseShape*> hit;
    mediator->CollectShapesAt(released, hit, false, true, kvld::SlabHitScale(GetProxy(), sheet));
    // For a click the pick list decides, not the selected flag. A picked shape is released, an
    // acceptable one joins, and anything else loses its selection. The flag is only ever cleared
    // in this loop, never set.
    for (TCaBaseShape* shape : hit) {
        auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
        if (placed && FPicks.IsPicked(placed)) {
            placed->SetSelected(false);
            std::erase(FPicks.Picks, placed);
        } else if (placed && IsAcceptable(placed)) {
            FPicks.Picks.push_back(placed);
        } else {
            shape->SetSelected(false);
        }
    }
    return false;
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                           TCaImagePoint ImagePoint)
{
    // The press position of the other buttons is kept so that MouseUp can tell a click from a
    // drag.
    if (Button != TCaMouseButton::Left) {
        FPressX = X;
        FPressY = Y;
        return;
    }
    FDragging = true;
    // Old points go first, because SelectAt and Paint both work only with exactly one point held.
    GetPoints().Clear();
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::MouseUp(TCaMouseButton Button, int, int X, int Y,
                                                         TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        FDragging = false;
        if (GetPoints().GetCount() == 1)
            SelectAt(ImagePoint);
        GetPoints().Clear();
        return;
    }
    // The comparison is exact: a press at (100, 100) released at (101, 100) counts as a drag and
    // neither generates nor ends the command.
    if (X != FPressX || Y != FPressY)
        return;
    // With nothing picked the click means leaving the command, as the hint tells the user.
    if (FPicks.Picks.empty()) {
        kvld::FinishSlabCommand(*this, GetMediator());
        return;
    }
    const bool made = Execute();
    GetPoints().Clear();
    if (TCaImageMediator* mediator = GetMediator()) {
        mediator->SetDrawMode(13);
        // After a failed generation the picks and their selection remain, so the user can add the
        // beam that is missing and click again.
        if (made) {
            FPicks.Picks.clear();
            mediator->UnselectAllOnSheet();
        }
    }
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    // Once MouseUp has cleared the points or the drag flag, no rectangle is drawn any more.
    if (!FDragging || GetPoints().GetCount() != 1)
        return;
    kvld::PaintSelectionBand(Buffer, *GetPoints().GetPoint(0), X, Y);
}

void TCaAutoGenBoardByMultiSelectGirdersCommand::GetHint(std::string& Hint)
{
    // The text follows the same condition as the right click in MouseUp: without picks it leaves
    // the command, with picks it generates.
    Hint = FPicks.Picks.empty() ? "点选或框选闭合的" + FPicks.Category + "，右键或Esc退出当前操作"
                                : "点选或框选闭合的" + FPicks.Category + "，右键自动生成" + FSlabKind + "，Esc退出当前操作";
}
