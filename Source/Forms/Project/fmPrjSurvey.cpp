/*
 * Shows the rows of two tables, SurveyRows and SteelRows, in two three-column grids and sends
 * edits back to FLogic. Fill binds a project first and rebuilds both grids from it; Clear unbinds
 * and empties them. An edit starts in a typed cell or a combo box, passes through ValueEdited into
 * FLogic and is read back into the cell. Writes made by code raise the same itemChanged signal as
 * typing does, and FFilling tells the two apart.
 */
#include "Forms/Project/fmPrjSurvey.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using TRows = std::vector<kvld::TPrjSurveyPage::TRow>;
using TKind = kvld::TPrjSurveyPage::TCellKind;

// Zero-based index of the "内容" column, the only one whose changes are stored.
constexpr int kValueColumn = 2;

QTableWidget* MakeGrid(QWidget* Parent)
{
    auto* grid = new QTableWidget(0, 3, Parent);
    grid->setHorizontalHeaderLabels({"序号", "名称", "内容"});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 120);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Gives nullptr when there is no context or no document, so callers have to expect a missing
// project.
TCaProject* CurrentProject()
{
    const kvld::TAppContext* context = kvld::AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    return document ? document->GetProject() : nullptr;
}

} // namespace

TfrmPrjSurvey::TfrmPrjSurvey(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmPrjSurvey");
    setWindowTitle("工程概况");
    auto* layout = new QVBoxLayout(this);
    pgcSurvey = new QTabWidget(this);
    grdSurvey = MakeGrid(pgcSurvey);
    // The survey grid hides its row numbers.
    grdSurvey->setColumnHidden(0, true);
    grdSteel = MakeGrid(pgcSurvey);
    pgcSurvey->addTab(grdSurvey, "工程概况");
    pgcSurvey->addTab(grdSteel, "钢筋设置");
    CostTime = new QLabel(this);
    btnExit = new QPushButton("退出", this);
    layout->addWidget(pgcSurvey);
    layout->addWidget(CostTime);
    layout->addWidget(btnExit, 0, Qt::AlignRight);
    // Only survey cells can be typed into. Value cells of the steel grid are never editable, so
    // its edits come from the combo boxes connected in FillGrid.
    connect(grdSurvey, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (Item->column() == kValueColumn)
            ValueEdited(grdSurvey, kvld::TPrjSurveyPage::SurveyRows(), Item->row(), Item->text());
    });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    Clear();
}

// FLogic must be bound before the grids are filled, because FillGrid asks it for the row count and
// for each value.
void TfrmPrjSurvey::Fill(TCaProject* Project)
{
    FLogic.Fill(Project ? Project : CurrentProject());
    FillGrid(grdSurvey, kvld::TPrjSurveyPage::SurveyRows());
    FillGrid(grdSteel, kvld::TPrjSurveyPage::SteelRows());
    CostTime->setText(kvld::ToQString(FLogic.GetCostTimeText()));
}

// An empty table gives zero rows, so no combo box is made that would keep a reference to the
// temporary.
void TfrmPrjSurvey::Clear()
{
    FLogic.Clear();
    FillGrid(grdSurvey, {});
    FillGrid(grdSteel, {});
    CostTime->clear();
}

void TfrmPrjSurvey::FillGrid(QTableWidget* Grid, const TRows& Rows)
{
    FFilling = true;
    Grid->clearContents();
    // Without a bound project the grid has no rows, even though Rows is not empty.
    Grid->setRowCount(FLogic.IsBound() ? static_cast<int>(Rows.size()) : 0);
    const bool steel = Grid == grdSteel;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        const auto& info = Rows[static_cast<std::size_t>(row)];
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        Grid->setItem(row, 0, number);
        auto* caption = new QTableWidgetItem(info.FCaption);
        caption->setFlags(Qt::ItemIsEnabled);
        Grid->setItem(row, 1, caption);
        const QString value = kvld::ToQString(FLogic.GetValueText(info));
        auto* cell = new QTableWidgetItem(value);
        // A new item is editable by default, and this replaces its flags. Pick-list cells lose
        // in-place editing as well, because their value is edited in the box laid over them.
        if (info.FKind == TKind::ReadOnly || steel || info.FKind == TKind::PickList)
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Grid->setItem(row, kValueColumn, cell);
        if (info.FKind != TKind::PickList)
            continue;
        auto* box = new QComboBox(Grid);
        // Free text is possible only in the survey grid, and there only for rows marked FEditable.
        box->setEditable(info.FEditable && !steel);
        for (const std::string& option : FLogic.GetPickList(info))
            box->addItem(kvld::ToQString(option));
        box->setCurrentText(value);
        Grid->setCellWidget(row, kValueColumn, box);
        // The handler keeps a reference to Rows, so a table with pick lists must outlive the box;
        // a temporary one would dangle. The row number is copied and stays the index into that
        // table.
        connect(box, &QComboBox::textActivated, this,
                [this, Grid, &Rows, row](const QString& Text) { ValueEdited(Grid, Rows, row, Text); });
    }
    FFilling = false;
}

void TfrmPrjSurvey::ValueEdited(QTableWidget* Grid, const TRows& Rows, int Row, const QString& Text)
{
    // Stops changes made by FillGrid or by the write-back below, and rows outside the table: with
    // 5 rows, 0 to 4 pass.
    if (FFilling || Row < 0 || Row >= static_cast<int>(Rows.size()))
        return;
    const auto& info = Rows[static_cast<std::size_t>(Row)];
    FLogic.SetValue(info, Text.toStdString());
    // The cell shows what was stored: the trimmed text, or the old value.
    FFilling = true;
    // setText raises itemChanged again; with FFilling set, the nested call returns instead of
    // storing the value a second time.
    Grid->item(Row, kValueColumn)->setText(kvld::ToQString(FLogic.GetValueText(info)));
    FFilling = false;
}
