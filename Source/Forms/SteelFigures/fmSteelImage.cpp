/*
 * Turns mouse, wheel and key events into calls on shared commands and paints the result. The Qt
 * handlers translate their events to plain numbers and call the Image methods, which convert
 * pixels to drawing coordinates through FProxy and pass both on. FMediator holds the canvas and
 * the current command: while there is one it gets the mouse, otherwise a left press selects and a
 * drag moves the element or opens a selection band. Commands come from a global list and borrow
 * pointers to this board's members, set before use and cleared in the destructor.
 */
#include "Forms/SteelFigures/fmSteelImage.h"

#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/SteelFigures/unCaAddSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaEditSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSelectSteelShapeCommand.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Forms/SteelFigures/fmSteelDrawingProperty.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// The drawing board's background, shared with the other drawing views.
constexpr kvld::TColor32 kBoardBackground = 0xFF9E958B;
// The codes ImageKeyDown understands; keyPressEvent maps the Qt keys to them.
constexpr int kDeleteKey = 46;
constexpr int kAltKey = 18;

struct TToolDef {
    const char* Group;
    const char* Command;
};
// Indexed by TTool, so the rows must keep the enum's order: stArc is 2 and gives the arc command.
// Group is the parameter group the property panel switches to.
constexpr TToolDef kTools[] = {
    {"点", "TCaAddSteelPointCommand"},     {"线、弧", "TCaAddSteelLineCommand"},
    {"线、弧", "TCaAddSteelArcCommand"},   {"圆", "TCaAddSteelRoundCommand"},
    {"文本", "TCaAddSteelWordCommand"},    {"文本", "TCaAddSteelVariableCommand"},
    {"尺寸标注", "TCaAddSteelArrowCommand"},
};

// Null when the listed command is not of the wanted class, so callers test the result.
template <class Command> Command* Instance(const char* Name)
{
    return dynamic_cast<Command*>(GetCommandList().GetCommand(Name));
}

int ShiftOf(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons)
{
    // The add mode is exactly Ctrl with the left button.
    return Keys == Qt::ControlModifier && Buttons == Qt::LeftButton ? kSteelAddModeShift : 0;
}

TCaMouseButton ButtonOf(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        return TCaMouseButton::Right;
    // Any button other than right and middle counts as left.
    return Button == Qt::MiddleButton ? TCaMouseButton::Middle : TCaMouseButton::Left;
}

} // namespace

TFrmSteelImage::TFrmSteelImage(QWidget* Parent) : QWidget(Parent)
{
    // Moves must arrive with no button held too, for the cross hair and for commands that follow
    // the cursor between clicks.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 150);
}

// FMediator and FProxy are members and die right after this body, while commands still hold raw
// pointers to them. A pointer newly lent to a command elsewhere in this class must be cleared here
// as well.
TFrmSteelImage::~TFrmSteelImage()
{
    // The cached commands outlive the board: they forget it.
    FMediator.SetCurrentCommand(nullptr);
    for (const char* name : {"TCaSelectSteelShapeCommand", "TCaMutiSelectSteelShapeCommand"})
        if (auto* command = dynamic_cast<TCaBaseSelectSteelShapeCommand*>(GetCommandList().FindCommand(name))) {
            command->SteelImageMediator = nullptr;
            command->SteelImageProxy = nullptr;
        }
    for (const TToolDef& tool : kTools)
        if (auto* command = dynamic_cast<TCaBaseAddSteelShapeCommand*>(GetCommandList().FindCommand(tool.Command))) {
            command->SteelImageMediator = nullptr;
            command->IFrmSteelDrawingProperty = nullptr;
            command->SteelPropertyParamList = nullptr;
            command->Reset(); // forgets an element left half drawn
        }
    for (const char* name : {"TCaMoveSteelShapeCommand", "TCaRemoveSteelShapeCommand"})
        if (TCaBaseCommand* command = GetCommandList().FindCommand(name)) {
            if (auto* move = dynamic_cast<TCaMoveSteelShapeCommand*>(command))
                move->SteelImageMediator = nullptr;
            if (auto* remove = dynamic_cast<TCaRemoveSteelShapeCommand*>(command))
                remove->SteelImageMediator = nullptr;
        }
}

