#pragma once
// What the drawing board's input needs besides its logic: the key codes and
// shift bits the handlers take, and the host through which input reaches the
// widgets (floor box, hint window, popup menu, actions) and the board's
// operations that live with the zoom, sheet, clipboard and dialog code. Every
// operation has a neutral default, so a host answers only what it has.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The shift state as the board hands it on.
constexpr int kShiftKey = 1;
constexpr int kAltKey = 2;
constexpr int kCtrlKey = 4;
constexpr int kLeftButtonDown = 8;
constexpr int kRightButtonDown = 16;
constexpr int kMiddleButtonDown = 32;
constexpr int kDoubleClick = 64;

// The mouse buttons of the handlers.
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;

// The key codes of the handlers (the shortcut table's codes).
constexpr int kKeyEscape = 27;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;

// A shortcut value of a key and a shift state: the key in the low byte,
// $2000 Shift, $4000 Ctrl, $8000 Alt.
int ShortCutOf(int Key, int Shift);

class TImageBoard::IInputHost {
public:
    virtual ~IInputHost() = default;

    // ---- Widgets of the form ----
    // The text the floor box shows.
    virtual std::string FloorBoxText() { return {}; }
    virtual bool ShowHintChecked() { return false; }
    // The shared hint window at the cursor moved by (DX, DY).
    virtual void ShowHintLines(const std::vector<std::string>& /*Lines*/, int /*DX*/, int /*DY*/) {}
    virtual void HideHintWindow() {}
    // The board's popup menu at the view point (X, Y).
    virtual void PopupMenuAt(int /*X*/, int /*Y*/) {}
    // Triggers the board action of that name ("actStop", "actSelectAll" ...).
    virtual void RunAction(std::string_view /*Name*/) {}
    virtual void ShowCoordinates(double /*X*/, double /*Y*/) {}
    virtual void EnableMoveTimer(bool /*Enabled*/) {}
    // The view's own cursor (a board cursor number).
    virtual void SetImageCursor(int /*Cursor*/) {}
    // The view can take the focus and is the control under the cursor.
    virtual bool ViewUnderCursor() { return false; }
    // The verify-point box follows its setting.
    virtual void VerifyPointChanged(bool /*Checked*/) {}
    virtual bool OverviewShownWithoutFocus() { return false; }
    virtual void HideOverview() {}
    // The property views follow a dragged point.
    virtual void RefreshPropertyViews() {}
    // A cell of the component parameter form being edited ends its edit;
    // true when one was (the press then does nothing else).
    virtual bool EndParameterCellEdit() { return false; }

    // ---- Zoom, pan and magnifier ----
    virtual void ZoomAtPoint(bool /*In*/, int /*Count*/, int /*X*/, int /*Y*/) {}
    virtual void MagnifierFactorStep(bool /*Up*/) {}
    virtual void MagnifierOn() {}
    virtual void MagnifierOff() {}
    // The move filtered while the magnifier is on; false when swallowed.
    virtual bool FilterMagnifierMove(int& /*X*/, int& /*Y*/) { return true; }
    virtual void ZoomToFit() {}
    virtual void ZoomInStep() {}
    virtual void ZoomOutStep() {}
    virtual void StartZoomWindow() {}
    virtual void ZoomToRectangle(int /*X*/, int /*Y*/) {}
    virtual void ZoomToActualSizeAtCursor() {}

    // ---- Sheet, clipboard, notes and dialogs ----
    virtual void LevelSheetAlongLine(int /*X*/, int /*Y*/) {}
    virtual void CropAsNewSheet(int /*X*/, int /*Y*/) {}
    virtual void RotateByPoint(int /*X*/, int /*Y*/) {}
    // -2 when the sheet's scale refuses the paste.
    virtual int PasteFromClipboard(int /*Kind*/) { return 0; }
    virtual int PasteDragged(int /*Kind*/) { return 0; }
    virtual void DragSelectionStep(int /*Shift*/, int /*X*/, int /*Y*/) {}
    virtual void CreateNoteInRectangle(int /*X*/, int /*Y*/) {}
    virtual void EndNoteFrameDrag(int /*X*/, int /*Y*/) {}
    virtual void RemoveShapeNow(TCaBaseShape* /*Shape*/) {}
    virtual void EditNoteDialog() {}
    virtual void EditLabelDialog() {}
    virtual void ShapePropertiesDialog(TCaBaseShape* /*Shape*/) {}
    virtual void RegionPropertiesDialog(TCaBaseShape* /*Shape*/) {}
    virtual void StartNewNote() {}
    virtual void StartDigitizing() {}
    virtual void DeleteSelectedObjects() {}
    virtual void ShowLineAreaEccentricity() {}
    virtual void EccentricityEdit() {}
    virtual void ShowLookupText() {}
    virtual void StartPickCADWord() {}
    virtual void EndCadPick() {}
    virtual void StartDragShapeLine() {}
    virtual void SyncAssociateImage() {}
    virtual void RefreshAssociateImage(bool /*Redraw*/) {}
    virtual void HitTestRegionAt(int /*X*/, int /*Y*/, int /*Shift*/) {}
    // The main window's edit tab and eccentricity panel follow a click.
    virtual void UpdateEditRibbonTab() {}
};

} // namespace kvld
