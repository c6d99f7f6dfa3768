#pragma once
// The tool window "识别异形柱" beside the drawing board: extract the edge
// lines, extract the labels, then recognise irregular pillars, pile caps or
// independent foundations (its mode) automatically, by point, by box or by
// name. The board opens it from its recognition actions.
#include "Forms/DrawingBoard/kvldDistinguishAbnormityPillar.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

class TFrmDistinguishAbnormityPillar : public QWidget, public IDrawRelativeForm {
    Q_OBJECT

public:
    explicit TFrmDistinguishAbnormityPillar(QWidget* Parent);
    ~TFrmDistinguishAbnormityPillar() override;

    // The texts of the mode and its recognise menu.
    void SetMode(unsigned char Mode);
    // Takes the board's mediator and dispose-command manager; the panel joins
    // the board's tool forms.
    void BindImageForm(const std::shared_ptr<kvld::TImageBoard>& Board);
    // Clears the extracted lists and, when showing, applies the layer display again.
    void ForgetExtracted();
    // Hides the panel when showing and makes all layers visible.
    void HidePanel();
    void MoveTo(int Left, int Top) { move(Left, Top); }
    bool IsCollapsed() const { return FCollapsed; }
    void SetCollapsed(bool Collapsed);

    kvld::TDistinguishAbnormityPillar& Logic() { return FLogic; }

    // IDrawRelativeForm: the panel belongs to the right-hand group and shows
    // again after a hide when it was showing.
    void ShowWindow() override { show(); }
    void HideWindow() override;
    // Idle unless a pick-up of edge lines or labels is running; hidden so,
    // it comes back with the board's next show of its tool windows.
    void HideWhenIdle() override;
    void ResetClosedByUser() override {}
    bool UpdateForComponentSet(TCaComponentSet*) override { return FWanted; }
    bool IsClosedByUser() override { return false; }
    bool IsApplicable() override { return FWanted || isVisible(); }
    void SetWindowPosition(int Left, int Top) override { MoveTo(Left, Top); }
    int IsRightAligned() override { return 1; }
    int WindowWidth() override { return width(); }

    QWidget* jvHeadPanel;
    QLabel* lblTitle;
    QToolButton* btnHide;
    QToolButton* btnClose;
    QToolBar* tbrTools;
    QToolButton* btnPickupLine;
    QToolButton* btnPickupText;
    QToolButton* btnGenPillar;
    QMenu* popGenPillar;
    QGroupBox* rzchckgrp1;
    QCheckBox* rzShowOriginalLayer;
    QCheckBox* rzShowPickupLayer;
    QToolButton* btnClearLayer;
    QAction* actPickupLine;
    QAction* actPickupText;
    QAction* actByAuto;
    QAction* actByPoint;
    QAction* actByRect;
    QAction* actByName;
    QAction* actShowOriginalLayer;
    QAction* actShowPickupLayer;
    QAction* actClearLayer;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void actPickupLineExecute();
    void actPickupTextExecute();
    void Recognise(kvld::TAbnormityRecognition Kind);
    void actShowOriginalLayerExecute();
    void actShowPickupLayerExecute();
    void actClearLayerExecute();
    void ActionListUpdate();
    // "已提取CAD图层" off, "CAD原始图层" on, without their handlers.
    void SetLayerChecks(bool Original, bool Pickup);

    kvld::TDistinguishAbnormityPillar FLogic;
    std::weak_ptr<kvld::TImageBoard> FBoard;
    QTimer* FUpdateTimer;
    bool FCollapsed = false;
    int FFullHeight = 0;
    bool FWanted = false;
    QPoint FDragStart;
};

namespace kvld {
// Creates the board's panel beside Parent and makes it the answer of the
// board's recognition actions.
TFrmDistinguishAbnormityPillar* InstallAbnormityPillarPanel(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board);
} // namespace kvld
