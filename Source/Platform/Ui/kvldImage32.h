#pragma once
// A control that shows one 32-bit bitmap as it is, top left at its own top left
// corner, and reports clicks and double clicks: the picture control the small
// viewers and the overview window draw into.
#include "Platform/Graphics/kvldBitmap32.h"

#include <QWidget>

#include <functional>

namespace kvld {

class TImage32 : public QWidget {
    Q_OBJECT

public:
    explicit TImage32(QWidget* Parent = nullptr);

    TBitmap32& Bitmap() { return FBitmap; }
    const TBitmap32& Bitmap() const { return FBitmap; }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    TBitmap32 FBitmap;
};

} // namespace kvld
