#pragma once
// A small control that shows one picture scaled into its area and frames itself
// when it is selected; the grids of sketches to pick from are made of them.
#include <QObject>
#include <QWidget>

#include <functional>

namespace kvld {
class TBitmap32;
}

enum class TItemStyle {
    isAuto,   // the picture's proportions kept, centred
    isStretch // stretched over the whole viewer
};

class TBaseDrawingViewer : public QObject {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void()>;

    explicit TBaseDrawingViewer(QWidget* Owner) : QObject(Owner) {}

    virtual void SetOnClickEvent(TNotifyEvent Event) = 0;
    virtual void SetOnDbClickEvent(TNotifyEvent Event) = 0;
    // Only bitmaps are shown; without one the viewer stays as it was.
    virtual void ShowGraphic(TItemStyle Style, const kvld::TBitmap32* Graphic) = 0;
    virtual void SetViewerBounds(int Top, int Left, int Width, int Height) = 0;
    virtual bool OwnsControl(const QWidget* Control) const = 0;
    virtual void DrawSelectedFrame() = 0;
    virtual void DrawNormalFrame() = 0;
    virtual kvld::TBitmap32& GetViewerCanvas() = 0;
};