void TFrmSteelImage::SetFigure(TObject* Figure)
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(Figure);
    // Null or an object of another class leaves the present figure and paper in place.
    if (!figure)
        return;
    FFigure = figure;
    FProxy.SetPaperSize(figure->GetSteelCanvas()->GetWidth(), figure->GetSteelCanvas()->GetHeight());
    FMediator.SetSteelCanvas(figure->GetSteelCanvas());
}

// Caption is the name of a parameter group, such as 线、弧, and not a text for the board. All tool
// buttons go up as a side effect, so a caller that wants one down must check it afterwards.
void TFrmSteelImage::SetToolCaption(std::string_view Caption)
{
    if (SteelEditIntf)
        SteelEditIntf->ResetToolButtons();
    if (SteelDrawingPropertyForm) {
        SteelDrawingPropertyForm->SetParamGroup(Caption);
        SteelDrawingPropertyForm->UpdateView();
    }
}

void TFrmSteelImage::StartTool(TTool Tool)
{
    const TToolDef& def = kTools[Tool];
    SetToolCaption(def.Group);
    auto* command = Instance<TCaBaseAddSteelShapeCommand>(def.Command);
    if (!command)
        return;
    // The command is shared and may still carry the settings of an earlier use, so its pointers
    // are set anew and Reset runs before Start. Without a property form it gets no defaults list.
    command->SteelImageMediator = &FMediator;
    command->SteelPropertyParamList =
        SteelDrawingPropertyForm ? SteelDrawingPropertyForm->GetSteelPropertyParamList() : nullptr;
    command->IFrmSteelDrawingProperty = SteelDrawingPropertyForm;
    command->Reset();
    command->Start();
    FMediator.SetCurrentCommand(command);
    if (SteelDrawingPropertyForm)
        SteelDrawingPropertyForm->ShowDefaults();
}

void TFrmSteelImage::ShowAll()
{
    // The proxy cannot see the widget, so it is told the view size before it fits the paper.
    FProxy.ViewWidth = width();
    FProxy.ViewHeight = height();
    FProxy.ShowAll(width(), height());
    update();
}

void TFrmSteelImage::Rotate(double Angle)
{
    FMediator.Rotate(Angle);
    update();
}

void TFrmSteelImage::UpdateView() { update(); }

TCaImagePoint TFrmSteelImage::ModelAt(int X, int Y) const { return {FProxy.ToDrawingX(X), FProxy.ToDrawingY(Y)}; }

// The state with no tool and no selection: the panel shows the defaults of all groups and the tool
// buttons are up.
void TFrmSteelImage::ShowDefaultsAll()
{
    if (SteelDrawingPropertyForm)
        SteelDrawingPropertyForm->ShowDefaults();
    SetToolCaption("全部");
}

