#pragma once
// What the drawing board decides without its widgets. It owns the board's
// image proxy, plan mediator and dispose-command manager, answers the view
// interface that commands and the mediator see, converts between view
// pixels, image and model coordinates, and keeps the board's flags and mouse
// points. The form (fmImage) lends it the few answers only widgets have
// through IImageBoardHost.
#include "BusiModel/Commands/unImageFormIntf.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponentSet;
class TCaDisposeCommandManager;
class TCaImageMediator;
class TCaImageProxy;
class TCaProject;
// Board dialogs and drawing feedback.
class TCaBaseShape;
class TCaComponent;
class TCaDigitizerShape;
class TCaNote;
struct GPointF;

namespace kvld {
class IBoardDialogs;

// The board's cursor numbers: its own three and "none" (the painter then
// draws the cross-hair itself).
constexpr int kCrossHairCursor = 2;
constexpr int kHandCursor = 3;
constexpr int kGrabCursor = 4;
constexpr int kNoCursor = -1;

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
};

// A point of image coordinates.
struct TImagePoint {
    double X = 0;
    double Y = 0;
};

class TImageBoard : public TObject, public IImageForm, public ICaProjectObserver {
    KVLD_CLASS(TImageBoard, TObject)

public:
    // Makes the board with its proxy, mediator and manager; the manager
    // borrows the board's view interface, so the board lives in a shared_ptr.
    static std::shared_ptr<TImageBoard> Create(IImageBoardHost& Host);
    ~TImageBoard() override;
    TImageBoard(const TImageBoard&) = delete;
    TImageBoard& operator=(const TImageBoard&) = delete;

    TCaImageProxy& GetProxy() const { return *FProxy; }
    TCaImageMediator& GetMediator() const { return *FMediator; }
    TCaDisposeCommandManager& GetDisposeCommandManager() const { return *FManager; }

    // The project of the program's document and its current sheet; nullptr
    // without them.
    static TCaProject* CurrentProject();
    static TCaBluePrint* CurrentSheet();

    // The sheet becomes the mediator's and its drawing opens in the proxy;
    // false when the drawing cannot be opened.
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

    // Picked CAD text boxes are the CAD operations' own; the pick polygon is
    // kept here in image coordinates.
    std::vector<TImagePoint> PickPolygon;
    // Objects found by the last search (not owned).
    std::vector<TObject*> FoundObjects;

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
    void SelectNoteComponent(int DigitizerType);
    // A new definition of the kind (area 4, count 1, line 2, segment 3).
    void NewShapeWizard(int Kind);

private:
    explicit TImageBoard(IImageBoardHost& Host);
    // "请加载图纸！" without a current sheet.
    bool CheckSheet();
    // "您好，此操作只针对CAD图纸！" unless the backdrop is a CAD drawing.
    bool CheckCad();
    bool HasMappedFloor(TCaBluePrint& Sheet) const;

    IImageBoardHost& FHost;
    std::unique_ptr<TCaImageProxy> FProxy;
    std::unique_ptr<TCaImageMediator> FMediator;
    std::unique_ptr<TCaDisposeCommandManager> FManager;
    bool FDecorationsAllowed = true;
    bool FRefreshPendingHidden = false;
    bool FOverviewRefreshPending = false;
    // Board dialogs and drawing feedback.
    IBoardDialogs* FBoardDialogs = nullptr;
    void ResizeSlabHole(TCaDigitizerShape& Shape);
    TCaComponent* FloorComponentOf(TCaBaseShape* Shape) const;
};

} // namespace kvld
