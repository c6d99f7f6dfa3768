#pragma once
// The docked thumbnail "缩略图" of the pane "关联图纸": one of the current
// sheet's associated sheets, chosen in the combo box, drawn with its shapes
// beside the drawing board, zoomed with the wheel, dragged with the right
// button and, while "同步移动" is ticked, kept centred on the point the board
// is centred on. What it decides lives in kvld::TAssociateImage.
#include "Forms/AssociateImage/kvldAssociateImage.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <memory>

class IImageForm;
class QCheckBox;
class QComboBox;
class QToolBar;
class TfrmAssociateImage;

// The picture control: the thumbnail's buffer painted on its viewport, its
// scroll bars over the proxy's canvas.
class TAssociateImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    TAssociateImageView(kvld::TAssociateImage& Logic, QWidget* Parent);
    // Scroll ranges and positions from the proxy's canvas, zoom and offsets.
    void SyncScrollBars();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void scrollContentsBy(int DX, int DY) override;

private:
    kvld::TAssociateImage& FLogic;
    bool FSyncing = false;
};

class TfrmAssociateImage : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAssociateImage(QWidget* Parent = nullptr);
    ~TfrmAssociateImage() override;

    kvld::TAssociateImage& Logic() { return *FLogic; }
    void SetImageForm(std::weak_ptr<IImageForm> Board) { FImageForm = std::move(Board); }
    // Visible, and when docked its pane and the pane's site too.
    bool IsShowing() const;

    QToolBar* RzToolbar1;
    QComboBox* ComboBox;
    QCheckBox* CheckBox;
    TAssociateImageView* AssociateImage;

private:
    void ShowSheets();

    std::unique_ptr<kvld::TAssociateImage> FLogic;
    std::weak_ptr<IImageForm> FImageForm;
};
