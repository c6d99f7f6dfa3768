/*
 * Shows the parameters and results of one section shape in two tables, one above the other, and
 * wraps that frame in a dialog page. Rows, cell texts and the right to edit come from FLogic, and
 * an edited cell goes back to it through CellChanged. After a row is added, chosen or edited both
 * tables are rebuilt from FLogic, with FLoading set so that the signals of the rebuild are not
 * taken for user input. The tables start read-only; Refresh is what opens them for editing.
 */
#include "Forms/ShapeEditor/fmCustomShapeProperties.h"

#include "BusiModel/Params/unCaColorList.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPalette>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

using TColumn = kvld::TCustomShapeProperties::TColumn;

// The position in the column vector is also the table's column number: headers, widths, Reload and
// CellChanged all index the same vector, so a column is added or moved there and nowhere else.
struct TGridColumn {
    TColumn Column;
    const char* Caption;
    int Width;
};

const std::vector<TGridColumn> kParamColumns = {
    {TColumn::Index, "", 30}, {TColumn::Code, "属性名称", 80}, {TColumn::ParamExpr, "属性值(mm)", 95}};
const std::vector<TGridColumn> kResultColumns = {{TColumn::Index, "", 30},
                                                 {TColumn::Code, "名称", 80},
                                                 {TColumn::ParamExpr, "表达式", 100},
                                                 {TColumn::ParamResult, "结果", 100}};

const std::vector<TGridColumn>& ColumnsOf(kvld::TCustomShapeProperties::TGrid Grid)
{
    return Grid == kvld::TCustomShapeProperties::TGrid::Params ? kParamColumns : kResultColumns;
}

QTableWidget* MakeGrid(QWidget* Parent, const std::vector<TGridColumn>& Columns)
{
    auto* grid = new QTableWidget(0, static_cast<int>(Columns.size()), Parent);
    QStringList captions;
    for (const TGridColumn& column : Columns)
        captions << QString::fromUtf8(column.Caption);
    grid->setHorizontalHeaderLabels(captions);
    for (int i = 0; i < static_cast<int>(Columns.size()); ++i)
        grid->setColumnWidth(i, Columns[i].Width);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    return grid;
}

// The name goes into FFieldName, by which the colour rules learn which column they are looking at.
// The empty string after the switch is reached only by a value that has no case.
const char* FieldNameOf(TColumn Column)
{
    switch (Column) {
    case TColumn::Index:
        return "Index";
    case TColumn::Code:
        return "Code";
    case TColumn::ParamExpr:
        return "ParamExpr";
    case TColumn::ParamResult:
        return "ParamResult";
    }
    return "";
}

// The cell takes the colour rules every grid of the program follows.
void ColourCell(QTableWidgetItem& Item, const QTableWidget& Grid, int Row, int Col, TColumn Column, TObject* RowObject)
{
    TCaColorCell cell;
    cell.FDataRow = Row;
    cell.FFieldName = FieldNameOf(Column);
    cell.FIsCurrent = Grid.currentRow() == Row && Grid.currentColumn() == Col;
    cell.FRowObject = RowObject;
    const QPalette palette = Grid.palette();
    TCaCellColors colors;
    // The palette's own colours go in first, so whatever GetCellColors leaves alone keeps the
    // normal look of the table.
    colors.FBackground = kvld::QColorToWinColor(palette.color(QPalette::Base));
    colors.FFontColor = kvld::QColorToWinColor(palette.color(QPalette::Text));
    GlobalColorList().GetCellColors(cell, colors);
    Item.setBackground(kvld::WinColorToQColor(colors.FBackground));
    Item.setForeground(kvld::WinColorToQColor(colors.FFontColor));
    QFont font = Item.font();
    font.setBold(colors.FBold);
    font.setItalic(colors.FItalic);
    Item.setFont(font);
}

} // namespace

