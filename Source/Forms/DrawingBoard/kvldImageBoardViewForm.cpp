// What the board's zoom, magnifier and sheet display show on the form: the
// zoom label, the zoom bar and the navigation pictures, the tool bar, the
// magnifier's cursor and clicks, and the link-error dialog.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/BoardDialogs/fmLinkImageError.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include <memory>

namespace {

// Draws the crosses of a located shape over the view with an inverting pen,
// so that showing it an even number of times leaves the picture as it was.
class TFlashOverlay : public QWidget {
public:
    TFlashOverlay(QWidget* View, const std::vector<kvld::IImageBoardHost::TFlashCross>& Crosses)
        : QWidget(View), FCrosses(Crosses)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(View->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 4));
        for (const auto& cross : FCrosses) {
            painter.drawLine(cross.X, cross.Top, cross.X, cross.Bottom);
            painter.drawLine(cross.Left, cross.Y, cross.Right, cross.Y);
        }
    }

private:
    const std::vector<kvld::IImageBoardHost::TFlashCross>& FCrosses;
};

// Tells the board when its view took a new size.
class TViewResizeWatch : public QObject {
public:
    TViewResizeWatch(QObject* Parent, kvld::TImageBoard& Board) : QObject(Parent), FBoard(Board) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize)
            FBoard.ViewResized();
        return false;
    }

private:
    kvld::TImageBoard& FBoard;
};

// The located shape flashes three times.
constexpr int kFlashes = 6;
constexpr int kFlashMilliseconds = 100;

} // namespace

void TfrmImage::InitViewOperations()
{
    FBoard->SetMouseMoveController(std::make_unique<TCaMouseMoveController>(Image));
    Image->installEventFilter(new TViewResizeWatch(Image, *FBoard));
}

void TfrmImage::ShowScaleText(const std::string& Text) { lblScaleStatusBar->setText(QString::fromStdString(Text)); }

int TfrmImage::GetZoomBarMax() { return rzTrackBar->maximum(); }

void TfrmImage::SetZoomBarPosition(int Position)
{
    // Following the zoom is no move of the user's.
    const QSignalBlocker blocker(rzTrackBar);
    rzTrackBar->setValue(Position);
}

void TfrmImage::SetGoogleControlsVisible(bool Visible)
{
    rzTrackBar->setVisible(Visible);
    for (QLabel* picture : {rzGoogleBtnAdd, rzGoogleBtnDec, rzGoogleBtnUp, rzGoogleBtnHand, rzGoogleBtnRight,
                            rzGooglebtnDown, rzGoogleBtnLeft})
        picture->setVisible(Visible);
    update();
}

void TfrmImage::PostMagnifierClicks()
{
    const QPointF outside(-1, -1);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(Image, new QMouseEvent(type, outside, Image->mapToGlobal(outside), Qt::LeftButton,
                                                           buttons, Qt::NoModifier));
    }
}

void TfrmImage::EnableInput(bool Enabled) { window()->setEnabled(Enabled); }

void TfrmImage::SetToolbarVisible(bool Visible, bool CadControls)
{
    RzToolbar1->setVisible(Visible);
    BlackOrWhite->setVisible(CadControls);
    ObjSnap->setVisible(CadControls);
}

void TfrmImage::ShowLinkError(const std::string& Text)
{
    FrmLinkImageError->ShowError(Text);
    // The box may have been disabled with the board during a load; a box that
    // cannot be closed would hold the whole program.
    FrmLinkImageError->setEnabled(true);
    FrmLinkImageError->exec();
}

void TfrmImage::CopyTextToClipboard(const std::string& Text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

void TfrmImage::FlashCrosses(const std::vector<TFlashCross>& Crosses)
{
    kvld::DelayWithMessages(kFlashMilliseconds);
    // No click may start work while the view flashes.
    Image->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    TFlashOverlay overlay(Image, Crosses);
    for (int i = 0; i < kFlashes; ++i) {
        overlay.setVisible(i % 2 == 0);
        kvld::DelayWithMessages(kFlashMilliseconds);
    }
    Image->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
