#pragma once
// A view that shows one CAD drawing: the whole drawing once it is read, zoomed
// by the wheel about the cursor, panned with the middle button held, and, with
// rectangle zooming on, zoomed into a rectangle dragged with the left button.
// It owns the drawing it shows; hosts read the cursor's drawing point and take
// its mouse events through handlers.
#include "BusiModel/Cad/kvldCadView.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class TCaCadGraphic;

namespace kvld {

// A mouse button event as hosts take it: the button, the keys held and the view point.
using TCadMouseEvent = std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;

class TCadNavigator : public QWidget {
    Q_OBJECT

public:
    explicit TCadNavigator(QWidget* Parent = nullptr);
    ~TCadNavigator() override;

    // Reads the drawing and shows it whole. A file that cannot be read raises
    // the reader's message and leaves no drawing.
    void LoadFromFile(const std::filesystem::path& FileName);
    TCaCadGraphic* GetGraphic() const { return FGraphic.get(); }
    void ClearGraphic();

    // No painting between the two; the last EndUpdate repaints.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    // The view takes the keyboard focus when the mouse enters it.
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    bool GetAutoFocus() const { return FAutoFocus; }
    void SetRectZooming(bool Value) { FRectZooming = Value; }
    bool GetRectZooming() const { return FRectZooming; }
    // The colour of the view without a drawing.
    void SetColor(TColor32 Value);
    TColor32 GetColor() const { return FColor; }

    // The whole drawing in the view.
    void FitToView();
    const cad::TCadView& View() const { return FView; }
    // The drawing point under a view point (Z is 0: drawings are flat here).
    cad::TCadPoint DrawingPointAt(int X, int Y) const;

    // Every move of the mouse over the view, in view pixels.
    std::function<void(int X, int Y)> OnMouseMove;
    TCadMouseEvent OnMouseDown;
    TCadMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void Changed();

    std::unique_ptr<TCaCadGraphic> FGraphic;
    cad::TCadView FView;
    TBitmap32 FBuffer;
    int FUpdateCount = 0;
    bool FAutoFocus = false;
    bool FRectZooming = false;
    // The drawing stays fitted to the view until the user zooms or pans.
    bool FKeepFitted = false;
    TColor32 FColor = 0xFF000000;
    std::optional<QPoint> FRectStart;
    QPoint FRectEnd;
    std::optional<QPoint> FPanFrom;
};

} // namespace kvld
