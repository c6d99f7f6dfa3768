#include "BusiModel/Commands/SlabSteel/unCaDisposeByLineCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeByLineCommand, TCaBaseDisposeCommand, &kvld::NewCommandObject<TCaDisposeByLineCommand>,
                  {})

namespace {

using TCommand = TCaDisposeByLineCommand;

constexpr const char* kNotSnapped = "基点必须为可捕捉吸附的点！";
constexpr const char* kSamePoint = "基点和终点不能在同一点";
constexpr const char* kRepeat = "此范围已布了负筋，是否重复布置负筋？";

GPointF ModelOf(const TCaCommandPoint& Point) { return {Point.ModelX, Point.ModelY}; }

} // namespace

bool TCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    FSet = project && project->GetComponentSetList() ? project->GetComponentSetList()->GetCurrentComponentSet()
                                                     : nullptr;
    FCategory = FSet ? FSet->GetCompCategory() : std::string();
    return started;
}

bool TCommand::DoFinish()
{
    const bool finished = TCaBaseDisposeCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    FSet = nullptr;
    FCategory.clear();
    return finished;
}

void TCommand::GetHint(std::string& Hint)
{
    if (GetPoints().GetCount() == 0)
        Hint = "请选择基点";
    else if (GetState() == 2)
        Hint = "鼠标左键确定左方向";
    else
        Hint.clear();
}

bool TCommand::SnapToModel(TCaImagePoint& ImagePoint, GPointF& Model)
{
    return kvld::SnapPickPoint(GetMediator(), ImagePoint, Model);
}

void TCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    GPointF model;
    SnapToModel(ImagePoint, model);
    TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

bool TCommand::ConfirmRepeat()
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, kRepeat, "询问");
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left || !GetMediator() || !GetMediator()->GetBluePrint())
        return;
    const int count = GetPoints().GetCount();
    GPointF model;
    const bool snapped = SnapToModel(ImagePoint, model);
    if (count < 2 && !snapped) {
        kvld::ShowInformation(kNotSnapped);
        Reset();
        return;
    }
    if (count == 0) {
        AddPoint(Shift, X, Y, ImagePoint);
        FSupport.P0 = model;
        FCursor = model;
        return;
    }
    if (count == 1) {
        const TCaCommandPoint& first = *GetPoints().GetPoint(0);
        if (std::fabs(first.ImageX - ImagePoint.X) <= 1e-6 && std::fabs(first.ImageY - ImagePoint.Y) <= 1e-6) {
            kvld::ShowInformation(kSamePoint);
            return;
        }
        if (IsAlreadyPlaced({FSupport.P0, model}) && !ConfirmRepeat())
            return;
        FSupport.P1 = model;
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    GetMediator()->GetBluePrint()->ImageToModel(ImagePoint.X, ImagePoint.Y, FDirection.X, FDirection.Y);
    TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCommand::EndOnRight()
{
    Finish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
}

void TCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right && X == FRightX && Y == FRightY)
        EndOnRight();
}

void TCommand::MouseMove(int Shift, int, int, TCaImagePoint ImagePoint)
{
    kvld::TrackMouse(*this, GetMediator(), Shift, ImagePoint, FCursor);
    FCursorX = FCursor.X;
    FCursorY = FCursor.Y;
}

void TCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    const int count = GetPoints().GetCount();
    if (!sheet || !GetProxy() || GetState() != 2 || count == 0 || count > 2)
        return;
    const TCaCommandPoint& first = *GetPoints().GetPoint(0);
    kvld::PaintPickLine(Buffer, *GetProxy(), *sheet, {first.ImageX, first.ImageY},
                        count == 1 ? FCursor : FSupport.P1);
}

void TCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    if (GetPoints().GetCount() == PointsToPlace())
        Execute();
}

bool TCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    if (GetPoints().GetCount() < PointsToPlace() || !mediator)
        return true;
    FDirection = ModelOf(*GetPoints().GetPoint(GetPoints().GetCount() - 1));
    kvld::PlaceNegativeBar(*mediator, FSet, FSupport, kvld::FootOnSupport(FSupport, FDirection), FDirection);
    Reset();
    return true;
}

bool TCommand::IsAlreadyPlaced(const GLineSeg& Segment)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    return sheet && FSet && kvld::IsNegativeBarPlaced(*sheet, FSet->GetCompSubClass(), Segment);
}
