/*
 * Turns two clicks into a checked rectangle, paints rectangles over the view and makes a new sheet
 * for one workspace of a drawing. Clicks pass through AddRectangleCorner into the command's own
 * point list, which also tells how far the rectangle has come. Both painting functions convert
 * image coordinates with WorkspaceToScreen, the edges truncated and the rubber band rounded.
 * RunWithoutHistory stands apart and wraps any change that undo must not see.
 */
#include "BusiModel/Commands/PlanView/kvldWorkspaceSheets.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldSheetFloors.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace kvld {

namespace {

// An absolute limit per coordinate: 100 and 100.0000005 count as equal, 100 and 100.00001 do not.
constexpr double kCornerTolerance = 1e-6;

} // namespace

bool AcceptSecondCorner(double FirstX, double FirstY, double X, double Y)
{
    const bool sameX = std::abs(X - FirstX) <= kCornerTolerance;
    const bool sameY = std::abs(Y - FirstY) <= kCornerTolerance;
    // Tested first, because a repeated point also meets both single-coordinate conditions and
    // would get the wrong message.
    if (sameX && sameY)
        ShowInformation("不能在同一点");
    else if (sameX)
        ShowInformation("不能在同一竖直位置");
    else if (sameY)
        ShowInformation("不能在同一水平位置");
    return !sameX && !sameY;
}

void AddRectangleCorner(TCaBaseCommand& Command, int Shift, int X, int Y, TCaImagePoint Point, TCaImagePoint& Last)
{
    const int count = Command.GetPoints().GetCount();
    if (count == 0) {
        Command.AddPoint(Shift, X, Y, Point);
        Last = Point;
    } else if (count == 1) {
        // The first corner is read back from the command, not from Last. A refused corner adds
        // nothing, so the count stays 1 and the next click is tried as the second corner again;
        // with two points stored, further clicks do nothing.
        const TCaCommandPoint* first = Command.GetPoints().GetPoint(0);
        if (AcceptSecondCorner(first->ImageX, first->ImageY, Point.X, Point.Y))
            Command.AddPoint(Shift, X, Y, Point);
    }
}

int WorkspaceToScreen(const TCaImageProxy* Proxy, double Value, bool Vertical, bool Rounded)
{
    // Without a proxy the value is taken as a pixel already, with no margin, zoom or offset.
    if (!Proxy)
        return static_cast<int>(Rounded ? Round(Value) : Trunc(Value));
    const double margin = Vertical ? Proxy->GetMarginY() : Proxy->GetMarginX();
    const double offset = Vertical ? Proxy->GetOffsetY() : Proxy->GetOffsetX();
    // The margin is scaled by the zoom, the offset is not. With margin 10, zoom 2 and offset 5,
    // the value 100.3 gives 225.6: 226 rounded, 225 truncated.
    const double screen = (Value + margin) * Proxy->GetZoom() + offset;
    return static_cast<int>(Rounded ? Round(screen) : Trunc(screen));
}

void DrawWorkspaceEdges(const TCaImageProxy* Proxy, const TCaWorkspaceData& Area, TBitmap32& Bitmap, int Color)
{
    const int x1 = WorkspaceToScreen(Proxy, Area.BeginPoint().X, false, false);
    const int y1 = WorkspaceToScreen(Proxy, Area.BeginPoint().Y, true, false);
    const int x2 = WorkspaceToScreen(Proxy, Area.EndPoint().X, false, false);
    const int y2 = WorkspaceToScreen(Proxy, Area.EndPoint().Y, true, false);
    // The sides run round the rectangle, each starting at the corner where the previous one ended.
    const std::array<std::array<int, 4>, 4> sides{{{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}}};
    for (const auto& s : sides)
        DrawAlphaLine(Bitmap, 4, Color, 200, s[0], s[1], s[2], s[3]);
}

void DrawRubberBand(const TCaImageProxy* Proxy, TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2)
{
    const int ax = WorkspaceToScreen(Proxy, X1, false, true), ay = WorkspaceToScreen(Proxy, Y1, true, true);
    const int bx = WorkspaceToScreen(Proxy, X2, false, true), by = WorkspaceToScreen(Proxy, Y2, true, true);
    // Ordering the corners lets the band be dragged in any direction: (50, 20) to (10, 80) becomes
    // 10, 20, 50, 80.
    const TRect band{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
    TBitmapShapeCanvas canvas(Bitmap);
    canvas.FillRect(band, 0x807F7F7F);
    // Drawn after the fill, which would otherwise cover the outline.
    canvas.FrameRect(band, 0xFF000000);
}

TCaBluePrint& MakeWorkspaceSheet(TCaProject& Project, const TCaImageProxy* Proxy, TCaBluePrint& Current,
                                 std::string_view Name, const TCaWorkspaceData& Area, std::string_view Floor)
{
    TCaBluePrintList& sheets = *Project.GetBluePrintList();
    auto sheet = MakeObject<TCaBluePrint>();
    sheet->SetImageFileName(Current.GetImageFileName());
    sheet->SetImageKind(Current.GetImageKind());
    sheet->SetName(Name);
    sheet->GetWorkspaceData().Assign(const_cast<TCaWorkspaceData*>(&Area));
    sheet->SetOwner(&sheets);
    sheets.Add(sheet.get());
    // Released only after Add has returned, so an exception from Add leaves the sheet with its
    // smart pointer; from here on the reference relies on the list keeping the sheet.
    TCaBluePrint& made = *sheet.release();
    // The drawing-file list reads the file to register it; a drawing that is
    // not at hand keeps the entry the current sheet already refers to.
    std::string idPath = Current.GetFileIDPath();
    const std::filesystem::path file = Proxy ? Proxy->GetSheetFile(Current) : std::filesystem::path();
    // With an error code the file test answers false instead of throwing, and the current sheet's
    // entry is kept.
    std::error_code error;
    if (TcaBluePrintFileList* files = Project.GetBluePrintFileList();
        files && !file.empty() && std::filesystem::is_regular_file(file, error))
        idPath = files->AddFile(file);
    made.SetFileIDPath(idPath);
    // Must come before AddFloorsInSheetRange, which gets the floor range only through the sheet.
    made.SetFloorName(Floor);
    // The floors the typed range names are the sheet's floors from the start.
    kvld::AddFloorsInSheetRange(Project, made);
    made.AssignScale(Current);
    return made;
}

void RunWithoutHistory(const std::function<void()>& Body)
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginNonUndoable();
    try {
        // What Body changed before it threw stays changed; only the history is dropped and the
        // exception passed on.
        Body();
    } catch (...) {
        undo.ClearHistory();
        undo.EndNonUndoable();
        throw;
    }
    // The same order as in the handler: the history is emptied while recording is still off, and
    // each Begin gets its End on both paths.
    undo.ClearHistory();
    undo.EndNonUndoable();
}

} // namespace kvld
