#include "Forms/Sheets/kvldCadNavigator.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Render/kvldCadReadTranslations.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace kvld {

namespace {
// One wheel notch zooms by a quarter.
constexpr double kWheelFactor = 1.25;
constexpr double kWheelNotch = 120.0;
} // namespace

TCadNavigator::TCadNavigator(QWidget* Parent) : QWidget(Parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCadNavigator::~TCadNavigator() = default;

void TCadNavigator::LoadFromFile(const std::filesystem::path& FileName)
{
    ClearGraphic();
    auto graphic = std::make_unique<TCaCadGraphic>();
    graphic->LoadFromFile(FileName);
    // Shown with the grade signs the project's pairs give, as on the board.
    kvld::ApplyReadTranslations(*graphic);
    FGraphic = std::move(graphic);
    FKeepFitted = true;
    FitToView();
}

void TCadNavigator::ClearGraphic()
{
    FGraphic.reset();
    FKeepFitted = false;
    FRectStart.reset();
    FPanFrom.reset();
    Changed();
}

void TCadNavigator::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TCadNavigator::SetColor(TColor32 Value)
{
    FColor = Value;
    Changed();
}

void TCadNavigator::Changed()
{
    if (!IsUpdating())
        update();
}

void TCadNavigator::FitToView()
{
    if (FGraphic)
        FView.Fit(FGraphic->GetWidth(), FGraphic->GetHeight(), width(), height());
    Changed();
}

cad::TCadPoint TCadNavigator::DrawingPointAt(int X, int Y) const
{
    const cad::TCadPoint image = FView.ViewToImage(X, Y);
    return FGraphic ? FGraphic->ImageToCad(image.X, image.Y) : image;
}

void TCadNavigator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (IsUpdating() || !FGraphic || width() <= 0 || height() <= 0) {
        painter.fillRect(rect(), QColor::fromRgba(FColor));
        return;
    }
    if (FBuffer.Width() != width() || FBuffer.Height() != height())
        FBuffer.SetSize(width(), height());
    FGraphic->Render(FBuffer, FView.GetZoom(), FView.GetOffsetX(), FView.GetOffsetY());
    painter.drawImage(0, 0, FBuffer.Image());
    if (FRectStart) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(QRect(*FRectStart, FRectEnd).normalized());
    }
}

void TCadNavigator::resizeEvent(QResizeEvent*)
{
    if (FKeepFitted)
        FitToView();
}

void TCadNavigator::enterEvent(QEnterEvent*)
{
    if (FAutoFocus)
        setFocus(Qt::MouseFocusReason);
}

void TCadNavigator::mousePressEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && FRectZooming && FGraphic) {
        FRectStart = at;
        FRectEnd = at;
    } else if (Event->button() == Qt::MiddleButton) {
        FPanFrom = at;
    }
    if (OnMouseDown)
        OnMouseDown(Event->button(), Event->modifiers(), at.x(), at.y());
}

void TCadNavigator::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    if (FPanFrom) {
        FView.PanBy(at.x() - FPanFrom->x(), at.y() - FPanFrom->y());
        FPanFrom = at;
        FKeepFitted = false;
        Changed();
    } else if (FRectStart) {
        FRectEnd = at;
        Changed();
    }
    if (OnMouseMove)
        OnMouseMove(at.x(), at.y());
}

void TCadNavigator::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && FRectStart) {
        const double zoom = FView.GetZoom();
        FView.ZoomToRect(FRectStart->x(), FRectStart->y(), at.x(), at.y(), width(), height());
        FKeepFitted = FKeepFitted && FView.GetZoom() == zoom;
        FRectStart.reset();
        Changed();
    } else if (Event->button() == Qt::MiddleButton) {
        FPanFrom.reset();
    }
    if (OnMouseUp)
        OnMouseUp(Event->button(), Event->modifiers(), at.x(), at.y());
}

void TCadNavigator::wheelEvent(QWheelEvent* Event)
{
    const int delta = Event->angleDelta().y();
    if (delta == 0 || !FGraphic)
        return;
    const QPointF at = Event->position();
    FView.ZoomAt(std::pow(kWheelFactor, delta / kWheelNotch), at.x(), at.y());
    FKeepFitted = false;
    Changed();
}

} // namespace kvld
