/*
 * Lays a slab's slope plane through three vertices whose elevations are typed one after another.
 * The first left click on a slab fills FHeights with one height in mm per vertex; a click on a
 * vertex label makes that vertex current, and each Enter passes through AcceptElevation, which
 * stores the value and moves on. The third distinct vertex starts Execute, which works on the
 * stored heights and then resets the command for another slab. Typed values stay in FHeights until
 * then, so the slab's own points are untouched while typing. FKeepText decides whether a repaint
 * moves the input box or also refills its text.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaByThreePointsCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/SlopedSlabs/kvldSlopeElevationText.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

KVLD_DEFINE_CLASS(TCaByThreePointsCommand, TCaSlopeBoardFunctionBase, &kvld::NewCommandObject<TCaByThreePointsCommand>,
                  {})

namespace {

constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
// The colour's bytes run blue, green, red from the top, so FF in the high byte is blue.
constexpr kvld::TColor kVclBlue = 0xFF0000;
constexpr std::uint8_t kGeometryChanged = 6;
const kvld::TTextFont kLabelFont{"宋体", 9, 0};

} // namespace

std::string TCaByThreePointsCommand::LabelText(double Millimetres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", Millimetres / 1000);
    return text;
}

// Gives 0 without a slab or point list, so callers can use it as a guard.
int TCaByThreePointsCommand::VertexCount() const
{
    TCaPointList* points = GetCurrentSlab() ? GetCurrentSlab()->GetPointList() : nullptr;
    return points ? points->GetCount() : 0;
}

bool TCaByThreePointsCommand::DoStart()
{
    const bool started = TCaSlopeBoardFunctionBase::DoStart();
    FKeepText = false;
    if (GetMediator())
        GetMediator()->ClearSnapPoint();
    return started;
}

bool TCaByThreePointsCommand::DoFinish()
{
    const bool finished = TCaSlopeBoardFunctionBase::DoFinish();
    if (ICaSlopeBoardDialogs* box = Dialogs())
        box->HideElevationBox();
    if (GetMediator())
        GetMediator()->ClearSnapPoint();
    // An empty FHeights fails the range check in MoveEditToVertex, so the hidden box cannot come
    // back until a slab has been picked again.
    FHeights.clear();
    return finished;
}

bool TCaByThreePointsCommand::DoReset()
{
    if (ICaSlopeBoardDialogs* box = Dialogs())
        box->HideElevationBox();
    SetCurrentSlab(nullptr);
    FSlabInitialised = false;
    // The vertex belongs to the slab's point list, so it must be forgotten together with the slab.
    FCurrentVertex = nullptr;
    FCurrentIndex = -1;
    FLastClicked = -1;
    // FCount mirrors the size of FEntered; the two are cleared and raised together.
    FEntered.clear();
    FCount = 0;
    FHeights.clear();
    return true;
}

void TCaByThreePointsCommand::GetHint(std::string& Hint)
{
    Hint = GetCurrentSlab() ? "按鼠标左键选择板顶点，按Enter确定或ESC取消" : "按鼠标左键选择图元，按右键终止或ESC取消";
}

void TCaByThreePointsCommand::InitVertexHeights()
{
    TCaDigitizerShape* slab = GetCurrentSlab();
    // Entries share their index with the slab's point list. Sizing comes before the null test, so
    // that without a slab the list ends up empty.
    FHeights.assign(static_cast<std::size_t>(VertexCount()), 0);
    if (!slab)
        return;
    TCaPointList* points = slab->GetPointList();
    // With DA set each vertex keeps its own height. Otherwise the one top elevation in m serves
    // them all: "3.6" gives 3600 everywhere, and empty or unreadable text gives 0.
    if (slab->GetSlopeBoardData()->DA) {
        for (int i = 0; i < points->GetCount(); ++i)
            FHeights[static_cast<std::size_t>(i)] = points->GetPoint(i)->GetZ();
        return;
    }
    const std::string top = GetTopElevationText();
    const double height = top.empty() ? 0 : kvld::StrToFloatDef(top, 0) * 1000;
    std::fill(FHeights.begin(), FHeights.end(), height);
}

bool TCaByThreePointsCommand::HitVertexLabel(double X, double Y)
{
    TCaBluePrint* sheet = Sheet();
    TCaDigitizerShape* slab = GetCurrentSlab();
    // FBitmap is first set by Paint once a slab is current; before that no label has been drawn
    // that could be hit.
    if (!FBitmap || !sheet || !slab)
        return false;
    TCaPointList* points = slab->GetPointList();
    for (int i = 0; i < points->GetCount(); ++i) {
        TCaPoint* vertex = points->GetPoint(i);
        const kvld::TTextExtent extent = kvld::MeasureTextLines(LabelText(vertex->GetZ()), kLabelFont);
        // The box starts at the vertex and grows towards larger X and Y: X 1000, text width 30 and
        // scale 10 give a right border of 1000 + 31 * 10 = 1310.
        const double right = vertex->GetX() + (extent.Width + 1) * sheet->GetHorzScale();
        const double bottom = vertex->GetY() + (extent.Height + 1) * sheet->GetVertScale();
        // The box's border belongs to it.
        if (X >= vertex->GetX() && X <= right && Y >= vertex->GetY() && Y <= bottom) {
            FCurrentVertex = vertex;
            // FCurrentIndex advances with each accepted value, while FLastClicked stays at the
            // clicked vertex. Where labels overlap, the lowest index wins.
            FCurrentIndex = FLastClicked = i;
            return true;
        }
    }
    return false;
}

void TCaByThreePointsCommand::MoveEditToVertex()
{
    ICaSlopeBoardDialogs* box = Dialogs();
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!box || !sheet || !proxy || !FCurrentVertex || FCurrentIndex < 0 ||
        FCurrentIndex >= static_cast<int>(FHeights.size()))
        return;
    const int x = proxy->ImageToScreenX(sheet->ModelToImageX(FCurrentVertex->GetX()));
    const int y = proxy->ImageToScreenY(sheet->ModelToImageY(FCurrentVertex->GetY()));
    // Paint comes through here too, so without this branch a repaint would overwrite half-typed
    // text with the stored height.
    if (FKeepText) {
        box->MoveElevationBox(x, y);
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", RoundToDigit(FHeights[static_cast<std::size_t>(FCurrentIndex)] / 1000, -3));
    box->ShowElevationBox(x, y, text);
}

void TCaByThreePointsCommand::AcceptElevation(double Value)
{
    if (!GetCurrentSlab())
        return;
    // Lets the box take the next vertex's stored height instead of keeping the text just accepted.
    FKeepText = false;
    if (FCurrentVertex && FCurrentIndex >= 0 && FCurrentIndex < static_cast<int>(FHeights.size())) {
        FHeights[static_cast<std::size_t>(FCurrentIndex)] = Value * 1000;
        // A vertex typed again takes the new elevation and keeps its place.
        if (std::find(FEntered.begin(), FEntered.end(), FCurrentIndex) == FEntered.end()) {
            FEntered.push_back(FCurrentIndex);
            ++FCount;
        }
    }
    // Distinct vertices count, not entries: typing at 0, 1 and 0 again leaves FCount at 2. Execute
    // resets the command, so there is no vertex left to advance to and the method must return.
    if (FCount == 3) {
        Execute();
        return;
    }
    const int count = VertexCount();
    if (count == 0)
        return;
    // Wraps round the outline: with 4 vertices, 3 is followed by 0. If no label was clicked yet,
    // the index goes from -1 to 0 and nothing has been stored.
    FCurrentIndex = (FCurrentIndex + 1) % count;
    FCurrentVertex = GetCurrentSlab()->GetPointList()->GetPoint(FCurrentIndex);
    MoveEditToVertex();
}

void TCaByThreePointsCommand::KeyPress(char32_t Key)
{
    ICaSlopeBoardDialogs* box = Dialogs();
    if (!box)
        return;
    if (Key == kEscape) {
        Finish();
        return;
    }
    if (Key == kEnter) {
        const std::string text = box->GetElevationBoxText();
        // The text is checked in metres before conversion, because StrToFloatDef would turn
        // unreadable input into 0, which is a valid elevation.
        if (!kvld::IsPlainDecimalInRange(text, -250, 500)) {
            kvld::ShowInformation("请输入[-250,500]之间的值！");
            return;
        }
        AcceptElevation(kvld::StrToFloatDef(text, 0));
        return;
    }
    if (kvld::IsElevationBoxCharacter(Key)) {
        // Set before the character goes in, so that a repaint does not replace it.
        FKeepText = true;
        box->TypeIntoElevationBox(Key);
    }
}

bool TCaByThreePointsCommand::DoExecute()
{
    TCaDigitizerShape* slab = GetCurrentSlab();
    const int count = VertexCount();
    // Declared outside the branches so that, once set, the scope lasts until the method returns,
    // past the notification, Reset and Calculate.
    std::optional<TCaNonUndoableScope> levelling;
    // The entered indexes are used on both FHeights and the point list, so their sizes must agree.
    // If anything is lacking, the command just resets.
    if (slab && FEntered.size() >= 3 && count > 0 && static_cast<int>(FHeights.size()) == count) {
        const double flat = kvld::StrToFloatDef(GetTopElevationText(), 0);
        // Each entered vertex carries the elevation typed at it.
        int index[3];
        double z[3];
        for (int i = 0; i < 3; ++i) {
            index[i] = FEntered[static_cast<std::size_t>(i)];
            z[i] = FHeights[static_cast<std::size_t>(index[i])];
        }
        const double z1 = z[0], z2 = z[1], z3 = z[2];
        TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();
        // Heights are in mm, so differences up to 0.01 mm count as equal: 3000, 3000.005 and 3000
        // take this branch.
        if (std::fabs(z2 - z1) <= 0.01 && std::fabs(z3 - z1) <= 0.01) {
            kvld::ShowInformation("定义的三点标高相同，已恢复到原始标高下的平板状态！");
            if (slope.DA && slope.CD) {
                // The slab goes back to its own top elevation, converted from m to mm, and not to
                // the height typed three times.
                LevelSlab(*slab, flat * 1000);
            } else {
                // A slab left as it was leaves no undo step either.
                kvld::RollbackOpenTransaction();
                levelling.emplace();
            }
        } else {
            TSlopePoint3D p[3];
            for (int i = 0; i < 3; ++i) {
                TCaPoint* vertex = slab->GetPointList()->GetPoint(index[i]);
                vertex->SetZ(z[i]);
                p[i] = {vertex->GetX(), vertex->GetY(), z[i]};
            }
            if (SetPlaneThroughPoints(&p[0], &p[1], &p[2])) {
                TCaPointList* points = slab->GetPointList();
                // Every vertex is moved onto the plane. With corners (0,0), (4000,0), (4000,3000)
                // and (0,3000) and 3000, 3000 and 3600 typed at the first three, the fourth comes
                // to 3600.
                for (int i = 0; i < points->GetCount(); ++i)
                    points->GetPoint(i)->SetZFromPlane(slope.A, slope.B, slope.C, slope.D);
                slope.DA = true;
                slope.CD = true;
            }
            slab->UpdateSlopeBoard();
        }
        if (TCaProject* project = TCaBaseImageMediator::GetProject())
            project->SetDirty(true);
        SendManagerChangeNotify(slab, cdUpward, kGeometryChanged);
    }
    // Must follow the notification, since it drops the slab.
    Reset();
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->Calculate();
    return true;
}

void TCaByThreePointsCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    FKeepText = false;
    const GPointF press = ModelOf(ImagePoint);
    // Once a slab is taken, clicks elsewhere cannot switch to another one until a reset. The click
    // that picks the slab goes on to the label test as well.
    if (!FSlabInitialised && PickSlab(press.X, press.Y)) {
        InitVertexHeights();
        FSlabInitialised = true;
        SelectSlab(GetCurrentSlab(), false);
    }
    if (HitVertexLabel(press.X, press.Y))
        MoveEditToVertex();
}

void TCaByThreePointsCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaSlopeBoardFunctionBase::MouseMove(Shift, X, Y, ImagePoint);
    // From here on repaints only move the box; the next left click or accepted value lets its text
    // be refilled.
    FKeepText = true;
}

void TCaByThreePointsCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // Only a right click released on the pixel where it was pressed counts, so a right drag
    // cancels nothing.
    if (Button != TCaMouseButton::Right || X != FRightX || Y != FRightY)
        return;
    // Cancelling has two stages: the first right click drops the slab, the next one ends the
    // command.
    if (GetCurrentSlab()) {
        Reset();
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
        return;
    }
    kvld::RollbackOpenTransaction();
    Finish();
    if (GetMediator())
        GetMediator()->EndDrawMode(false);
}

void TCaByThreePointsCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaDigitizerShape* slab = GetCurrentSlab();
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!slab || !sheet || !proxy)
        return;
    FBitmap = &Buffer;
    TCaPointList* points = slab->GetPointList();
    const int count = points->GetCount();
    const auto screen = [&](const TCaPoint& P) {
        return GPointF{static_cast<double>(proxy->ImageToScreenX(sheet->ModelToImageX(P.GetX()))),
                       static_cast<double>(proxy->ImageToScreenY(sheet->ModelToImageY(P.GetY())))};
    };
    for (int i = 0; i < count; ++i) {
        // The modulo joins the last vertex to the first and so closes the outline.
        const GPointF a = screen(*points->GetPoint(i)), b = screen(*points->GetPoint((i + 1) % count));
        kvld::DrawAlphaLine(Buffer, 1, kVclBlue, 200, a.X, a.Y, b.X, b.Y);
    }
    for (int i = 0; i < count && i < static_cast<int>(FHeights.size()); ++i) {
        const GPointF at = screen(*points->GetPoint(i));
        const std::string text = LabelText(FHeights[static_cast<std::size_t>(i)]);
        const kvld::TTextExtent extent = kvld::MeasureTextLines(text, kLabelFont);
        const int left = static_cast<int>(at.X), top = static_cast<int>(at.Y);
        kvld::DrawTextInRect(Buffer, {left, top, left + extent.Width, top + extent.Height}, text, kLabelFont);
    }
    // Keeps the box at its vertex when the view has scrolled or zoomed.
    if (FCurrentVertex)
        MoveEditToVertex();
}
