#include "Forms/Summaries/fmPrjQDDE.h"

#include "BusiModel/Project/kvldExchangeExport.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Project/unPrjQDDEShowSummaryView.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/Summaries/fmPrjListingReplace.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Summaries/unCompSumListFormIntf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldUserFolders.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QSizePolicy>
#include <QTabWidget>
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

constexpr const char* kFormName = "frmPrjQDDE";
constexpr std::string_view kLocateField = "LocateCompSummary";

// What the program writes beside its shipped files goes to the user's data folder.
std::filesystem::path UserLayoutFolder() { return kvld::UserProgramFolder(); }

} // namespace

TfrmPrjQDDE::TfrmPrjQDDE(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmPrjQDDE");
    setWindowTitle("工程清单/定额");
    FObserver.IsShown = [this] { return isVisible(); };
    FObserver.Refresh = [this] { RefreshAll(); };
    auto* layout = new QVBoxLayout(this);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("thgPrjQDDE");
    layout->addWidget(FGrid);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("pgcShowSummary");
    layout->addWidget(pages);
    FSubtotalGrid = AddDetailPage(pages, "tsShowSummaryBySubtotal", "清单/定额明细", "thgStatCompSubtotal",
                                  FSubtotalProvider, true);
    FSummaryGrid = AddDetailPage(pages, "tsShowSummaryBySummary", "构件汇总明细", "thgStatCompSummary",
                                 FSummaryProvider, false);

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
    auto* spacer = new QWidget(FToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    auto* label = new QLabel("层次结构展示", FToolBar);
    label->setObjectName("lbl1");
    FToolBar->addWidget(label);
    FSpecialties = new QComboBox(FToolBar);
    FSpecialties->setObjectName("cbb1");
    FToolBar->addWidget(FSpecialties);
    connect(FSpecialties, &QComboBox::activated, this, &TfrmPrjQDDE::SpecialtyChanged);
    FLayoutFolder = UserLayoutFolder();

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
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { ExportExcel(); });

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
    WireGridEvents();
    UpdateActions();
}

TfrmPrjQDDE::~TfrmPrjQDDE()
{
    SaveLayout();
    FSubtotalGrid->SetDataProvider(nullptr);
    FSummaryGrid->SetDataProvider(nullptr);
    FLogic.SubtotalView().SetDataProvider(nullptr);
    FLogic.SummaryView().SetDataProvider(nullptr);
    FSubtotalProvider.SetDataView(nullptr);
    FSummaryProvider.SetDataView(nullptr);
    FGrid->SetDataProvider(nullptr);
    FLogic.TreeView().SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
}

void TfrmPrjQDDE::WireGridEvents()
{
    FProvider.OnGetProviderEditText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        if (FLogic.ProviderEditText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&, kvld::TVariant&,
                                                  int&) {
        FLogic.AfterEdit();
        ShowTree();
    };
    FGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        FLogic.SelectRow(ARow);
        ShowDetails();
        UpdateActions();
    };
    FGrid->OnGetCellCanEdit = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        if (FLogic.CanEditCell(ARow, FieldName))
            Value = true;
    };
    FGrid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& APickList,
                                    unsigned&) {
        if (FieldName != "Units")
            return;
        APickList.clear();
        for (const std::string& code : kvld::TPrjQDDEWindow::UnitChoices())
            APickList.append(QString::fromStdString(code));
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    // The bill code is changed in its own dialog; everything is refreshed after.
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string&,
                                      bool&) {
        auto* bill = dynamic_cast<TCaListing*>(FLogic.RowObject(ARow));
        if (FieldName == "DispCode" && bill) {
            Grid->SetEditorMode(false);
            TfrmPrjListingReplace dialog(this);
            if (dialog.PrepareForBill(FLogic.GetProject(), bill))
                dialog.exec();
        }
        RefreshAll();
    };
}

