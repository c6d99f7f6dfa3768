#pragma once
// The drawing board ("frmImage"): the docked panel of the main window that
// shows the project's current sheet, its backdrop with the model on top, and
// through which the user draws, picks, selects and edits. The board's logic,
// its image proxy, plan mediator and dispose-command manager live in
// kvld::TImageBoard; the form holds the controls and answers what only
// widgets know.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardActions.h"

// Painting of the board.
#include "Forms/DrawingBoard/kvldImageBoardPaint.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;
class QToolButton;
class TFrmLinkImageError;
class TfrmModPageFloor;
namespace kvld {
class TBoardSheetPanelHost;
}
// Board dialogs and drawing feedback.
class TfrmImageDialogs;
class TfrmOverview;
class TfrmCustomShowSubtotal;
class TfrmCopyToOtherFloor;
class TfrmAreaComPxEdit;
class TfrmComLineAreaPxSet;
class TfrmRotateAngleSet;
class TfrmEstimating;
class TfrmCompInputParamEdit;
class TfrmAreaComSetPXInput;
class TfrmLineAreaPXSet;
class TfrmAssociateImage;

class TfrmImage : public QWidget, private kvld::IImageBoardHost {
    Q_OBJECT

public:
    explicit TfrmImage(QWidget* Parent = nullptr);
    ~TfrmImage() override;

    kvld::TImageBoard& Board() const { return *FBoard; }
    // The view interface commands borrow.
    std::shared_ptr<IImageForm> ImageForm() const { return FBoard; }

    // Shows the sheet through the proxy; the tool bar appears.
    bool ShowBluePrint(TCaBluePrint* Sheet);
    void RefreshView() { FBoard->RefreshView(); }
    void RefreshAll() { FBoard->RefreshAll(); }
    bool GetRefreshPending() const { return FBoard->GetRefreshPending(); }
    void FinishDrawing(bool Notify) { FBoard->FinishDrawing(Notify); }
    void BeginModalDialog() { FBoard->BeginModalDialog(); }
    void EndModalDialog() { FBoard->EndModalDialog(); }
    // The view's cursor: Cursor while a backdrop is loaded, none otherwise.
    void SetImageCursor(int Cursor);
    // The cursor the view has now (a board cursor number).
    int ImageCursor() const { return FImageCursor; }
    // Every action of ActionList shown or hidden.
    void SetActionsVisible(bool Visible);
    // The backdrop's long operations show the hourglass meanwhile.
    void BeginWait();
    void EndWait();
    QLineEdit* GetBackgroundEdit() const { return edtBG; }
    // Shown, and so is the docking panel holding it.
    bool IsViewVisible() override;
    // The view takes the keyboard focus when it can.
    void FocusView() override;
    // The sums of the positions of the view and of every parent up to the
    // top-level window: where a point of the view is on the screen.
    void GetScreenOffset(int& Left, int& Top) override;
    void GetViewSize(int& Width, int& Height) override;
    // When the board sits in a docking panel, the panel is shown and raised
    // (for Form being this board).
    void ActivateBoard(QWidget* Form);
    // The overview window "缩略图" the main window hands the board (not owned):
    // bound to each sheet shown, refreshed with the view, shown by btnOverView.
    void SetOverviewForm(TfrmOverview* Form);
    TfrmOverview* OverviewForm() const;
    void btnOverViewClick();
    // The docked forms the main window makes once and hands the board (not
    // owned; fmImageDockedForms.cpp). The component list follows a dragged
    // point and a note frame's end; the placement parameter panel searches
    // through the board and starts the placement again after each value; it
    // and the two eccentricity panels join the tool forms; the sheet-floor
    // dialog reports back to the floor box; the rotation window serves
    // "连续复制"; the associated sheet follows the view. A board on its own
    // makes the sheet-floor dialog and the rotation window on first use.
    void SetEstimatingForm(TfrmEstimating* Form);
    void SetCompInputParamForm(TfrmCompInputParamEdit* Form);
    void SetAreaPXInputForm(TfrmAreaComSetPXInput* Form);
    void SetModPageFloorForm(TfrmModPageFloor* Form);
    void SetLineAreaPXSetForm(TfrmLineAreaPXSet* Form);
    void SetRotateAngleForm(TfrmRotateAngleSet* Form);
    void SetAssociateImageForm(TfrmAssociateImage* Form);
    // Steel property views (each a QObject implementing
    // kvld::ISteelPropertyView; any other object counts as none): the first
    // and third follow what is edited, the second a changed floor choice.
    void SetSteelPropertyView1(QObject* View);
    void SetSteelPropertyView2(QObject* View);
    void SetSteelPropertyView3(QObject* View);
    // The main window's status bar: clearing the view state empties the
    // notices of features not yet there that it shows, and nothing else.
    void SetStatusBar(QStatusBar* StatusBar);
    TfrmEstimating* EstimatingForm() const;
    TfrmCompInputParamEdit* CompInputParamForm() const;
    TfrmAreaComSetPXInput* AreaPXInputForm() const;
    TfrmLineAreaPXSet* LineAreaPXSetForm() const;
    TfrmAssociateImage* AssociateImageForm() const;
    // The views showing the properties of what is edited follow it.
    void RefreshPropertyViews();
    // The eccentricity windows of placed shapes the main window lends the
    // board (not owned); "偏心设置" shows them.
    void LendEccentricityForms(TfrmAreaComPxEdit* Area, TfrmComLineAreaPxSet* Line);
    TfrmAreaComPxEdit* AreaEccentricityForm() const;
    TfrmComLineAreaPxSet* LineEccentricityForm() const;
    // "复制选定图元到其他图纸", made once by the main window and lent here (not
    // owned); a board on its own makes it on first use.
    void LendCopyToOtherFloorDialog(TfrmCopyToOtherFloor* Dialog);

