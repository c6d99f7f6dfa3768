#pragma once
// What the drawing board decides without its widgets. It owns the board's
// image proxy, plan mediator and dispose-command manager, answers the view
// interface that commands and the mediator see, converts between view
// pixels, image and model coordinates, and keeps the board's flags and mouse
// points. The form (fmImage) lends it the few answers only widgets have
// through IImageBoardHost.
#include "BusiModel/Commands/Framework/kvldNumberBoxAsk.h"
#include "BusiModel/Commands/Girders/unCaApplySameNameGirderDialogIntf.h"
#include "BusiModel/Commands/Girders/unCaSpanOffSetDialogIntf.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelDialogsIntf.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "Forms/BoardDialogs/kvldDragDistanceBox.h"
#include "Forms/DrawingBoard/unCaImageCADOper.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldBoardCursors.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseCommand;
class TCaBaseComponent;
class TCaBaseShape;
class TCaCadGraphic;
class TCaClipBoard;
class TCaBluePrint;
class TFilterCond;
class TfrmBoardSteelInfo;
class TCaBluePrintComponent;
class TCaComponentSet;
class TCaDisposeCommandManager;
class TCaPillarSampleDistinguishCommand;
class TCaDragShapeLineCommand;
class TCaImageMediator;
class TCaImageProxy;
class TCaGoogleViewCAD;
class TCaMouseMoveController;
class TCaProject;
class TCaBaseFloor;
class TCaCadGraphic;
namespace kvld::cad {
struct TCadBox;
}
class TDrawRelativeFormList;
// Board dialogs and drawing feedback.
class TCaBaseShape;
class TCaComponent;
class TCaDigitizerShape;
class TCaNote;
struct GPointF;

namespace kvld {
class IBoardDialogs;

class TBoardActionStates;

// The messages the board posts itself to do work outside the current event.
constexpr int kReloadSheetMessage = 1124;
constexpr int kDrawAgainMessage = 1224;
constexpr int kRepaintMessage = 1324;

// The board's window as the logic needs it.
class IImageBoardHost {
public:
    virtual ~IImageBoardHost() = default;
    // Flags the view as changed so that it repaints.
    virtual void InvalidateView() = 0;
    // Shown, and so is the docking panel holding the board.
    virtual bool IsViewVisible() = 0;
    virtual void FocusView() = 0;
    virtual void SetScreenCursor(int Cursor) = 0;
    // The view's position inside its top-level window.
    virtual void GetScreenOffset(int& Left, int& Top) = 0;
    virtual void GetViewSize(int& Width, int& Height) = 0;
    virtual void PostBoardMessage(int Message) = 0;
    // The overview and the associated-sheet window follow the view.
    virtual void RefreshOverview(bool Redraw) = 0;
    // After a refresh of the whole board: the views tied to it follow, the
    // check boxes show the drawing settings again.
    virtual void BoardRefreshed(bool RedrawOverview) = 0;

