#pragma once
// What the associated sheet thumbnail "缩略图" decides without its widgets:
// the choice among the current sheet's associated sheets, the picture of the
// chosen one in its own image proxy, its zoom limits and zoom steps, wheel,
// drag and click, following the point the drawing board is centred on while
// "同步移动" is ticked, and the proxy's state kept in the project's render
// buffer when the board leaves its sheet.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TCaBluePrint;
class TCaGeneralImageProxy;

namespace kvld {

class TBitmap32;

class TAssociateImage : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TAssociateImage, TObject)

public:
    // The drawing board's background colour, shared with the board.
    static constexpr std::uint32_t kBackgroundColor = 0xFF9E958B;

    TAssociateImage();
    ~TAssociateImage() override;

    TCaGeneralImageProxy& Proxy() const { return *FProxy; }

    // The panel shows (with its docking pane and site); without the hook it does.
    std::function<bool()> IsShowing;
    // Repaints the picture control.
    std::function<void()> OnRepaint;
    // The sheet choice was refilled or changed.
    std::function<void()> OnSheetsChanged;
    // The model point at the centre of the board's view; none without one.
    std::function<std::optional<std::pair<double, double>>()> BoardCenter;
    // The application's forms enabled or disabled around a load.
    std::function<void(bool)> EnableForms;
    // The share of the chosen sheet's file read so far, in percent.
    std::function<void(int Percent)> OnLoadProgress;
    // Runs ReloadChosen later, once the event that asked for it is over.
    std::function<void()> ReloadLater;

    // ---- The sheet choice ----
    const std::vector<std::string>& SheetNames() const { return FSheetNames; }
    int GetItemIndex() const { return FItemIndex; }
    bool GetChoiceEnabled() const { return FChoiceEnabled; }
    // "同步移动", ticked at start.
    bool Follow = true;
    // The current sheet's associated names in their order; item 0 chosen
    // when nothing or the first was chosen before, else the same index.
    void FillSheetList();
    // The current sheet of the project; nullptr without one.
    static TCaBluePrint* CurrentSheet();
    // The sheet whose name is the chosen text; nullptr when there is none.
    TCaBluePrint* ChosenSheet() const;
    // Choosing a sheet in the combo box.
    void ChooseSheet(int Index);

    // ---- What the board calls ----
    // After the board opened a sheet: refilled, and the chosen sheet opened.
    void OpenForView();
    void RepaintView();
    // Before the board leaves its sheet: a CAD picture's state into the
    // project's render buffer, named after the sheet with "_Ass".
    void SaveViewState();
    // The model point brought to the middle of the panel, while following.
    void CenterOn(double X, double Y);
    void FollowBoard();
    // Empty picture and choice.
    void ClearView();
    // The chosen sheet's picture read again from its file, then repainted;
    // nothing without a chosen sheet.
    void ReloadChosen();

    // ---- The view ----
    // The viewport's size.
    void Resize(int Width, int Height);
    // After a picture was loaded or restored: zoom limits, the board sheet's
    // stored zoom, the picture centred.
    void ApplySheetView();
    void SetZoomLimits();
    // One step of the drawing settings' zoom speed, within the limits; only
    // with a picture.
    void ZoomStep(bool In);
    // The step about the view point (X, Y), which stays over the same picture point.
    void ZoomAt(bool In, double X, double Y);
    // A wheel turn at the control's client point: zooms only inside the
    // client area and not while a turn is handled. Always handled.
    bool Wheel(int Delta, int X, int Y, int Width, int Height);
    // A press: the hit shape of the chosen sheet selected, all others not.
    void MouseDown(int X, int Y, int Shift);
    // A drag with the right button only moves the picture with the mouse.
    void MouseMove(int X, int Y, bool RightButtonOnly);
    // The scroll bars' positions.
    void Scrolled(int Horizontal, int Vertical);
    // The background, the picture and the chosen sheet's shapes.
    void Paint(TBitmap32& Buffer);
    bool HasPicture() const;

    // ---- The form observer protocol ----
    void Refresh();
    bool IsRefreshPending() const { return FRefreshPending; }
    void ProjectChanged(TCaProject*) override { Refresh(); }
    bool IsStale() const override { return FRefreshPending; }

private:
    bool Showing() const { return !IsShowing || IsShowing(); }
    void Repaint();
    void OpenChosen(TCaBluePrint& Sheet);

    std::unique_ptr<TCaGeneralImageProxy> FProxy;
    std::vector<std::string> FSheetNames;
    int FItemIndex = -1;
    bool FChoiceEnabled = false;
    bool FRefreshPending = false;
    bool FWheelBusy = false;
    bool FRestored = false;
    int FLastX = 0;
    int FLastY = 0;
};

} // namespace kvld
