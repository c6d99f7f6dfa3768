/*
 * Shows a CAD drawing in a view that scrolls and zooms, where the user marks rectangles to split
 * off singly or in a batch. Events of the plain widget Image arrive in eventFilter, which passes
 * mouse input to FLogic and the answered action to Act. FLogic holds the view state and the marked
 * pieces, FProxy the loaded drawing, so opening and closing must keep both in step. ViewChanged
 * copies the view state to the scroll bars, whose signals write it back. Paint composes drawing
 * and rectangles in FBuffer before copying them to the screen.
 */
#include "Forms/SheetSplitter/fmSpliter.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "Forms/SheetSplitter/fmBatchSave.h"
#include "Forms/SheetSplitter/fmSplitPreview.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Ui/kvldGuiPost.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

using kvld::TSpliterAction;
using kvld::TSpliterButton;

namespace {

constexpr kvld::TColor32 kViewColor = 0xFF9E958B;  // RGB (158, 149, 139)
constexpr kvld::TColor32 kDashWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kDashRed = 0xFFFF0000;
constexpr int kPreviewSteps = 4;

// Extra buttons, such as back and forward, give no value, and the callers then leave FLogic out of
// it.
std::optional<TSpliterButton> ButtonOf(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::LeftButton:
        return TSpliterButton::Left;
    case Qt::RightButton:
        return TSpliterButton::Right;
    case Qt::MiddleButton:
        return TSpliterButton::Middle;
    default:
        return std::nullopt;
    }
}

// The four sides are drawn head to tail, starting and ending at the top left corner.
void DashedRect(kvld::TBitmap32& Bitmap, const kvld::TRect& R)
{
    const double l = R.Left, t = R.Top, r = R.Right, b = R.Bottom;
    kvld::DrawDashedLine(Bitmap, kDashWhite, kDashRed, l, t, r, t);
    kvld::DrawDashedLine(Bitmap, kDashWhite, kDashRed, r, t, r, b);
    kvld::DrawDashedLine(Bitmap, kDashWhite, kDashRed, r, b, l, b);
    kvld::DrawDashedLine(Bitmap, kDashWhite, kDashRed, l, b, l, t);
}

QAction* NewAction(const char* Name, const char* Caption, QObject* Owner)
{
    auto* action = new QAction(Caption, Owner);
    action->setObjectName(Name);
    return action;
}

} // namespace

