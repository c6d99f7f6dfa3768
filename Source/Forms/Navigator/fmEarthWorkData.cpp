/*
 * Shows earthwork base data in three grids, one visible at a time, chosen by four radio buttons.
 * Each grid has its own provider, which reads from its own data view. Binding a list and clicking
 * a radio button both lead to ShowCheckedTable, which asks kvld::ShowEarthTable for the grid and
 * captions, passes the list and its two sub-lists to the views and then refreshes the providers.
 * The bound list is kept between calls, so it has to be unbound before its owner frees it.
 */
#include "Forms/Navigator/fmEarthWorkData.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Navigator/unCaEarthWorkDataView.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>

namespace {

// Describes one column; FField is given to both the grid column and the provider field, and this
// shared name ties the two together.
struct TColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
};

// The grid's columns and the provider that feeds it from View; "Index" is the
// row number, every other field the row object's property of that name.
template <class TGrid>
TGrid* MakeGrid(QWidget* Parent, const char* Name, std::initializer_list<TColumn> Columns,
                std::unique_ptr<TThunderDataProvider>& Provider, TBaseDataView& View)
{
    // The parent widget owns the grid, while the provider is handed back through the caller's
    // unique_ptr and the view stays the caller's. The destructor has to undo the links made here
    // because of these different lifetimes.
    auto* grid = new TGrid(Parent);
    grid->setObjectName(Name);
    Provider = std::make_unique<TThunderDataProvider>();
    for (const TColumn& c : Columns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
        TThunderProvField* field = Provider->AddField();
        field->SetFieldName(c.FField);
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address. The row number has no property behind it, so its name is left empty
        // and the handler below supplies the text.
        field->SetPropName(std::string_view(c.FField) == "Index" ? "" : c.FField);
    }
    Provider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                                     int& HRValue) {
        if (FieldName == "Index") {
            // Rows count from 0 here, so row 0 shows "1".
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    kvld::BindSettingsGrid(*grid, *Provider, View);
    grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont,
                               QColor& Background) { GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow); };
    return grid;
}

// Puts a common heading over the columns First to Last, both included and counted from 0 with the
// row number column as 0. The positions follow the column lists in the constructor, so inserting
// or moving a column there means adjusting them.
void AddGroup(TEnhancedThunderGrid& Grid, int First, int Last, const char* Caption)
{
    TThunderColumnGroup* group = Grid.Groups().Add();
    group->SetStartColIndex(First);
    group->SetEndColIndex(Last);
    group->SetDisplayName(Caption);
}

} // namespace

