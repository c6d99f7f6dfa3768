// The axis-net editor's frame: Qt events of the view go to the logic, which
// answers through the host operations below; the view paints through the
// logic into a back buffer shown at once.
#include "Forms/AxisNet/fmAxisNetImageFrame.h"

#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"
#include "Forms/BoardDialogs/fmLinkImageError.h"
#include "Forms/BoardDialogs/fmVerifyEntry.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>

namespace {

TCaMouseButton ButtonOf(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        return TCaMouseButton::Right;
    if (Button == Qt::MiddleButton)
        return TCaMouseButton::Middle;
    return TCaMouseButton::Left;
}

// The navigation pictures: one sign each (the hint names the button in full),
// since a 22-pixel button holds no Chinese word.
QToolButton* NavigationButton(QWidget* Parent, const char* Name, const char* Hint, const char* Sign)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setToolTip(QString::fromUtf8(Hint));
    button->setText(QString::fromUtf8(Sign));
    button->setFixedSize(22, 22);
    button->hide();
    return button;
}

} // namespace

TfrmAxisNetImageFrame::TfrmAxisNetImageFrame(QWidget* Owner)
    : QFrame(Owner), FLogic(std::make_unique<kvld::TAxisNetImageFrame>(static_cast<kvld::IAxisNetFrameHost&>(*this))),
      ErrorForm(new TFrmLinkImageError(this))
{
    setObjectName("frmAxisNetImageFrame");
    Image = new QWidget(this);
    Image->setObjectName("Image");
    Image->setMouseTracking(true);
    Image->setFocusPolicy(Qt::StrongFocus);
    Image->installEventFilter(this);
    MouseController = std::make_unique<TCaMouseMoveController>(Image);

    rzTrackBar = new QSlider(Qt::Vertical, this);
    rzTrackBar->setObjectName("rzTrackBar");
    rzTrackBar->setRange(0, 20);
    rzTrackBar->setValue(10);
    rzTrackBar->setInvertedAppearance(true);
    rzTrackBar->setToolTip(QString::fromUtf8("拖动缩放"));
    rzTrackBar->hide();
    connect(rzTrackBar, &QSlider::sliderPressed, this, [this] {
        if (FLogic->TrackBarStart < 0)
            FLogic->TrackBarStart = rzTrackBar->value();
    });
    connect(rzTrackBar, &QSlider::sliderReleased, this, [this] {
        if (FLogic->TrackBarStart >= 0 && FLogic->TrackBarStart != rzTrackBar->value()) {
            FLogic->TrackBarStart = -1;
            FLogic->ZoomFromTrackBar(rzTrackBar->value());
        }
    });

    rzGoogleBtnAdd = NavigationButton(this, "rzGoogleBtnAdd", "放大", "+");
    rzGoogleBtnDec = NavigationButton(this, "rzGoogleBtnDec", "缩小", "−");
    rzGoogleBtnUp = NavigationButton(this, "rzGoogleBtnUp", "向上平移", "↑");
    rzGooglebtnDown = NavigationButton(this, "rzGooglebtnDown", "向下平移", "↓");
    rzGoogleBtnLeft = NavigationButton(this, "rzGoogleBtnLeft", "向左平移", "←");
    rzGoogleBtnRight = NavigationButton(this, "rzGoogleBtnRight", "向右平移", "→");
    rzGoogleBtnHand = NavigationButton(this, "rzGoogleBtnHand", "平移", "✥");
    auto step = [this](int Delta) {
        rzTrackBar->setValue(std::clamp(rzTrackBar->value() + Delta, rzTrackBar->minimum(), rzTrackBar->maximum()));
        FLogic->ZoomFromTrackBar(rzTrackBar->value());
    };
    connect(rzGoogleBtnAdd, &QToolButton::clicked, this, [step] { step(1); });
    connect(rzGoogleBtnDec, &QToolButton::clicked, this, [step] { step(-1); });
    connect(rzGoogleBtnUp, &QToolButton::clicked, this, [this] { FLogic->PanByThirds(0, -1); });
    connect(rzGooglebtnDown, &QToolButton::clicked, this, [this] { FLogic->PanByThirds(0, 1); });
    connect(rzGoogleBtnLeft, &QToolButton::clicked, this, [this] { FLogic->PanByThirds(-1, 0); });
    connect(rzGoogleBtnRight, &QToolButton::clicked, this, [this] { FLogic->PanByThirds(1, 0); });

    popMenuImage = new QMenu(this);
    mnilock = popMenuImage->addAction(QString::fromUtf8("移动"));
    MoveAxisNetList = popMenuImage->addAction(QString::fromUtf8("精确移动"));
    N1 = popMenuImage->addAction(QString::fromUtf8("停止"));
    connect(N1, &QAction::triggered, this, [this] { FLogic->StopCommand(); });
    connect(mnilock, &QAction::triggered, this, [this] { FLogic->StartMoveNets(); });
    connect(MoveAxisNetList, &QAction::triggered, this, [this] { FLogic->StartExactMove(); });
    actDeleteAxisNet = new QAction(QString::fromUtf8("删除轴网"), this);
    connect(actDeleteAxisNet, &QAction::triggered, this, [this] { FLogic->DeleteSelectedNets(); });
    PlaceControls();
}

TfrmAxisNetImageFrame::~TfrmAxisNetImageFrame() = default;

void TfrmAxisNetImageFrame::popMenuImagePopup()
{
    const kvld::TAxisNetImageFrame::TPopupItems items = FLogic->GetPopupItems();
    mnilock->setVisible(items.Move);
    MoveAxisNetList->setVisible(items.ExactMove);
    N1->setVisible(items.Stop);
}

