#pragma once
// The drawing board ("frmImage"): the docked panel of the main window that
// shows the project's current sheet, its backdrop with the model on top, and
// through which the user draws, picks, selects and edits. The board's logic,
// its image proxy, plan mediator and dispose-command manager live in
// kvld::TImageBoard; the form holds the controls and answers what only
// widgets know.
#include "Forms/kvldImageBoard.h"

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class TFrmLinkImageError;
// Board dialogs and drawing feedback.
class TfrmImageDialogs;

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

    void CreateToolbar();
    void CreateViewControls();
    // The check boxes take the drawing settings.
    void LoadSettingBoxes();

    std::shared_ptr<kvld::TImageBoard> FBoard;
    int FImageCursor = 0;
    // Board dialogs and drawing feedback: the dialogs the board opens.
    std::unique_ptr<TfrmImageDialogs> FBoardDialogs;
};

namespace kvld {
// Processes the application's pending messages, 1 ms apart, until more than
// Milliseconds have passed.
void DelayWithMessages(int Milliseconds);
// The Qt cursor of a board or system cursor number.
QCursor BoardCursor(int Cursor);
} // namespace kvld
