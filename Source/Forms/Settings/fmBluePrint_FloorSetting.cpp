#include "Forms/Settings/fmBluePrint_FloorSetting.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Project/fmAddPage.h"
#include "Forms/Settings/fmFloorMaterialPages.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

using E = kvld::TFloorSettingEdit;

using TColumn = kvld::TGridColumn;

const TColumn kFloorColumns[] = {
    {"Index", "序号", 32, true, tgbsNone, taCenter},
    {"FloorNo", "楼层", 50, true, tgbsNone, taRightJustify},
    {"Name", "楼层名", 60},
    {"Height", "层高(mm)", 60, true, tgbsNone, taRightJustify},
    {"FloorType", "性质", 80, true, tgbsDropDown},
    {"Num", "层数", 40, true, tgbsNone, taCenter},
    {"BotElevation", "楼地面标高(m)", 100, true, tgbsNone, taRightJustify},
    {"Reinforce", "嵌固", 35, true, tgbsCheckBox},
};

const TColumn kDrawingColumns[] = {
    {"Index", "序号", 32, true, tgbsNone, taCenter},
    {"Name", "图纸文件", 181},
    {"BluePrintFloorName", "楼层", 60},
    {"BluePrintType", "图纸分类", 100, true, tgbsDropDown},
    {"BluePrintScale", "图纸比例", 69, true, tgbsDropDown, taCenter},
};

// The three edits of the storey page, in their order there.
constexpr E kShownEdits[] = {E::DesignGround, E::NaturalGround, E::EavesHeight};
const char* const kShownEditLabels[] = {"室外设计地坪标高：", "自然地坪标高：", "檐高："};

// The background of cells that take no input.
const QColor kReadOnlyColor(250, 250, 210);

QStringList ToQStrings(const std::vector<std::string>& Texts)
{
    QStringList list;
    for (const std::string& text : Texts)
        list << QString::fromStdString(text);
    return list;
}

} // namespace

TfrmBluePrint_FloorSetting::TfrmBluePrint_FloorSetting(QWidget* Parent)
    : QWidget(Parent), FFloorProvider(std::make_unique<TThunderDataProvider>()),
      FDrawingProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmBluePrint_FloorSetting");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(this);
    FPages->setObjectName("pgcBluePrint_FloorSetting");
    layout->addWidget(FPages);
    FPages->addTab(BuildFloorPage(), "层高设置");
    FPages->addTab(BuildDrawingPage(), "图纸楼层设置");
    FMaterialPages = new TFloorMaterialPages(FLogic.MaterialPages(), FPages);
    FPages->addTab(FMaterialPages, "材质设置");
    connect(FMaterialPages->edtJCDBG, &QLineEdit::textEdited, this,
            [this](const QString& Text) { FLogic.SetEditText(E::BaseTop, Text.toStdString()); });
    FPages->addTab(BuildSteelBasePage(), "钢筋基础数据");
    FFloorView.SetOwnerObject(&FLogic.BuildingFloorList());
    FDrawingView.SetOwnerObject(&FLogic.WorkingDrawings());
    FDrawingView.OnFilterRow = [](TObject* Object, bool& Accept) {
        Accept = kvld::TBluePrintFilesPage::IsShown(Object);
    };
    WireFloorGrid();
    WireDrawingGrid();
    for (TThunderGrid* grid : {FFloorGrid, FDrawingGrid})
        WatchGridPresses(*grid);
    for (int i = 0; i < kvld::kMaterialPageCount; ++i)
        WatchGridPresses(FMaterialPages->Grid(static_cast<kvld::TMaterialPage>(i)));
    FLogic.OnShowEdit = [this](E Edit) { ShowEdit(Edit); };
    FLogic.FloorPage().OnFloorsChanged = nullptr;
}

TfrmBluePrint_FloorSetting::~TfrmBluePrint_FloorSetting()
{
    FLogic.OnShowEdit = nullptr;
    // Its grids show the logic's providers: it goes before the logic does.
    delete FMaterialPages;
    for (TThunderGrid* grid : {FFloorGrid, FDrawingGrid})
        grid->SetDataProvider(nullptr);
    FFloorView.SetDataProvider(nullptr);
    FDrawingView.SetDataProvider(nullptr);
    FFloorProvider->SetDataView(nullptr);
    FDrawingProvider->SetDataView(nullptr);
}