void TfrmAxisNetImageFrame::resizeEvent(QResizeEvent* Event)
{
    QFrame::resizeEvent(Event);
    PlaceControls();
}

void TfrmAxisNetImageFrame::PlaceControls()
{
    Image->setGeometry(rect());
    FLogic->GetProxy().SetViewWidth(Image->width());
    FLogic->GetProxy().SetViewHeight(Image->height());
    FLogic->ViewResized();
    int top = 8;
    for (QToolButton* button : {rzGoogleBtnUp, rzGoogleBtnLeft, rzGoogleBtnRight, rzGooglebtnDown, rzGoogleBtnHand,
                                rzGoogleBtnAdd}) {
        button->move(8, top);
        top += 24;
    }
    rzTrackBar->setGeometry(8, top, 22, 160);
    rzGoogleBtnDec->move(8, top + 162);
}

bool TfrmAxisNetImageFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != Image)
        return QFrame::eventFilter(Watched, Event);
    kvld::TAxisNetImageFrame& logic = *FLogic;
    switch (Event->type()) {
    case QEvent::Paint:
        PaintImage();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint at = mouse->position().toPoint();
        const int shift = TfrmImage::BoardShiftState(mouse->modifiers(), mouse->buttons());
        if (Event->type() == QEvent::MouseButtonPress)
            logic.MouseDown(ButtonOf(mouse->button()), shift, at.x(), at.y());
        else if (Event->type() == QEvent::MouseButtonRelease)
            logic.MouseUp(ButtonOf(mouse->button()), shift, at.x(), at.y());
        else {
            int x = at.x();
            int y = at.y();
            // While the magnifier is on, moves pass through the controller,
            // which may keep the cursor back and swallow this one.
            if (logic.MagnifierOn && !MouseController->FilterMove(0, x, y))
                return true;
            logic.MouseMove(shift, x, y);
        }
        return true;
    }
    case QEvent::ContextMenu:
        popMenuImagePopup();
        if (mnilock->isVisible() || MoveAxisNetList->isVisible() || N1->isVisible())
            popMenuImage->popup(static_cast<QContextMenuEvent*>(Event)->globalPos());
        return true;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        const QPoint at = Image->mapFromGlobal(QCursor::pos());
        return logic.MouseWheel(wheel->angleDelta().y(), at.x(), at.y());
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(Event);
        logic.KeyDown(TfrmImage::BoardKeyCode(key->key()),
                      TfrmImage::BoardShiftState(key->modifiers(), QApplication::mouseButtons()));
        return true;
    }
    case QEvent::KeyRelease:
        logic.KeyUp();
        return true;
    case QEvent::Enter:
        if (Image->focusPolicy() != Qt::NoFocus)
            Image->setFocus();
        return false;
    default:
        return false;
    }
}

void TfrmAxisNetImageFrame::PaintImage()
{
    kvld::TBitmap32 buffer(Image->width(), Image->height());
    const QPoint cursor = Image->mapFromGlobal(QCursor::pos());
    FLogic->PaintView(buffer, cursor.x(), cursor.y());
    QPainter(Image).drawImage(0, 0, buffer.Image());
}

void TfrmAxisNetImageFrame::InvalidateView() { Image->update(); }

void TfrmAxisNetImageFrame::PostSheetReload()
{
    QMetaObject::invokeMethod(this, [this] { FLogic->ReloadSheet(); }, Qt::QueuedConnection);
}

void TfrmAxisNetImageFrame::GetViewSize(int& Width, int& Height)
{
    Width = Image->width();
    Height = Image->height();
}

bool TfrmAxisNetImageFrame::Confirm(const std::string& Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
}

void TfrmAxisNetImageFrame::ShowInformation(const std::string& Text) { kvld::ShowInformation(Text); }

void TfrmAxisNetImageFrame::ShowLoadError(const std::string& Text)
{
    ErrorForm->ShowError(Text);
    ErrorForm->setEnabled(true);
    ErrorForm->exec();
}

bool TfrmAxisNetImageFrame::ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top)
{
    TfrmVerifyEntry dialog(this);
    dialog.Logic() = Entry;
    dialog.SetUnitText(Entry.GetUnitText());
    dialog.move(Image->mapToGlobal(QPoint(Left, Top)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Entry = dialog.Logic();
    return true;
}

int TfrmAxisNetImageFrame::VerifyEntryHeight()
{
    TfrmVerifyEntry dialog;
    return dialog.height();
}

void TfrmAxisNetImageFrame::SetViewCursor(int Cursor)
{
    Image->setCursor(Cursor == -1 ? Qt::BlankCursor : Cursor == 4 ? Qt::ClosedHandCursor : Qt::CrossCursor);
}

void TfrmAxisNetImageFrame::FocusView() { Image->setFocus(); }

void TfrmAxisNetImageFrame::SetNavigationControlsVisible(bool Visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{rzTrackBar, rzGoogleBtnAdd, rzGoogleBtnDec, rzGoogleBtnUp,
                                                            rzGooglebtnDown, rzGoogleBtnLeft, rzGoogleBtnRight,
                                                            rzGoogleBtnHand})
        control->setVisible(Visible);
}

int TfrmAxisNetImageFrame::GetTrackBarMax() { return rzTrackBar->maximum(); }

void TfrmAxisNetImageFrame::SetMouseMoveFactor(double Factor) { MouseController->SetFactor(Factor); }

void TfrmAxisNetImageFrame::SetTrackBarPosition(int Position)
{
    const QSignalBlocker blocker(rzTrackBar);
    rzTrackBar->setValue(Position);
}
