// The board's view paints itself through the board's painter: every paint
// event fills a back buffer of the view's size with the two stages and shows
// it at once.
#include "Forms/DrawingBoard/fmImage.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>

#include <exception>

namespace {

class TImagePaintView : public QObject, public kvld::IImageBoardPaintHost {
public:
    TImagePaintView(TfrmImage& Form, QWidget& View)
        : QObject(&Form), FForm(Form), FView(View), FPainter(Form.Board(), *this)
    {
        FView.installEventFilter(this);
    }

    kvld::TImageBoardPainter& Painter() { return FPainter; }

    void GetCursorPos(int& X, int& Y) override
    {
        const QPoint point = FView.mapFromGlobal(QCursor::pos());
        X = point.x();
        Y = point.y();
    }
    void GetClientSize(int& Width, int& Height) override
    {
        Width = FView.width();
        Height = FView.height();
    }
    void PaintStageDone(bool HasSheet) override
    {
        if (FForm.btnOverView->isVisible() != HasSheet)
            FForm.btnOverView->setVisible(HasSheet);
        if (!HasSheet)
            FForm.SetActionsVisible(false);
        else
            FForm.UpdatePopupItems();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != &FView || Event->type() != QEvent::Paint)
            return QObject::eventFilter(Watched, Event);
        kvld::TBitmap32 buffer(FView.width(), FView.height());
        FPainter.PaintStage(buffer, kvld::kBoardColourStage);
        try {
            FPainter.PaintStage(buffer, kvld::kBoardMainStage);
        } catch (const std::exception&) {
            // A layer that fails leaves what was drawn before it; the next
            // repaint tries again.
        }
        QPainter(&FView).drawImage(0, 0, buffer.Image());
        return true;
    }

private:
    TfrmImage& FForm;
    QWidget& FView;
    kvld::TImageBoardPainter FPainter;
};

} // namespace

void TfrmImage::ImageInitStages() { FPaintView = new TImagePaintView(*this, *Image); }

kvld::TImageBoardPainter& TfrmImage::Painter() const { return static_cast<TImagePaintView*>(FPaintView)->Painter(); }

void TfrmImage::RenderViewTo(kvld::TBitmap32& Bitmap)
{
    Painter().RenderViewTo(Bitmap, Image->width(), Image->height());
}
