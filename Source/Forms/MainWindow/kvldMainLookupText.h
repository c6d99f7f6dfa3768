#pragma once
// The drawing board's find window "CAD文字查找", which the main window makes
// with the board.
class QWidget;
class TfrmImage;
class TfrmLookupText;

namespace kvld {

// Makes the window, owned by Owner, and gives the board its hooks: the
// board's action and Ctrl+F open it, a finished region shows it again, every
// visibility change makes it search anew.
TfrmLookupText* CreateLookupTextForm(QWidget& Owner, TfrmImage& Image);
// Closes Owner's window: its hits belong to the drawing that was shown.
void CloseLookupTextForm(QWidget& Owner);

} // namespace kvld