QWidget* TfrmBluePrint_FloorSetting::BuildFloorPage()
{
    auto* page = new QWidget(FPages);
    page->setObjectName("tsFloorHeight");
    auto* layout = new QVBoxLayout(page);
    auto* toolBar = new QToolBar(page);
    toolBar->setObjectName("rztlbr1");
    actAddBuildingFloor = toolBar->addAction("增加楼层");
    actInsertBuildingFloor = toolBar->addAction("插入楼层");
    actDeleteBuildingFloor = toolBar->addAction("删除楼层");
    layout->addWidget(toolBar);
    FFloorGrid = new TThunderGrid(page);
    FFloorGrid->setObjectName("thgFloorHeight");
    layout->addWidget(FFloorGrid);
    auto* edits = new QFormLayout;
    for (std::size_t i = 0; i < std::size(kShownEdits); ++i) {
        FEdits[i] = new QLineEdit(page);
        edits->addRow(kShownEditLabels[i], FEdits[i]);
        const E edit = kShownEdits[i];
        connect(FEdits[i], &QLineEdit::textEdited, this,
                [this, edit](const QString& Text) { FLogic.SetEditText(edit, Text.toStdString()); });
        connect(FEdits[i], &QLineEdit::editingFinished, this, [this] { FLogic.ValidateInputs(); });
    }
    layout->addLayout(edits);
    connect(actAddBuildingFloor, &QAction::triggered, this, [this] { AddFloor(false); });
    connect(actInsertBuildingFloor, &QAction::triggered, this, [this] { AddFloor(true); });
    connect(actDeleteBuildingFloor, &QAction::triggered, this, [this] { DeleteFloor(); });
    return page;
}

QWidget* TfrmBluePrint_FloorSetting::BuildDrawingPage()
{
    auto* page = new QWidget(FPages);
    page->setObjectName("tsBluePrintFiles");
    auto* layout = new QVBoxLayout(page);
    auto* toolBar = new QToolBar(page);
    toolBar->setObjectName("rztlbrMove");
    actAddBluePrint = toolBar->addAction("增加图纸");
    actDeleteBluePrint = toolBar->addAction("删除图纸");
    actCopyAndPasteBluePrint = toolBar->addAction("复制粘贴图纸");
    actMoveUp = toolBar->addAction("上移");
    actMoveDown = toolBar->addAction("下移");
    layout->addWidget(toolBar);
    FDrawingGrid = new TThunderGrid(page);
    FDrawingGrid->setObjectName("thgBluePrintFiles");
    layout->addWidget(FDrawingGrid);
    redt1 = new QTextEdit(page);
    redt1->setObjectName("redt1");
    redt1->setReadOnly(true);
    redt1->setPlainText("说明：\n"
                        "A、3-9表示3至9标准层；5,7表示5层7层；B1表示地下一层。\n"
                        "B、如果图纸是按楼层底梁板出图的，则这张图纸应作为下一层的顶梁板，关联到下一层。\n"
                        "  例如：若底梁板图纸‘三-五层结构平面图’，关联的楼层应是 ‘2-4’；若顶梁板图纸‘三-五层结构平面图’，"
                        "关联的楼层应是 ‘3-5’。");
    redt1->setMaximumHeight(90);
    layout->addWidget(redt1);
    connect(actAddBluePrint, &QAction::triggered, this, [this] { AddDrawings(); });
    connect(actDeleteBluePrint, &QAction::triggered, this, [this] { DeleteDrawing(); });
    connect(actCopyAndPasteBluePrint, &QAction::triggered, this, [this] { CopyDrawing(); });
    connect(actMoveUp, &QAction::triggered, this, [this] { MoveDrawing(-1); });
    connect(actMoveDown, &QAction::triggered, this, [this] { MoveDrawing(1); });
    return page;
}

