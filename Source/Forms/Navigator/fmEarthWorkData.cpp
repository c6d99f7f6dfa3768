#include "Forms/Navigator/fmEarthWorkData.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* MakeGrid(QWidget* Parent, const QStringList& Captions)
{
    auto* grid = new QTableWidget(0, static_cast<int>(Captions.size()), Parent);
    grid->setHorizontalHeaderLabels(Captions);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

void FillGrid(QTableWidget& Grid, const std::vector<std::vector<std::string>>& Rows)
{
    Grid.setRowCount(0);
    Grid.setRowCount(static_cast<int>(Rows.size()));
    for (int row = 0; row < Grid.rowCount(); ++row) {
        const std::vector<std::string>& cells = Rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < Grid.columnCount() && column < static_cast<int>(cells.size()); ++column) {
            auto* cell = new QTableWidgetItem(kvld::ToQString(cells[static_cast<std::size_t>(column)]));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            Grid.setItem(row, column, cell);
        }
    }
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
        connect(radio, &QRadioButton::clicked, this, [this] { ShowCheckedTable(); });
    }
    toolbar->addStretch();
    toolbar->addWidget(btnRestoreDefault);
    layout->addLayout(toolbar);

    thgBaseSetting = MakeGrid(this, {QStringLiteral("序号"), QStringLiteral("属性名称"), QStringLiteral("属性值")});
    // The three machine-digging columns stand under "机械挖土".
    thgSetSlope = MakeGrid(this, {QStringLiteral("序号"), QStringLiteral("土壤类别"), QStringLiteral("放坡起点"),
                                  QStringLiteral("人工挖土"), QStringLiteral("机械挖土\n在坑内作业"),
                                  QStringLiteral("机械挖土\n在坑上作业"), QStringLiteral("机械挖土\n顺沟槽在坑上作业")});
    thgSlotConstruct = MakeGrid(this, {QStringLiteral("序号"), QStringLiteral("管沟材料"),
                                       QStringLiteral("管道结构宽(mm)\n≤500"), QStringLiteral("管道结构宽(mm)\n≤1000"),
                                       QStringLiteral("管道结构宽(mm)\n≤2500"), QStringLiteral("管道结构宽(mm)\n＞2500")});
    for (QTableWidget* grid : {thgBaseSetting, thgSetSlope, thgSlotConstruct})
        layout->addWidget(grid);
    ShowCheckedTable();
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
    return kvld::TEarthTable::SetSlope;
}

void TfrmEarthWorkData::BindData(TCaEarthWorkBaseDataList* List)
{
    FList = List;
    ShowCheckedTable();
}

void TfrmEarthWorkData::BindList(TObject* List, TObject*, const std::filesystem::path&)
{
    BindData(dynamic_cast<TCaEarthWorkBaseDataList*>(List));
}

void TfrmEarthWorkData::UnbindList() { BindData(nullptr); }

void TfrmEarthWorkData::ShowCheckedTable()
{
    const kvld::TEarthTableShow show = kvld::ShowEarthTable(FList, CheckedTable());
    QTableWidget* shown = show.FGrid == kvld::TEarthGrid::BaseSetting ? thgBaseSetting
                          : show.FGrid == kvld::TEarthGrid::SetSlope  ? thgSetSlope
                                                                      : thgSlotConstruct;
    for (QTableWidget* grid : {thgBaseSetting, thgSetSlope, thgSlotConstruct})
        grid->setVisible(grid == shown);
    for (std::size_t i = 0; i < show.FCaptions.size(); ++i)
        thgBaseSetting->horizontalHeaderItem(static_cast<int>(i) + 1)->setText(kvld::ToQString(show.FCaptions[i]));
    FillGrid(*shown, show.FRows);
}
