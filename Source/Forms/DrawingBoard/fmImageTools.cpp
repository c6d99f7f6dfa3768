// The tool panel and navigation controls of the drawing board on the form:
// the zoom bar and its pictures, the pan pictures, the grid-precision box,
// the drawing-setting check boxes and the window-mode menu hand the user's
// moves to the board.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNumText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A click on a navigation picture runs its action.
class TPictureClick : public QObject {
public:
    // The picture is the filter's parent and deletes it, so callers keep no pointer. The action
    // name is stored as a bare pointer and has to outlive the filter; string literals do.
    TPictureClick(QLabel* Picture, kvld::TImageBoard& Board, const char* Action)
        : QObject(Picture), FBoard(Board), FAction(Action)
    {
        Picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // Everything but a left release goes on to the label untouched; the release itself is
        // consumed once the action has run.
        if (Event->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton)
            return false;
        FBoard.ExecuteAction(FAction);
        return true;
    }

private:
    kvld::TImageBoard& FBoard;
    const char* FAction;
};

// The zoom bar applies once a drag or an arrow key has ended: a press is seen
// here before the bar moves, a release after it moved.
class TTrackBarWatch : public QObject {
public:
    TTrackBarWatch(QSlider* Bar, kvld::TImageBoard& Board) : QObject(Bar), FBar(Bar), FBoard(Board)
    {
        Bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // The filter only listens: it returns false for every event, so the slider still handles
        // its own keys and mouse.
        switch (Event->type()) {
        case QEvent::KeyPress:
            if (IsArrow(static_cast<QKeyEvent*>(Event)->key()))
                FBoard.TrackBarPressed(FBar->value());
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(Event)->buttons() & Qt::LeftButton)
                FBoard.TrackBarPressed(FBar->value());
            break;
        case QEvent::KeyRelease:
            // Sent for any key, arrow or not, so TrackBarReleased can come without a
            // TrackBarPressed before it.
            FBoard.TrackBarReleased(FBar->value(), FBar->maximum());
            break;
        case QEvent::MouseButtonRelease:
            // On a release buttons() holds what is still down, without the button just let go. The
            // test therefore passes once the left button is up, and letting go of the right one
            // during a left drag reports nothing.
            if (!(static_cast<QMouseEvent*>(Event)->buttons() & Qt::LeftButton))
                FBoard.TrackBarReleased(FBar->value(), FBar->maximum());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Qt numbers Left, Up, Right and Down consecutively, so the range covers exactly the four
    // arrows.
    static bool IsArrow(int Key) { return Key >= Qt::Key_Left && Key <= Qt::Key_Down; }
    QSlider* FBar;
    kvld::TImageBoard& FBoard;
};

} // namespace

// Pictures don't call the board's pan or zoom themselves: each runs a named action, so a click and
// the action share one handler.
void TfrmImage::WireToolPanel()
{
    // A reference to the board itself, so the lambdas that capture it by reference stay valid
    // after this method returns.
    kvld::TImageBoard& board = *FBoard;
    board.SetActionHandler("actGoogleZoomIn", [this] { ZoomBarStep(true); });
    board.SetActionHandler("actGoogleZoomOut", [this] { ZoomBarStep(false); });
    // The arguments are directions, X then Y, with Y growing downwards: up is (0, -1), right is
    // (1, 0).
    board.SetActionHandler("actGoogleUp", [&board] { board.PanByThird(0, -1); });
    board.SetActionHandler("actGoogleDown", [&board] { board.PanByThird(0, 1); });
    board.SetActionHandler("actGoogleLeft", [&board] { board.PanByThird(-1, 0); });
    board.SetActionHandler("actGoogleRight", [&board] { board.PanByThird(1, 0); });
    new TPictureClick(rzGoogleBtnAdd, board, "actGoogleZoomIn");
    new TPictureClick(rzGoogleBtnDec, board, "actGoogleZoomOut");
    new TPictureClick(rzGoogleBtnUp, board, "actGoogleUp");
    new TPictureClick(rzGooglebtnDown, board, "actGoogleDown");
    new TPictureClick(rzGoogleBtnLeft, board, "actGoogleLeft");
    new TPictureClick(rzGoogleBtnRight, board, "actGoogleRight");
    new TPictureClick(rzGoogleBtnHand, board, "actGoogleLastEntityExecute");

    new TTrackBarWatch(rzTrackBar, board);

    using TBox = kvld::TImageBoard::TSettingBox;
    const auto box = [&board](QCheckBox* Check, TBox Box) {
        // Qt emits clicked for the user's click but not for setChecked, so code that sets a box
        // from the settings doesn't send the value back to the board.
        connect(Check, &QCheckBox::clicked, Check, [&board, Box](bool Checked) { board.SettingBoxClicked(Box, Checked); });
    };
    box(cbxIconZoom, TBox::IconZoom);
    box(chkPXHint, TBox::PxHint);
    box(chkSegmentDimensions, TBox::SegmentDimensions);
    box(chkVerifyPoint, TBox::VerifyPoint);
    connect(RzCKHindBluePrint, &QCheckBox::clicked, this, [&board](bool Checked) { board.HideBackdropClicked(Checked); });
    // Likewise activated reports the user's choice and not a setCurrentIndex from code.
    connect(cbbGridLineLength, &QComboBox::activated, this, &TfrmImage::cbbGridLineLengthChange);
    FillGridLengthCombo();

    // The menu must already hold its two actions here, normal first and maximised second; the mode
    // handlers read the same positions.
    const QList<QAction*> modes = pmWinMode->actions();
    connect(modes.at(0), &QAction::triggered, this, &TfrmImage::miNormalModeClick);
    connect(modes.at(1), &QAction::triggered, this, &TfrmImage::miMaxModeClick);
}

