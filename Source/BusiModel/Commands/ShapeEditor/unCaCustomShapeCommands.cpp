#include "BusiModel/Commands/ShapeEditor/unCaCustomShapeCommands.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "Platform/Core/kvldBoardCursors.h"

KVLD_DEFINE_CLASS(TCaCustomShapeCommand, TCaBaseCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaCustomClearPolygonCommand, TCaCustomShapeCommand,
                  &kvld::NewCommandObject<TCaCustomClearPolygonCommand>, {})
KVLD_DEFINE_CLASS(TCaCustomSetBasePointCommand, TCaCustomShapeCommand,
                  &kvld::NewCommandObject<TCaCustomSetBasePointCommand>, {})
KVLD_DEFINE_CLASS(TCaCustomInsertPointCommand, TCaCustomShapeCommand,
                  &kvld::NewCommandObject<TCaCustomInsertPointCommand>, {})
KVLD_DEFINE_CLASS(TCaCustomDrawDimensionCommand, TCaCustomShapeCommand,
                  &kvld::NewCommandObject<TCaCustomDrawDimensionCommand>, {})
KVLD_DEFINE_CLASS(TCaBackGroundMoveCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaBackGroundMoveCommand>, {})

void TCaCustomShapeCommand::RefreshView() const
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

// ---- Clear ------------------------------------------------------------------------

bool TCaCustomClearPolygonCommand::DoExecute()
{
    if (GetProxy())
        GetProxy()->GetShape().ClearPolygon();
    RefreshView();
    return true;
}

// ---- Insertion point ----------------------------------------------------------------

bool TCaCustomSetBasePointCommand::DoReset()
{
    TCaCustomShapeCommand::DoReset();
    if (GetProxy())
        GetProxy()->GetShape().ClearBaseCross();
    RefreshView();
    return true;
}

void TCaCustomSetBasePointCommand::MouseDown(TCaMouseButton, int, int, int, TCaImagePoint ImagePoint)
{
    FPressPoint = ImagePoint;
    Execute();
}

bool TCaCustomSetBasePointCommand::DoExecute()
{
    TCaParamShapeImageProxy* proxy = GetProxy();
    if (!proxy)
        return false;
    TCaCustomParameterizeShape& shape = proxy->GetShape();
    // The grid snaps only while the outline is open.
    shape.ReopenOutline();
    double x = FPressPoint.X;
    double y = FPressPoint.Y;
    proxy->SnapPoint(x, y, FPressPoint.X, FPressPoint.Y);
    shape.SetBasePoint(x, y);
    shape.RebuildBaseCross();
    shape.RebuildFromOutline();
    if (TCaBaseParamDrawing* line = shape.GetOutlineLine())
        line->EndEdit();
    SetState(3);
    return true;
}

bool TCaCustomSetBasePointCommand::DoFinish()
{
    TCaCustomShapeCommand::DoFinish();
    RefreshView();
    return true;
}

// ---- Insert a vertex ------------------------------------------------------------------

bool TCaCustomInsertPointCommand::DoExecute()
{
    if (GetProxy())
        GetProxy()->InsertVertex();
    RefreshView();
    return true;
}

// ---- Background move ------------------------------------------------------------------

void TCaBackGroundMoveCommand::SetCursor(int Cursor) const
{
    if (IImageForm* view = GetImageForm())
        view->SetScreenCursor(Cursor);
}

bool TCaBackGroundMoveCommand::Start()
{
    const bool started = TCaBaseCommand::Start();
    SetCursor(kvld::kHandCursor);
    return started;
}

void TCaBackGroundMoveCommand::MouseDown(TCaMouseButton, int, int, int, TCaImagePoint ImagePoint)
{
    SetCursor(kvld::kGrabCursor);
    FDragging = true;
    FLastPoint = ImagePoint;
}

void TCaBackGroundMoveCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FDragging)
        return;
    FMoveX = ImagePoint.X - FLastPoint.X;
    FMoveY = ImagePoint.Y - FLastPoint.Y;
    Execute();
    FLastPoint = ImagePoint;
}

void TCaBackGroundMoveCommand::MouseUp(TCaMouseButton, int, int, int, TCaImagePoint)
{
    FDragging = false;
    SetCursor(kvld::kHandCursor);
}

bool TCaBackGroundMoveCommand::DoExecute()
{
    if (FImage)
        FImage->MoveBy(FMoveX, FMoveY);
    return true;
}

bool TCaBackGroundMoveCommand::Finish()
{
    SetCursor(kvld::kCrossHairCursor);
    return true;
}