TfrmCustomShapeProperties::TfrmCustomShapeProperties(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmCustomShapeProperties");
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Builds and wires one half of the splitter. The widget arguments are references to the
    // frame's members, filled in here; the handlers capture Kind by value because they run long
    // after the constructor has returned.
    const auto section = [this, splitter](QTableWidget*& Grid, QPushButton*& Add, QPushButton*& Delete, TGrid Kind) {
        auto* box = new QWidget(splitter);
        auto* boxLayout = new QVBoxLayout(box);
        auto* buttons = new QHBoxLayout;
        Add = new QPushButton("增加", box);
        Delete = new QPushButton("删除", box);
        buttons->addWidget(Add);
        buttons->addWidget(Delete);
        buttons->addStretch();
        boxLayout->addLayout(buttons);
        Grid = MakeGrid(box, ColumnsOf(Kind));
        Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        boxLayout->addWidget(Grid);
        splitter->addWidget(box);
        connect(Add, &QPushButton::clicked, this, [this, Kind] {
            FLogic.AddRow(Kind);
            Refresh();
        });
        // Unlike adding, this rebuilds only its own table, and only when DeleteRow reports
        // success.
        connect(Delete, &QPushButton::clicked, this, [this, Kind] {
            if (FLogic.DeleteRow(Kind))
                Reload(Kind);
        });
        connect(Grid, &QTableWidget::cellChanged, this, [this, Kind](int Row, int Column) { CellChanged(Kind, Row, Column); });
        // A move along the same row is ignored; only a change of row reaches FLogic. Without the
        // FLoading test the setRowCount and setCurrentCell calls in Reload could land here and
        // start another Refresh from inside the rebuild.
        connect(Grid, &QTableWidget::currentCellChanged, this, [this, Kind](int Row, int, int PreviousRow, int) {
            if (!FLoading && Row != PreviousRow) {
                FLogic.SelectRow(Kind, Row);
                Refresh();
            }
        });
    };
    section(ParamGrid, btnAddParam, btnDeleteParam, TGrid::Params);
    section(ResultGrid, btnAddResult, btnDeleteResult, TGrid::Results);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);
}

void TfrmCustomShapeProperties::SetShape(TCaListParameterizeShape* Shape)
{
    // FLogic needs the shape before the reloads, which read each row from it. The edit triggers
    // stay as they are, so a new frame remains read-only until a Refresh, for example the one that
    // follows the user's first choice of a row.
    FLogic.SetShape(Shape);
    Reload(TGrid::Params);
    Reload(TGrid::Results);
}

void TfrmCustomShapeProperties::Refresh()
{
    FLogic.Refresh();
    for (QTableWidget* grid : {ParamGrid, ResultGrid})
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    Reload(TGrid::Params);
    Reload(TGrid::Results);
}

void TfrmCustomShapeProperties::Reload(TGrid Grid)
{
    FLoading = true;
    QTableWidget* grid = GridOf(Grid);
    const std::vector<TGridColumn>& columns = ColumnsOf(Grid);
    // Read before the row count changes, since removing rows can move the current cell.
    const int current = grid->currentRow();
    grid->setRowCount(FLogic.GetRowCount(Grid));
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            auto* item = new QTableWidgetItem(QString::fromStdString(FLogic.GetCell(Grid, row, columns[i].Column)));
            // The edit triggers apply to the whole table, so a single column is kept read-only
            // through the flags of its items.
            if (!kvld::TCustomShapeProperties::CanEdit(Grid, columns[i].Column))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            ColourCell(*item, *grid, row, i, columns[i].Column, FLogic.GetRowObject(Grid, row));
            // The table takes ownership of the item and deletes the one it replaces.
            grid->setItem(row, i, item);
        }
    // Puts the cursor back on its row, in the first column. With row 2 current and the table
    // shrunk to 2 rows, 2 < 2 fails and the cursor stays where the table left it. A current of -1
    // passes the test and leaves no cell current.
    if (current < grid->rowCount())
        grid->setCurrentCell(current, 0);
    FLoading = false;
}

void TfrmCustomShapeProperties::CellChanged(TGrid Grid, int Row, int Column)
{
    if (FLoading)
        return;
    const std::vector<TGridColumn>& columns = ColumnsOf(Grid);
    if (Column < 0 || Column >= static_cast<int>(columns.size()))
        return;
    const QTableWidgetItem* item = GridOf(Grid)->item(Row, Column);
    // A cell without an item counts as an empty text.
    FLogic.SetCell(Grid, Row, columns[Column].Column, item ? item->text().toStdString() : std::string());
    // Refused or not, the cells show what the shape holds.
    Reload(TGrid::Params);
    Reload(TGrid::Results);
}

// The page stores nothing by itself: the two buttons only end the dialog as accepted or rejected,
// and SaveShape of the frame is not called here.
TfrmSetCustomShapePropertyPage::TfrmSetCustomShapePropertyPage(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSetCustomShapePropertyPage");
    setWindowTitle("参数图属性");
    auto* layout = new QVBoxLayout(this);
    Frame = new TfrmCustomShapeProperties(this);
    layout->addWidget(Frame, 1);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton("确定", this);
    btnClose = new QPushButton("关闭", this);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSetCustomShapePropertyPage::SetShape(TCaListParameterizeShape* Shape)
{
    // A null shape is ignored, so the frame goes on showing what it had.
    if (Shape)
        Frame->SetShape(Shape);
}
