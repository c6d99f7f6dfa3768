/*
 * Builds the calculation settings window: a row of radio buttons above a stack of four grids.
 * TTFrmCalcSettingFrame owns the grids and FLogic, which holds one data provider per page; the
 * grid handlers mostly translate grid rows to data rows and ask FLogic what may be edited, how a
 * cell looks and whether it has changed. TFrmCalcSetting chooses the page and passes the bound
 * lists down. The stack, FGrids and TPage share one numbering, and open editors are closed before
 * the page changes.
 */
#include "Forms/Settings/fmCalcSetting.h"

#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using TPage = kvld::TCalcSettingFrame::TPage;
using P = kvld::TCalcSettingFrame;

namespace {

constexpr int kRowHeight = 18;
const QColor kKeyColour(250, 250, 210);

struct TColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
};

// Builds a grid whose columns follow the order of the list, which matters because the constructor
// later picks columns by position. The field names are the strings the grid handlers compare
// against.
TThunderGrid* MakeGrid(QWidget* Parent, const char* Name, std::initializer_list<TColumn> Columns)
{
    auto* grid = new TThunderGrid(Parent);
    grid->setObjectName(Name);
    for (const TColumn& c : Columns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
    }
    grid->OnGetRowHeights = [](TThunderGrid*, int, int& Height) { Height = kRowHeight; };
    kvld::EnableGridEditing(*grid);
    return grid;
}

// A cell of a grid row above the titles in the key colour.
void KeyColours(TThunderGrid* Grid, int ARow, TThunderFont& AFont, QColor& Background)
{
    // Only grid rows that map to a data row are coloured; a row that maps below zero, such as the
    // titles, keeps the colours it came with.
    if (Grid->GridRowToDataRow(ARow) >= 0) {
        Background = kKeyColour;
        AFont.Color = Qt::black;
    }
}

} // namespace

// ---- TTFrmCalcSettingFrame ----------------------------------------------------