    // The controls, by the names the board's handlers use.
    QWidget* Image;
    QFrame* RzToolbar1;
    QFrame* pnlLeft;
    QCheckBox* chkShowHint;
    QCheckBox* cbxIconZoom;
    QCheckBox* BlackOrWhite;
    QCheckBox* RzCKHindBluePrint;
    QCheckBox* ObjSnap;
    QFrame* pnlGridLineLength;
    QLabel* lbl3;
    QLabel* lblUnit;
    QLabel* lbl4;
    QComboBox* cbbGridLineLength;
    QComboBox* rzcbbCompfloorlist;
    QCheckBox* chkPXHint;
    QCheckBox* chkSegmentDimensions;
    QCheckBox* chkVerifyPoint;
    QToolButton* RzMenuButton1;
    QMenu* pmShowCompLabel;
    QFrame* pnlScale;
    QLabel* lbl2;
    QLabel* lblScaleStatusBar;
    QFrame* pnlCoordinate;
    QLabel* lbl1;
    QLabel* lblPointStatusBar;
    QLabel* rzGoogleBtnAdd;
    QLabel* rzGoogleBtnDec;
    QLabel* rzGoogleBtnUp;
    QLabel* rzGooglebtnDown;
    QLabel* rzGoogleBtnLeft;
    QLabel* rzGoogleBtnRight;
    QLabel* rzGoogleBtnHand;
    QSlider* rzTrackBar;
    QToolButton* mbtnMode;
    QMenu* pmWinMode;
    QPushButton* btnOverView;
    QLineEdit* edtBG;
    QMenu* popMenuImage;
    // The parent of the board's actions.
    QObject* ActionList;
    QTimer* tmrMove;
    TFrmLinkImageError* FrmLinkImageError;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // kvld::IImageBoardHost
    void InvalidateView() override;
    void SetScreenCursor(int Cursor) override;
    void PostBoardMessage(int Message) override;
    void RefreshOverview(bool Redraw) override;
    void BoardRefreshed(bool RedrawOverview) override;
    // The main window's messages of the board (fmMainHost.cpp).
    void PostMainWindowMessage(int Message) override;

