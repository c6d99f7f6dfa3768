#include "Forms/Properties/fmUserCompProperties.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

TfrmUserCompProperties::TfrmUserCompProperties(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmUserCompProperties");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->setObjectName("tbProperties");
    const auto action = [&](const char* Name, const char* Caption) { return kvld::AddToolAction(*tools, Name, Caption); };
    actNew = action("actNew", "新增");
    actEdit = action("actEdit", "编辑");
    actInsert = action("actInsert", "插入");
    actDelete = action("actDelete", "删除");
    actExpr = action("actExpr", "表达式");
    actUp = action("actUp", "向上");
    actDown = action("actDown", "向下");
    layout->addWidget(tools);
    frmPropEditor = new TfrmPropEditor(this);
    layout->addWidget(frmPropEditor);

    TThunderGrid& grid = frmPropEditor->thgParamList();
    grid.OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { RowSelected(); };
    FLogic.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) {
        TfrmSysPropertyDlg dialog(window());
        return dialog.Setup(Param, Mode) && dialog.exec() == QDialog::Accepted;
    };
    FLogic.OnEditExpression = [this](TCaTemplateComponent& Component, std::string& Expr) {
        return kvld::RunModiExpr(window(), Component, Expr, Expr, false, Expr);
    };
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    FLogic.OnRefresh = [this] {
        frmPropEditor->Logic().Rebind();
        frmPropEditor->Logic().Refresh();
    };
    const auto run = [this](QAction* Action, auto Command) {
        connect(Action, &QAction::triggered, this, [this, Command] {
            frmPropEditor->thgParamList().SetEditorMode(false);
            Command();
            UpdateActions();
        });
    };
    run(actNew, [this] { FLogic.NewParam(false); });
    run(actInsert, [this] { FLogic.NewParam(true); });
    run(actEdit, [this] { FLogic.EditParam(); });
    run(actDelete, [this] { FLogic.DeleteParam(); });
    run(actExpr, [this] { FLogic.EditExpression(); });
    run(actUp, [this] { Move(-1); });
    run(actDown, [this] { Move(1); });
    UpdateActions();
}

void TfrmUserCompProperties::SetComponent(TCaTemplateComponent* Template)
{
    FTemplate = Template;
    TCaComponentSet* definition = Template ? Template->GetOwnerComponentSet() : nullptr;
    if (definition)
        frmPropEditor->Logic().BindComponentSet(definition, true);
    else
        frmPropEditor->Logic().Clear();
    FLogic.LoadComponent(definition ? Template : nullptr);
    UpdateActions();
}

void TfrmUserCompProperties::RowSelected()
{
    TThunderGrid& grid = frmPropEditor->thgParamList();
    FLogic.SetCurrentRow(frmPropEditor->Logic().GetRowObject(grid.GridRowToDataRow(grid.Row())));
    UpdateActions();
}

void TfrmUserCompProperties::Move(int Delta)
{
    TThunderGrid& grid = frmPropEditor->thgParamList();
    const int row = grid.GridRowToDataRow(grid.Row());
    if (row < 0 || !FLogic.MoveParam(frmPropEditor->Logic().GetRowObject(row + Delta)))
        return;
    grid.MoveCurrentCell(grid.Col(), grid.DataRowToGridRow(row + Delta), true, true);
    RowSelected();
}

void TfrmUserCompProperties::UpdateActions()
{
    const kvld::TUserCompActions actions = FTemplate ? FLogic.Actions() : kvld::TUserCompActions{};
    actNew->setEnabled(actions.New);
    actEdit->setEnabled(actions.Edit);
    actInsert->setEnabled(actions.Insert);
    actDelete->setEnabled(actions.Delete);
    actExpr->setEnabled(actions.Expr);
    actUp->setEnabled(actions.Up);
    actDown->setEnabled(actions.Down);
}