    // Zoom, magnifier and sheet display: what the view operations show on
    // the form's controls (nothing in a window without them).
    virtual void SetViewCursor(int /*Cursor*/) {}
    virtual void ShowScaleText(const std::string& /*Text*/) {}
    virtual int GetZoomBarMax() { return 20; }
    virtual void SetZoomBarPosition(int /*Position*/) {}
    virtual void SetGoogleControlsVisible(bool /*Visible*/) {}
    // A left press and release at (-1, -1): the view forgets its drag state.
    virtual void PostMagnifierClicks() {}
    // Every form takes input again (true) or none (false).
    virtual void EnableInput(bool /*Enabled*/) {}
    virtual void SetToolbarVisible(bool /*Visible*/, bool /*CadControls*/) {}
    virtual void ShowLinkError(const std::string& /*Text*/) {}
    // A located shape's points flash as crosses (view pixels) while the
    // view takes no clicks.
    struct TFlashCross {
        int X, Top, Bottom;
        int Y, Left, Right;
    };
    virtual void FlashCrosses(const std::vector<TFlashCross>& /*Crosses*/) {}
    virtual void CopyTextToClipboard(const std::string& /*Text*/) {}
    // Board services and shape operations: the docking panel holding the
    // board is shown and raised; a message goes to the main window.
    virtual void ActivateBoardPanel() {}
    virtual void PostMainWindowMessage(int /*Message*/) {}
};

class TImageBoard : public TObject,
                    public IImageForm,
                    public ICaProjectObserver,
                    public INumberBox,
                    public ICaApplySameNameGirderDialog,
                    public ICaSpanOffSetDialog,
                    public ICaBoardSteelDialogs {
    KVLD_CLASS(TImageBoard, TObject)

public:
    // Makes the board with its proxy, mediator and manager; the manager
    // borrows the board's view interface, so the board lives in a shared_ptr.
    static std::shared_ptr<TImageBoard> Create(IImageBoardHost& Host);
    ~TImageBoard() override;
    TImageBoard(const TImageBoard&) = delete;
    TImageBoard& operator=(const TImageBoard&) = delete;

    TCaImageProxy& GetProxy() const { return *FProxy; }
    // The deferred CAD rendering after zooms and scrolls.
    TCaGoogleViewCAD& GetGoogleView() const { return *FGoogleView; }
    TCaImageMediator& GetMediator() const { return *FMediator; }
    TCaDisposeCommandManager& GetDisposeCommandManager() const { return *FManager; }

    // The project of the program's document and its current sheet; nullptr
    // without them.
    static TCaProject* CurrentProject();
    static TCaBluePrint* CurrentSheet();

    // The sheet becomes the mediator's and its drawing opens in the proxy,
    // its view restored or fitted; false when its drawing file is missing.
    bool ShowBluePrint(TCaBluePrint* Sheet);
    bool IsImageLoaded() const;
    // The backdrop is a CAD drawing.
    bool IsCadImage() const;

    // View pixels to image coordinates and back through the proxy.
    double ScreenToImageX(double X) const;
    double ScreenToImageY(double Y) const;
    TImagePoint ScreenToImage(double X, double Y) const;
    int ImageToScreenX(double X) const;
    int ImageToScreenY(double Y) const;
    // Image to model coordinates and back through the current sheet; false
    // without one.
    bool ImageToModel(double X, double Y, double& MX, double& MY) const;
    bool ModelToImage(double MX, double MY, double& X, double& Y) const;

    // Repaints the view only.
    void RefreshView();
    // The refresh of the project's observers: at once while the board is
    // visible, otherwise only remembered.
    bool GetRefreshPending() const { return FRefreshPendingHidden; }
    void SetOverviewRefreshPending(bool Value) { FOverviewRefreshPending = Value; }
    // As an observer of the project the board refreshes whole.
    void ProjectChanged(TCaProject*) override { RefreshAll(); }
    // Repaints, lets the overview follow and tells the project's other views.
    void RefreshAndNotify();
    // The same after the project recalculated what changed.
    void RecalculateAndNotify();
    // The proxy's offsets in view pixels.
    double GetViewOffsetX() const;
    double GetViewOffsetY() const;
    // The drawing file of the current sheet; empty without one.
    std::string GetSheetFilePath() const;

    // Ends what is being drawn: the current command, the open undo step
    // (committed, or discarded for an assistant shape), with Notify the
    // project's views.
    void FinishDrawing(bool Notify);

    // Dialogs of the board run between these: no decorations meanwhile, and
    // a running zoom window ends.
    void BeginModalDialog();
    void EndModalDialog();
    bool DecorationsAllowed() const { return FDecorationsAllowed; }

    // The cursor the view is to take when asked for Cursor: none without a
    // backdrop; nothing to do when the view has it already.
    std::optional<int> ImageCursorFor(int Cursor, int Current) const;
    // The picture of the component-kind icon of a definition (by its
    // digitizer type); nullopt for the types without an icon and no definition.
    static std::optional<int> IconPictureFor(const TCaComponentSet* Set);
    static std::optional<int> IconPictureForType(std::int32_t DigitizerType);

    // ---- The board's view interface ----
    void RefreshAll() override;
    int LocateComponent(TCaBaseItem* Component) override;
    void ShowInfo(const std::string& Text) override;
    int Confirm(const std::string& Text) override;
    void SetScreenCursor(int Cursor) override;
    void RepaintView() override;
    bool GetViewCentre(double& X, double& Y) override;
    bool LocateObject(TObject* Object) override;
    void FocusView() override;
    bool CheckCanDrawComponent() override;
    bool CheckCadSheet() override;
    bool CheckCadSheetScale() override;
    bool CheckCadSheetFloor() override;
    bool CheckCadSheetFloorAxisNet() override;
    bool CheckCadSheetLoaded() override;
    bool CheckCanDisposeAxisNet() override;
    TObject* GetForm() override { return this; }
    void GetScreenOffset(int& Left, int& Top) override;
    void StartDragShapePoint() override;

    // ---- State the input, painting and action handlers share ----
    struct TMousePoint {
        double X = -1;
        double Y = -1;
    };
    TMousePoint MouseDownScreen;
    TMousePoint MouseDownImage;
    TMousePoint MouseDownModel;
    TMousePoint LeftMouseDownModel;
    TMousePoint LeftMouseUpImage;
    TMousePoint MouseMoveImage;

    bool RightClickPopupAllowed = true;
    // A line or outline that ended at its own last point (a beam at its
    // second point): the right click a user gives next confirms it and opens
    // no menu. Cleared by the next right release, a left press and the end
    // of the draw mode.
    bool LineEndedByItself = false;
    bool DoubleClickPending = false;
    bool PropertyRefreshPending = false;
    bool FinishingRegion = false;
    bool DragMoveArmed = false;
    bool NewNoteComponent = false;
    bool WheelStepRunning = false;
    bool SheetShownOnce = false;
    // On while a component is located: deleting is refused meanwhile.
    bool DeletionGuard = false;
    bool PopupItemsFlag = true;

    bool MagnifierOn = false;
    double MagnifierFactor = 3.0;
    int MagnifierWidth = 350;
    int MagnifierHeight = 350;
    double RotateByPointAngle = 0;
    // The zoom bar's remembered position; -1 for none.
    int TrackBarPosition = -1;

    // The CAD edit buffers, the pick polygon among them.
    TCaImageCADOper& CadOper() const { return *FCadOper; }
    // Objects found by the last search (not owned).
    std::vector<TObject*> FoundObjects;

    // ---- Actions and popup items (kvldImageBoardActions*.cpp) ----
    // Runs the action of that name: its command starts through the
    // dispose-command manager, or its handler runs. False for a name with
    // neither.
    bool ExecuteAction(std::string_view Name);
    // A handler of an action the board does not run itself (clipboard, shape
    // and note operations, view services), installed by the unit owning it.
    void SetActionHandler(std::string_view Name, std::function<void()> Handler);
    // Ends the draw mode and the current command without telling the views.
    void FinishAndInvalidate();
    // "停止": ends what is drawn, then by draw mode the batch copy, the new
    // region or the current command; the snap point goes.
    void StopDrawing();
    // The question form "询问" with Question: nullopt when it closed without
    // Yes, else whether the irregular kind was chosen.
    std::function<std::optional<bool>(const std::string& Question)> OnAskPillarKind;
    // The drawing file chosen in place of a sheet's missing one (Missing its
    // old path); nullopt when the user chose none. Unset, a missing drawing
    // is only told.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& Missing)> OnChooseMissingDrawing;
    // Shows the pillars a column-detail recognition read.
    std::function<void(TCaPillarSampleDistinguishCommand& Command)> OnPillarSamplesRecognized;
    // The recognition panel, modeless, in its mode (0 pillars, 1 pile caps,
    // 2 independent foundations).
    std::function<void(int Mode)> OnShowRecognitionPanel;
    // The shown and checked states of the actions and submenus for the
    // current sheet, selection, draw mode and running command.
    void UpdatePopupItems(TBoardActionStates& States) const;
    void UpdateStopItems(TBoardActionStates& States) const;
    void UpdateAxisNetItems(TBoardActionStates& States) const;
    void UpdateCadItems(TBoardActionStates& States) const;
    void UpdateShapeItems(TBoardActionStates& States) const;
    void UpdateNoteItems(TBoardActionStates& States) const;
    void UpdateGirderItems(TBoardActionStates& States) const;
    // Some layer of the sheet's layer list is hidden / shown.
    bool AnyLayerHidden() const;
    bool AnyLayerVisible() const;

private:
    bool RecognizePillars();
    bool RecognizeFoundations(int Mode);
    // The irregular-pillar panel opened in a mode (0 pillars, 1 pile caps, 2 foundations).
    bool ShowRecognitionPanel(int Mode);
    bool RecognizePillarSamples();
    bool RecognizeWorkRegions();
    bool ToggleShowPxHint();
    void CopyTextToClipboard(const std::string& Text) override { FHost.CopyTextToClipboard(Text); }
    std::map<std::string, std::function<void()>, std::less<>> FActionHandlers;

public:

    // ---- Zoom, pan, magnifier and the view of each sheet
    // (kvldImageBoardView.cpp, kvldImageBoardViewSheet.cpp) ----
    // Count zoom steps in or out, within the proxy's zoom limits; answers
    // the new zoom.
    double ZoomSteps(bool In, int Count);
    // The same keeping the image point under the view pixel (X, Y).
    double ZoomAtPoint(bool In, int Count, double X, double Y);
    double ZoomInStep();
    double ZoomOutStep();
    void ZoomToAt(double Zoom, double X, double Y);
    void ZoomToValue(double Zoom);
    // The zoom at which the whole picture fits the view.
    double GetFitScale() const;
    void ZoomToFit();
    void StartZoomWindow();
    // The rectangle from the mouse-down point to (X, Y) fills the view.
    void ZoomToRectangle(double X, double Y);
    // One drawing unit per pixel about the view pixel (X, Y), which then
    // comes to the middle of the view.
    void ZoomToActualSizeAtCursor(int X, int Y);
    void StartPan();
    void MagnifierSwitchOn();
    void MagnifierSwitchOff();
    void MagnifierFactorStep(bool Up);
    // The cursor slows down by it while the magnifier is on; the form makes
    // it for its view.
    void SetMouseMoveController(std::unique_ptr<TCaMouseMoveController> Controller);
    TCaMouseMoveController* GetMouseMoveController() const { return FMouseMoveController.get(); }
    // The proxy's scale and offset events.
    void ScaleChanged();
    void OffsetChanged();
    // The zoom bar's position for the zoom with the bar's maximum Max.
    int ZoomBarPosition(int Max) const;
    void UpdateZoomBar();
    // The display scale in percent, one decimal, followed by "%".
    static std::string ScaleLabelText(double DisplayScale);
    void ShowScaleLabel(double DisplayScale);
    // The zoom bar and the navigation pictures, only over a CAD drawing.
    void ShowGoogleControls(bool On);
    // The view took a new size.
    void ViewResized();

    void ClearViewState();
    void ResetView(bool ClearClipboard, bool HideBackdrop, bool CloseImage);
    // The view of the sheet being left goes into it (and, for a CAD drawing,
    // into the project's render buffer).
    void SaveViewBeforeSheetChange(TCaBluePrint* Sheet);
    void SaveCadView(TCaBluePrint* Sheet);
    void SaveViewToCadBuffer(TCaBluePrint* Sheet);
    bool GotoBookmark(const std::string& SheetID, double Zoom, double OffsetX, double OffsetY);
    // Fitted (or centred on the work area), or the sheet's stored view.
    bool RestoreView(bool Fit);
    void GetSheetView(double& OffsetX, double& OffsetY, double& Zoom) const;
    double GetInitialScale() const;
    // The proxy's load events.
    void BeforeLoad();
    void AfterLoad();
    void ImageLoaded(bool Fit);
    void SheetLoadFinished(bool Success);
    void SheetRestored(TCaBluePrint& Sheet);
    void AfterSheetShown();
    bool LoadInProgress = false;

    // ---- Board dialogs and what the board does with the mediator's reports
    // while drawing (kvldImageBoardDialogs.cpp) ----
    // The dialogs whose widgets live in the form; none: those dialogs are
    // not opened.
    void SetBoardDialogs(IBoardDialogs* Dialogs) { FBoardDialogs = Dialogs; }
    // Board operations built elsewhere that the feedback calls on.
    struct TFeedbackOperations {
        // Starts drawing the project's current definition again.
        std::function<bool(bool)> StartDrawingCurrentSet;
        // The slab-hole action: the next shape is a deduction.
        std::function<void()> SubtractSection;
        // The plan mediator's resizing of a slab hole.
        std::function<bool(const GPointF&, TCaDigitizerShape&, double)> ResizeRoundHole;
        std::function<bool(const GPointF&, TCaDigitizerShape&, double, double)> ResizeRectHole;
        // Removes a shape from its sheet at once.
        std::function<void(TCaBaseShape*)> RemoveShapeNow;
    };
    TFeedbackOperations FeedbackOperations;
    // The mediator's point confirmation, point, scale and end-of-mode
    // reports reach the board.
    void WireDrawingFeedback();
    void PointAdded(TCaBaseShape* Shape, bool Kept, bool EndDrawing, bool Added);
    // Why a hosted shape's point was not added (empty unless Kept).
    static std::string HostedPointRefusal(std::string_view Name, std::string_view SubClass, bool HasPoints,
                                          bool Kept, bool HostHeightFits);
    void EndShapeAndContinue(bool Notify);
    void EndRegionAndRestart();
    bool CanEndShapeByRightClick() const;
    bool CanEndRegionByRightClick() const;
    // The mediator's OnDrawModeEnded: the drawing ended unless a region is
    // being finished; no collected points any more.
    void DrawModeEnded(std::uint8_t DrawMode);
    // The sheet has no scale: whether the user sets it now.
    bool AskSetScale();
    void AskVerifyMiddlePoint(double X, double Y, bool& Accepted, GPointF& Point, double PrevX, double PrevY);
    void AskVerifyPoint(double X, double Y, bool& Accepted, GPointF& Point, double PointX, double PointY);
    // Where a point dialog of Height goes for the cursor at (X, Y).
    static void PlacePointDialog(int X, int Y, int Height, int& Left, int& Top);
    void GridPrecisionDialog();
    void ShapePropertiesDialog(TCaBaseShape* Shape);
    void ComponentPropertiesDialog(TCaBaseShape* Shape);
    void NoteComponentPropertiesDialog(TCaBaseShape* Shape);
    bool RegionPropertiesDialog(TCaBaseShape* Shape);
    // The selection fit for the eccentricity forms, with its messages.
    bool CheckEccentricSelection(const std::vector<TCaDigitizerShape*>& Shapes);
    // Whether the painter marks the definition's kind as a point kind now.
    bool IsPointKindForMode(std::string_view Category, std::string_view SubClass) const;
    // The eccentricity forms for the selected shapes; a message when none fits.
    void EccentricityEdit();
    // Both eccentricity forms hidden (a change made elsewhere).
    void HideEccentricityForms();
    // The label and note editor; true after OK (only for a visible one).
    bool EditLabelDialog(TCaNote* Note);
    bool EditNoteDialog(TCaNote* Note);
    // Sticky notes: a rectangle dragged in draw mode 11 becomes a note.
    void StartNewNote();
    void CreateNoteInRectangle(double X, double Y);
    // The note component frame dragged in draw mode 22 ends at (X, Y).
    void NoteFrameDragEnded(double X, double Y);
    bool SetNoteFrameFromDrag(double X, double Y);
    void CancelNewNote();
    void CancelOpenTransaction();
    // "选择便签构件": the chosen note component becomes a new note definition
    // of the current floor whose drawing starts; false when none was made.
    bool SelectNoteComponent(int DigitizerType);
    // The panel's "新建便签构件": as SelectNoteComponent for a note, and the
    // frame drawn next opens its template's "便签构件属性".
    void StartNewNoteComponent();
    // A new definition of the kind (area 4, count 1, line 2, segment 3).
    void NewShapeWizard(int Kind);

public:
    // ---- Zoom bar, navigation pictures and the tool panel's setting boxes
    // (kvldImageBoardTools.cpp) ----
    // The zoom the bar's Position (of 0..Max) stands for; nullopt while the
    // bar does not act (no loaded CAD drawing, magnifier on, setting off).
    std::optional<double> ZoomForBarPosition(int Position, int Max) const;
    // Applies the bar's position about the view's centre.
    void ChangetbPosition(int Position, int Max);
    // A drag or arrow key on the bar starts / ends; the bar applies only
    // when it ended on another position.
    void TrackBarPressed(int Position);
    void TrackBarReleased(int Position, int Max);
    // The navigation pictures: a third of the view up, down, left or right.
    void PanByThird(int ThirdsX, int ThirdsY);
    // The proxy's zoom limits for the shown drawing.
    void SetZoomLimits();
    // The drawing-setting check boxes, saved at once.
    enum class TSettingBox { IconZoom, PxHint, SegmentDimensions, VerifyPoint };
    void SettingBoxClicked(TSettingBox Box, bool Checked);
    // "隐藏底图": the backdrop goes or comes back, the view kept.
    void HideBackdropClicked(bool Checked);
    // A grid-precision entry's value as the grid length (10 when it is no
    // number), saved.
    void GridLengthChosen(std::string_view Value);

public:
    // ---- Board services and checks (kvldImageBoardServices*.cpp) ----
    // "请先开启自动捕捉吸附点功能！" while no kind of automatic snap is on.
    bool CheckAutoSnapOn();
    // On Yes to defining axis nets: the navigator's axis-net group opens.
    std::function<void()> OnOpenAxisNetGroup;
    // The manager's events: the drawing ends before a definition's command
    // starts, the draw-started event follows a command that ended in library
    // drawing, the views follow a command.
    void WireCommandManager();
    bool EndDrawingForCommand();
    void CommandEnded();
    // The form's draw-started event (its flag: re-lay the related forms);
    // ReLayRelatedForms unless replaced.
    std::function<void(bool)> OnDrawStarted;
    // The tool forms tied to the board.
    TDrawRelativeFormList& GetRelatedForms() const { return *FRelatedForms; }
    // With Flag: the related forms close, take the current definition, open
    // again and take their places.
    void ReLayRelatedForms(bool Flag);
    // A project or sheet component located on its sheet; false without one.
    bool LocateComponentByObject(TObject* Object);
    bool LocateBluePrintComponent(TCaBluePrintComponent* Component);
    // Selects the drawn shapes of the component (or of its owning sheet
    // component) and answers the last one, made the sheet's current shape.
    TCaBaseShape* SelectShapesOfBluePrintComponent(TCaBluePrintComponent* Component);
    static TCaDigitizerShape* FirstShapeOfComponent(TCaBaseComponent* Component);
    // The girder's shapes selected and the polygons of span Span on its floor
    // marked as hit; false when no shape or no such span was found.
    bool SelectGirderSpan(TCaBaseComponent* Girder, int Span);
    // A located component on a sheet of another floor: the main window's
    // sheet-page box goes to page 0 and the sheet panel refreshes.
    std::function<void()> OnSheetFloorChanged;
    // The floor box takes the entry of that floor when it has one; true then.
    std::function<bool(const std::string& FloorName)> OnSelectFloorEntry;
    // The screen point lies in a region shape of the sheet.
    bool HitTestRegionAt(int X, int Y);
    // Whether Point lies inside (or on an edge of) Polygon.
    static bool IsPointInPolygon(const TImagePoint& Point, const std::vector<TImagePoint>& Polygon);
    // The pixel size of a paper name; other names leave Width and Height.
    static void GetPaperSize(std::string_view Name, int& Width, int& Height);
    bool GetViewCentreModelPoint(double& X, double& Y) { return GetViewCentre(X, Y); }
    void RotateSheetAtPoint(int X, int Y);
    // ---- Backdrop and sheet transforms (kvldImageBoardTransforms.cpp) ----
    // The picture and sheet operations the main window's tools run by name.
    void InstallTransforms();
    // A picture operation of the proxy: nothing while the main window is
    // busy, the window busy meanwhile; a failure is shown and Recover runs.
    void GuardedPictureOperation(const std::function<void()>& Operation, const std::function<void()>& Recover);
    // The selection on the sheet turned or mirrored as one undo step.
    void TransformSheetShapes(const char* Caption, void (TCaImageMediator::*Transform)());
    // "设置旋转角度": after OK the next click gives the point the sheet's
    // contents turn about.
    bool RotateByPointDialog();
    // Levelling: with a backdrop the user draws a line, along which the
    // picture is turned level and, when the user agrees, saved.
    void StartLevelLine();
    void LevelSheetAlongLine(int X, int Y);
    bool ConfirmSaveLevelled(TCaBluePrint& Sheet);
    // Cropping: the user drags a rectangle of the picture, which becomes a
    // new sheet named and sized in "图纸属性".
    void StartCropAsNewSheet();
    void CropAsNewSheet(int X, int Y);
    bool NewSheetDialog(int& Width, int& Height, std::string& Name);
    // "图纸属性" for the sheet: after OK its drawing file and then the sheet
    // take the name; true when the file could be renamed.
    bool SheetPropertiesDialog(TCaBluePrint& Sheet);
    // The scale dialog; after OK the user draws the scale dimension.
    bool ScaleDialog();
    // The ruler: a dimension of no set length on the current sheet.
    bool StartRuler();
    bool ShowCurrentBluePrint() { return ShowBluePrint(CurrentSheet()); }
    void SetRegionShapesVisible(bool Flag);
    bool StartDragShapeLine();
    bool StartAxisNetDispose();
    // The CAD graphic of the backdrop; nullptr for a raster backdrop.
    TCaCadGraphic* GetCadGraphic() const;
    // A drawing point of the CAD backdrop in image coordinates; (X, Y) as
    // they are without one.
    TImagePoint CadToImagePoint(double X, double Y) const;
    // The proxy's zoom and display scale, for the saved views and the
    // ribbon's zoom boxes.
    double GetZoom() const;
    double GetDisplayScale() const;

public:
    // ---- Board clipboard, paste and drag-move (kvldImageBoardClipboard.cpp) ----
    // The board's own clipboard: a copy goes unselected and without its
    // label; every pasted copy is placed by the paste kind in force.
    TCaClipBoard& GetClipboard() const { return *FClipboard; }
    // "复制" (kind 0) and "批量复制" (kind 2): the selected placed shapes
    // with the shapes hosted on them, the selected notes and region shapes;
    // the sheet is unselected afterwards.
    void CopySelectionToClipboard(int Kind);
    // The paste at the last mouse point (or by the drag while the batch copy
    // sets the dragged kind), one undo step: 0 done, -1 without a project or
    // sheet, -2 when the sheet's scale was not set. A snapped paste moves
    // each copy by the snapped vector from the anchor to the cursor.
    int PasteFromClipboard(bool Snapped);
    // The batch copy's paste by the drag from the anchor to the release.
    int PasteDragged();
    // The model offset by which the copies would be placed with the mouse at
    // Target (image coordinates): in kind 2 (a drag) Target less the anchor,
    // otherwise Target less the clipboard's origin. False without a sheet,
    // or in a plain paste with nothing in the clipboard.
    bool PasteOffset(int Kind, const TImagePoint& Target, double& DX, double& DY) const;
    // One step of dragging the selection (undo step "移动图元").
    void DragSelectionStep(int Shift, int X, int Y);
    // The actions: "粘贴" enters paste mode, "批量复制" copies and waits for
    // the base point, actStopPaste ends both, "移动" arms the drag-move.
    void StartPaste();
    void StartPatchCopy();
    void StopPaste();
    void ArmDragMove();
    // The last model point of a drag step; a left press starts it.
    TMousePoint DragModel;

private:
    // The clipboard's events: a copied shape goes unselected and without its
    // label, a pasted one is placed.
    void WireClipboard(TCaClipBoard& Clipboard);
    void PlacePastedShape(TObject* Copy, TObject* Pasted);
    bool CanDragMove(TCaBaseShape* Shape) const;
    int PasteWithCurrentKind();
    // The model offset of a snapped paste: the vector from the anchor to the
    // cursor, snapped and rounded in image coordinates.
    bool SnappedPasteOffset(double& DX, double& DY);
    // Moves a copy by that offset under the hourglass; a failure is told
    // with the drawing file's name and leaves the copy where it is.
    bool MoveSnappedCopy(TObject* Pasted);
    // 0 plain, 1 snapped, 2 dragged.
    int FPasteKind = 0;
    std::unique_ptr<TCaClipBoard> FClipboard;

public:

public:
    // ---- Board shape, label and note operations (kvldImageBoardShapeOps*.cpp) ----
    // Installs the handlers of the shape, label and note actions.
    void InstallShapeOperations();
    // Starts placing the current definition (Flag goes to the draw-started
    // event); false when the mediator refused library drawing.
    bool StartDrawingCurrentSet(bool Flag);
    void StartDigitizing();
    // "暂停" holds the digitizing under way: presses on the plan add no point
    // while the draw mode stays the one paused (Flag false lifts the hold);
    // "继续" lifts it. Stopping, or any other mode, ends the hold.
    void PauseDigitizing(bool Flag);
    void ContinueDigitizing();
    bool IsDigitizingPaused() const;
    // A shape ended by the parameter panel goes on with its last vertex.
    void ContinueLastShape();
    void BeginNewSection();
    void BeginNewRegionShape();
    void BeginSlabHole();
    void AddPointAtMouse();
    void AddMorePoints();
    void DeleteSelectedPoint();
    // The arc action's Checked state; nullopt while the action does not apply.
    std::optional<bool> ToggleArcPoint(bool Checked);
    // "弧形点属性" for the selected arc vertex of the current shape.
    void ArcPointProperties();
    void BringToFront();
    void SendToBack();
    void HideCurrentShape();
    void LockCurrentShape();
    void ToggleHangSteelVisibility();
    static bool IsHangOrAdditionalSteel(TObject* Shape);
    void SelectAll();
    void DeleteSection();
    void DeleteSelectedObjects();
    void DeleteSelectedDigitizerShapes(TCaBluePrint& Sheet);
    void DeleteSelectedNotes(TCaBluePrint& Sheet);
    void RemoveShapeNow(TCaBaseShape* Shape);
    void ShowLabels(bool Checked);
    void HideCurrentLabel();
    void EditCurrentLabel();
    void EditCurrentNote();
    void HideAllNotes();
    void ResetLocations();
    void ShowProperties();
    void CutLineAreaShape();
    void MergePipes();
    // The axis-net link's display flag inverted; answers the new flag.
    bool ToggleAxisNetDisplay();
    void DeleteAxisNetList();
    void CancelAxisMove();
    // The merge-pipe dialog "合并管线": the chosen option, nullopt on Cancel.
    std::function<std::optional<int>(const std::vector<TCaDigitizerShape*>& Starts,
                                     const std::vector<TCaDigitizerShape*>& Ends)>
        OnChooseMergeOption;
    // The dialog "定位分段点" for the found vertex and point: the split point
    // and the vertex it follows in and out, its ratio on that segment
    // answered (0: the vertex itself); nullopt on Cancel.
    std::function<std::optional<double>(int& Index, double& X, double& Y)> OnLocateBreakPoint;
    // The property panel follows the current object.
    std::function<void()> OnRefreshPropertyPanel;
    // "整体外扩" / "单边外扩": the selected shapes, or the current shape's
    // selected side, widened by the distance entered.
    void CushionEntireOutStep();
    void CushionSideOutStep();
    // The input box "通用输入框" (caption "外扩距离", prompt "请输入距离值",
    // unit "mm", up to 100000) with Text as shown; false on Cancel.
    std::function<bool(std::string& Text)> OnAskOutStepDistance;
    // The distance last entered, offered again while the program runs.
    std::string LastOutStepDistance;
    // "继续画": the component chosen in "继续数字化" goes on with a new shape.
    void ContinueWith();
    bool ContinueWithChosen(TCaBaseComponent* Chosen);
    // The dialog "继续数字化": the chosen component, nullptr without one.
    std::function<TCaBaseComponent*()> OnChooseContinueComponent;
    // The Checked state of a board action as the form shows it, and its change.
    std::function<bool(std::string_view Name)> IsActionChecked;
    std::function<void(std::string_view Name, bool Checked)> SetActionChecked;

private:
    explicit TImageBoard(IImageBoardHost& Host);
    // The note editor between the modal brackets; the view repaints after OK.
    bool RunNoteEditor(TCaNote* Note, bool IsNote);
    // "请加载图纸！" without a current sheet.
    bool CheckSheet();
    // "您好，此操作只针对CAD图纸！" unless the backdrop is a CAD drawing.
    bool CheckCad();
    bool HasMappedFloor(TCaBluePrint& Sheet) const;
    // The mediator's scale check for library drawing; the axis-net list and
    // the sheet's axis net are shown.
    bool ScaleChecked(TCaBluePrint& Sheet);
    bool AxisNetShown() const;

    IImageBoardHost& FHost;
    std::unique_ptr<TCaImageProxy> FProxy;
    std::unique_ptr<TCaGoogleViewCAD> FGoogleView;
    std::unique_ptr<TCaImageMediator> FMediator;
    std::unique_ptr<TCaImageCADOper> FCadOper;
    std::unique_ptr<TCaDisposeCommandManager> FManager;
    bool FDecorationsAllowed = true;
    bool FRefreshPendingHidden = false;
    bool FOverviewRefreshPending = false;
    // The draw mode a pause holds; none while digitizing is not paused.
    std::optional<std::uint8_t> FPausedDrawMode;

    // Board services and checks.
    std::unique_ptr<TDrawRelativeFormList> FRelatedForms;

    // Zoom, pan, magnifier and sheet display.
    void WireViewEvents();
    void ViewSize(int& Width, int& Height) const;
    std::unique_ptr<TCaMouseMoveController> FMouseMoveController;

    // ---- Input of the view: mouse, wheel and keys (kvldImageBoardInput*.cpp;
    // the host interface and key codes in kvldImageBoardInput.h) ----
public:
    class IInputHost;
    // The form lends the widgets' answers and the operations input hands on.
    void SetInputHost(IInputHost* Host) { FInputHost = Host; }
    // Stores the screen point and, when the mediator keeps it, its image point.
    void SetMouseDownPoint(int X, int Y);
    // Screen pixels per model unit, as selection and hit tests take it.
    double GetHitTestScale() const;
    void ImageMouseDown(int Button, int Shift, int X, int Y);
    void ImageMouseMove(int Shift, int X, int Y);
    void ImageMouseUp(int Button, int Shift, int X, int Y);
    void ImageDblClick();
    void DoubleClickAction();
    // (X, Y) the cursor's position in the view; false when not handled.
    bool ImageMouseWheel(int Shift, int WheelDelta, int X, int Y);
    void ImageKeyDown(int& Key, int Shift);
    void ImageKeyPress(char32_t Key);
    void ImageKeyUp(int& Key, int Shift);
    void ImageMouseEnter();
    void ImageMouseLeave();
    void ImageScroll(int Horizontal, int Vertical);
    void MoveTimerTick();
    // A message posted to the board: 1 when handled, 0 for the caller's own
    // handling.
    int HandleBoardMessage(int Message);
    // An arrow key while the axis net is dragged moves it; true when taken.
    bool AxisNetArrowKey(int Key);
    void DrawModeChanged(std::uint8_t OldMode, std::uint8_t NewMode);
    void ClickSelect(int X, int Y, int Shift);
    bool PopupAllowed() const;
    bool MovedBothAxes(int X, int Y) const;
    bool MovedMoreThan4(int X, int Y) const;
    void HoverHint(int Shift, int X, int Y);
    // "名称:" and the name of the shape's sheet component beside the cursor.
    void ShowShapeHint(TCaBaseShape* Shape);
    // FinishDrawing that first ends the mediator's draw mode (Mode 1 drops
    // the floating last point).
    void FinishDrawing(int Mode, bool Notify);
    // The small steps around a placement click.
    bool AdoptShapeFromOtherSheet(TCaBaseShape* Shape);
    void CommitFinishedPlacement();
    void SelectInRubberBand(int X, int Y, int Shift);
    bool IsModelessCommandRunning() const;

private:
    void LeftMouseDownWithoutCommand(int Shift, int X, int Y, const TImagePoint& Image);
    void LeftMouseDownWithCommand(TCaBaseCommand& Command, int Shift, int X, int Y, TImagePoint Image);
    void BeginPlacementClick(int Shift);
    void LeftMouseUp(int Shift, int X, int Y);
    void RightMouseUp(int Shift, int X, int Y);
    void EndPanning();
    // The drawing in progress follows the point under the cursor.
    void TrackDrawingPoint(int Shift, int X, int Y, bool PropertyRefresh);
    // The mediator's snap of the model point; true when it snapped.
    bool SnapModelPoint(double& MX, double& MY);
    void ShortcutKey(int Key, int Shift);
    void OpenDrawingStep(const std::string& Caption);
    void CommitDrawingStep();
    IInputHost& InputHost() const;

    IInputHost* FInputHost = nullptr;
    TObject* FLastHoveredShape = nullptr;
    TObject* FLastHoveredAxis = nullptr;

    // Board dialogs and drawing feedback.
    IBoardDialogs* FBoardDialogs = nullptr;
    void ResizeSlabHole(TCaDigitizerShape& Shape);
    void AnnounceResizedHole(TCaDigitizerShape& Hole);
    TCaComponent* FloorComponentOf(TCaBaseShape* Shape) const;
    // ---- Floor box, CAD snapping and colours, CAD text search, CAD layers and
    // entities, work regions (kvldImageBoardFloor.cpp, kvldImageBoardCad*.cpp) ----
public:
    // The floor box: each item a floor name with its floor, or "修改" without one.
    struct TFloorBoxItem {
        std::string Text;
        TCaBaseFloor* Floor = nullptr;
    };
    struct TFloorBox {
        std::vector<TFloorBoxItem> Items;
        int ItemIndex = -1;
        // The index of the item of that text in any case; -1 when none.
        int IndexOf(std::string_view Text) const;
        std::string SelectedText() const;
    };
    const TFloorBox& GetFloorBox() const { return FFloorBox; }
    // The floor text the sheet panels' floor filter chose; empty at start.
    std::string FloorFilterText;
    // The text of the last CAD text search.
    std::string CadSearchText;

    // What the board needs of the main window and the form; unset ones do nothing.
    struct TCadFloorHooks {
        // The main window's busy flag.
        std::function<bool()> IsMainBusy;
        std::function<void(bool)> SetMainBusy;
        // The floor box changed: the form shows it again.
        std::function<void()> FloorBoxChanged;
        // After a floor choice: the grid panel and the floor status follow,
        // the second steel-drawing property view refreshes.
        std::function<void(TCaBluePrint&)> FloorApplied;
        // The sheet-floor dialog, non-modal, for the sheet.
        std::function<void(TCaBluePrint&)> ShowSheetFloorDialog;
        // It hides while it shows: the sheet it names is being left.
        std::function<void()> HideSheetFloorDialog;
        // The floor settings panel refreshes.
        std::function<void()> RefreshFloorSettingsPanel;
        // The text lookup window: prepared with the pick polygon and the last
        // search text and shown; whether it is visible; its list refreshed.
        std::function<void(const std::vector<TImagePoint>& Polygon, const std::string& SearchText)> ShowLookupText;
        std::function<bool()> LookupTextVisible;
        std::function<void()> RefreshLookupText;
        // Closed whenever the board resets its view.
        std::function<void()> CloseLookupText;
        // The work-region list window filled from the recognition command and
        // shown modeless, its jumps going to ZoomToWorkRegion; false when it
        // could not be filled.
        std::function<bool(TCaBaseCommand& Recognition)> ShowWorkspaceList;
        // The door and window table "门窗表", modal; false when it could not be filled.
        std::function<bool(TCaProject&)> ShowDoorWindowSheet;
        // The property panel refreshes.
        std::function<void()> RefreshPropertyPanel;
        // The form's sheet-changed event, after a work region made another
        // sheet current.
        std::function<void(TCaBaseCommand*)> SheetChanged;
        // Waits, processing messages meanwhile.
        std::function<void(int Milliseconds)> Delay;
    };
    TCadFloorHooks CadFloorHooks;

    // "对象捕捉" and "保留CAD原图色彩": the drawing settings switched and saved,
    // the view kept; nothing while the main window is busy.
    void ObjSnapClick(bool Checked);
    void BlackOrWhiteClick(bool Checked);
    // The floor box refilled for the current sheet and its floor applied.
    void FillFloorBox();
    void AddFloorsInRange(std::string_view Filter, const std::vector<TCaBaseFloor*>& Floors);
    // The chosen floor becomes the sheet's current floor.
    void ApplyFloorSelection();
    // The user chose the item of that index in the floor box.
    void FloorBoxChosen(int Index);
    // Appends the visible CAD texts containing Text (any case) to List, by
    // their index in the drawing's model space; within the pick polygon of
    // more than two points unless WholeDrawing.
    void FindCadText(std::string_view Text, std::vector<std::size_t>& List, bool WholeDrawing);
    // The lookup window's polygon pick: interaction mode 14 and back to 0 with
    // the polygon emptied.
    void StartCadPick();
    void EndCadPick();
    void RefreshFloorSettingsPanel();

    // The loaded CAD drawing of a sheet whose drawing file is a CAD file;
    // nullptr otherwise.
    TCaCadGraphic* ShownCadGraphic() const;
    // After a CAD drawing opened: the note naming the kinds and counts of its
    // entities left out, once for each reading; empty when none or told.
    std::string LeftOutNoteOnce();
    // The generations of the CAD drawings whose left-out entities were told.
    std::set<std::uint64_t> FLeftOutTold;
    // The lookup window's list follows hidden layers.
    void AfterCADLayEvent();
    void DisplayAllCADEntity();
    void RestoreLastEntity();
    void RestoreLastLayer();
    // Every layer of the sheet's layer list visible, on the drawing too.
    void ShowListedLayers();
    bool SetListedCadLayersVisible(bool Visible);
    void ShowLookupText();
    // Menu mode from the board's menu, key mode from Ctrl+C on the view.
    bool PickCADWord(bool KeyMode = false);
    // Centres the view on the entity and flashes its box; Box the box in
    // image coordinates. False for no such entity on a CAD drawing.
    bool ZoomToEntity(std::size_t Entity, kvld::cad::TCadBox& Box);
    // "返回上一次查询的结果": the entity found last, on the same sheet only.
    void GoogleLastEntity();
    bool LastEntityRunning() const { return FLastEntityRunning; }
    // The view flashes crosses at the box corners (model coordinates when
    // InModel, image coordinates otherwise).
    void FlashBoxCorners(const kvld::cad::TCadBox& Box, bool InModel);
    void StartAddWorkRegion();
    void StartWorkRegionRecognition();
    void ShowWorkspaceList();
    void ZoomToWorkRegion(const kvld::cad::TCadBox& Box, bool InModel);
    // Re-binds the sheet components to floors and recalculates, with progress.
    void ResyncFloorLinks(TCaProject& Project);
    void ShowDoorWindowSheet();

private:
    // The board's own CAD actions go to the handlers above.
    void InstallCadActions();
    void CentreViewOn(double X, double Y);
    void AfterEntitiesShown();
    // After a work-region run: Made (the first new sheet) becomes current,
    // and when sheets were made the floor links are set up again.
    void WorkRegionDone(TCaBaseCommand* Command, TCaBluePrint* Made, bool SheetsMade, bool Recognition);
    TFloorBox FFloorBox;
    std::optional<std::size_t> FLastEntity;
    std::string FLastEntitySheetID;
    bool FLastEntityRunning = false;
    // The view interface the board lends the commands it starts itself.
    std::weak_ptr<TImageBoard> FSelf;

    // ---- Editing commands: offset, mirror copy (kvldImageBoardEditCommands.cpp) ----
public:
    // "偏移": the offset dialog with the distance remembered from the last
    // offset; on OK the distance is remembered and the offset command
    // started with it and the chosen mode.
    bool StartOffsetDistance();
    // "镜像复制": the command asks the board's confirm form.
    bool StartFlipCopy();
    double GetOffsetDistance() const { return FOffsetDistance; }
    // The slab-steel drag's floating box ("edtBG"): the board shows it at a
    // screen point with its text and hides it; the drag's keys edit it, Enter
    // moves the grip by the typed distance, Esc ends the drag.
    std::function<void(int ScreenX, int ScreenY, const std::string& Text)> OnShowDragDistanceBox;
    std::function<void(const std::string& Text)> OnDragDistanceBoxText;
    std::function<void()> OnHideDragDistanceBox;
    // A refused distance: the box takes the focus back with its text selected.
    std::function<void()> OnRefocusDragDistanceBox;
    void WireDragShapeLine(TCaDragShapeLineCommand& Command);
    const TDragDistanceBox& GetDragDistanceBox() const { return FDragDistanceBox; }

private:
    void DragDistanceBoxKey(TCaDragShapeLineCommand& Command, char32_t Key);

    double FOffsetDistance = 0;
    TDragDistanceBox FDragDistanceBox;

    // ---- Batch component selection and the commands' number box
    // (kvldImageBoardSelComponents.cpp) ----
public:
    // "批量选中构件": the dialog over the current sheet with the choices kept
    // for the life of the view; the plan repainted after OK.
    void SelectComponentsInBatch();
    // The dialog shown modally (true on OK); set by the board's form.
    std::function<bool(TCaBluePrint* Sheet, TFilterCond* Remembered)> OnSelectComponents;
    TFilterCond& GetRememberedComponents();
    // The general input box a command asks for one number (the cushion
    // distance); false on Cancel and while the form has set none.
    bool AskNumber(const TNumberBoxAsk& Ask, std::string& Text) override;
    std::function<bool(const TNumberBoxAsk& Ask, std::string& Text)> OnAskNumber;
    // "应用同名梁": the rules box, modal (kvldImageBoardGirderBoxes.cpp).
    bool ConfirmApplySameNameGirder() override;
    // "偏移距离" of the span offset, its drawn distance button hidden.
    bool AskSpanOffSet(double& Value, double Maximum, int Decimals) override;
    // "询问" of the slab main-bar commands, modal (kvldImageBoardSlabSteelBox.cpp).
    int AskBoardSteelDist(std::uint8_t& Mode, TBoardSteelXYChoice& XY) override;
    int AskYesNoCancel(const std::string& Text) override;
    // "板筋信息设置", made on first use (kvldImageBoardSlabSteelBox.cpp).
    ICaBoardSteelInfoForm* GetBoardSteelInfoForm() override;

private:
    std::shared_ptr<TFilterCond> FRememberedComponents;
    std::unique_ptr<TfrmBoardSteelInfo> FBoardSteelInfo;
};

} // namespace kvld
