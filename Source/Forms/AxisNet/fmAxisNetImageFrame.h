#pragma once
// The axis-net editor's frame ("TfrmAxisNetImageFrame"), the left half of the
// axis-net definition dialog: the view of one sheet with the nets, the track
// bar and navigation pictures over a CAD drawing, and the popup "移动",
// "精确移动", "停止". What it decides lives in kvld::TAxisNetImageFrame.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include <QFrame>

#include <memory>

class QAction;
class QMenu;
class QSlider;
class QToolButton;
class TFrmLinkImageError;
class TCaMouseMoveController;

class TfrmAxisNetImageFrame : public QFrame, private kvld::IAxisNetFrameHost {
    Q_OBJECT

public:
    explicit TfrmAxisNetImageFrame(QWidget* Owner = nullptr);
    ~TfrmAxisNetImageFrame() override;

    kvld::TAxisNetImageFrame& Logic() const { return *FLogic; }

    QWidget* Image;
    QSlider* rzTrackBar;
    QToolButton* rzGoogleBtnAdd;
    QToolButton* rzGoogleBtnDec;
    QToolButton* rzGoogleBtnUp;
    QToolButton* rzGooglebtnDown;
    QToolButton* rzGoogleBtnLeft;
    QToolButton* rzGoogleBtnRight;
    QToolButton* rzGoogleBtnHand;
    QMenu* popMenuImage;
    QAction* mnilock;
    QAction* MoveAxisNetList;
    QAction* N1;
    QAction* actDeleteAxisNet;

    // The popup's entries shown as the logic says.
    void popMenuImagePopup();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void InvalidateView() override;
    void PostSheetReload() override;
    void GetViewSize(int& Width, int& Height) override;
    bool Confirm(const std::string& Text) override;
    void ShowInformation(const std::string& Text) override;
    void ShowLoadError(const std::string& Text) override;
    void SetViewCursor(int Cursor) override;
    void FocusView() override;
    void SetNavigationControlsVisible(bool Visible) override;
    int GetTrackBarMax() override;
    void SetTrackBarPosition(int Position) override;
    void SetMouseMoveFactor(double Factor) override;
    bool ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top) override;
    int VerifyEntryHeight() override;
    void PlaceControls();
    void PaintImage();

    std::unique_ptr<kvld::TAxisNetImageFrame> FLogic;
    TFrmLinkImageError* ErrorForm;
    // Slows the cursor over Image while the magnifier is on.
    std::unique_ptr<TCaMouseMoveController> MouseController;
};