TTFrmCalcSettingFrame::TTFrmCalcSettingFrame(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("TFrmCalcSettingFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PcCalcSetting = new QStackedWidget(this);
    PcCalcSetting->setObjectName("PcCalcSetting");
    layout->addWidget(PcCalcSetting);

    thgBaseParamSetting = MakeGrid(PcCalcSetting, "thgBaseParamSetting",
                                   {{"Index", "序号", 40}, {"BaseParamName", "属性名称", 200},
                                    {"BaseParamValue", "属性值", 120}, {"Memo", "备注", 120}});
    auto* wallPage = new QWidget(PcCalcSetting);
    auto* wallLayout = new QVBoxLayout(wallPage);
    wallLayout->setContentsMargins(0, 0, 0, 0);
    auto* wallTools = new QToolBar(wallPage);
    actAdd = new QAction("新增", this);
    actAdd->setObjectName("actAdd");
    actDel = new QAction("删除", this);
    actDel->setObjectName("actDel");
    wallTools->addAction(actAdd);
    wallTools->addAction(actDel);
    // A tool bar creates the button for an action when the action is added, so widgetForAction can
    // find it only after the two addAction calls.
    wallTools->widgetForAction(actAdd)->setObjectName("btnAdd");
    wallTools->widgetForAction(actDel)->setObjectName("btnDelete");
    wallLayout->addWidget(wallTools);
    thgWallThickSetting = MakeGrid(wallPage, "thgWallThickSetting",
                                   {{"Index", "序号", 40}, {"Defined", "墙厚定义值(mm)", 120},
                                    {"Actual", "墙厚实际值(mm)", 120}});
    wallLayout->addWidget(thgWallThickSetting);
    thgTabWall = MakeGrid(PcCalcSetting, "thgTabWall",
                          {{"Index", "序号", 40}, {"ItemName", "项目名称", 200}, {"ItemValue", "项目值", 120}});
    thgCalcSetting = MakeGrid(PcCalcSetting, "thgCalcSetting",
                              {{"Index", "序号", 40}, {"Code", "设置描述", 260}, {"Value", "设置选项", 160}});
    // The names are shown in the info-tip colour.
    const QColor infoTip = QToolTip::palette().color(QPalette::ToolTipBase);
    thgBaseParamSetting->Columns().GetColumn(1)->SetColor(infoTip);
    thgTabWall->Columns().GetColumn(1)->SetColor(infoTip);
    thgCalcSetting->SetGridViewState(gvTreeGrid);
    thgCalcSetting->SetDrawExpandCellCol(1);
    // The order of adding sets the stack index, and ShowPage passes TPage values as that index.
    // FGrids below is cast to TPage by position as well, so a new or moved page has to change in
    // all three places.
    PcCalcSetting->addWidget(thgBaseParamSetting);
    PcCalcSetting->addWidget(wallPage);
    PcCalcSetting->addWidget(thgTabWall);
    PcCalcSetting->addWidget(thgCalcSetting);
    FGrids = {thgBaseParamSetting, thgWallThickSetting, thgTabWall, thgCalcSetting};
    SetUpGrids();

    // Lets FLogic ask for open editors to be closed without knowing the grids.
    FLogic.OnCloseEditors = [this] { CloseEditors(); };
    connect(actAdd, &QAction::triggered, this, &TTFrmCalcSettingFrame::actAddExecute);
    connect(actDel, &QAction::triggered, this, &TTFrmCalcSettingFrame::actDelExecute);
    // Connected after the pages are added, since adding the first page to an empty stack already
    // emits currentChanged.
    connect(PcCalcSetting, &QStackedWidget::currentChanged, this, &TTFrmCalcSettingFrame::PcCalcSettingChange);
}

// FLogic and its providers are members and are destroyed before the grids, which are child widgets
// deleted by the QWidget base. Both directions of the link are cut here while both sides still
// exist.
TTFrmCalcSettingFrame::~TTFrmCalcSettingFrame()
{
    for (std::size_t page = 0; page < FGrids.size(); ++page) {
        FGrids[page]->SetDataProvider(nullptr);
        FLogic.Provider(static_cast<TPage>(page)).SetComponentView(nullptr);
    }
}

// Links each grid with the provider of the same page number, then installs the handlers. Grid
// handlers receive grid rows, which include the titles, whereas FLogic expects data rows; hence
// the GridRowToDataRow calls throughout.
void TTFrmCalcSettingFrame::SetUpGrids()
{
    for (std::size_t page = 0; page < FGrids.size(); ++page) {
        TThunderGrid* grid = FGrids[page];
        TThunderDataProvider& provider = FLogic.Provider(static_cast<TPage>(page));
        grid->SetDataProvider(&provider);
        provider.SetComponentView(grid);
    }
    thgBaseParamSetting->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "BaseParamValue";
    };
    thgWallThickSetting->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        // Both thickness columns can be edited; only the running number cannot.
        Value = FieldName != "Index";
    };
    thgTabWall->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "ItemValue";
    };
    thgTabWall->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                              TThunderButtonStyle& Style) {
        // Style is changed only for check-box rows; other cells keep the style the grid passed in.
        if (FieldName == "ItemValue" && FLogic.TabWallIsCheckBox(Grid->GridRowToDataRow(ARow)))
            Style = tgbsCheckBox;
    };
    thgCalcSetting->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                              bool& Value) {
        Value = FLogic.EarthWorkCanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    thgCalcSetting->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                  TThunderButtonStyle& Style) {
        if (FieldName == "Value")
            Style = FLogic.EarthWorkButtonStyle(Grid->GridRowToDataRow(ARow), Style);
    };
    thgCalcSetting->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                                 bool& Value) {
        if (FieldName == "Index")
            Value = true;
        else if (FieldName == "Value")
            Value = FLogic.EarthWorkReadOnly(Grid->GridRowToDataRow(ARow), Grid->GetCellButtonStyle(ACol, ARow));
    };
    thgCalcSetting->OnPickListGetOption = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                 QStringList& List, unsigned&) {
        if (FieldName == "Value")
            List = kvld::ToQStringList(FLogic.EarthWorkPickList(Grid->GridRowToDataRow(ARow)));
    };

    thgBaseParamSetting->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow,
                                                  const std::string& FieldName, TThunderFont& AFont,
                                                  QColor& Background) {
        // The common colours are set first and the changed mark afterwards; in the reverse order
        // the blue could be overwritten.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FLogic.IsChanged(P::BaseParam, Grid->GridRowToDataRow(ARow), FieldName))
            AFont.Color = Qt::blue;
    };
    thgWallThickSetting->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow,
                                                  const std::string& FieldName, TThunderFont& AFont,
                                                  QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FLogic.IsChanged(P::WallThick, Grid->GridRowToDataRow(ARow), FieldName))
            AFont.Color = Qt::blue;
    };
    // This page has no changed mark; it only highlights the name column.
    thgTabWall->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                     TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FieldName == "ItemName")
            KeyColours(Grid, ARow, AFont, Background);
    };
    thgCalcSetting->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                             TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const int row = Grid->GridRowToDataRow(ARow);
        if (FieldName == "Code")
            KeyColours(Grid, ARow, AFont, Background);
        const TCaCalcSettingParam* param = FLogic.EarthWorkParam(row);
        // Rows without a parameter, and columns other than "Value", are finished here with the
        // colours set so far.
        if (FieldName != "Value" || !param)
            return;
        if (param->GetIsEnable() == "F") {
            Background = palette().color(QPalette::Button);
            AFont.Color = Qt::black;
        }
        // Tested after the disabled look so that blue wins over black: a changed value with
        // GetIsEnable() "F" has the button-grey background but blue text.
        if (FLogic.IsChanged(P::EarthWork, row, FieldName))
            AFont.Color = Qt::blue;
    };
}