TThunderGrid* TfrmPrjQDDE::AddDetailPage(QTabWidget* Pages, const char* Page, const char* Caption, const char* Grid,
                                         TThunderDataProvider& Provider, bool Subtotal)
{
    auto* page = new QWidget(Pages);
    page->setObjectName(Page);
    auto* grid = new TThunderGrid(page);
    grid->setObjectName(Grid);
    (new QVBoxLayout(page))->addWidget(grid);
    Pages->addTab(page, Caption);
    const TColumn columns[] = {
        {"Index", "序号", 30, Subtotal ? "Sno" : "", tgbsNone, true},
        {"DisplayName", "名称", 185, "DisplayName", tgbsNone, true},
        {"TotalQty", Subtotal ? "清单/定额工程量" : "汇总工程量", 287, "TotalQty", tgbsNone, true},
        {"LocateCompSummary", "反查汇总构件", 100, "", tgbsNone, true},
    };
    for (const TColumn& c : columns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
        column->SetReadOnly(true);
        TThunderProvField* field = Provider.AddField();
        field->SetFieldName(c.FField);
        field->SetPropName(c.FProp);
    }
    if (Subtotal) {
        Provider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& AValue) {
            auto* item = dynamic_cast<TPrjQDDEShowSummaryViewItem*>(FLogic.SubtotalView().GetRowObject(ARow));
            AValue = item && item->GetCode() == "构件名称" ? 1 : 0;
        };
    } else {
        Provider.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                        std::string& Value, int& HRValue) {
            if (FieldName == "Index") {
                Value = std::to_string(ARow + 1);
                HRValue = 0;
            }
        };
    }
    TBaseDataView& view = Subtotal ? static_cast<TBaseDataView&>(FLogic.SubtotalView()) : FLogic.SummaryView();
    Provider.SetDataView(&view);
    view.SetDataProvider(&Provider);
    grid->SetDataProvider(&Provider);
    Provider.SetComponentView(grid);
    grid->OnGetCellParams = [this, Subtotal](TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                             TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Sender, ACol, Background, AFont, FieldName, ARow);
        if (!Subtotal && FieldName == "TotalQty" && FLogic.TotalQtyInError(Sender->GridRowToDataRow(ARow)))
            AFont.Color = Qt::red;
    };
    grid->OnClick = [this, grid, Subtotal](TThunderBaseGrid*) {
        const TThunderColumn* column = grid->Columns().GetColumn(grid->Col());
        if (!column || column->FieldName() != kLocateField || !FFarSummaryForm)
            return;
        if (TCaCompSummary* summary = FLogic.LocateTarget(Subtotal, grid->GridRowToDataRow(grid->Row())))
            FFarSummaryForm->LocateSummary(summary);
    };
    return grid;
}

void TfrmPrjQDDE::ShowDetails()
{
    FSubtotalProvider.RefreshView();
    FSummaryProvider.RefreshView();
}

void TfrmPrjQDDE::LoadLayout()
{
    for (const std::filesystem::path& folder : {FLayoutFolder, kvld::ProgramDataFolder()}) {
        std::error_code ec;
        const std::filesystem::path file = kvld::TPrjQDDEWindow::LayoutFile(folder, kFormName);
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        if (const std::string text = kvld::TPrjQDDEWindow::LoadLayout(file); !text.empty())
            FGrid->LoadLayoutFromText(text);
        return;
    }
}

void TfrmPrjQDDE::SaveLayout()
{
    // A layout that cannot be written is given up silently.
    if (!FLayoutFolder.empty())
        kvld::TPrjQDDEWindow::SaveLayout(kvld::TPrjQDDEWindow::LayoutFile(FLayoutFolder, kFormName),
                                         FGrid->GetLayoutText());
}

void TfrmPrjQDDE::SpecialtyChanged(int Index)
{
    FLogic.SetSpecialty(Index, Index > 0 ? FSpecialties->itemText(Index).toStdString() : std::string());
    if (FLogic.RowCount() > 1)
        FLogic.SelectRow(FLogic.GetCurrentRow());
    ShowTree();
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

void TfrmPrjQDDE::ClearRows()
{
    FLogic.ClearRows();
    ShowTree();
}

void TfrmPrjQDDE::RefreshAll()
{
    if (!FLogic.GetProject()) {
        FLogic.SelectRow(1);
        return;
    }
    FSpecialties->clear();
    for (const std::string& specialty : FLogic.Specialties())
        FSpecialties->addItem(QString::fromStdString(specialty));
    FSpecialties->setCurrentIndex(0);
    SpecialtyChanged(0);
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
    ShowDetails();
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

void TfrmPrjQDDE::ExportExcel()
{
    const std::string name = (FLogic.GetProject() ? FLogic.GetProject()->GetName() : std::string()) + "_工程清单定额表";
    ExportThunderGridToExcel(*FGrid, name, GetDrawSetting().GetShowExcel(), true, true, true, nullptr);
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