TfrmEarthWorkData::TfrmEarthWorkData(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("frmEarthWorkData"));
    setWindowTitle(QStringLiteral("土方基础数据"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    rbEarth = new QRadioButton(QStringLiteral("土方体积折算表"), this);
    rbSetSlope = new QRadioButton(QStringLiteral("放坡系数表"), this);
    rbBaseConstruct = new QRadioButton(QStringLiteral("基础施工工作面宽度"), this);
    rbSlotConstruct = new QRadioButton(QStringLiteral("管沟施工工作面宽度"), this);
    btnRestoreDefault = new QPushButton(QStringLiteral("恢复为默认设置"), this);
    btnRestoreDefault->hide();
    rbEarth->setChecked(true);
    for (QRadioButton* radio : {rbEarth, rbSetSlope, rbBaseConstruct, rbSlotConstruct}) {
        toolbar->addWidget(radio);
        // The clicked signal comes from user action and not from setChecked, so the initial check
        // above triggers nothing and the constructor shows the first table itself at its end.
        connect(radio, &QRadioButton::clicked, this, [this] { ShowCheckedTable(); });
    }
    toolbar->addStretch();
    toolbar->addWidget(btnRestoreDefault);
    layout->addLayout(toolbar);

    // The views must exist before the MakeGrid calls, which dereference them.
    FBaseView = std::make_unique<TCaEarthWorkDataView>();
    FSlopeView = std::make_unique<TPlainDataView>();
    FSlotView = std::make_unique<TPlainDataView>();
    thgBaseSetting = MakeGrid<TThunderGrid>(
        this, "thgBaseSetting",
        {{"Index", "序号", 40}, {"BaseParamName", "属性名称", 200}, {"BaseParamValue", "属性值", 160}}, tdpBaseSetting,
        *FBaseView);
    thgSetSlope = MakeGrid<TEnhancedThunderGrid>(this, "thgSetSlope",
                                                 {{"Index", "序号", 40},
                                                  {"SoilType", "土壤类别", 100},
                                                  {"SetSlopeStartP", "放坡起点", 80},
                                                  {"ManpowerEx", "人工挖土", 80},
                                                  {"WorkInHole", "在坑内作业", 90},
                                                  {"WorkOnHole", "在坑上作业", 90},
                                                  {"GrooveOnHole", "顺沟槽在坑上作业", 130}},
                                                 tdpSetSolpe, *FSlopeView);
    // Columns 4 to 6 are WorkInHole, WorkOnHole and GrooveOnHole; ManpowerEx at 3 stays outside
    // the group.
    AddGroup(*thgSetSlope, 4, 6, "机械挖土");
    thgSlotConstruct = MakeGrid<TEnhancedThunderGrid>(this, "thgSlotConstruct",
                                                      {{"Index", "序号", 40},
                                                       {"Material", "管沟材料", 120},
                                                       {"WidthLess500", "≤500", 80},
                                                       {"WidthLess1000", "≤1000", 80},
                                                       {"WidthLess2500", "≤2500", 80},
                                                       {"WidthMore2500", "＞2500", 80}},
                                                      tdpSlotConstruct, *FSlotView);
    AddGroup(*thgSlotConstruct, 2, 5, "管道结构宽(mm)");
    // The element type is spelled out because the pointers are of different grid classes, from
    // which a plain braced list could not deduce one type.
    for (TThunderGrid* grid : std::initializer_list<TThunderGrid*>{thgBaseSetting, thgSetSlope, thgSlotConstruct})
        layout->addWidget(grid);
    ShowCheckedTable();
}

TfrmEarthWorkData::~TfrmEarthWorkData()
{
    // The grids go with the widget after the providers and views: cut every link first.
    const std::array<std::tuple<TThunderGrid*, TThunderDataProvider*, TBaseDataView*>, 3> links = {{
        {thgBaseSetting, tdpBaseSetting.get(), FBaseView.get()},
        {thgSetSlope, tdpSetSolpe.get(), FSlopeView.get()},
        {thgSlotConstruct, tdpSlotConstruct.get(), FSlotView.get()},
    }};
    // Members are destroyed right after this body, but the child grids only later in the QWidget
    // destructor, so a grid still linked would point to a freed provider in between.
    for (const auto& link : links) {
        std::get<0>(link)->SetDataProvider(nullptr);
        std::get<1>(link)->SetComponentView(nullptr);
        std::get<1>(link)->SetDataView(nullptr);
        std::get<2>(link)->ClearRows();
        std::get<2>(link)->SetDataProvider(nullptr);
    }
}

kvld::TEarthTable TfrmEarthWorkData::CheckedTable() const
{
    // Tested in the order earth volume, foundation face, trench face, slope.
    if (rbEarth->isChecked())
        return kvld::TEarthTable::EarthCubage;
    if (rbBaseConstruct->isChecked())
        return kvld::TEarthTable::BaseConstruct;
    if (rbSlotConstruct->isChecked())
        return kvld::TEarthTable::SlotConstruct;
    // Slope is the fallback: it is also the answer when none of the radio buttons is checked.
    return kvld::TEarthTable::SetSlope;
}

void TfrmEarthWorkData::BindData(TCaEarthWorkBaseDataList* List)
{
    FList = List;
    ShowCheckedTable();
}

void TfrmEarthWorkData::BindList(TObject* List, TObject*, const std::filesystem::path&)
{
    // An object of another type casts to null, which has the same effect as unbinding; the other
    // two arguments are ignored.
    BindData(dynamic_cast<TCaEarthWorkBaseDataList*>(List));
}

void TfrmEarthWorkData::UnbindList() { BindData(nullptr); }

void TfrmEarthWorkData::ShowCheckedTable()
{
    const kvld::TEarthTable checked = CheckedTable();
    const kvld::TEarthTableShow show = kvld::ShowEarthTable(FList, checked);
    // A result other than BaseSetting or SetSlope falls through to the trench grid.
    TThunderGrid* shown = show.FGrid == kvld::TEarthGrid::BaseSetting ? thgBaseSetting
                          : show.FGrid == kvld::TEarthGrid::SetSlope  ? thgSetSlope
                                                                      : thgSlotConstruct;
    for (TThunderGrid* grid : std::initializer_list<TThunderGrid*>{thgBaseSetting, thgSetSlope, thgSlotConstruct})
        grid->setVisible(grid == shown);
    // Caption 0 goes to column 1 and caption 1 to column 2, since column 0 keeps the row number
    // title. The grid has three columns, so there is room for two captions.
    for (std::size_t i = 0; i < show.FCaptions.size(); ++i)
        thgBaseSetting->Columns().GetColumn(static_cast<int>(i) + 1)->Title().SetCaption(show.FCaptions[i]);
    // The flag and the owner objects are set before the refresh below, so that the providers
    // reread the views in their new state. The hidden grids' views are updated too, and a null
    // list gives all three views a null owner.
    FBaseView->BaseConstruct = checked == kvld::TEarthTable::BaseConstruct;
    FBaseView->SetOwnerObject(FList);
    FSlopeView->SetOwnerObject(FList ? FList->GetSetSlopeList() : nullptr);
    FSlotView->SetOwnerObject(FList ? FList->GetSlotConstructList() : nullptr);
    for (TThunderDataProvider* provider : {tdpBaseSetting.get(), tdpSetSolpe.get(), tdpSlotConstruct.get()})
        provider->RefreshView();
}
