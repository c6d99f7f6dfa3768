#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"

#include "BusiModel/Commands/ShapeEditor/kvldVertexLocateIntf.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaCustomDrawLineCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaCustomDrawLineCommand>, {})

namespace {

constexpr int kShiftKey = 1;

} // namespace

TCaCustomParameterizeShape* TCaCustomDrawLineCommand::Shape() const
{
    return FProxy ? &FProxy->GetShape() : nullptr;
}

TCaImagePoint TCaCustomDrawLineCommand::Snapped(TCaImagePoint ImagePoint) const
{
    TCaImagePoint snapped = ImagePoint;
    if (FProxy)
        FProxy->SnapPoint(snapped.X, snapped.Y, ImagePoint.X, ImagePoint.Y);
    return snapped;
}

void TCaCustomDrawLineCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || !FProxy)
        return;
    // A new start continues an existing outline after its last vertex.
    if (GetState() == 1)
        Shape()->ReopenOutline();
    AddPoint(Shift, X, Y, Snapped(ImagePoint));
}

void TCaCustomDrawLineCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    BeforeAddPoint();
    GPointF vertex{ImagePoint.X, ImagePoint.Y};
    bool add = FProxy != nullptr;
    if (add && (Shift & kShiftKey) != 0) {
        auto* locate = dynamic_cast<kvld::IVertexLocate*>(GetImageForm());
        add = locate && locate->LocateVertex({vertex, FProxy->GetZoom(), X, Y}, vertex);
    }
    if (add)
        Shape()->AddOutlinePoint(vertex.X, vertex.Y);
    DoPointAdded();
}

void TCaCustomDrawLineCommand::DoPointAdded()
{
    SetState(2);
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

void TCaCustomDrawLineCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FProxy || (GetState() != 1 && GetState() != 2))
        return;
    const TCaImagePoint point = Snapped(ImagePoint);
    Shape()->SetCurrentPoint(point.X, point.Y);
}

bool TCaCustomDrawLineCommand::CanFinish()
{
    return (GetState() == 1 || GetState() == 2) && FProxy && Shape()->GetVertexCount() > 2;
}

void TCaCustomDrawLineCommand::TakeBackLastPoint()
{
    if (!FProxy)
        return;
    TCaCustomParameterizeShape& shape = *Shape();
    if (shape.GetVertexCount() == 0)
        SetState(1);
    else
        shape.DeleteOutlinePoint(shape.GetVertexCount() - 1);
}

void TCaCustomDrawLineCommand::StepBack()
{
    if (IImageForm* view = GetImageForm()) {
        TakeBackLastPoint();
        view->RepaintView();
    }
}

void TCaCustomDrawLineCommand::Cancel(TCaBaseCommand* Sender)
{
    TakeBackLastPoint();
    if (CanFinish())
        TCaBaseCommand::Cancel(Sender);
}

bool TCaCustomDrawLineCommand::DoExecute()
{
    if (FProxy)
        Shape()->FinishOutline();
    return true;
}

bool TCaCustomDrawLineCommand::DoFinish()
{
    Execute();
    TCaBaseCommand::DoFinish();
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
    return true;
}

bool TCaCustomDrawLineCommand::Finish()
{
    const bool done = TCaBaseCommand::Finish();
    FProxy = nullptr;
    return done;
}
