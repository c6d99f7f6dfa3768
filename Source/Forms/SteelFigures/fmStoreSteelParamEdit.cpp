#include "Forms/SteelFigures/fmStoreSteelParamEdit.h"

#include "Forms/Properties/kvldPropertyGrids.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QVBoxLayout>

TFrmStoreSteelParamEdit::TFrmStoreSteelParamEdit(QWidget* Owner, TCaSteelStore* Store)
    : QDialog(Owner), FLogic(Store)
{
    setObjectName("FrmStoreSteelParamEdit");
    setWindowTitle("钢筋变量");
    setModal(false);
    resize(260, 220);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    thgParam = new TThunderGrid(this);
    thgParam->setObjectName("thgParam");
    kvld::AddGridColumns(*thgParam, {{"Name", "变量名称", 100}, {"ParamExpr", "变量值", 130}});
    thgParam->SetOptions(thgParam->Options().Include(goEditing));
    layout->addWidget(thgParam, 1);
    thgParam->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TStoreSteelParamEdit::CanEdit(FieldName);
    };
    thgParam->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FSelectedRow = Grid->GridRowToDataRow(ARow);
    };
    thgParam->SetDataProvider(&FLogic.Provider());
    FLogic.Provider().SetComponentView(thgParam);
}

TFrmStoreSteelParamEdit::~TFrmStoreSteelParamEdit() { thgParam->SetDataProvider(nullptr); }

void TFrmStoreSteelParamEdit::ShowFor(TCaBaseSteel* Steel)
{
    FLogic.ShowFor(Steel);
    FSelectedRow = -1;
    thgParam->RefreshView();
    show();
    raise();
}

void TFrmStoreSteelParamEdit::Forget()
{
    hide();
    FLogic.Forget();
    FSelectedRow = -1;
    thgParam->RefreshView();
}
