#include "Forms/Settings/fmPrjComputeRule.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The non-native save dialog, kept in Folder: entering another folder goes
// straight back.
fs::path RunSaveDialog(QWidget* Parent, const fs::path& Folder)
{
    std::error_code error;
    fs::create_directories(Folder, error);
    const QString folder = QString::fromStdString(Folder.string());
    QFileDialog dialog(Parent, "另存为", folder, "清单定额规则(*.rul) (*.rul)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("rul");
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, folder](const QString& Entered) {
        if (Entered != folder)
            dialog.setDirectory(folder);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fs::path(dialog.selectedFiles().front().toStdString());
}

} // namespace

TThunderGrid* MakeRuleGrid(QWidget* Parent, const char* Name, TThunderDataProvider& Provider, TRuleTree& Tree,
                           std::function<void()> Stored)
{
    auto* grid = new TThunderGrid(Parent);
    grid->setObjectName(Name);
    const TGridColumn columns[] = {
        {"COL", "规则名称", 329},
        {"Value", "规则选项", 111, true, tgbsCheckBox},
    };
    AddSettingsColumns(*grid, Provider, columns, true);
    grid->SetGridViewState(gvTreeGrid);
    grid->SetDrawExpandCellCol(0);
    EnableGridEditing(*grid);
    BindSettingsGrid(*grid, Provider, Tree.View());
    const auto rowObject = [&Tree](TThunderGrid* Grid, int ARow) {
        return Tree.View().GetRowObject(Grid->GridRowToDataRow(ARow));
    };
    grid->OnGetCellCanEdit = [rowObject](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                         bool& Value) {
        Value = FieldName == "Value" && TRuleTree::CanEdit(rowObject(Grid, ARow));
    };
    grid->OnGetCellButtonStyle = [rowObject](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                             TThunderButtonStyle& Style) {
        if (FieldName == "Value")
            Style = TRuleTree::ButtonStyle(rowObject(Grid, ARow));
    };
    grid->OnPickListGetOption = [rowObject](TThunderGrid* Grid, int, int ARow, const std::string&, QStringList& List,
                                            unsigned&) {
        List.clear();
        for (const std::string& choice : TRuleTree::Choices(rowObject(Grid, ARow)))
            List.append(QString::fromStdString(choice));
    };
    grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                               TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    // The rules stand at the left: the root is no row.
    Provider.OnGetProviderRowDataObjLayer = [](TThunderDataProvider*, int, int& Layer) {
        if (Layer > 0)
            --Layer;
    };
    Provider.OnAfterSetProviderEidtText = [grid, Stored = std::move(Stored)](TThunderDataProvider*, int,
                                                                            const std::string&, TVariant&, int&) {
        if (Stored)
            Stored();
        grid->InvalidateGrid();
    };
    return grid;
}

void ReleaseRuleGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TRuleTree& Tree)
{
    Grid.SetDataProvider(nullptr);
    Tree.View().SetDataProvider(nullptr);
    Provider.SetDataView(nullptr);
    Provider.SetComponentView(nullptr);
}

} // namespace kvld

// ---- TfrmSysComputeRuleList ---------------------------------------------------

TfrmSysComputeRuleList::TfrmSysComputeRuleList(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSysComputeRuleList");
    setWindowTitle("系统计算规则");
    auto* layout = new QVBoxLayout(this);
    lsbSysRuleList = new QListWidget(this);
    lsbSysRuleList->setObjectName("lsbSysRuleList");
    layout->addWidget(lsbSysRuleList);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    btnSave = new QPushButton("确定", this);
    btnSave->setObjectName("btnSave");
    btnExit = new QPushButton("取消", this);
    btnExit->setObjectName("btnExit");
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    connect(lsbSysRuleList, &QListWidget::currentRowChanged, this, [this](int Row) { FLogic.Select(Row); });
    connect(btnSave, &QPushButton::clicked, this, [this] {
        if (FLogic.Accept())
            done(kvld::mrOk);
    });
    connect(btnExit, &QPushButton::clicked, this, [this] { done(kvld::mrCancel); });
}

void TfrmSysComputeRuleList::FillList(std::string_view FolderName)
{
    FLogic.FillList(FolderName);
    ShowEntries();
}

void TfrmSysComputeRuleList::ShowEntries()
{
    const int selected = FLogic.Selected();
    lsbSysRuleList->clear();
    for (const auto& entry : FLogic.Entries())
        lsbSysRuleList->addItem(QString::fromStdString(entry.FCaption));
    lsbSysRuleList->setCurrentRow(selected);
    FLogic.Select(selected);
}