// A left press goes to the current command if there is one; otherwise it selects, and on empty
// ground it starts a selection band. A right press ends the current command or is passed to it.
// The positions noted first serve the later move and release: FDown tells a click from a drag,
// FPan is where panning starts.
void TFrmSteelImage::ImageMouseDown(TCaMouseButton Button, int Shift, int X, int Y)
{
    const TCaImagePoint m = ModelAt(X, Y);
    FDownX = X;
    FDownY = Y;
    FPanX = X;
    FPanY = Y;
    if (FMediator.IsSelectCommandCurrent())
        FBand = m;
    TCaBaseCommand* current = FMediator.GetCurrentCommand();
    if (Button == TCaMouseButton::Left) {
        FLastModelPoint = m;
        if (current) {
            current->MouseDown(Button, Shift, X, Y, m);
            if (current->RepaintOnMouseDown())
                update();
            return;
        }
        // Cleared before the select command runs, so that the test for a band below sees the
        // outcome of this press and not of the last one.
        FMediator.SetHasShapeSelected(false);
        if (auto* select = Instance<TCaSelectSteelShapeCommand>("TCaSelectSteelShapeCommand")) {
            select->SteelImageMediator = &FMediator;
            select->SteelImageProxy = &FProxy;
            select->MouseDown(Button, Shift, X, Y, m);
        }
        TCaSteelCanvas* canvas = FMediator.GetSteelCanvas();
        // Drawing shapes and notes carry their parameter lists in separate classes, hence the two
        // casts; an element of neither kind leaves the panel unchanged.
        if (TCaBaseSteelStoreShape* element = FMediator.GetCurBaseSteelShape()) {
            TCaSteelPropertyParamList* params = nullptr;
            if (auto* shape = dynamic_cast<TCaSteelStoreDrawingShape*>(element))
                params = shape->GetSteelPropertyParamList();
            else if (auto* note = dynamic_cast<TCaSteelStoreShapeNote*>(element))
                params = note->GetSteelPropertyParamList();
            if (SteelDrawingPropertyForm && params)
                SteelDrawingPropertyForm->ShowParamList(params);
        } else if (canvas) {
            canvas->ClearSelection();
        }
        // A band starts only where the press selected nothing and nothing lies under the cursor.
        // It becomes the current command, so following moves go to it until ImageMouseUp ends it.
        if (canvas && !FMediator.GetHasShapeSelected() && FMediator.NothingAt(Shift, FProxy.GetScale(), m.X, m.Y))
            if (auto* band = Instance<TCaMutiSelectSteelShapeCommand>("TCaMutiSelectSteelShapeCommand")) {
                band->SteelImageMediator = &FMediator;
                band->SteelImageProxy = &FProxy;
                band->Reset();
                band->Start();
                FMediator.SetCurrentCommand(band);
                band->MouseDown(Button, Shift, X, Y, m);
                // The fixed corner is kept in drawing coordinates, so it stays on its spot of the
                // paper if the view is zoomed or scrolled during the drag.
                FBand = m;
            }
        if (canvas && canvas->GetSelectedShapes().empty())
            ShowDefaultsAll();
        update();
        return;
    }
    if (Button == TCaMouseButton::Right && current) {
        // Up to state 1 the right button puts the tool away; from state 2 on the command decides
        // itself what the press means.
        if (current->GetState() <= 1) {
            current->Finish();
            FMediator.SetCurrentCommand(nullptr);
            ShowDefaultsAll();
        } else {
            current->MouseDown(Button, Shift, X, Y, m);
        }
        update();
    }
}

void TFrmSteelImage::PanBy(int X, int Y)
{
    // A step of one pixel is ignored but not lost, since FPan stays: from 100, a move to 101 does
    // nothing and the next to 102 scrolls by the whole 2 pixels.
    if (std::abs(X - FPanX) <= 1 && std::abs(Y - FPanY) <= 1)
        return;
    setCursor(Qt::ClosedHandCursor);
    FProxy.ScrollBy(FPanX - X, FPanY - Y);
    FPanX = X;
    FPanY = Y;
}

void TFrmSteelImage::ImageMouseMove(int Buttons, int Shift, int X, int Y)
{
    const TCaImagePoint m = ModelAt(X, Y);
    FCursorX = X;
    FCursorY = Y;
    if (TCaBaseCommand* current = FMediator.GetCurrentCommand()) {
        // With the command current the selected element is not dragged, so drawing over it leaves
        // it in place.
        current->MouseMove(Shift, X, Y, m);
    } else if (Buttons == kLeftButtonHeld && (X != FDownX || Y != FDownY)) {
        if (TCaBaseSteelStoreShape* element = FMediator.GetCurBaseSteelShape()) {
            TCaImagePoint reference = FLastModelPoint;
            // With a picked point the reference is the cursor's distance from it: cursor X 50 and
            // point X 47 give 3. Otherwise it is the drawing position of the last press or drag
            // step.
            if (TCaSteelStorePoint* picked = element->GetSteelPointList() ? element->GetSteelPointList()->GetLastPickPoint() : nullptr)
                reference = {m.X - picked->GetX(), m.Y - picked->GetY()};
            if (auto* move = Instance<TCaMoveSteelShapeCommand>("TCaMoveSteelShapeCommand")) {
                move->SteelImageMediator = &FMediator;
                move->MousePoint = m;
                move->Reference = reference;
                move->Execute();
            }
            FLastModelPoint = m;
        }
    }
    // Outside the branches above, so the view can be panned while a tool is in use.
    if (Buttons == kMiddleButtonHeld || Buttons == kRightButtonHeld)
        PanBy(X, Y);
    update();
}

