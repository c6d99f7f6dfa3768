/*
 * Turns two left clicks and a dialog into a slab's slope: the first click takes a slab, the second
 * an edge of that same slab, and the typed elevation and coefficient then go to DoExecute. There
 * the base edge and one further vertex get their heights and a plane is laid through these three,
 * or the slab is levelled when the coefficient is 0. The number of picked points is the state:
 * none means a slab is awaited, one means an edge is awaited. DoReset drops the slab, the edge and
 * the highlights.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardByQuotietyCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldNumText.h"

#include <optional>

KVLD_DEFINE_CLASS(TCaSlopeBoardByQuotietyCommand, TCaSlopeBoardFunctionBase,
                  &kvld::NewCommandObject<TCaSlopeBoardByQuotietyCommand>, {})

void TCaSlopeBoardByQuotietyCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (TCaBluePrint* sheet = Sheet()) {
        const GPointF model = ModelOf(ImagePoint);
        double snappedX = 0, snappedY = 0;
        if (GetMediator()->SnapPoint(snappedX, snappedY, model.X, model.Y))
            ImagePoint = {sheet->ModelToImageX(snappedX), sheet->ModelToImageY(snappedY)};
    }
    TCaSlopeBoardFunctionBase::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaSlopeBoardByQuotietyCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                               TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left) {
        if (Button == TCaMouseButton::Right) {
            // The press position is kept so that MouseUp can tell a click from a drag.
            FPressX = X;
            FPressY = Y;
        }
        return;
    }
    const GPointF model = ModelOf(ImagePoint);
    if (GetPoints().GetCount() == 0) {
        if (PickSlab(model.X, model.Y)) {
            FFirstSlab = GetCurrentSlab();
            SelectSlab(FFirstSlab, true);
            AddPoint(Shift, X, Y, ImagePoint);
        }
        return;
    }
    // A click farther than the reach from the edges returns here with the first point still in
    // place, so the user can simply click again.
    if (GetPoints().GetCount() != 1 || !PickBaseEdge(model.X, model.Y) || GetCurrentSlab() != FFirstSlab)
        return;
    auto* dialogs = Dialogs();
    std::string elevation = GetBaseElevationText();
    std::string coefficient = GetSlopeCoefficientText();
    if (coefficient == "0")
        coefficient.clear();
    if (!dialogs || !dialogs->AskElevationAndCoefficient(elevation, coefficient))
        return;
    AddPoint(Shift, X, Y, ImagePoint);
    // The dialog works in metres, vertex heights are in mm: "3.6" becomes 3600.
    FBaseElevation = kvld::StrToFloatDef(elevation, 0) * 1000;
    FCoefficient = kvld::StrToFloatDef(coefficient, 0);
    Execute();
}

bool TCaSlopeBoardByQuotietyCommand::DoExecute()
{
    TCaDigitizerShape* slab = GetCurrentSlab();
    if (GetPoints().GetCount() < 2 || !slab) {
        kvld::RollbackOpenTransaction();
        return true;
    }
    TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();
    slope.DA = false;
    slope.IFE = false;
    // Declared outside the branch so that the scope, once opened for levelling, lasts through the
    // change notice to the end of the method.
    std::optional<TCaNonUndoableScope> levelling;
    if (FCoefficient != 0) {
        TCaPointList& points = *slab->GetPointList();
        points.GetPoint(GetBaseEdgeStart())->SetZ(FBaseElevation);
        points.GetPoint(GetBaseEdgeEnd())->SetZ(FBaseElevation);
        const GLineSeg edge{points.GetPoint(GetBaseEdgeStart())->GetGPointF(),
                            points.GetPoint(GetBaseEdgeEnd())->GetGPointF()};
        // The first vertex off the base edge becomes the plane's third point: vertex 2 for edge
        // 0-1, vertex 1 for the closing edge 3-0 of a four-sided slab.
        int third = 0;
        while (third < points.GetCount() && IsBaseEdgeEnd(third))
            ++third;
        if (third < points.GetCount()) {
            TCaPoint& vertex = *points.GetPoint(third);
            // With base elevation 3000 and coefficient 0.5, a vertex 2000 mm square off the edge
            // gets 2000 * 0.5 + 3000 = 4000.
            vertex.SetZ(DistanceToEdge(vertex.GetGPointF(), edge) * FCoefficient + FBaseElevation);
        }
        TSlopePoint3D p1, p2, p3;
        // When the search found no third vertex, third equals the point count and SlabVertex
        // refuses it.
        const bool complete = SlabVertex(GetBaseEdgeStart(), p1) && SlabVertex(GetBaseEdgeEnd(), p2) &&
                              SlabVertex(third, p3);
        if (!complete || !SetPlaneThroughPoints(&p1, &p2, &p3)) {
            // No plane through the picks: the slab stays as it was.
            kvld::RollbackOpenTransaction();
            return true;
        }
        slab->UpdateSlopeBoard();
    } else {
        // Levelling is not recorded for undo.
        kvld::RollbackOpenTransaction();
        levelling.emplace();
        LevelSlab(*slab, FBaseElevation);
    }
    // Back in metres, the unit in which GetBaseElevationText offers it again.
    slope.Elev = FBaseElevation / 1000;
    slope.Quo = FCoefficient;
    AnnounceSlopeChange(*slab);
    Reset();
    if (GetMediator())
        GetMediator()->ClearSnapPoint();
    return true;
}

bool TCaSlopeBoardByQuotietyCommand::DoStart()
{
    const bool started = TCaSlopeBoardFunctionBase::DoStart();
    FFirstSlab = nullptr;
    return started;
}

bool TCaSlopeBoardByQuotietyCommand::DoFinish()
{
    const bool finished = TCaSlopeBoardFunctionBase::DoFinish();
    if (GetMediator())
        GetMediator()->ClearSnapPoint();
    return finished;
}

bool TCaSlopeBoardByQuotietyCommand::DoReset()
{
    const bool reset = TCaSlopeBoardFunctionBase::DoReset();
    // The highlights go first, while both pointers are still set. SelectSlab ignores null, so a
    // reset before the slab pick passes through.
    SelectSlab(GetCurrentSlab(), false);
    SelectSlab(FFirstSlab, false);
    SetCurrentSlab(nullptr);
    FFirstSlab = nullptr;
    ClearBaseEdge();
    return reset;
}

void TCaSlopeBoardByQuotietyCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 1 ? "按鼠标左键选择斜板基准边，按右键中止或ESC取消"
                                       : "按鼠标左键选择板图元，按右键中止或ESC取消";
}

void TCaSlopeBoardByQuotietyCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // Right clicks act on release: with one point picked they go back to the slab choice,
    // otherwise they end the command, provided the mouse stayed where it was pressed.
    if (Button != TCaMouseButton::Right)
        return;
    if (GetPoints().GetCount() == 1) {
        // The slab choice is dropped.
        Reset();
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
        return;
    }
    if (X != FPressX || Y != FPressY)
        return;
    // Read before Finish, so that ending the draw mode does not depend on what the command still
    // holds afterwards.
    TCaImageMediator* mediator = GetMediator();
    Finish();
    if (mediator)
        mediator->EndDrawMode(false);
}
