#pragma once
// What the two workspace commands share: the checked second corner of a drawn
// rectangle, the painting of workspaces on the view, and the new sheet that
// shows the current sheet's drawing restricted to one workspace.
#include <functional>
#include <string_view>

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaBluePrint;
class TCaImageProxy;
class TCaProject;
class TCaWorkspaceData;

namespace kvld {

class TBitmap32;

// Whether (X, Y) may be the second corner of a rectangle begun at
// (FirstX, FirstY): it must differ in both coordinates; otherwise the box
// "不能在同一点", "不能在同一竖直位置" or "不能在同一水平位置" is shown.
bool AcceptSecondCorner(double FirstX, double FirstY, double X, double Y);

// A click while a rectangle is drawn: its first corner, or its second when it
// passes AcceptSecondCorner; Last becomes the point of a first corner.
void AddRectangleCorner(TCaBaseCommand& Command, int Shift, int X, int Y, TCaImagePoint Point, TCaImagePoint& Last);

// An image coordinate as a view pixel: rounded, or truncated.
int WorkspaceToScreen(const TCaImageProxy* Proxy, double Value, bool Vertical, bool Rounded);
// The four edges, 4 pixels wide, in the platform colour Color with alpha 200.
void DrawWorkspaceEdges(const TCaImageProxy* Proxy, const TCaWorkspaceData& Area, TBitmap32& Bitmap, int Color);
// The rubber band between two image points: translucent grey, outlined in black.
void DrawRubberBand(const TCaImageProxy* Proxy, TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2);

// A new sheet of the project after the others: Current's drawing file and
// scales, the name, a copy of the area with its corners ordered, the floor
// range and the drawing-file entry of Current's drawing (reused when the same
// contents are listed; Current's own entry when the file is not at hand).
TCaBluePrint& MakeWorkspaceSheet(TCaProject& Project, const TCaImageProxy* Proxy, TCaBluePrint& Current,
                                 std::string_view Name, const TCaWorkspaceData& Area, std::string_view Floor);

// Runs Body as a change the undo store does not record; the undo history is
// emptied afterwards, however Body ends.
void RunWithoutHistory(const std::function<void()>& Body);

} // namespace kvld