    // Zoom, magnifier and sheet display on the form's controls
    // (kvldImageBoardViewForm.cpp).
    void InitViewOperations();
    void SetViewCursor(int Cursor) override { SetImageCursor(Cursor); }
    void ShowScaleText(const std::string& Text) override;
    int GetZoomBarMax() override;
    void SetZoomBarPosition(int Position) override;
    void SetGoogleControlsVisible(bool Visible) override;
    void PostMagnifierClicks() override;
    void EnableInput(bool Enabled) override;
    void SetToolbarVisible(bool Visible, bool CadControls) override;
    void ShowLinkError(const std::string& Text) override;
    void FlashCrosses(const std::vector<TFlashCross>& Crosses) override;
    void CopyTextToClipboard(const std::string& Text) override;
    // Board services and shape operations: the panel holding the board, the
    // dialogs and action states of the shape operations (fmImageShapeOps.cpp).
    void ActivateBoardPanel() override { ActivateBoard(this); }
    void WireShapeOperations();
    // "模型工程量分析": the board's quantity window over the selected shapes,
    // modal.
    void ShowSelectedQuantities();
    // "定位分段点" for the break of a line shape at the found vertex and point.
    std::optional<double> LocateBreakPoint(int& Index, double& X, double& Y);
    // "显示本层其它图纸图元": which sheets of the floor show on the current one.
    void ShowSameFloorDialog();
    QPointer<TfrmCustomShowSubtotal> FQuantityWindow;
    // "复制到其他图纸": the selection onto sheets of other floors, or the
    // refusal when no sheet qualifies.
    void actCopyToOtherFloorExecute();
    QPointer<TfrmCopyToOtherFloor> FCopyToOtherFloor;

    // "旋转角度设置" while "连续复制" runs (fmImageRotateAngle.cpp).
    void WireRotateAngleWindow();
    QPointer<TfrmRotateAngleSet> FRotateAngle;

public:
    // The rotation window of the continuous copy; nullptr until first shown.
    TfrmRotateAngleSet* RotateAngleWindow() const;
    // The board's quantity window "查看工程量"; nullptr until first shown.
    TfrmCustomShowSubtotal* QuantityWindow() const;
    // The copy dialog "复制选定图元到其他图纸"; nullptr until first used.
    TfrmCopyToOtherFloor* CopyToOtherFloorDialog() const;

private:
    // The floating box of the slab-steel drag (fmImageEditCommands.cpp).
    void WireEditCommands();

    void CreateToolbar();
    void CreateViewControls();
    // The check boxes take the drawing settings.
    void LoadSettingBoxes();

    std::shared_ptr<kvld::TImageBoard> FBoard;
    int FImageCursor = 0;
    QPointer<TfrmOverview> FOverview;
    QPointer<TfrmEstimating> FEstimating;
    QPointer<TfrmCompInputParamEdit> FCompInputParam;
    QPointer<TfrmAreaComSetPXInput> FAreaPXInput;
    QPointer<TfrmLineAreaPXSet> FLineAreaPXSet;
    QPointer<TfrmAssociateImage> FAssociateImage;
    QPointer<QObject> FSteelViews[3];
    QPointer<QStatusBar> FStatusBar;
    void SetSteelPropertyView(int Index, QObject* View);
    void RefreshSteelPropertyView(int Index);
    // The handler of kRefreshPropertyViews stands while a view can follow.
    void UpdatePropertyViewsHandler();
    // Every lent form forgotten, the board's links in them undone.
    void ForgetDockedForms();
    QPointer<TfrmAreaComPxEdit> FAreaEccentricity;
    QPointer<TfrmComLineAreaPxSet> FLineEccentricity;

