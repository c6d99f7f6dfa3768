#pragma once
// What the axis-net editor's view decides without its widgets. It owns the
// editor's image proxy and mediator, shows one sheet (or a blank paper page
// made for a sheet named by a paper size), keeps the zoom within its limits,
// fits and restores each sheet's view, routes mouse and keys to the current
// axis-net command, starts those commands for the definition dialog and
// deletes selected nets. The frame form (fmAxisNetImageFrame) lends it the
// answers only widgets have through IAxisNetFrameHost.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCaAxisImageProxy;
class TCaImageProxy;
class TCaGoogleViewCAD;
class TCaAxisNetImageMediator;
class TCaAxisNetList;
class TCaBluePrint;
struct GPointF;

namespace kvld {

class TBitmap32;
class TVerifyEntry;

// The frame's window as the logic needs it.
class IAxisNetFrameHost {
public:
    virtual ~IAxisNetFrameHost() = default;
    virtual void InvalidateView() = 0;
    // Has ReloadSheet run later, outside the paint that found the drawing
    // missing.
    virtual void PostSheetReload() {}
    virtual void GetViewSize(int& Width, int& Height) = 0;
    // Yes / No; true on Yes.
    virtual bool Confirm(const std::string& Text) = 0;
    virtual void ShowInformation(const std::string& Text) = 0;
    // The modal form "错误！" with the text.
    virtual void ShowLoadError(const std::string& Text) = 0;
    virtual void SetScreenCursor(int /*Cursor*/) {}
    virtual void SetViewCursor(int /*Cursor*/) {}
    virtual void FocusView() {}
    virtual void EnableForms(bool /*Enabled*/) {}
    // The track bar and the six navigation pictures.
    virtual void SetNavigationControlsVisible(bool /*Visible*/) {}
    virtual int GetTrackBarMax() { return 20; }
    virtual void SetTrackBarPosition(int /*Position*/) {}
    // How far the cursor moves over the view per pixel of mouse travel (the
    // magnifier slows it as it enlarges).
    virtual void SetMouseMoveFactor(double /*Factor*/) {}
    // The modal "线段终点定位" at the view pixel (Left, Top); true on OK with
    // the typed end in Entry.
    virtual bool ShowVerifyEntry(TVerifyEntry& /*Entry*/, int /*Left*/, int /*Top*/) { return false; }
    virtual int VerifyEntryHeight() { return 0; }
};

class TAxisNetImageFrame {
public:
    explicit TAxisNetImageFrame(IAxisNetFrameHost& Host);
    ~TAxisNetImageFrame();
    TAxisNetImageFrame(const TAxisNetImageFrame&) = delete;
    TAxisNetImageFrame& operator=(const TAxisNetImageFrame&) = delete;

    TCaAxisImageProxy& GetProxy() const { return *FProxy; }
    // The plan board's proxy, handed by the main window: a recognition run
    // here clears its first-view flag as a run on the board does.
    void SetPlanProxy(TCaImageProxy* Proxy) { FPlanProxy = Proxy; }
    // The deferred CAD rendering after zooms and scrolls.
    TCaGoogleViewCAD& GetGoogleView() const { return *FGoogleView; }
    TCaAxisNetImageMediator& GetMediator() const { return *FMediator; }
    // Nothing once the project they belong to is freed, even when the frame
    // was not told (UnloadProject).
    TCaAxisNetList* GetAxisNetList() const { return ProjectFreed() ? nullptr : FList; }
    TCaBluePrint* GetSheet() const { return ProjectFreed() ? nullptr : FSheet; }

    // The definition dialog's net list refills (and so does the dialog's
    // own list display).
    std::function<void()> OnRefreshDialog;
    // Whether a new net takes the sheet's lower-left corner at once.
    std::function<bool()> OnQueryStartAtLowerLeft;
    // The number of an assistant axis the user draws or edits; without it
    // the assistant-axis commands add and rename nothing.
    std::function<bool(std::string& AxisNo)> AxisNoPrompt;

