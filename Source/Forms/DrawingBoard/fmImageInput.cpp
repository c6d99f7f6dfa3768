// The drawing board's widget side of its input: the Qt events of the view
// become the board's handlers' calls (buttons, shift state and key codes
// translated), the messages the board posts itself are handled, and the
// board's input host is answered from the form's controls.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/fmOverview.h"
#include "Forms/DrawingBoard/kvldHintList.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/DrawingBoard/kvldAssociateImageHooks.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Whatever is neither right nor middle counts as left, including the extra side buttons and the
// NoButton that Qt reports for a mouse move.
int BoardButton(Qt::MouseButton Button)
{
    return Button == Qt::RightButton ? kvld::kRightButton
           : Button == Qt::MiddleButton ? kvld::kMiddleButton
                                        : kvld::kLeftButton;
}

} // namespace

// The board's way back to the widgets: an event goes from the form to the board's handlers, which
// call this host when they need a control read, a window shown or a view operation run. Most
// methods only forward, either to a widget or back to the board itself. The form owns the host as
// its QObject parent.
class TfrmImage::TInputHost : public QObject, public kvld::TImageBoard::IInputHost {
public:
    explicit TInputHost(TfrmImage& Form) : QObject(&Form), FForm(Form) {}

    std::string FloorBoxText() override { return FForm.rzcbbCompfloorlist->currentText().toStdString(); }
    void ShowLookupText() override { FForm.FBoard->ShowLookupText(); }
    void EccentricityEdit() override { FForm.FBoard->EccentricityEdit(); }
    // SetAssociateImageForm and UpdatePropertyViewsHandler register the handlers behind these
    // action names, so the host needs no knowledge of the docked forms.
    void SyncAssociateImage() override { FForm.FBoard->ExecuteAction(kvld::kAssociateFollowBoard); }
    void RefreshPropertyViews() override { FForm.FBoard->ExecuteAction(kvld::kRefreshPropertyViews); }
    void RefreshAssociateImage(bool) override { FForm.FBoard->ExecuteAction(kvld::kAssociateRepaintView); }
    // The base-line switch of the line being drawn, while its panel shows.
    void ShowLineAreaEccentricity() override
    {
        TfrmLineAreaPXSet* panel = FForm.LineAreaPXSetForm();
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FForm.FBoard->GetMediator().GetCurrentShape());
        // The current shape may be null or of another type; the cast gives null for both and the
        // switch is skipped.
        if (panel && panel->isVisible() && shape)
            panel->SwitchBaseLine(shape);
    }
    void StartPickCADWord() override { FForm.FBoard->PickCADWord(true); }
    void EndCadPick() override { FForm.FBoard->EndCadPick(); }
    bool EndParameterCellEdit() override { return FForm.FBoard->GetRelatedForms().EndEditing(); }
    bool ShowHintChecked() override { return FForm.chkShowHint->isChecked(); }
    void ShowHintLines(const std::vector<std::string>& Lines, int DX, int DY) override
    {
        QStringList lines;
        for (const std::string& line : Lines)
            lines << QString::fromStdString(line);
        ShowHintList(FForm.Image, lines, DX, DY);
    }
    void HideHintWindow() override { HideHintList(); }
    void PopupMenuAt(int X, int Y) override { FForm.popMenuImage->popup(QPoint(X, Y)); }
    void RunAction(std::string_view Name) override
    {
        // Actions are found by object name among the children of ActionList. An unknown name does
        // nothing, and trigger() has no effect on a disabled action.
        if (auto* action = FForm.ActionList->findChild<QAction*>(QString::fromUtf8(Name.data(), Name.size())))
            action->trigger();
    }
    void ShowCoordinates(double X, double Y) override
    {
        // Rounded to whole units without decimals: 1234.6 and 78.2 show as "1235,78".
        FForm.lblPointStatusBar->setText(QString("%1,%2").arg(X, 0, 'f', 0).arg(Y, 0, 'f', 0));
    }
    void EnableMoveTimer(bool Enabled) override
    {
        // Starting a timer that already runs restarts its interval, so repeated enabling puts off
        // the next tick.
        if (Enabled)
            FForm.tmrMove->start();
        else
            FForm.tmrMove->stop();
    }
    void SetImageCursor(int Cursor) override { FForm.SetImageCursor(Cursor); }
    bool ViewUnderCursor() override
    {
        // widgetAt gives the topmost widget at the cursor, so the answer is false when another
        // window or a child widget such as a floating box covers the view there.
        return FForm.Image->focusPolicy() != Qt::NoFocus && QApplication::widgetAt(QCursor::pos()) == FForm.Image;
    }
    void VerifyPointChanged(bool Checked) override { FForm.chkVerifyPoint->setChecked(Checked); }
    // The overview shown beside the board goes when the mouse is back on it.
    bool OverviewShownWithoutFocus() override
    {
        const TfrmOverview* overview = FForm.OverviewForm();
        // True only for an overview that exists, is visible and is not the active window; one the
        // user is working in is left alone.
        return overview && overview->isVisible() && !overview->isActiveWindow();
    }
    void HideOverview() override
    {
        if (TfrmOverview* overview = FForm.OverviewForm())
            overview->hide();
    }

    // The view operations are the board's own.
    void ZoomAtPoint(bool In, int Count, int X, int Y) override { FForm.Board().ZoomAtPoint(In, Count, X, Y); }
    void MagnifierFactorStep(bool Up) override { FForm.Board().MagnifierFactorStep(Up); }
    void MagnifierOn() override { FForm.Board().MagnifierSwitchOn(); }
    void MagnifierOff() override { FForm.Board().MagnifierSwitchOff(); }
    bool FilterMagnifierMove(int& X, int& Y) override
    {
        TCaMouseMoveController* controller = FForm.Board().GetMouseMoveController();
        // Without a controller the answer is true and X and Y stay as given.
        return !controller || controller->FilterMove(0, X, Y);
    }
    void ZoomToFit() override { FForm.Board().ZoomToFit(); }
    void ZoomInStep() override { FForm.Board().ZoomInStep(); }
    void ZoomOutStep() override { FForm.Board().ZoomOutStep(); }
    void StartZoomWindow() override { FForm.Board().StartZoomWindow(); }
    void ZoomToRectangle(int X, int Y) override { FForm.Board().ZoomToRectangle(X, Y); }
    void ZoomToActualSizeAtCursor() override
    {
        // The call carries no position, so the global cursor position is converted to the view's
        // own coordinates.
        const QPoint at = FForm.Image->mapFromGlobal(QCursor::pos());
        FForm.Board().ZoomToActualSizeAtCursor(at.x(), at.y());
    }

    // ---- Board services and shape operations ----
    void StartDigitizing() override { FForm.Board().StartDigitizing(); }
    void DeleteSelectedObjects() override { FForm.Board().DeleteSelectedObjects(); }
    void RemoveShapeNow(TCaBaseShape* Shape) override { FForm.Board().RemoveShapeNow(Shape); }
    void StartDragShapeLine() override { FForm.Board().StartDragShapeLine(); }
    void HitTestRegionAt(int X, int Y, int /*Shift*/) override { FForm.Board().HitTestRegionAt(X, Y); }
    void RotateByPoint(int X, int Y) override { FForm.Board().RotateSheetAtPoint(X, Y); }
    // The board takes a flag here: zero becomes false and every other Kind becomes true.
    int PasteFromClipboard(int Kind) override { return FForm.Board().PasteFromClipboard(Kind != 0); }
    int PasteDragged(int) override { return FForm.Board().PasteDragged(); }
    void DragSelectionStep(int Shift, int X, int Y) override { FForm.Board().DragSelectionStep(Shift, X, Y); }
    void LevelSheetAlongLine(int X, int Y) override { FForm.Board().LevelSheetAlongLine(X, Y); }
    void CropAsNewSheet(int X, int Y) override { FForm.Board().CropAsNewSheet(X, Y); }
    // The two note drags end where the button comes up (screen pixels).
    void CreateNoteInRectangle(int X, int Y) override { FForm.Board().CreateNoteInRectangle(X, Y); }
    void EndNoteFrameDrag(int X, int Y) override { FForm.Board().NoteFrameDragEnded(X, Y); }
    // A double click opens the dialog of what it hit.
    void EditNoteDialog() override { FForm.Board().EditCurrentNote(); }
    void EditLabelDialog() override { FForm.Board().EditCurrentLabel(); }
    void ShapePropertiesDialog(TCaBaseShape* Shape) override { FForm.Board().ShapePropertiesDialog(Shape); }
    void RegionPropertiesDialog(TCaBaseShape* Shape) override { FForm.Board().RegionPropertiesDialog(Shape); }

