/*
 * Gives slabs a slope from elevations typed for their vertices, in two phases told apart by
 * FEditing. While it is 0 the mouse builds FSelection; a right click on a non-empty selection
 * starts the typing phase. CollectVertexElevations then fills FElevations with one row per slab,
 * in the order of FSelection, and FCurrentIndex and FCurrentVertex point at the value the floating
 * box is editing. Enter stores that value and moves on, while a right click stores it and
 * executes. Typed values wait in FElevations, in mm, until ApplyElevations writes them to the
 * slabs' points.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardByBGCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/SlopedSlabs/kvldSlopeElevationText.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cstdio>
#include <optional>

KVLD_DEFINE_CLASS(TCaBatchDefSlopeBoardByBGCommand, TCaSlopeBoardFunctionBase,
                  &kvld::NewCommandObject<TCaBatchDefSlopeBoardByBGCommand>, {})

namespace {

constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
// Three points fix a plane, so typing stops at the third vertex and ApplyElevations skips slabs
// with fewer points.
constexpr int kAskedVertices = 3;
constexpr const char* kElevationRefused = "标高请输入[-250,500]的有效值！";

// Three decimals, as the box and the labels show elevations in m.
std::string MetresText(double Millimetres)
{
    char text[32];
    // Takes mm and shows m: 3450 becomes "3.450".
    std::snprintf(text, sizeof text, "%.3f", RoundToDigit(Millimetres / 1000, -3));
    return text;
}

} // namespace

ICaSlopeBoardDialogs* TCaBatchDefSlopeBoardByBGCommand::Box() const
{
    return Dialogs();
}

bool TCaBatchDefSlopeBoardByBGCommand::DoStart() { return TCaSlopeBoardFunctionBase::DoStart(); }

bool TCaBatchDefSlopeBoardByBGCommand::DoFinish()
{
    const bool finished = TCaSlopeBoardFunctionBase::DoFinish();
    if (ICaSlopeBoardDialogs* box = Box())
        box->HideElevationBox();
    // Must come before FSelection is cleared, since the selected flags are reached through its
    // pointers.
    UnselectSelection();
    FEditing = 0;
    FSelection.clear();
    SetCurrentSlab(nullptr);
    SetWindowStarted(false);
    if (GetMediator())
        GetMediator()->EndDrawMode(false);
    FElevations.clear();
    return finished;
}

void TCaBatchDefSlopeBoardByBGCommand::GetHint(std::string& Hint)
{
    if (FEditing)
        Hint = "修改板各点标高,Enter确认,右键结束!";
    else if (!FSelection.empty())
        Hint = "鼠标左键点选/框选图元,右键确认或ESC退出!";
    else
        Hint = "鼠标左键点选/框选图元,右键或ESC退出!";
}

// ---- Selecting ------------------------------------------------------------------------

void TCaBatchDefSlopeBoardByBGCommand::DoPointAdded()
{
    TCaSlopeBoardFunctionBase::DoPointAdded();
    TakeWindowCorner(FSelection);
}

void TCaBatchDefSlopeBoardByBGCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                 TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || FEditing) {
        // The press position is kept for MouseUp, which takes a right click only when it is
        // released on the same pixel; a right drag therefore confirms nothing.
        FPressX = X;
        FPressY = Y;
        return;
    }
    ClickForSelection(Shift, X, Y, ImagePoint, FSelection);
}

void TCaBatchDefSlopeBoardByBGCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    FMouse = ModelOf(ImagePoint);
    if (GetWindowStarted())
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
}

void TCaBatchDefSlopeBoardByBGCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                               TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        // With exactly one corner set, releasing the left button adds the second one, so a window
        // can be dragged with the button held.
        if (!FEditing && GetWindowStarted() && GetPoints().GetCount() == 1)
            AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right || X != FPressX || Y != FPressY)
        return;
    IImageForm* view = GetImageForm();
    if (!FEditing) {
        if (FSelection.empty()) {
            Finish();
            return;
        }
        if (view)
            view->RepaintView();
        FEditing = 1;
        BeginElevationEditing();
        return;
    }
    // A refused text leaves FEditing set and the box open, so the user can correct it and confirm
    // again.
    if (!CheckTypedElevation()) {
        Warn(kElevationRefused);
        return;
    }
    if (!GetCurrentSlab()) {
        kvld::RollbackOpenTransaction();
        return;
    }
    // The right click also takes the value now in the box, so the last one needs no Enter. It must
    // be stored before Execute, because ApplyElevations reads the table and not the box.
    StoreTypedElevation();
    Execute();
    if (view)
        view->RepaintView();
    // Comes after Execute because it empties FSelection, which ApplyElevations walks.
    EndEditing();
}

void TCaBatchDefSlopeBoardByBGCommand::UnselectSelection()
{
    for (TCaDigitizerShape* slab : FSelection)
        slab->SetSelected(false);
}

// Returns to the selecting phase without ending the command. FElevations keeps its old rows here;
// they go unused until the next BeginElevationEditing rebuilds them.
void TCaBatchDefSlopeBoardByBGCommand::EndEditing()
{
    FEditing = 0;
    if (ICaSlopeBoardDialogs* box = Box())
        box->HideElevationBox();
    UnselectSelection();
    FSelection.clear();
    SetCurrentSlab(nullptr);
}

// ---- Typing the elevations ---------------------------------------------------------------

double TCaBatchDefSlopeBoardByBGCommand::TopElevationOf(TCaDigitizerShape& Slab)
{
    TCaDigitizerShape* current = GetCurrentSlab();
    SetCurrentSlab(&Slab);
    const double top = kvld::StrToFloatDef(GetTopElevationText(), 0) * 1000;
    SetCurrentSlab(current);
    return top;
}

void TCaBatchDefSlopeBoardByBGCommand::CollectVertexElevations()
{
    FElevations.clear();
    // A slab without a point list still gets a row, an empty one, so that FElevations[i] keeps
    // belonging to FSelection[i].
    for (TCaDigitizerShape* slab : FSelection) {
        TCaPointList* points = slab->GetPointList();
        const int count = points ? points->GetCount() : 0;
        std::vector<double>& heights = FElevations.emplace_back(count);
        const bool active = slab->GetSlopeBoardData()->DA;
        const double top = active ? 0 : TopElevationOf(*slab);
        // A slab with DA set starts from the heights of its own points; another starts with its
        // top elevation at each vertex.
        for (int i = 0; i < count; ++i)
            heights[i] = active ? points->GetPoint(i)->GetZ() : top;
    }
}

void TCaBatchDefSlopeBoardByBGCommand::BeginElevationEditing()
{
    // The table has to be filled first: ShowCurrentVertex indexes FElevations with the slab index
    // without checking its size.
    CollectVertexElevations();
    FCurrentIndex = 0;
    FCurrentVertex = 0;
    ShowCurrentVertex();
}

void TCaBatchDefSlopeBoardByBGCommand::ShowCurrentVertex()
{
    // An index outside the selection leaves no current slab, and Enter and the right click test
    // for that before they store anything.
    if (FCurrentIndex < 0 || FCurrentIndex >= static_cast<int>(FSelection.size())) {
        SetCurrentSlab(nullptr);
        return;
    }
    TCaDigitizerShape* slab = FSelection[FCurrentIndex];
    SetCurrentSlab(slab);
    TCaPointList* points = slab->GetPointList();
    const std::vector<double>& heights = FElevations[FCurrentIndex];
    if (!points || FCurrentVertex >= points->GetCount() || FCurrentVertex >= static_cast<int>(heights.size()))
        return;
    ShowElevationBox(heights[FCurrentVertex], points->GetPoint(FCurrentVertex)->GetGPointF());
}

void TCaBatchDefSlopeBoardByBGCommand::ShowElevationBox(double Value, const GPointF& Point)
{
    ICaSlopeBoardDialogs* box = Box();
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!box || !sheet || !proxy)
        return;
    // The vertex goes from model to image to screen coordinates, the same path Paint uses to keep
    // the box in place.
    box->ShowElevationBox(proxy->ImageToScreenX(sheet->ModelToImageX(Point.X)),
                          proxy->ImageToScreenY(sheet->ModelToImageY(Point.Y)), MetresText(Value));
}

bool TCaBatchDefSlopeBoardByBGCommand::CheckTypedElevation()
{
    ICaSlopeBoardDialogs* box = Box();
    // The limits are in m, as typed, whereas FElevations holds mm. Without a dialogs object the
    // check fails, so nothing is stored.
    return box && kvld::IsPlainDecimalInRange(box->GetElevationBoxText(), -250, 500);
}

void TCaBatchDefSlopeBoardByBGCommand::StoreTypedElevation()
{
    ICaSlopeBoardDialogs* box = Box();
    if (!box || FCurrentIndex >= static_cast<int>(FElevations.size()))
        return;
    std::vector<double>& heights = FElevations[FCurrentIndex];
    // Converts m to mm: "3.6" is stored as 3600. Callers run CheckTypedElevation first, so the
    // text is already known to be a plain decimal.
    if (FCurrentVertex < static_cast<int>(heights.size()))
        heights[FCurrentVertex] = kvld::StrToFloatDef(box->GetElevationBoxText(), 0) * 1000;
}

// Walks vertices 0, 1, 2 of a slab and then the next slab, wrapping at the end. With two slabs,
// (0,2) leads to (1,0) and (1,2) leads back to (0,0), so values can be gone over again before the
// right click.
void TCaBatchDefSlopeBoardByBGCommand::NextVertex()
{
    if (++FCurrentVertex >= kAskedVertices) {
        FCurrentVertex = 0;
        if (++FCurrentIndex >= static_cast<int>(FSelection.size()))
            FCurrentIndex = 0;
    }
}

void TCaBatchDefSlopeBoardByBGCommand::KeyPress(char32_t Key)
{
    ICaSlopeBoardDialogs* box = Box();
    if (!box)
        return;
    if (Key == kEscape) {
        Finish();
        return;
    }
    // Enter only stores and advances; the slabs themselves are not touched until the right click
    // executes.
    if (Key == kEnter) {
        if (!CheckTypedElevation()) {
            Warn(kElevationRefused);
            return;
        }
        if (!GetCurrentSlab())
            return;
        StoreTypedElevation();
        NextVertex();
        ShowCurrentVertex();
        return;
    }
    if (kvld::IsElevationBoxCharacter(Key))
        box->TypeIntoElevationBox(Key);
}

// ---- Execution ------------------------------------------------------------------------

bool TCaBatchDefSlopeBoardByBGCommand::DoExecute()
{
    ApplyElevations();
    if (GetMediator())
        GetMediator()->UpdateProjectViews();
    return true;
}

// Handles each slab by its first three heights. Heights of 3000, 3000 and 3600 give a sloped slab;
// three times 3000 takes the level branch, with one warning for the whole run however many slabs
// are level.
void TCaBatchDefSlopeBoardByBGCommand::ApplyElevations()
{
    if (ICaSlopeBoardDialogs* box = Box())
        box->HideElevationBox();
    bool warned = false;
    // Held outside the loop so that, once emplaced, the scope lasts to the end of this method and
    // covers the writes after it.
    std::optional<TCaNonUndoableScope> levelling;
    for (std::size_t s = 0; s < FSelection.size() && s < FElevations.size(); ++s) {
        TCaDigitizerShape& slab = *FSelection[s];
        TCaSlopeBoardData& slope = *slab.GetSlopeBoardData();
        TCaPointList* points = slab.GetPointList();
        const std::vector<double>& e = FElevations[s];
        if (!points || points->GetCount() < kAskedVertices || e.size() < kAskedVertices)
            continue;
        const TCaDigitizerShape* keep = GetCurrentSlab();
        // The heights are compared exactly, so even a difference of 1 mm makes a slope.
        if (e[1] != e[0] || e[2] != e[0]) {
            TSlopePoint3D p[kAskedVertices];
            for (int i = 0; i < kAskedVertices; ++i) {
                points->GetPoint(i)->SetZ(e[i]);
                p[i] = {points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY(), e[i]};
            }
            // SetPlaneThroughPoints is given no slab and works on the current one, so this slab is
            // made current and the earlier one restored. The coefficients are then read through
            // slope.
            SetCurrentSlab(&slab);
            const bool planed = SetPlaneThroughPoints(&p[0], &p[1], &p[2]);
            SetCurrentSlab(const_cast<TCaDigitizerShape*>(keep));
            if (planed) {
                // The remaining vertices take their height from the plane, whatever their table
                // row holds. For a square (0,0), (1000,0), (1000,1000), (0,1000) with 3000, 3000,
                // 3600 typed, the fourth vertex gets 3600.
                for (int i = kAskedVertices; i < points->GetCount(); ++i)
                    points->GetPoint(i)->SetZFromPlane(slope.A, slope.B, slope.C, slope.D);
                // DA and CD together mark a slab that has a slope of its own; the level branch
                // below tests for this pair before it calls LevelSlab.
                slope.DA = true;
                slope.CD = true;
                slab.UpdateSlopeBoard();
                SendManagerChangeNotify(&slab, cdUpward, 6);
            }
        } else {
            if (!warned) {
                Warn("三点标高相同,将恢复为原标高的平板！");
                warned = true;
            }
            if (slope.DA && slope.CD) {
                LevelSlab(slab, TopElevationOf(slab));
            } else {
                if (!slope.DA && FSelection.size() == 1 && !levelling) {
                    // A lone level slab stays as it was: its step leaves no undo.
                    kvld::RollbackOpenTransaction();
                    levelling.emplace();
                }
                slope.DA = false;
            }
        }
        // Set for sloped and level slabs alike; slabs skipped above for having too few points keep
        // their value.
        slope.IFE = true;
    }
}

// ---- Drawing --------------------------------------------------------------------------

void TCaBatchDefSlopeBoardByBGCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!sheet || !proxy)
        return;
    const auto sx = [&](double X) { return proxy->ImageToScreenX(sheet->ModelToImageX(X)); };
    const auto sy = [&](double Y) { return proxy->ImageToScreenY(sheet->ModelToImageY(Y)); };
    ICaSlopeBoardDialogs* box = Box();
    TCaDigitizerShape* slab = GetCurrentSlab();
    if (box && box->IsElevationBoxVisible() && slab && FCurrentIndex < static_cast<int>(FElevations.size())) {
        TCaPointList* points = slab->GetPointList();
        const std::vector<double>& heights = FElevations[FCurrentIndex];
        // The box is moved on each repaint, so it stays on its vertex when the view is scrolled or
        // zoomed.
        if (points && FCurrentVertex < points->GetCount())
            box->MoveElevationBox(sx(points->GetPoint(FCurrentVertex)->GetX()),
                                  sy(points->GetPoint(FCurrentVertex)->GetY()));
        const kvld::TTextFont font{"宋体", 9, 0};
        // Labels show the table's values, so typed heights appear before they are applied. Both
        // bounds are tested because the row was sized when editing began.
        for (int i = 0; points && i < points->GetCount() && i < static_cast<int>(heights.size()); ++i) {
            const int x = sx(points->GetPoint(i)->GetX());
            const int y = sy(points->GetPoint(i)->GetY());
            kvld::DrawTextInRect(Buffer, {x + 4, y + 4, x + 84, y + 24}, MetresText(heights[i]), font);
        }
    }
    if (GetWindowStarted())
        PaintPickWindow(Buffer, FMouse);
}