TfrmSpliter::TfrmSpliter(const std::filesystem::path& SettingsFile, QWidget* Parent)
    : QDialog(Parent), NameQuery(kvld::SplitNameInputBox(this)), FSettingsFile(SettingsFile),
      FProxy(std::make_unique<TCaGeneralImageProxy>()),
      FGoogleView(std::make_unique<TCaGoogleViewCAD>(kvld::PostToGuiThread)),
      FPromptColor(QToolTip::palette().color(QPalette::ToolTipBase))
{
    // The view gets a plain pointer while FProxy keeps the ownership, so the proxy has to outlive
    // the view.
    FGoogleView->SetImageProxy(FProxy.get());
    // The exact rendering taken after a zoom or a scroll.
    FProxy->OnChange = [this](TCaBaseImageProxy&) { Image->update(); };
    setWindowTitle(kvld::kSpliterCaption);
    resize(900, 650);
    // Preview and BatchSave keep their dialogs on the stack, so a replacement must be finished
    // with the dialog when it returns.
    ShowModal = [](QDialog& Dialog) { Dialog.exec(); };

    ToolBar = new QToolBar(this);
    actOpenFile = NewAction("actOpenFile", "打开", this);
    actClose = NewAction("actClose", "关闭", this);
    actSplit = NewAction("actSplit", "拆分图纸", this);
    actBatchSplit = NewAction("actBatchSplit", "批量拆分图纸", this);
    actZoom = NewAction("actZoom", "区域放大", this);
    actExit = NewAction("actExit", "退出", this);
    for (QAction* action : {actOpenFile, actClose, actSplit, actBatchSplit, actZoom, actExit})
        ToolBar->addAction(action);
    // The sheet choice of the toolbar is never offered: layout 0 is split.
    ToolBar->addWidget(new QLabel("        选择拆分图纸：", this));
    cbbPages = new QComboBox(this);
    cbbPages->setEnabled(false);
    ToolBar->addWidget(cbbPages)->setVisible(false);

    Image = new QWidget(this);
    Image->setObjectName("Image");
    // With tracking on, moves arrive without a pressed button too, so FLogic can follow the
    // pointer between clicks.
    Image->setMouseTracking(true);
    Image->setFocusPolicy(Qt::StrongFocus);
    // Paint covers the whole control, so Qt needn't erase the background first, which would
    // flicker.
    Image->setAttribute(Qt::WA_OpaquePaintEvent);
    Image->installEventFilter(this);
    ScrollH = new QScrollBar(Qt::Horizontal, this);
    ScrollV = new QScrollBar(Qt::Vertical, this);
    ScrollH->setVisible(false);
    ScrollV->setVisible(false);
    StatusBar = new QStatusBar(this);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(Image, 0, 0);
    view->addWidget(ScrollV, 0, 1);
    view->addWidget(ScrollH, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addLayout(view, 1);
    layout->addWidget(StatusBar);

    connect(actOpenFile, &QAction::triggered, this, &TfrmSpliter::actOpenFileExecute);
    connect(actClose, &QAction::triggered, this, &TfrmSpliter::actCloseExecute);
    connect(actSplit, &QAction::triggered, this, [this] {
        FLogic.StartSplit(false);
        Image->update();
    });
    connect(actBatchSplit, &QAction::triggered, this, [this] {
        FLogic.StartSplit(true);
        Image->update();
    });
    connect(actZoom, &QAction::triggered, this, [this] {
        FLogic.StartZoom();
        Image->update();
    });
    connect(actExit, &QAction::triggered, this, &QDialog::close);
    // One handler serves both bars and writes both positions, whichever bar moved. The flag tells
    // the user's scrolling from the values ViewChanged sets.
    const auto scrolled = [this] {
        if (FSyncingScrollBars)
            return;
        FLogic.View().SetScrollPos(ScrollH->value(), ScrollV->value());
        ViewChanged();
    };
    connect(ScrollH, &QScrollBar::valueChanged, this, scrolled);
    connect(ScrollV, &QScrollBar::valueChanged, this, scrolled);
    EnableActions();
}

TfrmSpliter::~TfrmSpliter()
{
    // The rendering thread ends before anything of the view goes.
    FGoogleView.reset();
    // Image is a child that the base class deletes later, so its events are cut off before the
    // members they use go.
    Image->removeEventFilter(this);
    FLogic.Close();
}

// Gives null when nothing is loaded and also when the image is of another kind, so callers test
// the result before they use it.
TCaCadImage* TfrmSpliter::CadImage() const { return dynamic_cast<TCaCadImage*>(FProxy->GetImage()); }

void TfrmSpliter::actOpenFileExecute()
{
    ScrollH->setVisible(true);
    ScrollV->setVisible(true);
    const QString file = QFileDialog::getOpenFileName(this, {}, {}, "CAD files (*.dxf *.dwg)");
    // A cancelled file dialog gives an empty name, and the drawing already open stays.
    if (!file.isEmpty())
        OpenFile(file.toStdString());
}

void TfrmSpliter::OpenFile(const std::filesystem::path& File)
{
    ScrollH->setVisible(true);
    ScrollV->setVisible(true);
    // Showing the bars may shrink Image only once the layout runs; the Resize event then passes
    // the new size on.
    FLogic.View().SetViewSize(Image->width(), Image->height());
    // FLogic calls this function to do the loading and gets back the size and zoom limit it needs
    // for the view.
    FLogic.Open(File, [&] {
        FProxy->LoadFromFile(File);
        FProxy->TakeLoadedSize();
        kvld::TSpliterImage image{FProxy->GetImageWidth(), FProxy->GetImageHeight()};
        // Only a CAD image gets the view's background and its own zoom limit. A CadScaleMax of 500
        // with a unit factor of 2 gives 500 / 10 / 2 = 25.
        if (TCaCadImage* cad = CadImage()) {
            cad->SetBackgroundColor(kViewColor);
            // The largest zoom shows the drawing at the settings' largest scale.
            image.MaxZoom = GetDrawSetting().GraphicsSetting.CadScaleMax / 10.0 / cad->GetUnitFactor();
        }
        return image;
    });
    // If FLogic ended up without an image, the proxy must not keep one either, or the two would
    // disagree about what is open.
    if (!FLogic.View().HasImage())
        FProxy->Close();
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    EnableActions();
    ViewChanged();
    Image->setFocus();
}

void TfrmSpliter::actCloseExecute()
{
    FLogic.Close();
    FProxy->Close();
    // This drops the pixels of the closed drawing; the next Paint finds the size different and
    // allocates the buffer again.
    FBuffer.SetSize(0, 0);
    ScrollH->setVisible(false);
    ScrollV->setVisible(false);
    cbbPages->clear();
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    EnableActions();
    Image->update();
}

void TfrmSpliter::EnableActions()
{
    for (QAction* action : {actClose, actSplit, actBatchSplit, actZoom})
        action->setEnabled(FLogic.AreActionsEnabled());
}

void TfrmSpliter::ViewChanged()
{
    const kvld::TSpliterView& view = FLogic.View();
    // Setting a range or value can fire valueChanged halfway through. Without the flag the handler
    // would write the bars' old positions back into the view.
    FSyncingScrollBars = true;
    // Ranges come before values because a scroll bar clamps its value: under an old range of 0 to
    // 100, a position of 300 would be cut to 100.
    ScrollH->setRange(0, view.GetScrollRangeX());
    ScrollV->setRange(0, view.GetScrollRangeY());
    // The page step stays at least 1 even while the control has no width yet.
    ScrollH->setPageStep(std::max(1, view.GetViewWidth()));
    ScrollV->setPageStep(std::max(1, view.GetViewHeight()));
    ScrollH->setValue(view.GetScrollPosX());
    ScrollV->setValue(view.GetScrollPosY());
    FSyncingScrollBars = false;
    Image->update();
}

void TfrmSpliter::UpdateCursor()
{
    // The hand shows while the right or middle button is held, read from the application's state,
    // so callers needn't pass an event.
    if (!FLogic.View().HasImage())
        Image->unsetCursor();
    else
        Image->setCursor(QApplication::mouseButtons() & (Qt::RightButton | Qt::MiddleButton) ? Qt::ClosedHandCursor
                                                                                              : Qt::CrossCursor);
}

// Answering true ends the event here, while false lets Image handle it as well. Paint must answer
// true, as the filter does all the drawing; resize and enter answer false.
bool TfrmSpliter::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != Image)
        return QDialog::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Paint:
        Paint();
        return true;
    case QEvent::Resize:
        FLogic.View().SetViewSize(Image->width(), Image->height());
        ViewChanged();
        return false;
    case QEvent::Enter:
        Image->setFocus();
        UpdateCursor();
        return false;
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(Event);
        if (const auto button = ButtonOf(e->button()))
            Act(FLogic.MouseDown(*button, e->position().toPoint().x(), e->position().toPoint().y()));
        UpdateCursor();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(Event);
        const kvld::TSpliterButtons buttons{(e->buttons() & Qt::LeftButton) != 0, (e->buttons() & Qt::RightButton) != 0,
                                            (e->buttons() & Qt::MiddleButton) != 0};
        // Of the answers to a move only Repaint is followed, so moving the pointer never opens a
        // dialog.
        const TSpliterAction action = FLogic.MouseMove(buttons, e->position().toPoint().x(), e->position().toPoint().y());
        if (action == TSpliterAction::Repaint)
            ViewChanged();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(Event);
        // The release passes NameQuery along, so FLogic can ask for a piece name before it answers
        // with an action.
        if (const auto button = ButtonOf(e->button()))
            Act(FLogic.MouseUp(*button, e->position().toPoint().x(), e->position().toPoint().y(), NameQuery));
        UpdateCursor();
        return true;
    }
    case QEvent::Wheel: {
        const auto* e = static_cast<QWheelEvent*>(Event);
        const QPoint at = e->position().toPoint();
        // A purely sideways wheel turn has a vertical delta of 0 and is swallowed, as is a turn
        // that arrives while another is being handled.
        if (FWheelBusy || !Image->rect().contains(at) || e->angleDelta().y() == 0)
            return true;
        FWheelBusy = true;
        // Only the sign of the turn counts: deltas of 120 and 240 both zoom in by one call, at the
        // pointer's position.
        FLogic.View().Wheel(e->angleDelta().y() > 0, at.x(), at.y(),
                            GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent);
        ViewChanged();
        FWheelBusy = false;
        return true;
    }
    default:
        return false;
    }
}