void TFrmSteelImage::ImageMouseUp(TCaMouseButton Button, int Shift, int X, int Y)
{
    setCursor(Qt::CrossCursor);
    if (FMediator.GetSelectMode() == smNone && X == FDownX && Y == FDownY)
        if (TCaSteelCanvas* canvas = FMediator.GetSteelCanvas())
            canvas->ClearSelection();
    if (TCaBaseCommand* current = FMediator.GetCurrentCommand()) {
        current->MouseUp(Button, Shift, X, Y, ModelAt(X, Y));
        // Selection commands last for one drag and end with the release. Drawing tools stay
        // current, as their elements may need further clicks.
        if (dynamic_cast<TCaBaseSelectSteelShapeCommand*>(current)) {
            current->Finish();
            FMediator.SetCurrentCommand(nullptr);
        }
    }
    update();
}

bool TFrmSteelImage::ImageMouseWheel(int Delta, int X, int Y)
{
    if (FInWheel || X <= 0 || X > width() || Y <= 0 || Y > height())
        return false;
    // Refuses a wheel call that comes in while Zoom is still running.
    FInWheel = true;
    FProxy.Zoom(Delta > 0, X, Y);
    FInWheel = false;
    update();
    return true;
}

void TFrmSteelImage::ImageKeyDown(int Key)
{
    if (Key == kDeleteKey) {
        if (auto* remove = Instance<TCaRemoveSteelShapeCommand>("TCaRemoveSteelShapeCommand")) {
            remove->SteelImageMediator = &FMediator;
            remove->Execute();
        }
        if (SteelDrawingPropertyForm)
            SteelDrawingPropertyForm->ShowDefaults();
        update();
    } else if (Key == kAltKey) {
        // Flips the mode on the shared line command, whether or not it is the current one.
        if (auto* line = Instance<TCaAddSteelLineCommand>("TCaAddSteelLineCommand"))
            line->Orthogonal = !line->Orthogonal;
    }
}

