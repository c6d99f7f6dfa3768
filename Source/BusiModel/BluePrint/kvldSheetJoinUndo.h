#pragma once
// A sheet made in an undo step (a part of a drawing cut out as a sheet of its
// own) and the current sheet the step chose: the sheet list lives outside the
// undo pages, so the step keeps them beside itself. Undo takes the sheet, and
// the floor map made for it, out of their lists again and makes the former
// sheet current; redo gives them back. Neither tells the list's listeners:
// the window that shows the sheets shows the current one again afterwards.
class TCaBluePrint;
class TCaBluePrintList;

namespace kvld {

// Sheet, made in the open step, has just joined Sheets.
void KeepNewSheetForUndo(TCaBluePrintList& Sheets, TCaBluePrint& Sheet);

// Before the open step changes which sheet of Sheets is current: once a
// step.
void KeepCurrentSheetForUndo(TCaBluePrintList& Sheets);

} // namespace kvld