    // ---- Sheets (kvldAxisNetImageFrame.cpp) ----
    // The list's nets are shown on the sheet; nothing without a list, no
    // load without a sheet.
    void SetAxisNetList(TCaAxisNetList* List, TCaBluePrint* Sheet);
    // True when the drawing file existed (or a blank page was opened).
    bool LoadSheet(TCaBluePrint* Sheet);
    bool IsImageShown() const;
    // The pixel size of a blank page for a paper name; false for other names.
    static bool BlankPageSize(std::string_view Name, int& Width, int& Height);
    // The current command ends when it may, and the sheet is let go.
    void Reset();
    void StopAll();
    void EndFinishableCommand();

    // ---- View (kvldAxisNetImageFrameView.cpp) ----
    void ApplyZoomLimits();
    double GetFitZoom() const;
    // The zoom of a first view: display scale 0.6 for a CAD drawing, the
    // fit zoom for any other.
    double GetDefaultZoom() const;
    void ShowSheetView(bool Fit);
    void FitView();
    // The whole drawing in view (a drawing back from the project's CAD
    // buffer); fitted again on each resize until the user moves or zooms it.
    void FitWholeDrawing();
    // The sheet's drawing read again into the shown picture (one back from
    // the project's CAD buffer holds only its renderings); a file that no
    // longer reads flags the sheet.
    void ReloadSheet();
    void ViewResized();
    void StepZoom(bool In);
    void ZoomAtPoint(bool In, double X, double Y);
    // A wheel turn at the view pixel; false when it was not taken.
    bool MouseWheel(int Delta, int X, int Y);
    void ZoomFromTrackBar(int Position);
    void SyncTrackBar();
    int TrackBarPositionFor(int Max) const;
    void ShowNavigationControls(bool Flag);
    // The pan buttons: a third of the view in each direction given (-1, 0, 1).
    void PanByThirds(int ThirdsX, int ThirdsY);
    void MagnifierOnKey();
    void MagnifierOffKey();
    void ZoomMagnifier(bool In);
    // Image coordinates of a view pixel.
    TCaImagePoint ScreenToImage(double X, double Y) const;

    // ---- Commands (kvldAxisNetImageFrameCommands.cpp) ----
    bool StartNewOrthoAxisNet(std::string_view Name, double Rotation);
    bool StartNewHeteroAxisNet(std::string_view Name, double Rotation, double AxisAngle);
    bool StartNewArcAxisNet(std::string_view Name, double Rotation);
    bool StartNewExampleAxisNet(std::string_view Name);
    bool StartNewAssistantAxisNet(std::string_view Name);
    bool StartDeleteAssistantAxis();
    bool StartEditAssistantAxis();
    bool StartExtendAxisLines();
    bool StartTrimAxisLines();
    // "识别轴网": the recognition command on the shown CAD drawing, with this
    // view's mediator and proxy.
    bool StartRecogniseAxisNets();
    // "停止": the current command ends when it may.
    void StopCommand();
    // "删除轴网".
    void DeleteSelectedNets();
    struct TPopupItems {
        bool Move = false;
        bool ExactMove = false;
        bool Stop = false;
    };
    TPopupItems GetPopupItems() const;
    // OnRefreshDialog, when set.
    void RefreshDialog();
    // A new net asked to start at the sheet's lower-left corner gets a left
    // click there (image point (0, image height)).
    void StartAtLowerLeft();

    // ---- Moves, selection and placement (kvldAxisNetImageFrameMoves.cpp) ----
    // "布置轴网".
    bool StartPlaceAxisNets();
    // The insertion point follows the pointer until a crossing is pressed;
    // ended otherwise, the list gets its old net and point back.
    bool StartChangeInsertionPoint();
    // The rubber band from the press; not while the single-net drag runs.
    bool StartMultiSelect(int Shift, int X, TCaImagePoint Image, int Y);
    // "移动": the whole system when every net is selected (or there is none),
    // else the selected nets.
    bool StartMoveNets();
    // "精确移动": made current, not started; each move one undo step.
    bool StartExactMove();
    // An arrow key (37 to 40) moves the selected nets by one screen pixel
    // while the single-net drag runs; false when the key was not taken.
    bool ArrowKey(int Key);

