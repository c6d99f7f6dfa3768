/*
 * Deletes supports from one girder after asking the user. The girder is the current shape at start
 * or the first one clicked, accepted when its component's category equals FHostWord. A plain click
 * on a support executes at once, while Ctrl clicks collect supports until a right click executes
 * them together. The selection flags on the seats tell FSpanMediator what to delete, and the
 * command's point list tells whether a collected set is waiting.
 */
#include "BusiModel/Commands/Girders/unCaDelGirderUpHoldSeatCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDelGirderUpHoldSeatCommand, TCaBaseDisposeCommand,
                  &kvld::NewCommandObject<TCaDelGirderUpHoldSeatCommand>, {})

namespace {

// The shift state's keys.
constexpr int kShiftKey = 1;
constexpr int kAltKey = 2;
constexpr int kCtrlKey = 4;
constexpr int kSupportsChanged = 49;
constexpr double kSupportPickDistance = 100;
// The view's dialog result for Yes.
constexpr int kYes = 6;

bool IsGirderOf(TCaImageMediator& Mediator, TCaDigitizerShape& Shape, const std::string& HostWord)
{
    TCaBluePrintComponent* component = Mediator.GetComponentOfShape(&Shape);
    return component && component->GetCompCategory() == HostWord;
}

} // namespace

void TCaDelGirderUpHoldSeatCommand::SetGirder(TCaDigitizerShape* Shape)
{
    // Both are set together because the deletion is carried out on the girder held by
    // FSpanMediator, while picking and selecting use FGirder.
    FGirder = Shape;
    FSpanMediator.SetGirder(Shape);
}

bool TCaDelGirderUpHoldSeatCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    auto* current = GetMediator() ? dynamic_cast<TCaDigitizerShape*>(GetMediator()->GetCurrentShape()) : nullptr;
    SetGirder(current && IsGirderOf(*GetMediator(), *current, FHostWord) ? current : nullptr);
    return started;
}

void TCaDelGirderUpHoldSeatCommand::GetHint(std::string& Hint)
{
    // The point list fills only through Ctrl clicks, so the hint mentions the right button once at
    // least one support has been collected.
    if (!FGirder)
        Hint = "请选择要删除支座的梁构件;按ESC键退出当前操作";
    else if (GetPoints().GetCount() == 0)
        Hint = "请选择要删除的支座;按ESC键退出当前操作";
    else
        Hint = "请选择要删除的支座;右键执行;按ESC键退出当前操作";
}

void TCaDelGirderUpHoldSeatCommand::SelectSupports(bool Selected)
{
    // Covers every floor entry of the girder, whereas PickSupport selects on the current floor
    // only. Without a girder nothing happens.
    TCaFloorMultiPolygonList* floors = FGirder ? FGirder->GetFloorMultiPolygonList() : nullptr;
    for (int i = 0; floors && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i))
            for (int s = 0; s < item->GetUpHoldList()->GetCount(); ++s)
                if (TCaUpHoldSeat* seat = item->GetUpHoldList()->GetSeat(s))
                    seat->SetSelected(Selected);
}

bool TCaDelGirderUpHoldSeatCommand::PickGirder(const GPointF& Point)
{
    TCaBluePrint* sheet = GetMediator()->GetBluePrint();
    TCaShapeList* shapes = sheet->GetShapeList();
    // The first shape in list order that matches the category and contains the point is taken,
    // even if others lie under the click as well.
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaMultiPolygonList* polygons = shape ? shape->GetMultiPolygonList() : nullptr;
        if (!polygons || !IsGirderOf(*GetMediator(), *shape, FHostWord) || !polygons->HitTest(Point.X, Point.Y))
            continue;
        shape->SetSelected(true);
        SetGirder(shape);
        return true;
    }
    kvld::ShowInformation("请选择 " + FHostWord + " 构件");
    return false;
}

bool TCaDelGirderUpHoldSeatCommand::PickSupport(const GPointF& Point)
{
    TCaFloorMultiPolygonList* floors = FGirder->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonItem* current = floors ? floors->GetCurrentItem() : nullptr;
    TCaUpHoldSeatList* supports = current ? current->GetUpHoldList() : nullptr;
    for (int i = 0; supports && i < supports->GetCount(); ++i) {
        TCaUpHoldSeat* seat = supports->GetSeat(i);
        // Takes the first support within 100 of the click, the limit included, and not the
        // nearest.
        if (seat && GetPointDistance({seat->GetPoint()->GetX(), seat->GetPoint()->GetY()}, Point) <=
                        kSupportPickDistance) {
            seat->SetSelected(true);
            return true;
        }
    }
    kvld::ShowInformation("请选择要删除的支座");
    return false;
}

void TCaDelGirderUpHoldSeatCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    GPointF model;
    if (!kvld::SupportClickPoint(GetMediator(), Button, ImagePoint, model))
        return;
    // The click that picks the girder never picks a support too; that takes a further click.
    if (!FGirder) {
        PickGirder(model);
        return;
    }
    // Bits other than the three keys are masked out before comparing: a state of 12 gives 4 and
    // counts as Ctrl alone.
    const int modifiers = Shift & (kShiftKey | kAltKey | kCtrlKey);
    if (modifiers == 0) {
        // A plain click starts afresh: supports collected before it are dropped, so only the one
        // under this click is deleted.
        GetPoints().Clear();
        SelectSupports(false);
    }
    if (!PickSupport(model))
        return;
    if (modifiers == 0)
        Execute();
    else if (modifiers == kCtrlKey)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaDelGirderUpHoldSeatCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (!FGirder) {
        kvld::ShowInformation("请选择要删除支座的梁");
        return;
    }
    // With nothing collected a right click simply ends the command.
    if (GetPoints().GetCount() > 0)
        Execute();
    Finish();
}

bool TCaDelGirderUpHoldSeatCommand::DoExecute()
{
    // The view answers with a dialog result to compare with kYes, while the notifier, used when
    // there is no view, answers directly as a condition.
    const bool yes = GetImageForm() ? GetImageForm()->Confirm("确定删除支座？") == kYes
                                    : kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation,
                                                                   "确定删除支座？", "提示");
    // A no drops the whole selection and ends the command, yet still returns true. After a yes to
    // a plain click the girder stays set, so more supports can be deleted.
    if (!yes) {
        SelectSupports(false);
        Finish();
        return true;
    }
    TCaProject* project = TCaBaseImageMediator::GetProject();
    // The deletion comes first in the condition, so it is carried out even without a project. The
    // recalculation and the notices follow only if it succeeded and a project exists.
    if (FSpanMediator.DeleteSelectedSupport(true, TCaSpanCalcMediator::kDeletedSupport) && project) {
        SendManagerChangeNotify(FGirder, cdUpward, kSupportsChanged);
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}

bool TCaDelGirderUpHoldSeatCommand::Finish()
{
    // This can run twice in a row: a refused question finishes inside DoExecute and MouseUp then
    // finishes again. The girder is null by then, so the second pass skips this block. The
    // supports must be deselected while FGirder is still set.
    if (FGirder) {
        SelectSupports(false);
        FGirder->SetSelected(false);
    }
    SetGirder(nullptr);
    return TCaBaseDisposeCommand::Finish();
}