// Repaint goes through ViewChanged because the action may have moved or zoomed the view, which the
// scroll bars must follow. The two dialog cases only schedule a repaint before they open their
// dialog.
void TfrmSpliter::Act(TSpliterAction Action)
{
    switch (Action) {
    case TSpliterAction::None:
        return;
    case TSpliterAction::Repaint:
        ViewChanged();
        return;
    case TSpliterAction::Preview:
        Image->update();
        Preview();
        return;
    case TSpliterAction::BatchSave:
        Image->update();
        BatchSave();
        return;
    }
}

void TfrmSpliter::Preview()
{
    if (const TCaCadImage* cad = CadImage()) {
        // The progress message covers the loading only; it is hidden whether or not the piece
        // loads, and before the dialog appears.
        kvld::Progress().ShowProgressMessage(kvld::kSpliterPreviewProgress, 1, kPreviewSteps);
        TfrmSplitPreview preview(FSettingsFile, this);
        const bool loaded = preview.LoadPiece(FLogic.GetPreviewRect(), FLogic.GetFile(), *cad, 0);
        kvld::Progress().HideProgressMessage(true);
        if (loaded)
            ShowModal(preview);
    }
    // The preview dialog is destroyed by now, and its destructor has handed name and folder to its
    // logic. The marking ends the same way after saving, cancelling, a failed load or no CAD
    // image.
    FLogic.PiecesDone();
    setEnabled(true);
    Image->update();
    Image->setFocus();
}

