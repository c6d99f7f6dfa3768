#pragma once
// The parameter grid frame of a user-defined section shape: its input
// parameters and its results in two editable grids, each with its add and
// delete button; and "参数图属性", the polygon editor's modal page around it.
#include "Forms/ShapeEditor/kvldCustomShapeProperties.h"

#include <QDialog>
#include <QWidget>

class QPushButton;
class QTableWidget;

class TfrmCustomShapeProperties : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCustomShapeProperties(QWidget* Parent = nullptr);

    kvld::TCustomShapeProperties& Logic() { return FLogic; }
    void SetShape(TCaListParameterizeShape* Shape);
    // Cell editing on, both grids reloaded.
    void Refresh();
    bool SaveShape() const { return FLogic.SaveShape(); }

    QTableWidget* ParamGrid;
    QTableWidget* ResultGrid;
    QPushButton* btnAddParam;
    QPushButton* btnDeleteParam;
    QPushButton* btnAddResult;
    QPushButton* btnDeleteResult;

private:
    using TGrid = kvld::TCustomShapeProperties::TGrid;
    QTableWidget* GridOf(TGrid Grid) const { return Grid == TGrid::Params ? ParamGrid : ResultGrid; }
    void Reload(TGrid Grid);
    void CellChanged(TGrid Grid, int Row, int Column);

    kvld::TCustomShapeProperties FLogic;
    bool FLoading = false;
};

class TfrmSetCustomShapePropertyPage : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSetCustomShapePropertyPage(QWidget* Parent = nullptr);

    void SetShape(TCaListParameterizeShape* Shape);

    TfrmCustomShapeProperties* Frame;
    QPushButton* btnOk;
    QPushButton* btnClose;
};
