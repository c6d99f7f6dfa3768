/*
 * Tilts a slab about one of its edges by raising or lowering a further vertex. MouseDown advances
 * through three picks, slab, base edge and lifted point, and the stage is read from the current
 * slab, the base edge and FLiftedPoint rather than from a separate state variable. The third pick
 * runs Execute at once: FillForm prepares the dialog, and ApplySlope turns the answer into a plane
 * or a level slab. Elevations are handled in m and the lift in whole mm, while vertex heights are
 * in mm.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaByUpliftPointCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldNumText.h"

#include <optional>

KVLD_DEFINE_CLASS(TCaByUpliftPointCommand, TCaSlopeBoardFunctionBase, &kvld::NewCommandObject<TCaByUpliftPointCommand>,
                  {})

bool TCaByUpliftPointCommand::DoStart()
{
    const bool started = TCaSlopeBoardFunctionBase::DoStart();
    FLiftedPoint = -1;
    ClearBaseEdge();
    SetCurrentSlab(nullptr);
    return started;
}

bool TCaByUpliftPointCommand::DoFinish()
{
    const bool finished = TCaSlopeBoardFunctionBase::DoFinish();
    FLiftedPoint = -1;
    ClearBaseEdge();
    return finished;
}

// Tests the stages in the same order as MouseDown, so the hint names the pick that the next left
// click makes.
void TCaByUpliftPointCommand::GetHint(std::string& Hint)
{
    if (!GetCurrentSlab())
        Hint = "鼠标左键选中图元,右键或ESC退出操作！";
    else if (!HasBaseEdge())
        Hint = "鼠标左键选中基准边,右键取消！";
    else
        Hint = "鼠标左键选中抬起点,右键取消!";
}

void TCaByUpliftPointCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FPressX = X;
        FPressY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    const GPointF model = ModelOf(ImagePoint);
    if (!GetCurrentSlab()) {
        if (PickSlab(model.X, model.Y))
            SelectSlab(GetCurrentSlab(), true);
    } else if (!HasBaseEdge()) {
        PickBaseEdge(model.X, model.Y);
    } else {
        PickLiftedPoint(model.X, model.Y);
    }
    // Still -1 after the first two picks and after a missed or refused third one, so the command
    // waits for another click.
    if (FLiftedPoint < 0)
        return;
    Execute();
    // The picks are cleared only after Execute, which reads them, and whatever the dialog's
    // outcome, so the next click starts with a slab.
    ClearBaseEdge();
    FLiftedPoint = -1;
    SetCurrentSlab(nullptr);
}

void TCaByUpliftPointCommand::PickLiftedPoint(double X, double Y)
{
    TCaPointList* points = GetCurrentSlab()->GetPointList();
    TCaBluePrint* sheet = Sheet();
    const double zoom = GetProxy() ? GetProxy()->GetZoom() : 1;
    // The hit test's scale is zoom over sheet scale: 0.5 and 100 give 0.005. A sheet scale of 0 is
    // left out to avoid dividing by it.
    const double scale = sheet && sheet->GetHorzScale() != 0 ? zoom / sheet->GetHorzScale() : zoom;
    FLiftedPoint = -1;
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (points->GetPoint(i)->IsNear(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(scale))) {
            FLiftedPoint = i;
            break;
        }
    // An end of the base edge would give only two different points, too few to fix a plane.
    if (FLiftedPoint >= 0 && IsBaseEdgeEnd(FLiftedPoint)) {
        Warn("抬起点不能为基准边的端点！");
        FLiftedPoint = -1;
    }
}

TUpliftPointTexts TCaByUpliftPointCommand::FillForm(TCaDigitizerShape& Slab)
{
    const TCaSlopeBoardData& slope = *Slab.GetSlopeBoardData();
    TUpliftPointTexts texts;
    // Remembered values are offered only for a lift other than 0: base 3.6 and lift 450 show 4.05
    // for the lifted vertex.
    if (slope.LiftHeight != 0 && slope.IFE) {
        texts.BaseTopElevation = kvld::FloatToStr(slope.BaseTopElevation);
        texts.LiftHeight = kvld::IntToStr(slope.LiftHeight);
        texts.LiftedTopElevation = kvld::FloatToStr(slope.BaseTopElevation + slope.LiftHeight / 1000.0);
    } else {
        texts.BaseTopElevation = texts.LiftedTopElevation = GetTopElevationText();
        texts.LiftHeight = "0";
    }
    return texts;
}

bool TCaByUpliftPointCommand::DoExecute()
{
    TCaDigitizerShape* slab = GetCurrentSlab();
    if (!slab)
        return true;
    TUpliftPointTexts texts = FillForm(*slab);
    auto* dialogs = Dialogs();
    if (dialogs && dialogs->AskUpliftPoint(texts)) {
        const double baseTop = kvld::StrToFloatDef(texts.BaseTopElevation, 0);
        // The lift is either typed in mm or derived from the two elevations: 4.05 over 3.6 gives
        // 450. Rounding matters because the difference can fall just short of 0.45 and a plain
        // cast would cut it to 449.
        const std::int32_t lift =
            texts.LiftHeightMode
                ? kvld::StrToIntDef(texts.LiftHeight, 0)
                : static_cast<std::int32_t>(
                      kvld::Round((kvld::StrToFloatDef(texts.LiftedTopElevation, 0) - baseTop) * 1000));
        TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();
        slope.BaseTopElevation = baseTop;
        slope.LiftHeight = lift;
        ApplySlope(*slab, baseTop, lift);
    } else {
        ClearBaseEdge();
        SetCurrentSlab(nullptr);
        kvld::RollbackOpenTransaction();
    }
    SelectSlab(GetCurrentSlab(), false);
    return true;
}

void TCaByUpliftPointCommand::ApplySlope(TCaDigitizerShape& Slab, double BaseTop, std::int32_t Lift)
{
    TCaPointList& points = *Slab.GetPointList();
    // Lives to the end of the method, so that a levelling's AnnounceSlopeChange also falls within
    // the scope.
    std::optional<TCaNonUndoableScope> levelling;
    if (Lift != 0) {
        const double base = BaseTop * 1000;
        // The heights are set before SlabVertex fetches the points for the plane. Base 3.6 with
        // lift -200 puts the edge at 3600 and the vertex at 3400; a negative lift lowers it.
        points.GetPoint(GetBaseEdgeStart())->SetZ(base);
        points.GetPoint(GetBaseEdgeEnd())->SetZ(base);
        points.GetPoint(FLiftedPoint)->SetZ(base + Lift);
        TSlopePoint3D p1, p2, p3;
        SlabVertex(GetBaseEdgeStart(), p1);
        SlabVertex(GetBaseEdgeEnd(), p2);
        SlabVertex(FLiftedPoint, p3);
        if (!SetPlaneThroughPoints(&p1, &p2, &p3)) {
            // No plane through the picks: the slab stays as it was.
            kvld::RollbackOpenTransaction();
            // Leaves before AnnounceSlopeChange, as there is no new slope to report.
            return;
        }
        Slab.UpdateSlopeBoard();
    } else {
        // Levelling is not recorded for undo.
        kvld::RollbackOpenTransaction();
        levelling.emplace();
        // Uses the slab's own top elevation; the base elevation typed in the dialog plays no part
        // when the lift is 0.
        LevelSlab(Slab, kvld::StrToFloatDef(GetTopElevationText(), 0) * 1000);
    }
    AnnounceSlopeChange(Slab);
}

void TCaByUpliftPointCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // A right drag is ignored: press and release must be on the same pixel.
    if (Button != TCaMouseButton::Right || X != FPressX || Y != FPressY)
        return;
    IImageForm* view = GetImageForm();
    if (!GetCurrentSlab()) {
        TCaImageMediator* mediator = GetMediator();
        Finish();
        if (mediator)
            mediator->EndDrawMode(false);
        return;
    }
    // Each right click goes back one stage: first the base edge is cleared, then the slab is
    // dropped, and a further click ends the command.
    if (!HasBaseEdge()) {
        SelectSlab(GetCurrentSlab(), false);
        SetCurrentSlab(nullptr);
    } else {
        ClearBaseEdge();
    }
    if (view)
        view->RepaintView();
}

void TCaByUpliftPointCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaSlopeBoardFunctionBase::Paint(Buffer, X, Y, ImagePoint);
    TCaPointList* points = GetCurrentSlab() ? GetCurrentSlab()->GetPointList() : nullptr;
    if (!points || !HasBaseEdge())
        return;
    // Crosses mark just the vertices that PickLiftedPoint would accept.
    for (int i = 0; i < points->GetCount(); ++i)
        if (!IsBaseEdgeEnd(i))
            DrawVertexCross(Buffer, points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
}
