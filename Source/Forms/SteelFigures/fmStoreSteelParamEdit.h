#pragma once
// "钢筋变量": the variables of one steel item, those of its parameters whose
// codes are written on its standard figure, shown beside the grid that picked
// the item and edited in place. Shown without blocking; its owner frees it.
#include "Forms/SteelFigures/kvldStoreSteelParamEdit.h"

#include <QDialog>

class TCaBaseSteel;
class TThunderGrid;

class TFrmStoreSteelParamEdit : public QDialog {
public:
    // Owner is the frame whose grid picks the items.
    explicit TFrmStoreSteelParamEdit(QWidget* Owner, TCaSteelStore* Store = nullptr);
    ~TFrmStoreSteelParamEdit() override;

    // Shows the form for the item (not modal) with its variables.
    void ShowFor(TCaBaseSteel* Steel);
    // Hidden with nothing listed: the item shown is about to go.
    void Forget();
    kvld::TStoreSteelParamEdit& Logic() { return FLogic; }
    // The data row of the last cell selected; -1 before any.
    int SelectedRow() const { return FSelectedRow; }

    TThunderGrid* thgParam;

private:
    kvld::TStoreSteelParamEdit FLogic;
    int FSelectedRow = -1;
};
