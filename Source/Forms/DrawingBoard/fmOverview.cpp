/*
 * Shows a thumbnail of the board's backdrop and turns mouse input on it into moves and zooms of
 * the board's view. Events of the inner image view go to the form's handlers, which pass them to
 * FLogic; FLogic reaches the board through the small view adapter and asks for a repaint through
 * OnRefresh. BindView has to supply the board's view and proxy first; until there is an image,
 * clicks and wheel do nothing. Painting goes through an off-screen buffer that is drawn in one go.
 */
#include "Forms/DrawingBoard/fmOverview.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldPainter32.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The image view: paints and hears through the form's handlers.
class TOverviewImageView : public QWidget {
public:
    // Runs while the form's own members are still being built, FLogic among them, so it may store
    // the form but not call its handlers.
    TOverviewImageView(TfrmOverview* Form) : QWidget(Form), FForm(Form)
    {
        // With tracking on, moves arrive with no button held too, which is why the move handler is
        // told whether the left one is down.
        setMouseTracking(true);
        setFocusPolicy(Qt::WheelFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        kvld::TBitmap32 buffer(width(), height());
        FForm->OverviewImagePaint(buffer);
        QPainter(this).drawImage(0, 0, buffer.Image());
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        const QPoint at = Event->position().toPoint();
        FForm->OverviewImageMouseDown(at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        const QPoint at = Event->position().toPoint();
        FForm->OverviewImageMouseMove(at.x(), at.y(), Event->buttons().testFlag(Qt::LeftButton));
    }
    void enterEvent(QEnterEvent*) override { FForm->OverviewImageMouseEnter(); }
    void leaveEvent(QEvent*) override { FForm->OverviewImageMouseLeave(); }
    void wheelEvent(QWheelEvent* Event) override
    {
        const QPoint at = Event->position().toPoint();
        FForm->OverviewImageMouseWheel(at.x(), at.y(), Event->angleDelta().y());
    }
    void resizeEvent(QResizeEvent*) override { FForm->OverviewImageResize(width(), height()); }

private:
    TfrmOverview* FForm;
};

} // namespace

// The board's image view as the overview steers it.
class TfrmOverview::TBoardView : public kvld::IOverviewBoardView {
public:
    // The adapter guards the widget with a QPointer: once the board's view is destroyed, its size
    // reads as 0 by 0 and invalidating does nothing.
    explicit TBoardView(QWidget* View) : FView(View) {}
    void GetViewSize(int& Width, int& Height) const override
    {
        Width = FView ? FView->width() : 0;
        Height = FView ? FView->height() : 0;
    }
    void InvalidateView() override
    {
        if (FView)
            FView->update();
    }

private:
    QPointer<QWidget> FView;
};

TfrmOverview::TfrmOverview(QWidget* Parent) : QWidget(Parent), OverviewImage(new TOverviewImageView(this))
{
    setObjectName("frmOverview");
    setWindowTitle("缩略图");
    OverviewImage->setObjectName("OverviewImage");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OverviewImage);
    // Repaints at once, so the frame follows a drag without waiting for the event loop.
    FLogic.OnRefresh = [this] { RefreshOverview(true); };
}

TfrmOverview::~TfrmOverview()
{
    // The proxy is forgotten before the form goes.
    FLogic.OnRefresh = nullptr;
    // With the callback already cleared, unbinding can't trigger a repaint of a form being
    // destroyed. It has to happen here, while FBoardView still exists.
    FLogic.Unbind();
}

void TfrmOverview::BindView(QWidget* View, TCaBaseImageProxy* Proxy)
{
    // A null View leaves the logic without a board view.
    FBoardView = View ? std::make_unique<TBoardView>(View) : nullptr;
    FLogic.SetImageViewSize(OverviewImage->width(), OverviewImage->height());
    FLogic.BindView(FBoardView.get(), Proxy);
}

void TfrmOverview::RefreshOverview(bool Repaint)
{
    // A hidden window skips the work; showing it brings a paint event of its own.
    if (!IsReallyVisible())
        return;
    if (Repaint)
        OverviewImage->repaint();
    else
        OverviewImage->update();
}

void TfrmOverview::OverviewImagePaint(kvld::TBitmap32& Buffer) const
{
    // Later layers cover earlier ones, so the view rectangle comes last. Without a thumbnail the
    // backdrop is still filled, leaving no stale pixels.
    Buffer.Clear(TCaCadImage::kCadBackdropColor);
    const kvld::TBitmap32& thumbnail = FLogic.GetThumbnail();
    if (thumbnail.Width() > 0 && thumbnail.Height() > 0) {
        kvld::TPainter32 painter(Buffer);
        painter.CopyBitmap(thumbnail, FLogic.GetThumbnailLeft(), FLogic.GetThumbnailTop());
    }
    FLogic.DrawSheetShapes(Buffer);
    FLogic.DrawViewRectangle(Buffer);
}

void TfrmOverview::OverviewImageMouseDown(int X, int Y)
{
    if (HasImage())
        FLogic.CenterAt(X, Y);
}

void TfrmOverview::OverviewImageMouseMove(int X, int Y, bool LeftHeld)
{
    // A drag is a series of clicks: each move with the left button held centres the view again.
    if (LeftHeld)
        OverviewImageMouseDown(X, Y);
}

void TfrmOverview::OverviewImageMouseEnter()
{
    // The wheel goes to the focused control.
    OverviewImage->setFocus();
}

void TfrmOverview::OverviewImageMouseLeave()
{
    if (isVisible())
        hide();
}

void TfrmOverview::OverviewImageMouseWheel(int X, int Y, int Delta)
{
    if (!HasImage())
        return;
    if (X < 1 || X > OverviewImage->width() || Y < 1 || Y > OverviewImage->height())
        return;
    // Only the sign of Delta counts: 120 and 240 both make a single call in the same direction.
    FLogic.ZoomAt(X, Y, Delta > 0);
    RefreshOverview(true);
}

void TfrmOverview::OverviewImageResize(int Width, int Height)
{
    // Stored even without an image, so that a later fit starts from the right size.
    FLogic.SetImageViewSize(Width, Height);
    if (!HasImage())
        return;
    FLogic.FitThumbnail();
    // Marks for painting instead of painting at once, as resize events come in quick succession.
    RefreshOverview(false);
}