void TTFrmCalcSettingFrame::BindSettings(const std::filesystem::path& File, TCaCalcSettingList* Settings,
                                         TCaCalcSettingParamList* Params)
{
    // The logic must be bound first, because both the state of the delete action and the refreshed
    // rows are read from it.
    FLogic.BindSettings(File, Settings, Params);
    actDel->setEnabled(FLogic.CanDeleteWallThick());
    RefreshGrids();
}

void TTFrmCalcSettingFrame::RefreshGrids()
{
    FLogic.RefreshGrids();
    // Puts the cursor on the first thickness row in its current column. With no rows there is no
    // valid target, so the cursor is left alone.
    if (FLogic.View(P::WallThick).GetRowCount() > 0)
        thgWallThickSetting->MoveCurrentCell(thgWallThickSetting->Col(), thgWallThickSetting->DataRowToGridRow(0),
                                             true, false);
}

void TTFrmCalcSettingFrame::CloseEditors()
{
    // Grids that are not being edited are skipped, so calling this when nothing is open has no
    // effect.
    for (TThunderGrid* grid : FGrids)
        if (grid->EditorMode())
            grid->SetEditorMode(false);
}

void TTFrmCalcSettingFrame::actAddExecute()
{
    const int row = FLogic.AddWallThick();
    // A negative row means there is no new row to go to, so neither the cursor nor the delete
    // action changes.
    if (row < 0)
        return;
    actDel->setEnabled(true);
    thgWallThickSetting->MoveCurrentCell(thgWallThickSetting->Col(), thgWallThickSetting->DataRowToGridRow(row), true,
                                         true);
}

void TTFrmCalcSettingFrame::actDelExecute()
{
    // The grid row is read before the deletion, because it decides where the cursor goes once the
    // rows have moved up.
    const int gridRow = thgWallThickSetting->Row();
    FLogic.DeleteWallThick(thgWallThickSetting->GridRowToDataRow(gridRow));
    actDel->setEnabled(FLogic.CanDeleteWallThick());
    // The row count is read after the deletion. With one title row and five data rows, deleting
    // the last gives gridRow 5 and last 4, so the cursor moves to 4; deleting the second gives
    // gridRow 2, which stays and now shows the following row. When the list becomes empty, last
    // falls before the first data row and the cursor is not moved.
    const int last = thgWallThickSetting->DataRowToGridRow(FLogic.View(P::WallThick).GetRowCount() - 1);
    if (last >= thgWallThickSetting->DataRowToGridRow(0))
        thgWallThickSetting->MoveCurrentCell(thgWallThickSetting->Col(), std::min(gridRow, last), true, true);
}

