#pragma once
// The dialog "图层特性管理器": the layers of the current sheet's CAD drawing,
// switched on and off and coloured, applied to the drawing on "确定".
#include "Forms/BoardDialogs/kvldLayerManager.h"

#include <QDialog>
#include <QRect>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Where the dialog stood when it was last opened; the next one opens there.
QRect& LayersFormBounds();

class TfmLayers : public QDialog {
    Q_OBJECT

public:
    explicit TfmLayers(QWidget* Parent = nullptr);

    kvld::TLayerManager& Logic() { return FLogic; }
    // False (the dialog is not to be shown) unless the proxy shows a CAD drawing.
    bool InitLayers(TCaImageProxy* Proxy);

    QTreeWidget* lvLayers;
    QRadioButton* rdoShow;
    QRadioButton* RdoHint;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QLineEdit* edSearch;
    QCheckBox* chkVisible;

private:
    // The rows show the dialog's copies.
    void FillItems();

    kvld::TLayerManager FLogic;
};
