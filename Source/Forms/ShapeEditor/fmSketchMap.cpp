/*
 * Shows a shape's picture scaled into the frame and lays a line edit over it for changing a
 * parameter in place. Mouse, key and focus events pass through eventFilter into FLogic, and
 * ShowEditBox then copies the logic's visibility, position and text to the real edit. Redraw works
 * the other way too: it gives the logic the sizes and reads back scale and offsets. The dock
 * window remembers its last position in a variable shared by all its instances.
 */
#include "Forms/ShapeEditor/fmSketchMap.h"

#include "BusiModel/SectionShapes/kvldExampleImages.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kvld {

// The picture control: the fitted sketch, drawn when painted.
class TSketchImage final : public QWidget {
public:
    explicit TSketchImage(QWidget* Parent) : QWidget(Parent)
    {
        setObjectName("imgExample");
        // Without tracking, Qt reports moves only while a button is held, and the MouseMove branch
        // of the frame's eventFilter would miss plain hovering.
        setMouseTracking(true);
    }
    QImage Picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!Picture.isNull())
            painter.drawImage(0, 0, Picture);
    }
};

} // namespace kvld

namespace {

QPoint gLastDockPosition;

} // namespace

TframSketchMap::TframSketchMap(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("framSketchMap");
    imgExample = new kvld::TSketchImage(this);
    imgExample->installEventFilter(this);
    // The edit is a child of the picture control, so the logic's edit position is in the same
    // coordinates as the mouse presses on the picture.
    edtParam = new QLineEdit(imgExample);
    edtParam->setObjectName("edtParam");
    edtParam->hide();
    edtParam->installEventFilter(this);
    // textEdited fires for typing but not for setText, so the text that ShowEditBox writes does
    // not come back into the logic as user input.
    connect(edtParam, &QLineEdit::textEdited, this,
            [this](const QString& Text) { FLogic.SetEditText(Text.toStdString()); });
    FLogic.SetEditSize(edtParam->sizeHint().width(), edtParam->sizeHint().height());
}

bool TframSketchMap::SetShape(TCaListParameterizeShape* Shape, bool ReadOnly)
{
    FLogic.SetShape(Shape, ReadOnly);
    Redraw();
    return true;
}

void TframSketchMap::Redraw()
{
    TCaListParameterizeShape* shape = FLogic.GetShape();
    // A frame not laid out yet has nothing to paint into; its first resize
    // draws the picture.
    if (!shape || imgExample->size().isEmpty()) {
        // Dropping the old picture here keeps a previous shape from staying on screen once there
        // is no shape to show.
        imgExample->Picture = QImage();
        imgExample->update();
        return;
    }
    try {
        const kvld::TBitmap32& picture = kvld::GetExampleImage(*shape);
        // Both sizes go to the logic before its scale and offsets are read, so that they belong to
        // this picture and this control size.
        FLogic.SetPictureSize(picture.Width(), picture.Height());
        FLogic.SetImageSize(imgExample->width(), imgExample->height());
        QImage image(imgExample->size(), QImage::Format_ARGB32);
        image.fill(0xFFFFFFFF);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double scale = FLogic.GetScale();
        // Position and size are rounded to whole pixels: at a scale of 0.5 a picture 401 wide is
        // drawn lround(200.5) = 201 pixels wide.
        painter.drawImage(QRect(static_cast<int>(std::lround(FLogic.GetOffsetX())),
                                static_cast<int>(std::lround(FLogic.GetOffsetY())),
                                static_cast<int>(std::lround(picture.Width() * scale)),
                                static_cast<int>(std::lround(picture.Height() * scale))),
                          picture.Image());
        // The painter is ended before the image is handed over, so no painting is active on it
        // when it is assigned.
        painter.end();
        imgExample->Picture = image;
    } catch (...) {
        // A picture that cannot be drawn leaves the previous one.
    }
    imgExample->update();
}

void TframSketchMap::imgExampleMouseDown(int X, int Y)
{
    FLogic.imgExampleMouseDown(X, Y);
    ShowEditBox();
    if (FLogic.GetEditVisible())
        edtParam->setFocus();
}

void TframSketchMap::ShowEditBox()
{
    if (!FLogic.GetEditVisible()) {
        edtParam->hide();
        return;
    }
    edtParam->move(FLogic.GetEditLeft(), FLogic.GetEditTop());
    // setText moves the cursor to the end, so it is called only when the texts differ; otherwise
    // each key press would disturb the cursor.
    if (edtParam->text().toStdString() != FLogic.GetEditText())
        edtParam->setText(QString::fromStdString(FLogic.GetEditText()));
    edtParam->show();
}

void TframSketchMap::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The logic hears of the resize first and the edit box follows its answer. Redraw comes last
    // because it scales into the new size of imgExample.
    FLogic.FrameResize();
    ShowEditBox();
    imgExample->setGeometry(rect());
    Redraw();
}

bool TframSketchMap::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == imgExample) {
        if (Event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            imgExampleMouseDown(static_cast<int>(mouse->position().x()), static_cast<int>(mouse->position().y()));
            return true;
        }
        if (Event->type() == QEvent::MouseMove && FLogic.GetEditVisible()) {
            FLogic.imgExampleMouseMove();
            ShowEditBox();
        }
    } else if (Watched == edtParam) {
        if (Event->type() == QEvent::KeyPress) {
            // Both Enter keys become one code and Escape another; other keys keep their Qt value.
            // The logic sees the key before the line edit does.
            const int key = static_cast<QKeyEvent*>(Event)->key();
            const int code = key == Qt::Key_Return || key == Qt::Key_Enter ? kvld::TSketchMap::kEnterKey
                             : key == Qt::Key_Escape                        ? kvld::TSketchMap::kEscapeKey
                                                                            : key;
            FLogic.edtParamKeyDown(code);
            ShowEditBox();
            // Enter and Escape end here; passed on, they could reach an enclosing dialog and
            // trigger its default button or close it. Other keys go on to the edit.
            if (code == kvld::TSketchMap::kEnterKey || code == kvld::TSketchMap::kEscapeKey)
                return true;
        } else if (Event->type() == QEvent::FocusOut && edtParam->isVisible()) {
            FLogic.edtParamExit();
            ShowEditBox();
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

TCaSketchMapDockForm::TCaSketchMapDockForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("SketchMapDockForm");
    setWindowTitle("参数图");
    resize(415, 404);
    // A null point means that no position is stored yet, and the window system then places the
    // window. QPoint counts (0, 0) as null too.
    if (!gLastDockPosition.isNull())
        move(gLastDockPosition);
}

QPoint TCaSketchMapDockForm::LastPosition() { return gLastDockPosition; }

void TCaSketchMapDockForm::hideEvent(QHideEvent* Event)
{
    gLastDockPosition = pos();
    QDialog::hideEvent(Event);
}

void TCaSketchMapDockForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    // ActivationChange arrives on gaining as well as losing activation; the isActiveWindow test
    // lets only the loss through to the callback.
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && OnDeactivated)
        OnDeactivated();
}