// Paints from back to front: background, paper, figure, selection band, cross hair. The hair must
// come last because it inverts what is already there.
void TFrmSteelImage::PaintBoard(kvld::TBitmap32& Buffer, int CursorX, int CursorY)
{
    Buffer.Clear(kBoardBackground);
    // A failure while painting leaves the board painting the rest.
    try {
        FProxy.PaintPaper(Buffer);
    } catch (const std::exception&) {
    }
    if (TCaSteelCanvas* canvas = FMediator.GetSteelCanvas()) {
        try {
            kvld::TViewTransform view;
            // Margin, scroll and scale come from the proxy that also converts the mouse positions,
            // so the figure is drawn where clicks look for it.
            view.OriginX = FProxy.GetMarginX();
            view.OriginY = FProxy.GetMarginY();
            view.OffsetX = -FProxy.ScreenOffsetX();
            view.OffsetY = -FProxy.ScreenOffsetY();
            view.Scale = FProxy.GetScale();
            canvas->Draw(Buffer, false, view);
        } catch (const std::exception&) {
        }
    }
    const int w = Buffer.Width();
    const int h = Buffer.Height();
    if (dynamic_cast<TCaMutiSelectSteelShapeCommand*>(FMediator.GetCurrentCommand()) && CursorX >= 0) {
        const int x0 = FProxy.ToScreenX(FBand.X);
        const int y0 = FProxy.ToScreenY(FBand.Y);
        // The drag may go in any direction: a corner at 300 with the cursor at 120 gives left 120
        // and right 300.
        const int left = std::min(x0, CursorX), right = std::max(x0, CursorX);
        const int top = std::min(y0, CursorY), bottom = std::max(y0, CursorY);
        Buffer.FillRectTS(left, top, right, bottom, 0x80000000);
        Buffer.FrameRectS(left, top, right, bottom, 0xFF000000);
    }
    // Leaves a gap of 17 pixels each way around the cursor: at Y 100 the rows 83 to 117 stay
    // untouched. No hair is drawn unless the gap fits at the right and bottom: with a width of 200
    // the last X is 180.
    if (ShowCrossHair && CursorX >= 2 && CursorX < w - 2 - 17 && CursorY >= 2 && CursorY < h - 2 - 17) {
        // An inverting pen: each pixel of the hair turned over.
        const auto invert = [&Buffer](int X, int Y) {
            if (Buffer.Contains(X, Y))
                Buffer.SetPixelS(X, Y, Buffer.PixelS(X, Y) ^ 0x00FFFFFF);
        };
        for (int y = 2; y < h - 2; ++y)
            if (y < CursorY - 17 || y > CursorY + 17)
                invert(CursorX, y);
        for (int x = 2; x < w - 2; ++x)
            if (x < CursorX - 17 || x > CursorX + 17)
                invert(x, CursorY);
    }
}

void TFrmSteelImage::paintEvent(QPaintEvent*)
{
    kvld::TBitmap32 buffer(width(), height());
    PaintBoard(buffer, FCursorX, FCursorY);
    QPainter painter(this);
    painter.drawImage(0, 0, buffer.Image());
}

void TFrmSteelImage::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Only the view size is passed on; the paper is fitted again by ShowAll.
    FProxy.ViewWidth = width();
    FProxy.ViewHeight = height();
    update();
}

void TFrmSteelImage::mousePressEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    ImageMouseDown(ButtonOf(Event->button()), ShiftOf(Event->modifiers(), Event->buttons()), p.x(), p.y());
}

void TFrmSteelImage::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    int buttons = 0;
    // Panning needs the middle or right button alone and no modifier key. The left button is
    // tested after it and wins over both, with any keys held.
    if (Event->modifiers() == Qt::NoModifier) {
        if (Event->buttons() == Qt::MiddleButton)
            buttons = kMiddleButtonHeld;
        else if (Event->buttons() == Qt::RightButton)
            buttons = kRightButtonHeld;
    }
    if (Event->buttons() & Qt::LeftButton)
        buttons = kLeftButtonHeld;
    ImageMouseMove(buttons, ShiftOf(Event->modifiers(), Event->buttons()), p.x(), p.y());
}

void TFrmSteelImage::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // Qt has already taken the released button out of buttons(), so the add mode cannot be told
    // here and 0 is passed.
    ImageMouseUp(ButtonOf(Event->button()), 0, p.x(), p.y());
}

void TFrmSteelImage::wheelEvent(QWheelEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    if (ImageMouseWheel(Event->angleDelta().y(), p.x(), p.y()))
        Event->accept();
}

void TFrmSteelImage::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Delete)
        ImageKeyDown(kDeleteKey);
    else if (Event->key() == Qt::Key_Alt)
        ImageKeyDown(kAltKey);
    else
        QWidget::keyPressEvent(Event);
}

// Takes the focus on entering, so Delete and Alt work on the board without a click first.
void TFrmSteelImage::enterEvent(QEnterEvent*) { setFocus(); }

void TFrmSteelImage::leaveEvent(QEvent*)
{
    // A negative position makes PaintBoard leave out the cross hair and the band.
    FCursorX = -1;
    FCursorY = -1;
    update();
}