    // ---- Painting (kvldAxisNetImageFramePaint.cpp) ----
    // The whole view into the buffer, the cursor at the view pixel.
    void PaintView(TBitmap32& Buffer, int CursorX, int CursorY);
    void DrawCrossHair(TBitmap32& Buffer, int X, int Y);
    // The magnifier's window around the cursor: the drawing and the nets
    // enlarged by the magnifier factor.
    void DrawMagnifier(TBitmap32& Buffer, int CursorX, int CursorY);

    // ---- Input (kvldAxisNetImageFrameInput.cpp) ----
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y);
    void MouseMove(int Shift, int X, int Y);
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y);
    void KeyDown(int Key, int Shift);
    void KeyUp();

    // ---- State the input, the view and the popup share ----
    bool DeleteKeyLocked = false;
    bool MoveAllowed = true;
    bool PressClick = false;
    bool RightPanning = false;
    bool CommandRunning = false;
    bool WheelBusy = false;
    bool MagnifierOn = false;
    double MagnifierFactor = 3.0;
    int MagnifierWidth = 350;
    int MagnifierHeight = 350;
    int TrackBarStart = -1;
    double LastScreenX = 0;
    double LastScreenY = 0;
    double LastImageX = 0;
    double LastImageY = 0;

private:
    void WireProxyEvents();
    void ForgetCommandEvents();
    void ForgetMoveCommandEvents();
    // The segment-end dialog of the exact move, for the model points Base and
    // Current, near the click (X, Y).
    bool AskSegmentEnd(const GPointF& Base, const GPointF& Current, int X, int Y, GPointF& Point);
    bool OpenSheet(TCaBluePrint* Sheet);
    void FallBackFrom(TCaBluePrint* Failed);
    bool MakeBlankPage(TCaBluePrint& Sheet, const std::string& FileName);
    void ViewSize(int& Width, int& Height) const;
    // The scroll that centres the image in the view, and the further one
    // that centres the sheet's work area (0 without one).
    struct TCentreTerms {
        double ImageX = 0, ImageY = 0, AreaX = 0, AreaY = 0;
    };
    TCentreTerms CentreTerms(double Zoom) const;
    void ScrollKeepingPoint(double Zoom0, double OffsetX0, double OffsetY0, double X, double Y);
    TCaBaseCommand* Current() const;
    void DropFinished();
    // Fetches the command, hands it mediator and proxy, makes it current and
    // starts it.
    TCaBaseCommand* StartCommand(std::string_view ClassName, bool RefreshOnFinish);
    bool SnapModel(double& ImageX, double& ImageY, bool AllowCadSnap);
    void SelectionDispatch(int Shift, int X, int Y, TCaImagePoint Image);

    // The view the last automatic fit left, while it is still shown.
    struct TAutoFit {
        double Zoom = 0, OffsetX = 0, OffsetY = 0;
    };
    std::optional<TAutoFit> FAutoFit;
    IAxisNetFrameHost& FHost;
    std::unique_ptr<TCaAxisImageProxy> FProxy;
    TCaImageProxy* FPlanProxy = nullptr;
    std::unique_ptr<TCaGoogleViewCAD> FGoogleView;
    std::unique_ptr<TCaAxisNetImageMediator> FMediator;
    // The sheet and the net list are read only while the project they were
    // taken from lives.
    bool ProjectFreed() const { return FProjectBound && FProjectLife.expired(); }
    void BindProjectOf(TObject* Item);
    // Lets go of what the freed project left behind without reading it.
    void DropFreedProject();
    TCaAxisNetList* FList = nullptr;
    TCaBluePrint* FSheet = nullptr;
    std::weak_ptr<const void> FProjectLife;
    bool FProjectBound = false;
};

} // namespace kvld