QWidget* TfrmBluePrint_FloorSetting::BuildSteelBasePage()
{
    auto* pages = new QTabWidget(FPages);
    pages->setObjectName("pgcSteelData");
    FSeismicFrame = new TTFrmAntiEearthquakeGradeFrame(FLogic.SeismicFrame(), pages);
    FAnchorageFrame = new TFrmAnchoringFrame(FLogic.AnchorageFrame(), pages);
    FCoverFrame = new TfmProtectiveThickSetting(FLogic.CoverFrame(), pages);
    pages->addTab(FSeismicFrame, "抗震等级");
    pages->addTab(FAnchorageFrame, "锚固表");
    pages->addTab(FCoverFrame, "保护层厚度");
    auto* page = new QWidget(FPages);
    page->setObjectName("tsSteelBaseData");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pages);
    return page;
}

void TfrmBluePrint_FloorSetting::WireFloorGrid()
{
    kvld::AddSettingsColumns(*FFloorGrid, *FFloorProvider, kFloorColumns, true);
    FFloorProvider->FindField("Reinforce")->SetDataType(tdpBoolean);
    kvld::EnableGridEditing(*FFloorGrid);
    kvld::BindSettingsGrid(*FFloorGrid, *FFloorProvider, FFloorView);
    FFloorProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                           std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    FFloorProvider->OnGetProviderEditText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   std::string& Value, int& HRValue) {
        // A name too long to keep is offered as the storey's default name.
        const TCaBuildingFloor* storey = FloorAtGridRow(FFloorGrid->DataRowToGridRow(ARow));
        if (storey && FieldName == "Name" && kvld::Utf8Length(storey->GetName()) > 20) {
            Value = kvld::DefaultStoreyName(storey->GetFloorNo());
            HRValue = 0;
        }
    };
    FFloorProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                         kvld::TVariant& Value, int& HRValue) {
        TCaBuildingFloor* storey = FloorAtGridRow(FFloorGrid->DataRowToGridRow(ARow));
        if (!storey || FieldName == "Reinforce")
            return;
        const kvld::TCellEdit edit = FLogic.FloorPage().BeforeEdit(*storey, FieldName, Value.AsString());
        if (!edit.FStore) {
            kvld::ShowInformation(edit.FMessage);
            HRValue = 1;
            return;
        }
        HRValue = 0;
        Value = edit.FValue;
    };
    FFloorProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                        kvld::TVariant&, int&) {
        TCaBuildingFloor* storey = FloorAtGridRow(FFloorGrid->DataRowToGridRow(ARow));
        if (!storey)
            return;
        FLogic.FloorPage().AfterEdit(*storey, FieldName);
        FLogic.SetHaveModify(true);
        RefreshGrids();
        SelectFloor(storey);
    };
    FFloorGrid->OnGetCellCanEdit = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        const TCaBuildingFloor* storey = FloorAtGridRow(ARow);
        Value = storey && FieldName != "Index" && kvld::TFloorHeightPage::CanEdit(*storey, FieldName);
    };
    FFloorGrid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                         unsigned& Rows) {
        if (FieldName == "FloorType") {
            List = ToQStrings(kvld::TFloorHeightPage::FloorTypes());
            Rows = 6;
        }
    };
    FFloorGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const TCaBuildingFloor* storey = FloorAtGridRow(ARow);
        const bool current = ACol == Grid->Col() && ARow == Grid->Row();
        if (storey && FieldName != "Index" && !current && !kvld::TFloorHeightPage::CanEdit(*storey, FieldName)) {
            Background = kReadOnlyColor;
            AFont.Color = Qt::black;
        }
    };
    FFloorGrid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { UpdateFloorActions(); };
}

