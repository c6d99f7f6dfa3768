#pragma once
// The section rebar editor "截面钢筋配置": the section outline and its laid-out
// bars and hoops on a black canvas, a click toggling the selection of what
// lies under it, "删除" removing the selection and writing the long bars back.
// The section edit window embeds it borderless.
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include <QWidget>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;

class TfrmSectionSteelConfig : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSectionSteelConfig(QWidget* Parent = nullptr);

    kvld::TSectionSteelConfig& Logic() { return FLogic; }
    bool LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool FitView);
    // The current view of the canvas.
    kvld::TViewTransform View() const;
    // Repaints the canvas and the state of "删除".
    void Refresh();

    QToolBar* tlbTop;
    QAction* actDeleteSteel;
    QToolButton* btnDeleteSteel;
    QWidget* Image;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;

private:
    friend class TSectionSteelImage;
    void ImageMouseDown(Qt::MouseButton Button, double X, double Y);
    void ImageMouseMove(double X, double Y);

    kvld::TSectionSteelConfig FLogic;
};