private:
    TfrmImage& FForm;
};

// Translates a Qt key into the code the board's handlers expect. Keys without an entry give 0, and
// the caller still passes that 0 on to the board.
int TfrmImage::BoardKeyCode(int QtKey)
{
    // For these keys the Qt value equals the ASCII code of the capital letter, digit or space, so
    // it passes unchanged: A is 65 with or without Shift, 0 is 48, space is 32.
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) ||
        QtKey == Qt::Key_Space)
        return QtKey;
    // F1 to F24 map to 112 to 135 in order; F5, for instance, gives 112 + 4 = 116.
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return 112 + (QtKey - Qt::Key_F1);
    switch (QtKey) {
    case Qt::Key_Escape: return kvld::kKeyEscape;
    case Qt::Key_Delete: return kvld::kKeyDelete;
    case Qt::Key_Left: return kvld::kKeyLeft;
    case Qt::Key_Up: return kvld::kKeyUp;
    case Qt::Key_Right: return kvld::kKeyRight;
    case Qt::Key_Down: return kvld::kKeyDown;
    // The main Return key and the keypad's Enter are separate keys in Qt but one code for the
    // board.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

// Packs modifiers and held buttons into one set of flags. Ctrl held during a left drag gives
// kCtrlKey | kLeftButtonDown.
int TfrmImage::BoardShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    int shift = 0;
    if (Modifiers & Qt::ShiftModifier)
        shift |= kvld::kShiftKey;
    if (Modifiers & Qt::AltModifier)
        shift |= kvld::kAltKey;
    if (Modifiers & Qt::ControlModifier)
        shift |= kvld::kCtrlKey;
    if (Buttons & Qt::LeftButton)
        shift |= kvld::kLeftButtonDown;
    if (Buttons & Qt::RightButton)
        shift |= kvld::kRightButtonDown;
    if (Buttons & Qt::MiddleButton)
        shift |= kvld::kMiddleButtonDown;
    return shift;
}