void TfrmBluePrint_FloorSetting::WireDrawingGrid()
{
    kvld::AddSettingsColumns(*FDrawingGrid, *FDrawingProvider, kDrawingColumns, false);
    kvld::EnableGridEditing(*FDrawingGrid);
    // A first press on a drawing only selects it.
    FDrawingGrid->SetMouseDownEnterEditorMode(false);
    kvld::BindSettingsGrid(*FDrawingGrid, *FDrawingProvider, FDrawingView);
    kvld::AnswerSettingsTexts(*FDrawingProvider, [this](int Row, const std::string& Field) {
        const TCaTempBluePrint* drawing = DrawingAtGridRow(FDrawingGrid->DataRowToGridRow(Row));
        return drawing ? kvld::TBluePrintFilesPage::CellText(*drawing, Field) : std::string();
    });
    kvld::TakeSettingsEdits(*FDrawingProvider, [this](int Row, const std::string& Field, const std::string& Text) {
        TCaTempBluePrint* drawing = DrawingAtGridRow(FDrawingGrid->DataRowToGridRow(Row));
        if (!drawing)
            return;
        const kvld::TCellEdit edit = FLogic.DrawingPage().BeforeEdit(*drawing, Field, Text);
        if (!edit.FStore) {
            kvld::ShowInformation(edit.FMessage);
            return;
        }
        kvld::TBluePrintFilesPage::Store(*drawing, Field, edit.FValue);
        FLogic.SetHaveModify(true);
        FDrawingGrid->update();
    });
    FDrawingGrid->OnGetCellCanEdit = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        const TCaTempBluePrint* drawing = DrawingAtGridRow(ARow);
        Value = drawing && kvld::TBluePrintFilesPage::CanEdit(*drawing, FieldName);
    };
    FDrawingGrid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                           unsigned&) {
        if (FieldName == "BluePrintType")
            List = ToQStrings(TCaBluePrintType().GetKindNames());
        else if (FieldName == "BluePrintScale")
            List = QStringList{"1:1", "1:100", "1:200"};
    };
    FDrawingGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                           TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const TCaTempBluePrint* drawing = DrawingAtGridRow(ARow);
        if (!drawing)
            return;
        const bool current = ACol == Grid->Col() && ARow == Grid->Row();
        if (const int colour = kvld::TBluePrintFilesPage::CellBackground(*drawing, FieldName, ARow, current);
            colour >= 0) {
            Background = kvld::WinColorToQColor(colour);
            AFont.Color = Qt::black;
        }
    };
    FDrawingGrid->OnSelectNextCell = [this](TThunderGrid* Grid, int ACurCol, int ACurRow, int& ANextCol,
                                            int& ANextRow) {
        const TThunderColumn* column = Grid->Columns().GetColumn(ACurCol);
        if (!column || column->FieldName() != "BluePrintType")
            return;
        const int lastRow = FDrawingGrid->DataRowToGridRow(FDrawingView.GetRowCount() - 1);
        ANextCol = ACurCol;
        ANextRow = ACurRow;
        int nextRow = 0;
        if (!kvld::TBluePrintFilesPage::NextCellAfterKind(column->FieldName(), ACurRow, lastRow, nextRow))
            return;
        for (int col = 0; col < Grid->ColCount(); ++col)
            if (const TThunderColumn* floorColumn = Grid->Columns().GetColumn(col);
                floorColumn && floorColumn->FieldName() == "BluePrintFloorName") {
                ANextCol = col;
                ANextRow = nextRow;
            }
    };
    FDrawingGrid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { UpdateDrawingActions(); };
}

void TfrmBluePrint_FloorSetting::WatchGridPresses(TThunderGrid& Grid) { Grid.viewport()->installEventFilter(this); }

bool TfrmBluePrint_FloorSetting::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress)
        if (auto* grid = dynamic_cast<TThunderGrid*>(Watched->parent())) {
            const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
            const TGridCoord cell = grid->CellAtPoint(at.x(), at.y());
            const bool onData = cell.X >= 1 && cell.Y >= 1;
            // The grid answers this press first: the setting is for the next one.
            QTimer::singleShot(0, grid, [grid, onData] { grid->SetMouseDownEnterEditorMode(onData); });
        }
    return QWidget::eventFilter(Watched, Event);
}

QLineEdit& TfrmBluePrint_FloorSetting::Edit(E Edit) const
{
    for (std::size_t i = 0; i < std::size(kShownEdits); ++i)
        if (kShownEdits[i] == Edit)
            return *FEdits[i];
    throw std::invalid_argument("the edit is not shown");
}