    // ---- Actions and popup menu (kvldImageBoardActionsMenu.cpp) ----
public:
    kvld::TActionList& Actions() const { return *FActions; }
    // The board's actions in ActionList, each running its command or handler
    // when triggered, and the popup menu laid out over them.
    void CreateActions();
    // The actions and submenus show what fits the current sheet, selection
    // and running command.
    void UpdatePopupItems();
    void ApplyActionStates(const kvld::TBoardActionStates& States);
    void popMenuImagePopup() { UpdatePopupItems(); }
    void pmShowCompLabelPopup() { BuildCompLabelMenu(); }
    // One item per component-label key of the project, checked while its
    // labels are shown; a click turns them on or off.
    void BuildCompLabelMenu();
    void ToggleCompLabelKey(const std::string& Name);
    // A submenu of popMenuImage by its caption; nullptr when none.
    QMenu* PopupSubMenu(std::string_view Caption) const;
    // An action the board cannot run: the main window says so.
    std::function<void(std::string_view Action)> OnActionNotHandled;

private:
    std::unique_ptr<kvld::TActionList> FActions;
    std::vector<std::pair<std::string, QMenu*>> FPopupSubMenus;

    // ---- Input of the view: Qt events handed to the board (fmImageInput.cpp) ----
public:
    // The board's key code of a Qt key (0 for none) and shift state of the
    // modifiers and buttons.
    static int BoardKeyCode(int QtKey);
    static int BoardShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The messages the board posts itself.
    bool event(QEvent* Event) override;

private:
    class TInputHost;
    void InstallInput();
    bool ImageEvent(QEvent* Event);
    // A child of the form, answering the board's input host.
    TInputHost* FInputHost = nullptr;

    // ---- Painting of the board (fmImagePaint.cpp) ----
public:
    kvld::TImageBoardPainter& Painter() const;
    // A picture of the view for the panel of saved views: the board colour,
    // the backdrop and the sheet's contents, 20 pixels smaller than the view.
    void RenderViewTo(kvld::TBitmap32& Bitmap);

private:
    // The view paints through the board's two stages: the board colour, then
    // everything else, into a back buffer shown at once.
    void ImageInitStages();
    // A child of the form (owned by it), answering what the painter asks of
    // the view.
    QObject* FPaintView = nullptr;

    // Board dialogs and drawing feedback: the dialogs the board opens.
    std::unique_ptr<TfrmImageDialogs> FBoardDialogs;
    // ---- Zoom bar, navigation pictures and tool panel (fmImageTools.cpp) ----
public:
    // The zoom bar one position up or down, applied.
    void ZoomBarStep(bool Up);
    void ChangetbPosition();
    void cbbGridLineLengthChange(int Index);
    // The precisions of "网格线精度列表" and "自定义", the drawing setting's
    // grid length selected.
    void FillGridLengthCombo();
    // The entry showing Length; none selected when no entry does.
    void SelectGridLength(double Length);
    // "正常模式" / "建模模式": the button shows the chosen layout.
    void miNormalModeClick();
    void miMaxModeClick();

private:
    void WireToolPanel();

    // ---- Floor box, CAD snapping and colours, CAD lookup (fmImageFloor.cpp) ----
public:
    // The floor box shows the board's items and choice.
    void ShowFloorBox();

    // The sheet-floor dialog the floor box's "修改" opens; nullptr before.
    TfrmModPageFloor* ModPageFloor() const;

private:
    void WireCadControls();
    void ShowSheetFloorDialog(TCaBluePrint& Sheet);
    // The floor box's side of the sheet-floor dialog.
    kvld::TBoardSheetPanelHost* FloorDialogHost();
    std::unique_ptr<kvld::TBoardSheetPanelHost> FFloorDialogHost;
    QPointer<TfrmModPageFloor> FModPageFloor;
};

namespace kvld {
// Processes the application's pending messages, 1 ms apart, until more than
// Milliseconds have passed.
void DelayWithMessages(int Milliseconds);
// The Qt cursor of a board or system cursor number.
QCursor BoardCursor(int Cursor);
} // namespace kvld