// Connects both directions: the host for the board's questions, the event filter for the view's
// input. It needs the board and the widgets to exist already. Call it once, since a second call
// would connect the timer again and give the board two ticks per timeout.
void TfrmImage::InstallInput()
{
    FInputHost = new TInputHost(*this);
    FBoard->SetInputHost(FInputHost);
    Image->installEventFilter(this);
    FBoard->GetMediator().IsAltKeyDown = [] {
        // Asks for the keyboard's state at this moment; keyboardModifiers() would give the state
        // as of the last event delivered.
        return QApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    };
    connect(tmrMove, &QTimer::timeout, this, [this] { FBoard->MoveTimerTick(); });
}

bool TfrmImage::eventFilter(QObject* Watched, QEvent* Event)
{
    // True stops the event before the view sees it. What ImageEvent leaves goes on to the base
    // class and then normally to the view.
    if (Watched == Image && ImageEvent(Event))
        return true;
    return QWidget::eventFilter(Watched, Event);
}

bool TfrmImage::ImageEvent(QEvent* Event)
{
    kvld::TImageBoard& board = *FBoard;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint at = mouse->position().toPoint();
        // Qt counts the pressed button in buttons() on a press but no longer on its release. A
        // plain left click therefore reaches ImageMouseDown with kLeftButtonDown and ImageMouseUp
        // without it; the button argument tells which one came up.
        int shift = BoardShiftState(mouse->modifiers(), mouse->buttons());
        const int button = BoardButton(mouse->button());
        if (Event->type() == QEvent::MouseButtonPress) {
            board.ImageMouseDown(button, shift, at.x(), at.y());
        } else if (Event->type() == QEvent::MouseButtonDblClick) {
            // The second press of a double click is a press as well.
            board.ImageDblClick();
            // Qt sends the double click in place of the second press, so without this call the
            // board would get a mouse up with no matching mouse down. The flag lets it tell this
            // press from an ordinary one.
            board.ImageMouseDown(button, shift | kvld::kDoubleClick, at.x(), at.y());
        } else if (Event->type() == QEvent::MouseButtonRelease) {
            board.ImageMouseUp(button, shift, at.x(), at.y());
        } else {
            board.ImageMouseMove(shift, at.x(), at.y());
        }
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        // The cursor is used instead of the event's own position because TWheelToView resends
        // wheel events from the edit box, and their position is relative to that box.
        const QPoint at = Image->mapFromGlobal(QCursor::pos());
        // The board decides whether the wheel is used up. A usual wheel notch is 120, positive
        // when turned away from the user.
        return board.ImageMouseWheel(BoardShiftState(wheel->modifiers(), wheel->buttons()), wheel->angleDelta().y(),
                                     at.x(), at.y());
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(Event);
        int code = BoardKeyCode(key->key());
        // Key events carry no mouse buttons, so the held ones come from the application.
        const int shift = BoardShiftState(key->modifiers(), QApplication::mouseButtons());
        if (Event->type() == QEvent::KeyRelease) {
            board.ImageKeyUp(code, shift);
            return true;
        }
        // An arrow key taken here reaches neither ImageKeyDown nor ImageKeyPress.
        if (board.AxisNetArrowKey(code))
            return true;
        board.ImageKeyDown(code, shift);
        const QString text = key->text();
        // Keys that produce no text, such as arrows or Shift alone, get no key press call. Typing
        // a small a gives key down with 65, then key press with 97, the first code point of the
        // text.
        if (!text.isEmpty())
            board.ImageKeyPress(text.toUcs4().value(0));
        // Key presses count as handled even when the code was 0, so Tab does not move the focus
        // away from the view.
        return true;
    }
    case QEvent::Enter:
        board.ImageMouseEnter();
        // The board is only told; false lets the view do its own enter and leave handling.
        return false;
    case QEvent::Leave:
        board.ImageMouseLeave();
        return false;
    default:
        return false;
    }
}

bool TfrmImage::event(QEvent* Event)
{
    // Board messages travel as event types counted from QEvent::User, so type User + 5 is message
    // 5. Qt's built-in types lie below User and give a negative number, which the type check keeps
    // from the board.
    const int message = Event->type() - QEvent::User;
    // Only an answer of 1 ends the event here; every other answer passes it to the base class.
    if (Event->type() >= QEvent::User && FBoard->HandleBoardMessage(message) == 1)
        return true;
    return QWidget::event(Event);
}