TCaBuildingFloor* TfrmBluePrint_FloorSetting::FloorAtGridRow(int Row) const
{
    const int dataRow = FFloorGrid->GridRowToDataRow(Row);
    return dataRow < 0 ? nullptr : dynamic_cast<TCaBuildingFloor*>(FFloorView.GetRowObject(dataRow));
}

TCaTempBluePrint* TfrmBluePrint_FloorSetting::DrawingAtGridRow(int Row) const
{
    const int dataRow = FDrawingGrid->GridRowToDataRow(Row);
    return dataRow < 0 ? nullptr : dynamic_cast<TCaTempBluePrint*>(FDrawingView.GetRowObject(dataRow));
}

void TfrmBluePrint_FloorSetting::RefreshGrids()
{
    for (TThunderDataProvider* provider : {FFloorProvider.get(), FDrawingProvider.get()}) {
        provider->DataBind();
        provider->RefreshView();
    }
    for (std::size_t i = 0; i < std::size(kShownEdits); ++i)
        FEdits[i]->setText(QString::fromStdString(FLogic.EditText(kShownEdits[i])));
    FSeismicFrame->ShowRows();
    FAnchorageFrame->ShowRows();
    FCoverFrame->ShowRows();
    FMaterialPages->RefreshGrids();
    FMaterialPages->edtJCDBG->setText(QString::fromStdString(FLogic.EditText(E::BaseTop)));
    UpdateFloorActions();
    UpdateDrawingActions();
}

void TfrmBluePrint_FloorSetting::LoadProject(TCaProject* Project, const std::string&)
{
    FLogic.LoadProject(Project);
    RefreshGrids();
    FPages->setCurrentIndex(0);
}

void TfrmBluePrint_FloorSetting::UnbindProject()
{
    EndGridEditing();
    FLogic.Unbind();
    RefreshGrids();
}

bool TfrmBluePrint_FloorSetting::ApplyToProject(TCaProject&)
{
    EndGridEditing();
    const bool applied = FLogic.ApplyToProject();
    RefreshGrids();
    return applied;
}

void TfrmBluePrint_FloorSetting::Refresh()
{
    // Told while a change of the project is still being recorded: the working
    // copies are made once it has ended, so that none lands among the
    // project's recorded objects.
    if (FReloadPosted)
        return;
    FReloadPosted = true;
    QTimer::singleShot(0, this, [this] {
        FReloadPosted = false;
        if (TCaUndoRedoManager::GetInstance().IsRecording()) {
            Refresh();
            return;
        }
        FLogic.DrawingPage().LoadDrawings();
        RefreshGrids();
    });
}

void TfrmBluePrint_FloorSetting::SelectSheet(TCaBluePrint* Sheet) { FLogic.DrawingPage().SyncDrawingScale(Sheet); }

void TfrmBluePrint_FloorSetting::EndGridEditing()
{
    for (TThunderGrid* grid : {FFloorGrid, FDrawingGrid})
        if (grid->EditorMode())
            grid->SetEditorMode(false);
    FSeismicFrame->CloseEditor();
    FAnchorageFrame->CloseEditor();
    FCoverFrame->CloseEditor();
    for (int i = 0; i < kvld::kMaterialPageCount; ++i)
        if (TThunderGrid& grid = FMaterialPages->Grid(static_cast<kvld::TMaterialPage>(i)); grid.EditorMode())
            grid.SetEditorMode(false);
}

void TfrmBluePrint_FloorSetting::ShowEdit(E Edit)
{
    // The two construct-pillar edits stay hidden: their values pass unchanged.
    if (Edit == E::DesignGround || Edit == E::NaturalGround || Edit == E::EavesHeight) {
        FPages->setCurrentIndex(0);
        this->Edit(Edit).setFocus();
    } else if (Edit == E::BaseTop) {
        FPages->setCurrentWidget(FMaterialPages);
        FMaterialPages->pgcFloor_Material().setCurrentIndex(0);
        FMaterialPages->edtJCDBG->setFocus();
    }
}

void TfrmBluePrint_FloorSetting::UpdateFloorActions()
{
    actDeleteBuildingFloor->setEnabled(kvld::TFloorHeightPage::CanDelete(FloorAtGridRow(FFloorGrid->Row())));
}