// One step, held within the bar's range: at a maximum of 20, position 20 gives min(20, 21) = 20.
// The board is told even when the bar could not move.
void TfrmImage::ZoomBarStep(bool Up)
{
    const int position = rzTrackBar->value();
    SetZoomBarPosition(Up ? std::min(rzTrackBar->maximum(), position + 1) : std::max(rzTrackBar->minimum(), position - 1));
    ChangetbPosition();
}

void TfrmImage::ChangetbPosition() { FBoard->ChangetbPosition(rzTrackBar->value(), rzTrackBar->maximum()); }

// Rebuilds the list from the option's codes and then selects the current length. Without the
// option list or the option, only "自定义" is left. That entry has to stay last, as
// cbbGridLineLengthChange knows it by its position.
void TfrmImage::FillGridLengthCombo()
{
    {
        // Clearing and adding items change the current index; the blocker keeps listeners from
        // taking that for a choice.
        const QSignalBlocker blocker(cbbGridLineLength);
        cbbGridLineLength->clear();
        const TOptionList* options = GetGlobalOptionList();
        if (const TOption* option = options ? options->FindOption("网格线精度列表") : nullptr) {
            std::vector<std::string> precisions;
            option->GetCodes(precisions);
            for (const std::string& precision : precisions)
                cbbGridLineLength->addItem(QString::fromStdString(precision));
        }
        cbbGridLineLength->addItem(QString::fromUtf8("自定义"));
    }
    SelectGridLength(FBoard->GetMediator().GetDrawSetting().GetGridLineLength());
}

void TfrmImage::SelectGridLength(double Length)
{
    const QSignalBlocker blocker(cbbGridLineLength);
    // Compares text, not numbers: an entry "50.0" is not found for "50". Without a match findText
    // gives -1, which leaves the box with no selection.
    cbbGridLineLength->setCurrentIndex(
        cbbGridLineLength->findText(QString::fromStdString(kvld::FloatToStr(Length)), Qt::MatchExactly));
}

void TfrmImage::cbbGridLineLengthChange(int Index)
{
    if (Index < 0)
        return;
    // With three precisions the box has four entries and index 3 asks; with none, index 0 does.
    if (Index == cbbGridLineLength->count() - 1) {
        // The last entry ("自定义") asks for the length.
        FBoard->GridPrecisionDialog();
        // Saved after the dialog whether or not a length was entered.
        FBoard->GetMediator().GetDrawSetting().SaveSettings();
        return;
    }
    FBoard->GridLengthChosen(cbbGridLineLength->itemText(Index).toStdString());
}

namespace {

// Copies the chosen menu entry's icon and text, so the button shows the mode picked last.
void ShowMode(QToolButton* Button, const QAction* Mode)
{
    Button->setIcon(Mode->icon());
    Button->setText(Mode->text());
}

} // namespace

void TfrmImage::miNormalModeClick()
{
    ShowMode(mbtnMode, pmWinMode->actions().at(0));
    FBoard->GetRelatedForms().Arrange();
}

void TfrmImage::miMaxModeClick()
{
    ShowMode(mbtnMode, pmWinMode->actions().at(1));
    FBoard->GetRelatedForms().Arrange();
}
