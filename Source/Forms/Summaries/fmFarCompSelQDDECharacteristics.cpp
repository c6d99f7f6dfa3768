// The page "项目特征" of the assignment window: the summaries that use the
// current row's bill item ("相关构件"), the parameters of the related summary
// picked there, and the bill's characteristics, whose contents the user edits
// or takes from a parameter by double click.
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Forms/Summaries/kvldQDDECharacteristics.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes a read-only cell unless told otherwise. FCharacterGrid turns its edit triggers on for the
// whole table, so the missing ItemIsEditable flag is what keeps its number and name columns closed
// to the user.
QTableWidgetItem* Cell(const std::string& Text, bool Editable = false)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(Text));
    if (!Editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Gives nullptr for a missing statistic and for one whose item is not a TCaListing, so callers
// need just one null check before they touch the characteristics.
TCaListing* BillOf(TCaCompQtyStat* Stat) { return Stat ? dynamic_cast<TCaListing*>(Stat->GetItem()) : nullptr; }

// The contents a characteristic offers, kept on its content cell.
constexpr int kContentListRole = Qt::UserRole + 1;

// A content is typed or taken from the characteristic's content list.
class TContentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        // The choices come from the cell's kContentListRole, which ShowCharacteristics fills.
        // setEditorData and setModelData cast the editor back to QComboBox without a check, so
        // this method must go on returning one.
        auto* box = new QComboBox(Parent);
        box->setObjectName("cmbContent");
        box->setEditable(true);
        box->addItems(Index.data(kContentListRole).toStringList());
        return box;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        // Adding items to the box makes its first choice current. Setting the cell's own text
        // afterwards replaces that, even when the text is empty or not among the choices; without
        // it, opening and closing the editor could write the first choice into the cell.
        static_cast<QComboBox*>(Editor)->setCurrentText(Index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override
    {
        Model->setData(Index, static_cast<QComboBox*>(Editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

// Needs FSelPages with its fourth page and FStatGrid in place. It makes the three tables that
// ShowCharacteristics and ShowComponentParams fill, so neither may run before it.
void TfrmFarCompSelQDDE::BuildCharacteristicsPage()
{
    QWidget* page = FSelPages->widget(3);
    auto* layout = new QVBoxLayout(page);
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    layout->addWidget(splitter);
    FRelatedGrid = MakeList(splitter, "thgRelatedComponent", {"序号", "构件名称"});
    FParamGrid = MakeList(splitter, "thgComponentParam", {"序号", "参数名称", "参数值"});
    FCharacterGrid = MakeList(splitter, "thgProjectCharacter", {"序号", "特征名称", "特征描述"});
    // MakeList switches editing off; this table alone gets it back.
    FCharacterGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The view does not take ownership of a delegate, so the grid is also passed as its parent and
    // deletes it.
    FCharacterGrid->setItemDelegateForColumn(2, new TContentDelegate(FCharacterGrid));
    for (QTableWidget* table : {FRelatedGrid, FParamGrid, FCharacterGrid})
        splitter->addWidget(table);

    connect(FRelatedGrid, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { ShowComponentParams(); });
    // Copying a value takes two picks: the parameter row double-clicked here and the current row
    // of FCharacterGrid. Grid rows serve directly as indexes into FParamRows and the bill's
    // characteristic list, so tables and lists must keep the same order. With no current
    // characteristic the row is -1 and nullptr is passed on. The page is redrawn only when the
    // fill reports true.
    connect(FParamGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        TCaListing* bill = BillOf(CurrentRowStat());
        const int characterRow = FCharacterGrid->currentRow();
        TCaInputParamCond* param = Row >= 0 && Row < static_cast<int>(FParamRows.size()) ? FParamRows[Row] : nullptr;
        TCaCharactorItem* characteristic =
            bill && characterRow >= 0 ? bill->GetCharactorList().GetCharactor(characterRow) : nullptr;
        if (kvld::FillCharacteristicFromParam(param, characteristic, FLogic.GetCurProject()))
            ShowCharacteristics();
    });
    // Only the content is edited; an edit marks the project modified.
    connect(FCharacterGrid, &QTableWidget::cellChanged, this, [this](int Row, int Column) {
        TCaListing* bill = BillOf(CurrentRowStat());
        TCaCharactorItem* characteristic = bill && Column == 2 ? bill->GetCharactorList().GetCharactor(Row) : nullptr;
        if (!characteristic)
            return;
        characteristic->SetContent(FCharacterGrid->item(Row, Column)->text().toStdString());
        if (TCaProject* project = FLogic.GetCurProject())
            project->SetDirty(true);
    });
    // The grid moves its current row after telling; the page follows then.
    FStatGrid->OnSelectCell = [this](TThunderGrid*, int, int, bool&) {
        // Queued with the window as context, so the call runs from the event loop once the grid
        // has moved its row, and Qt drops it if the window is destroyed first. Run directly,
        // CurrentRowStat would still give the row being left.
        QMetaObject::invokeMethod(
            this,
            [this] {
                FollowStatRow();
                ShowCharacteristics();
            },
            Qt::QueuedConnection);
    };
}

void TfrmFarCompSelQDDE::ShowCharacteristics()
{
    TCaCompQtyStat* stat = CurrentRowStat();
    {
        // Blocked because resizing the table and setting its current cell would fire
        // currentCellChanged and load the parameters in the middle of the fill.
        // ShowComponentParams is called once after this block instead.
        const QSignalBlocker blocker(FRelatedGrid);
        FRelatedRows = kvld::RelatedComponentRows(stat);
        FRelatedGrid->setRowCount(static_cast<int>(FRelatedRows.size()));
        for (int i = 0; i < static_cast<int>(FRelatedRows.size()); ++i) {
            // An object of another type still gets a row with an empty name, so that grid row i
            // stays the index of FRelatedRows[i].
            auto* summary = dynamic_cast<TCaFartherCompSummary*>(FRelatedRows[i]);
            FRelatedGrid->setItem(i, 0, Cell(std::to_string(i + 1)));
            FRelatedGrid->setItem(i, 1, Cell(summary ? summary->GetDisplayName() : std::string()));
        }
        if (!FRelatedRows.empty())
            FRelatedGrid->setCurrentCell(0, 1);
    }
    ShowComponentParams();
    // Filling the cells emits cellChanged, whose handler writes the content back to the bill and
    // marks the project modified. The blocker keeps a mere display from counting as an edit. It
    // must stay in force until the last cell is set.
    const QSignalBlocker blocker(FCharacterGrid);
    // ShowComponentParams has to run before this, since the values applied to the bill are those
    // in FParamRows, taken from the first related summary. The characteristics are read
    // afterwards, so the table shows them with the values applied. A row without a bill leaves the
    // table with no rows.
    TCaListing* bill = BillOf(stat);
    if (bill)
        kvld::ApplyParamValues(*bill, FParamRows);
    TCaCharactorList* characteristics = bill ? &bill->GetCharactorList() : nullptr;
    FCharacterGrid->setRowCount(characteristics ? characteristics->GetCount() : 0);
    for (int i = 0; characteristics && i < characteristics->GetCount(); ++i) {
        TCaCharactorItem* characteristic = characteristics->GetCharactor(i);
        FCharacterGrid->setItem(i, 0, Cell(std::to_string(i + 1)));
        FCharacterGrid->setItem(i, 1, Cell(characteristic->GetName()));
        QTableWidgetItem* content = Cell(characteristic->GetContent(), true);
        QStringList choices;
        for (int c = 0; c < characteristic->ContentList().Count(); ++c)
            choices << QString::fromStdString(characteristic->ContentList().Get(c));
        content->setData(kContentListRole, choices);
        FCharacterGrid->setItem(i, 2, content);
    }
}

void TfrmFarCompSelQDDE::ShowComponentParams()
{
    const int row = FRelatedGrid->currentRow();
    // With no current row, or one beyond the list, nullptr is asked for. FParamRows holds plain
    // pointers to the parameters and is replaced as a whole here, in step with the grid rows the
    // double click indexes.
    FParamRows = kvld::ComponentParamRows(row >= 0 && row < static_cast<int>(FRelatedRows.size()) ? FRelatedRows[row] : nullptr);
    FParamGrid->setRowCount(static_cast<int>(FParamRows.size()));
    for (int i = 0; i < static_cast<int>(FParamRows.size()); ++i) {
        const TCaInputParamCond& param = *FParamRows[i];
        const std::string units = param.GetUnits();
        FParamGrid->setItem(i, 0, Cell(std::to_string(i + 1)));
        // Units follow the name in brackets: a parameter "b" with units "mm" reads "b(mm)", and
        // one without units reads just "b".
        FParamGrid->setItem(i, 1, Cell(units.empty() ? param.GetName() : param.GetName() + "(" + units + ")"));
        FParamGrid->setItem(i, 2, Cell(param.GetValue()));
    }
}