// ---- TfrmPrjComputeRuleBase -------------------------------------------------

TfrmPrjComputeRuleBase::TfrmPrjComputeRuleBase(QWidget* Parent, const kvld::TPrjComputeRuleTwin& Twin)
    : QWidget(Parent), FLogic(Twin), FProvider(std::make_unique<TThunderDataProvider>())
{
    setWindowTitle(QString::fromUtf8(Twin.FCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    const auto action = [this](const char* Caption, const char* Name) {
        auto* made = new QAction(QString::fromUtf8(Caption), this);
        made->setObjectName(Name);
        return made;
    };
    actRestore = action(Twin.FRestore, "actRestore");
    actSelect = action(Twin.FSelect, "actSelect");
    actSaveAs = action("另存为", "actSaveAs");
    actApply = action("应用", "actApply");
    actCancel = action("取消", "actCancel");
    const auto button = [toolBar](QAction* Action, const char* Name) {
        toolBar->addAction(Action);
        auto* made = static_cast<QToolButton*>(toolBar->widgetForAction(Action));
        made->setObjectName(Name);
        return made;
    };
    btnAcUpdateSysPre = button(actRestore, "btnAcUpdateSysPre");
    btnAcImportPrjPre = button(actSelect, "btnAcImportPrjPre");
    btnAcExportPrjPre = button(actSaveAs, "btnAcExportPrjPre");
    layout->addWidget(toolBar);
    tgPrjResvlen = kvld::MakeRuleGrid(this, "tgPrjResvlen", *FProvider, FLogic.Tree(), [this] { actApplyExecute(); });
    layout->addWidget(tgPrjResvlen);

    RunRuleList = [](TfrmSysComputeRuleList& Dialog) { return Dialog.exec(); };
    ChooseSaveFile = [this](const fs::path& Folder) { return kvld::RunSaveDialog(this, Folder); };
    connect(actRestore, &QAction::triggered, this, [this] { actRestoreExecute(); });
    connect(actSelect, &QAction::triggered, this, [this] { actSelectExecute(); });
    connect(actSaveAs, &QAction::triggered, this, [this] { actSaveAsExecute(); });
    connect(actApply, &QAction::triggered, this, [this] { actApplyExecute(); });
    if (Twin.FQuota)
        connect(actCancel, &QAction::triggered, this, [this] { close(); });
}

TfrmPrjComputeRuleBase::~TfrmPrjComputeRuleBase()
{
    kvld::ReleaseRuleGrid(*tgPrjResvlen, *FProvider, FLogic.Tree());
}

void TfrmPrjComputeRuleBase::BindList(TObject* List, TObject*, const fs::path&)
{
    tgPrjResvlen->SetEditorMode(false);
    FLogic.BindProject(dynamic_cast<TCaProject*>(List));
    Rebind();
}

void TfrmPrjComputeRuleBase::UnbindList() { BindList(nullptr, nullptr, {}); }

void TfrmPrjComputeRuleBase::Rebind() { FProvider->DataBind(); }

void TfrmPrjComputeRuleBase::actRestoreExecute()
{
    tgPrjResvlen->SetEditorMode(false);
    FLogic.Restore();
    Rebind();
}

void TfrmPrjComputeRuleBase::actSelectExecute()
{
    tgPrjResvlen->SetEditorMode(false);
    TfrmSysComputeRuleList chooser(this);
    chooser.FillList(FLogic.Twin().FFolderName);
    if (RunRuleList(chooser) != kvld::mrOk)
        return;
    FLogic.Select(chooser.GetSelectedFile());
    Rebind();
}

void TfrmPrjComputeRuleBase::actSaveAsExecute()
{
    tgPrjResvlen->SetEditorMode(false);
    FLogic.SaveAs(ChooseSaveFile(FLogic.SystemFolder().FUser));
}

void TfrmPrjComputeRuleBase::actApplyExecute() { FLogic.Apply(); }

TfrmPrjComputeRule::TfrmPrjComputeRule(QWidget* Parent) : TfrmPrjComputeRuleBase(Parent, kvld::kPrjQuotaRuleTwin)
{
    setObjectName("frmPrjComputeRule");
}

TfrmPrjComputeQDRule::TfrmPrjComputeQDRule(QWidget* Parent) : TfrmPrjComputeRuleBase(Parent, kvld::kPrjBillRuleTwin)
{
    setObjectName("frmPrjComputeQDRule");
}