// Keeps the page number in FLogic in step when the stack changes by a route other than ShowPage.
void TTFrmCalcSettingFrame::PcCalcSettingChange(int Page) { FLogic.SetPageIndex(Page); }

// ---- TFrmCalcSetting ----------------------------------------------------------

TFrmCalcSetting::TFrmCalcSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmCalcSetting");
    setWindowTitle("计算设置");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName("ToolBar1");
    btnRestoreDefault = new QPushButton("恢复为默认设置", toolBar);
    btnRestoreDefault->setObjectName("btnRestoreDefault");
    toolBar->addWidget(btnRestoreDefault);
    const auto radio = [toolBar](const char* Caption, const char* Name) {
        auto* button = new QRadioButton(Caption, toolBar);
        button->setObjectName(Name);
        return button;
    };
    rbBaseParam = radio("基本参数", "rbBaseParam");
    rbTabWall = radio("砖墙", "rbTabWall");
    rbWall = radio("墙基表", "rbWall");
    rbEarthWork = radio("土方设置", "rbEarthWork");
    // The restore button is action 0 of the tool bar, so these become 1 to 4 in this order and
    // rbWall is action 3. The action is hidden by that index, so adding or reordering buttons
    // means adjusting it.
    for (QRadioButton* button : {rbBaseParam, rbTabWall, rbWall, rbEarthWork})
        toolBar->addWidget(button);
    // The wall-foundation table is reached through its hidden button only.
    toolBar->actions().at(3)->setVisible(false);
    layout->addWidget(toolBar);
    FrmCalcSettingFrame = new TTFrmCalcSettingFrame(this);
    layout->addWidget(FrmCalcSettingFrame);

    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] { FrmCalcSettingFrame->btnRestoreDefaultClick(); });
    // The handlers use clicked, which setChecked does not emit. Checking a button from code
    // therefore only moves the mark, and the page must be shown separately.
    connect(rbBaseParam, &QRadioButton::clicked, this, [this] { ShowPage(P::BaseParam); });
    // The button names do not follow the page names: rbTabWall opens WallThick, and rbWall on the
    // next line opens TabWall.
    connect(rbTabWall, &QRadioButton::clicked, this, [this] { ShowPage(P::WallThick); });
    connect(rbWall, &QRadioButton::clicked, this, [this] { ShowPage(P::TabWall); });
    connect(rbEarthWork, &QRadioButton::clicked, this, [this] {
        ShowPage(P::EarthWork);
        // This page needs a further call once it is current; the other pages only need to be
        // shown.
        FrmCalcSettingFrame->Logic().ShowEarthWork();
    });
    rbBaseParam->setChecked(true);
}

void TFrmCalcSetting::ShowPage(int Page)
{
    FrmCalcSettingFrame->CloseEditors();
    FrmCalcSettingFrame->PcCalcSetting->setCurrentIndex(Page);
    // setCurrentIndex emits nothing when the page is already current, so FLogic is told directly.
    // When the page does change it gets the same number twice.
    FrmCalcSettingFrame->Logic().SetPageIndex(Page);
}

// Every binding starts again on the first page, with the radio button and the stack set together,
// whatever page was open before.
void TFrmCalcSetting::BindSettings(const std::filesystem::path& File, TCaCalcSettingList* Settings,
                                   TCaCalcSettingParamList* Params)
{
    FrmCalcSettingFrame->BindSettings(File, Settings, Params);
    rbBaseParam->setChecked(true);
    ShowPage(P::BaseParam);
}

// Takes untyped lists and casts them. A list of another type, or a null one, becomes nullptr and
// is passed on as such, so a wrong type raises no error here.
void TFrmCalcSetting::BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File)
{
    BindSettings(File, dynamic_cast<TCaCalcSettingList*>(List), dynamic_cast<TCaCalcSettingParamList*>(SecondList));
}
