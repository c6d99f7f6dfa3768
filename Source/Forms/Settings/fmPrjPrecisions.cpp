#include "Forms/Settings/fmPrjPrecisions.h"

#include "BusiModel/Project/unCaPrecisionList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QFileDialog>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvld {

namespace {

constexpr int kRowHeight = 18;

std::filesystem::path RunDialog(QWidget* Parent, const char* Title, QFileDialog::AcceptMode Mode,
                                const QString& Filter)
{
    QFileDialog dialog(Parent, QString::fromUtf8(Title),
                       QString::fromStdString((ProgramDataFolder() / "系统数据").string()), Filter);
    dialog.setAcceptMode(Mode);
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix("prs");
    // Overwriting is asked by the page itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace

TThunderGrid* MakePrecisionGrid(QWidget* Parent, TPrecisionGrid& Logic)
{
    auto* grid = new TThunderGrid(Parent);
    grid->setObjectName("tgPrecisions");
    struct TColumn {
        const char* FField;
        const char* FTitle;
        int FWidth;
    };
    for (const TColumn& c : {TColumn{"COL", "条件", 160}, TColumn{"DefValue", "默认精度值", 100},
                             TColumn{"Value", "精度值", 100}}) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
    }
    grid->Columns().GetColumn(1)->SetVisible(false);
    grid->OnGetRowHeights = [](TThunderGrid*, int, int& Height) { Height = kRowHeight; };
    grid->SetGridViewState(gvTreeGrid);
    grid->SetDrawExpandCellCol(0);
    EnableGridEditing(*grid);
    grid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName != "COL";
    };
    grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                               TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    grid->SetDataProvider(&Logic.Provider());
    Logic.Provider().SetComponentView(grid);
    Logic.OnCloseEditor = [grid] {
        if (grid->EditorMode())
            grid->SetEditorMode(false);
    };
    return grid;
}

std::filesystem::path ChoosePrecisionFileToOpen(QWidget* Parent, const char* Title)
{
    return RunDialog(Parent, Title, QFileDialog::AcceptOpen, "精度文件 (*.pbf *.prs)");
}

std::filesystem::path ChoosePrecisionFileToSave(QWidget* Parent, const char* Title)
{
    return RunDialog(Parent, Title, QFileDialog::AcceptSave, "项目精度文件(.prs) (*.prs);;系统精度备份文件(.pbf) (*.pbf)");
}

} // namespace kvld

TfrmPrjPrecisions::TfrmPrjPrecisions(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmPrjPrecisions");
    setWindowTitle("工程精度");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    const auto action = [this](const char* Caption, const char* Name, const char* Hint = nullptr) {
        auto* made = new QAction(Caption, this);
        made->setObjectName(Name);
        if (Hint)
            made->setToolTip(Hint);
        return made;
    };
    AcUpdateSysPre = action("更新为系统默认精度", "AcUpdateSysPre");
    AcImportPrjPre = action("导入", "AcImportPrjPre");
    AcExportPrjPre = action("导出", "AcExportPrjPre");
    AcSaveAndExit = action("确定", "AcSaveAndExit", "保存后退出");
    AcExitWithoutSave = action("取消", "AcExitWithoutSave", "不保存退出");
    const auto button = [toolBar](QAction* Action, const char* Name) {
        toolBar->addAction(Action);
        auto* made = static_cast<QToolButton*>(toolBar->widgetForAction(Action));
        made->setObjectName(Name);
        return made;
    };
    btnAcUpdateSysPre = button(AcUpdateSysPre, "btnAcUpdateSysPre");
    btnAcImportPrjPre = button(AcImportPrjPre, "btnAcImportPrjPre");
    btnAcExportPrjPre = button(AcExportPrjPre, "btnAcExportPrjPre");
    layout->addWidget(toolBar);
    tgPrecisions = kvld::MakePrecisionGrid(this, FLogic);
    layout->addWidget(tgPrecisions);

    ChooseImportFile = [this] { return kvld::ChoosePrecisionFileToOpen(this, "导入精度文件"); };
    ChooseExportFile = [this] { return kvld::ChoosePrecisionFileToSave(this, "导出精度文件"); };
    connect(AcUpdateSysPre, &QAction::triggered, this, [this] { AcUpdateSysPreExecute(); });
    connect(AcImportPrjPre, &QAction::triggered, this, [this] { AcImportPrjPreExecute(); });
    connect(AcExportPrjPre, &QAction::triggered, this, [this] { AcExportPrjPreExecute(); });
    connect(AcSaveAndExit, &QAction::triggered, this, [this] { FLogic.AcSaveAndExit(); });
    connect(AcExitWithoutSave, &QAction::triggered, this, [this] { FLogic.AcExitWithoutSave(); });
}

TfrmPrjPrecisions::~TfrmPrjPrecisions()
{
    tgPrecisions->SetDataProvider(nullptr);
    FLogic.Provider().SetComponentView(nullptr);
}

void TfrmPrjPrecisions::BindList(TObject* List, TObject*, const std::filesystem::path&)
{
    BindList(dynamic_cast<TCaPrecisionList*>(List));
}

void TfrmPrjPrecisions::AcImportPrjPreExecute() { FLogic.AcImportPrjPre(ChooseImportFile()); }

void TfrmPrjPrecisions::AcExportPrjPreExecute() { FLogic.AcExportPrjPre(ChooseExportFile()); }
