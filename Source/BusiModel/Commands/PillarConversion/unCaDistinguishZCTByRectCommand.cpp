#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByRectCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldDragBox.h"
#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDistinguishZCTByRectCommand, TCaDistinguishZCTBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishZCTByRectCommand>, {})

void TCaDistinguishZCTByRectCommand::AddCorner(int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() >= 2)
        GetPoints().Clear();
    AddPoint(0, X, Y, ImagePoint);
}

void TCaDistinguishZCTByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        AddCorner(X, Y, ImagePoint);
    else if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
    }
}

void TCaDistinguishZCTByRectCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    FCursor = {ImagePoint.X, ImagePoint.Y};
}

void TCaDistinguishZCTByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        AddCorner(X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right || FRightX != X || FRightY != Y)
        return;
    switch (GetPoints().GetCount()) {
    case 0:
        EndSelf();
        break;
    case 1:
        GetPoints().Clear();
        SetState(1);
        break;
    default:
        // The command stays for the next box.
        SetCanFinish(false);
        Execute();
        SetCanFinish(true);
        Reset();
        break;
    }
}

bool TCaDistinguishZCTByRectCommand::IsInsideRect(const TArrayGPointF& Model)
{
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() != 2)
        return false;
    GPointF a;
    GPointF b;
    if (!ImageToModelPoint({points.GetPoint(0)->ImageX, points.GetPoint(0)->ImageY}, a) ||
        !ImageToModelPoint({points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}, b))
        return false;
    return std::all_of(Model.begin(), Model.end(), [&](const GPointF& p) { return kvld::IsInDragBox(a, b, p); });
}

void TCaDistinguishZCTByRectCommand::SelectInRect()
{
    FSelection.clear();
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities)
        return;
    for (const TCaMatchedEntity& entity : *entities) {
        TArrayGPointF model = entity.Outline;
        if (!model.empty() && CadToModelPoints(model) && IsInsideRect(model))
            FSelection.push_back(&entity);
    }
}

bool TCaDistinguishZCTByRectCommand::Recognize()
{
    if (FSelection.empty())
        return false;
    kvld::TRecognitionProgress progress(static_cast<int>(FSelection.size()), kProgressText);
    kvld::TTransactionScope transaction(kCaption);
    for (const TCaMatchedEntity* entity : FSelection) {
        // A pile cap whose definition cannot be made is skipped.
        RecognizeEntity(*entity);
        progress.Step();
    }
    RecalculateProject();
    return true;
}

bool TCaDistinguishZCTByRectCommand::DoExecute()
{
    SelectInRect();
    if (!FSelection.empty())
        Recognize();
    FSelection.clear();
    return true;
}

bool TCaDistinguishZCTByRectCommand::DoFinish()
{
    GetPoints().Clear();
    return TCaBaseCommand::DoFinish();
}

void TCaDistinguishZCTByRectCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    TCaImageProxy* proxy = GetProxy();
    if (!proxy || points.GetCount() == 0)
        return;
    const TCaCommandPoint& first = *points.GetPoint(0);
    const GPointF other = points.GetCount() > 1 ? GPointF{points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}
                                                : FCursor;
    kvld::PaintDragBox(Buffer, *proxy, {first.ImageX, first.ImageY}, other, points.GetCount() > 1);
}
