#include "Forms/fmPrjQDDE.h"

#include "BusiModel/Project/kvldExchangeExport.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QFileDialog>
#include <QToolBar>
#include <QVBoxLayout>

#include <string_view>

namespace {

struct TColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
    const char* FProp;
    TThunderButtonStyle FButton;
    bool FReadOnly;
};

// The check box column "选中" is kept but hidden.
const TColumn kColumns[] = {
    {"Index", "序号", 30, "", tgbsNone, true},
    {"DispCode", "编码", 150, "DispCode", tgbsEllipsis, false},
    {"Selected", "选中", 100, "Selected", tgbsCheckBox, false},
    {"Name", "名称", 229, "DispName", tgbsNone, false},
    {"Units", "单位", 48, "Units", tgbsDropDown, false},
    {"Qty", "工程量", 85, "Qty", tgbsNone, true},
};

} // namespace

TfrmPrjQDDE::TfrmPrjQDDE(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmPrjQDDE");
    setWindowTitle("工程清单/定额");
    auto* layout = new QVBoxLayout(this);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("thgPrjQDDE");
    layout->addWidget(FGrid);

    AddAction("actQDDEItemDelete", "删除", "");
    AddAction("actExpandAll", "展开", "展开");
    AddAction("actCollapseAll", "折叠", "折叠");
    AddAction("actMoveUp", "上移", "上移");
    AddAction("actMoveDown", "下移", "下移");
    AddAction("actSortAndReGenListingSubCode", "重新生成清单序号", "重新生成清单序号");
    AddAction("actExportSJQD", "导出省站清单文件", "导出省站清单文件");
    AddAction("actExportSJQD_06", "导出06省站清单文件", "")->setVisible(false);
    AddAction("actExportQXQD", "导出Quelto工程信息交换文件", "导出Quelto工程信息交换文件");
    AddAction("actExportExcel", "导出到Excel", "导出到Excel");

    connect(Action("actQDDEItemDelete"), &QAction::triggered, this, [this] { FLogic.DeleteSelected(); ShowTree(); });
    connect(Action("actExpandAll"), &QAction::triggered, this, [this] { FLogic.ExpandAll(true); ShowTree(); });
    connect(Action("actCollapseAll"), &QAction::triggered, this, [this] { FLogic.ExpandAll(false); ShowTree(); });
    connect(Action("actMoveUp"), &QAction::triggered, this, [this] { FLogic.MoveUp(); ShowTree(); });
    connect(Action("actMoveDown"), &QAction::triggered, this, [this] { FLogic.MoveDown(); ShowTree(); });
    connect(Action("actSortAndReGenListingSubCode"), &QAction::triggered, this,
            [this] { FLogic.SortAndReGenListingSubCode(); ShowTree(); });
    connect(Action("actExportSJQD"), &QAction::triggered, this, [this] { Export(kvld::TExchangeFile::SZ08); });
    connect(Action("actExportSJQD_06"), &QAction::triggered, this, [this] { Export(kvld::TExchangeFile::SZ06); });
    connect(Action("actExportQXQD"), &QAction::triggered, this, [this] { Export(kvld::TExchangeFile::QueltoDoc); });

    for (const TColumn& c : kColumns) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
        column->SetButtonStyle(c.FButton);
        column->SetReadOnly(c.FReadOnly);
        column->SetVisible(std::string_view(c.FField) != "Selected");
        TThunderProvField* field = FProvider.AddField();
        field->SetFieldName(c.FField);
        field->SetPropName(c.FProp);
    }
    FProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                         std::string& Value, int& HRValue) {
        if (FLogic.ProviderText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& AValue) {
        AValue = kvld::TPrjQDDEWindow::RowLayer(FLogic.TreeView().GetRowObject(ARow));
    };
    FProvider.OnBeforeSetProviderEidtText = [](TThunderDataProvider*, int, const std::string& FieldName,
                                                kvld::TVariant&, int& HRValue) {
        if (FieldName == "DispCode")
            HRValue = -1;
    };
    // The view is given to the provider, then the provider to the view.
    FProvider.SetDataView(&FLogic.TreeView());
    FLogic.TreeView().SetDataProvider(&FProvider);
    FGrid->SetDataProvider(&FProvider);
    FProvider.SetComponentView(FGrid);
    FGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        FLogic.SelectRow(ARow);
        UpdateActions();
    };
    UpdateActions();
}

TfrmPrjQDDE::~TfrmPrjQDDE()
{
    FGrid->SetDataProvider(nullptr);
    FLogic.TreeView().SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
}

QAction* TfrmPrjQDDE::AddAction(const char* Name, const char* Caption, const char* Hint)
{
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    action->setToolTip(*Hint ? Hint : Caption);
    FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

QAction* TfrmPrjQDDE::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmPrjQDDE::SetProject(TCaProject* Project)
{
    FLogic.SetProject(Project);
    ShowTree();
}

void TfrmPrjQDDE::ClearAll()
{
    FLogic.ClearAll();
    ShowTree();
}

void TfrmPrjQDDE::RefreshAll()
{
    if (!FLogic.GetProject()) {
        FLogic.SelectRow(1);
        return;
    }
    FLogic.SetSpecialty(0, "");
    RebuildTree();
}

void TfrmPrjQDDE::RebuildTree()
{
    FLogic.RebuildTree();
    ShowTree();
}

void TfrmPrjQDDE::ShowTree()
{
    FProvider.RefreshView();
    if (FLogic.GetCurrentRow() >= 1 && FLogic.GetCurrentRow() <= FLogic.RowCount())
        FGrid->SetRow(FLogic.GetCurrentRow());
    UpdateActions();
}

void TfrmPrjQDDE::UpdateActions()
{
    const kvld::TPrjQDDEActions actions = FLogic.UpdateActions();
    Action("actQDDEItemDelete")->setEnabled(actions.FDelete);
    Action("actExpandAll")->setEnabled(actions.FExpandAll);
    Action("actCollapseAll")->setEnabled(actions.FCollapseAll);
    Action("actMoveUp")->setEnabled(actions.FMoveUp);
    Action("actMoveDown")->setEnabled(actions.FMoveDown);
    Action("actSortAndReGenListingSubCode")->setEnabled(actions.FSortAndReGen);
    Action("actExportSJQD")->setEnabled(actions.FExportSJQD);
    Action("actExportQXQD")->setEnabled(actions.FExportQXQD);
    Action("actExportExcel")->setEnabled(actions.FExportExcel);
    Action("actExportSJQD_06")->setEnabled(actions.FExportSJQD);
    if (actions.FExportSJQD) {
        Action("actExportSJQD")->setVisible(true);
        Action("actExportQXQD")->setVisible(true);
    }
}

void TfrmPrjQDDE::Export(kvld::TExchangeFile Kind)
{
    kvld::ExportExchangeFile(FLogic.GetProject(), Kind, [this](const kvld::TExchangeDialog& Dialog) {
        // The filter's caption already names its pattern the way Qt reads it.
        const std::string caption = Dialog.FFilter.substr(0, Dialog.FFilter.find('|'));
        const QString file = QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(Dialog.FFileName),
                                                          QString::fromStdString(caption));
        return file.isEmpty() ? std::optional<std::filesystem::path>()
                              : std::optional<std::filesystem::path>(file.toStdString());
    });
}