void TfrmSpliter::BatchSave()
{
    if (const TCaCadImage* cad = CadImage()) {
        TfrmBatchSave batch(FSettingsFile, this);
        // The dialog takes the pieces by value, so its list doesn't depend on the one in FLogic
        // that PiecesDone deals with below.
        batch.SetPieces(FLogic.GetPieces(), FLogic.GetFile(), *cad, 0);
        ShowModal(batch);
    }
    FLogic.PiecesDone();
    setEnabled(true);
    Image->update();
    Image->setFocus();
}

void TfrmSpliter::Paint()
{
    const int width = Image->width();
    const int height = Image->height();
    if (width <= 0 || height <= 0)
        return;
    // The buffer is allocated anew only when the size changes, so ordinary repaints reuse it.
    if (FBuffer.Width() != width || FBuffer.Height() != height)
        FBuffer.SetSize(width, height);
    FBuffer.Clear(kViewColor);
    const kvld::TSpliterView& view = FLogic.View();
    if (const TCaCadImage* cad = CadImage(); cad && view.HasImage()) {
        // The image's origin on the screen.
        const double originX = view.GetOffsetX() + view.GetZoom() * view.GetMarginX();
        const double originY = view.GetOffsetY() + view.GetZoom() * view.GetMarginY();
        // The sign turns because DrawDrawing wants the view's corner as seen from the image.
        // Offset 10, zoom 2 and margin 5 put the origin at 20 on the screen, so -20 is passed.
        DrawDrawing(-originX, -originY);
    }
    if (const auto drag = FLogic.GetDragRect())
        DashedRect(FBuffer, *drag);
    // The pieces are converted to view pixels at each paint, so their frames follow zooming and
    // scrolling, and they lie on top of the drawing.
    for (const TCaSplitPiece& piece : FLogic.GetPieces())
        DashedRect(FBuffer, FLogic.GetPieceViewRect(piece));
    QPainter painter(Image);
    painter.drawImage(0, 0, FBuffer.Image());
    // The prompt is painted straight onto the control, after the buffer, and so lies above
    // everything else.
    PaintPrompt(painter);
    UpdateCursor();
}

void TfrmSpliter::DrawDrawing(double OffsetX, double OffsetY)
{
    const double zoom = FLogic.View().GetZoom();
    auto* loader = dynamic_cast<TCaCadLoad*>(FProxy->GetLoader());
    // Without a CAD loader, or with background drawing off, the image is drawn directly at this
    // view. CadImage is used unchecked here, so a caller must have tested it, as Paint does.
    if (!loader || !TCaGoogleViewCAD::IsBackgroundDrawOn()) {
        CadImage()->DrawView(FBuffer, zoom, OffsetX, OffsetY);
        return;
    }
    const std::array<double, 3> shown{zoom, OffsetX, OffsetY};
    // A deferred draw begins only when zoom or offset differs from the last paint. Repaints that
    // merely move a dashed rectangle leave the three values equal and skip it.
    if (shown != FShownView) {
        FGoogleView->BeginDeferredDraw();
        FShownView = shown;
    }
    loader->DrawOriginLevel(FBuffer, zoom, OffsetX, OffsetY);
    // As long as the loader calls its cache stale, each paint asks for another redraw; the proxy's
    // OnChange then repaints the control.
    if (loader->GetCacheStale())
        FGoogleView->RequestRedraw();
}

void TfrmSpliter::PaintPrompt(QPainter& Painter) const
{
    const std::string text = FLogic.GetPromptText();
    if (text.empty())
        return;
    // The pointer is read at paint time, so the prompt moves along only when the control is
    // repainted.
    const QPoint at = Image->mapFromGlobal(QCursor::pos());
    QFont font("宋体");
    font.setPointSize(12);
    Painter.setFont(font);
    const QString caption = QString::fromStdString(text);
    const QFontMetrics metrics(font);
    // The box starts 6 pixels right of and below the pointer. A caption 100 wide in a font 14 high
    // gives 120 × 20, since the height counts as at least 16.
    const QRect box(at.x() + 6, at.y() + 6, metrics.horizontalAdvance(caption) + 20,
                    std::max(metrics.height(), 16) + 4);
    QColor fill = FPromptColor;
    fill.setAlpha(180);
    Painter.fillRect(box, fill);
    Painter.setPen(Qt::black);
    // An outline one pixel wide reaches one pixel beyond its rectangle at the right and bottom, so
    // the rectangle is shrunk to keep it on the filled box.
    Painter.drawRect(box.adjusted(0, 0, -1, -1));
    Painter.setPen(Qt::blue);
    Painter.drawText(box, Qt::AlignCenter, caption);
}