void TfrmBluePrint_FloorSetting::SelectFloor(const TCaBuildingFloor* Storey)
{
    const int row = FFloorView.IndexOfRowObject(const_cast<TCaBuildingFloor*>(Storey));
    if (row >= 0)
        FFloorGrid->SetRow(FFloorGrid->DataRowToGridRow(row));
    UpdateFloorActions();
    FFloorGrid->update();
}

void TfrmBluePrint_FloorSetting::AddFloor(bool Insert)
{
    EndGridEditing();
    kvld::TFloorHeightPage& page = FLogic.FloorPage();
    const TCaBuildingFloor* storey = Insert ? page.InsertFloor(FloorAtGridRow(FFloorGrid->Row())) : page.AddFloor();
    if (!storey)
        return;
    FLogic.SetHaveModify(true);
    RefreshGrids();
    SelectFloor(storey);
}

void TfrmBluePrint_FloorSetting::DeleteFloor()
{
    EndGridEditing();
    const int row = FFloorGrid->Row();
    if (!FLogic.FloorPage().DeleteFloor(FloorAtGridRow(row)))
        return;
    FLogic.SetHaveModify(true);
    RefreshGrids();
    const int last = FFloorGrid->DataRowToGridRow(FFloorView.GetRowCount() - 1);
    if (last >= FFloorGrid->TitleRows())
        FFloorGrid->SetRow(std::min(row, last));
    UpdateFloorActions();
}

void TfrmBluePrint_FloorSetting::UpdateDrawingActions()
{
    const int count = FDrawingView.GetRowCount();
    const int row = FDrawingGrid->GridRowToDataRow(FDrawingGrid->Row());
    const bool onDrawing = row >= 0 && row < count;
    actDeleteBluePrint->setEnabled(onDrawing);
    actCopyAndPasteBluePrint->setEnabled(onDrawing);
    actMoveUp->setEnabled(onDrawing && row > 0);
    actMoveDown->setEnabled(onDrawing && row < count - 1);
}

void TfrmBluePrint_FloorSetting::AddDrawings()
{
    EndGridEditing();
    TCaProject* project = FLogic.GetProject();
    if (!project) {
        kvld::ShowInformation("不能添加图纸，请新建工程或打开已存在的工程！");
        return;
    }
    if (RunAddPages) {
        RunAddPages(*project, FLogic.WorkingDrawings());
    } else {
        TfrmAddPages wizard(this, project);
        wizard.SetTargetList(&FLogic.WorkingDrawings());
        wizard.exec();
    }
    FLogic.DrawingPage().NoteDrawingsAdded();
    FLogic.SetHaveModify(true);
    RefreshGrids();
    if (const int count = FDrawingView.GetRowCount(); count > 0)
        FDrawingGrid->SetRow(FDrawingGrid->DataRowToGridRow(count - 1));
    UpdateDrawingActions();
}

void TfrmBluePrint_FloorSetting::CopyDrawing()
{
    EndGridEditing();
    if (!FLogic.DrawingPage().CopyDrawing(DrawingAtGridRow(FDrawingGrid->Row())))
        return;
    FLogic.SetHaveModify(true);
    RefreshGrids();
}

void TfrmBluePrint_FloorSetting::DeleteDrawing()
{
    EndGridEditing();
    if (!FLogic.DrawingPage().DeleteDrawing(DrawingAtGridRow(FDrawingGrid->Row())))
        return;
    FLogic.SetHaveModify(true);
    RefreshGrids();
    if (FDrawingView.GetRowCount() > 0)
        FDrawingGrid->SetRow(FDrawingGrid->TitleRows());
    UpdateDrawingActions();
}

void TfrmBluePrint_FloorSetting::MoveDrawing(int Step)
{
    EndGridEditing();
    const int row = FDrawingGrid->GridRowToDataRow(FDrawingGrid->Row());
    const int moved = FLogic.DrawingPage().MoveDrawing(row, Step);
    if (moved == row)
        return;
    FLogic.SetHaveModify(true);
    RefreshGrids();
    FDrawingGrid->SetRow(FDrawingGrid->DataRowToGridRow(moved));
    UpdateDrawingActions();
}
