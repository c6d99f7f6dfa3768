/*
 * Edits the lintel settings, with the height table shown in a grid. FTable holds the rows and the
 * grid is only a picture of it: adding, deleting or editing a cell changes FTable first, and
 * Refresh then redraws the whole grid. As redrawing raises the same signal as typing, FFilling
 * tells the two apart. Show must run before the table can be edited, because FTable is null until
 * then.
 */
#include "Forms/Placement/fmLintelDispositionSettings.h"

#include "Forms/Placement/kvldLintelHeightTable.h"
#include "Forms/Common/kvldModalSettings.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

TfrmLintelDispositionSettings::TfrmLintelDispositionSettings(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("自动布置过梁");
    auto* lintel = new QGroupBox("过梁属性", this);
    edtLength = new QSpinBox(lintel);
    edtLength->setRange(0, 3000);
    edtLength->setToolTip("请输入【0,3000】之间的整数");
    edtLength->setValue(250);
    auto* lintelGrid = new QGridLayout(lintel);
    lintelGrid->addWidget(new QLabel("单边搁置长度（mm）", lintel), 0, 0);
    lintelGrid->addWidget(edtLength, 0, 1);
    lintelGrid->addWidget(new QLabel("注：过梁宽默认取墙厚", lintel), 1, 0, 1, 2);

    auto* conditions = new QGroupBox("布置条件", this);
    edtDis = new QSpinBox(conditions);
    edtDis->setRange(1, 10000);
    edtDis->setToolTip("请输入(0,10000】之间的数值");
    edtDis->setValue(50);
    thgCond = new QTableWidget(0, 3, conditions);
    thgCond->setHorizontalHeaderLabels({"序号", "洞口宽（m）", "过梁高（m）"});
    thgCond->verticalHeader()->hide();
    actAdd = new QPushButton("新增行", conditions);
    actDel = new QPushButton("删除行", conditions);
    auto* tools = new QHBoxLayout;
    tools->addWidget(actAdd);
    tools->addWidget(actDel);
    tools->addStretch();
    auto* conditionBox = new QVBoxLayout(conditions);
    auto* first = new QHBoxLayout;
    first->addWidget(new QLabel("条件一：过梁顶标高至梁(板)底标高距离(mm)>", conditions));
    first->addWidget(edtDis);
    conditionBox->addLayout(first);
    conditionBox->addWidget(new QLabel("条件二：", conditions));
    conditionBox->addLayout(tools);
    conditionBox->addWidget(thgCond);

    auto* range = new QGroupBox("布置范围", this);
    chkTotal = new QCheckBox("整楼生成", range);
    chkCurrBluePrint = new QCheckBox("当前图纸", range);
    auto* rangeBox = new QHBoxLayout(range);
    rangeBox->addWidget(chkTotal);
    rangeBox->addWidget(chkCurrBluePrint);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(lintel);
    panel->addWidget(conditions);
    panel->addWidget(range);
    panel->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(actAdd, &QPushButton::clicked, this, [this] { actAddExecute(); });
    connect(actDel, &QPushButton::clicked, this, [this] { actDelExecute(); });
    // cellChanged fires for cells set by code as well as for typed ones; CellEdited sorts them out
    // through FFilling. The current row decides whether deleting is allowed, so the button follows
    // each move in the grid.
    connect(thgCond, &QTableWidget::cellChanged, this, [this](int Row, int Column) { CellEdited(Row, Column); });
    connect(thgCond, &QTableWidget::currentCellChanged, this, [this] { actDel->setEnabled(CanDelete()); });
}

// Defined here, where TLintelHeightTable is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmLintelDispositionSettings::~TfrmLintelDispositionSettings() = default;

// Fractions in the two texts are cut off and values outside the spin ranges are pulled to the
// nearest end. Without a height table FTable becomes null: the grid is then empty, adding does
// nothing and deleting is disabled.
void TfrmLintelDispositionSettings::Show(const kvld::TLintelDispositionSettings& Settings)
{
    edtLength->setValue(static_cast<int>(kvld::StrToFloatDef(Settings.Length, 250)));
    edtDis->setValue(static_cast<int>(kvld::StrToFloatDef(Settings.Dis, 50)));
    chkTotal->setChecked(Settings.Total);
    chkCurrBluePrint->setChecked(Settings.CurrBluePrint);
    FTable = Settings.HeightTable ? std::make_unique<kvld::TLintelHeightTable>(*Settings.HeightTable) : nullptr;
    Refresh(0);
}

void TfrmLintelDispositionSettings::Read(kvld::TLintelDispositionSettings& Settings) const
{
    Settings.Length = std::to_string(edtLength->value());
    Settings.Dis = std::to_string(edtDis->value());
    Settings.Total = chkTotal->isChecked();
    Settings.CurrBluePrint = chkCurrBluePrint->isChecked();
}

// Rebuilds each row from FTable and then selects SelectRow. FFilling must stay set until the last
// cell is written, otherwise each setItem would enter CellEdited, which calls Refresh again.
void TfrmLintelDispositionSettings::Refresh(int SelectRow)
{
    FFilling = true;
    const int rows = FTable ? FTable->GetRowCount() : 0;
    thgCond->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const QString texts[] = {Q(FTable->IndexText(row)), Q(FTable->WidthText(row)), Q(FTable->HeightText(row))};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // The index column is never editable, and a width only where the table allows it;
            // heights stay editable in each row. Locked widths are also greyed.
            if (column == 0 || (column == 1 && !FTable->IsWidthEditable(row)))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == 1 && !FTable->IsWidthEditable(row)) {
                item->setBackground(QColor(0xF0, 0xF0, 0xF0));
                item->setForeground(Qt::black);
            }
            thgCond->setItem(row, column, item);
        }
    }
    // The clamp covers deletion of the last row: deleting row 3 of 4 leaves 3 rows, so the
    // selection lands on row 2. An empty grid is skipped because clamp needs an upper bound not
    // below the lower one.
    if (rows > 0)
        thgCond->setCurrentCell(std::clamp(SelectRow, 0, rows - 1), 1);
    FFilling = false;
    // Set explicitly, since the current cell may not have moved although the number of rows has
    // changed.
    actDel->setEnabled(CanDelete());
}

// AddRow answers the new row's index, which Refresh selects.
void TfrmLintelDispositionSettings::actAddExecute()
{
    if (FTable)
        Refresh(FTable->AddRow());
}

bool TfrmLintelDispositionSettings::CanDelete() const { return FTable && FTable->CanDelete(thgCond->currentRow()); }

// The permission is tested before the question, so a protected row brings up no prompt. The row
// number is taken before Refresh moves the selection, and the row that moves up into its place
// gets selected.
void TfrmLintelDispositionSettings::actDelExecute()
{
    if (!CanDelete()
        || !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "确定删除选中的过梁配置项？", "提示"))
        return;
    const int row = thgCond->currentRow();
    FTable->DeleteRow(row);
    Refresh(row);
}

// Passes a typed width or height to the table. Changes made by Refresh, a missing table and the
// index column are ignored.
void TfrmLintelDispositionSettings::CellEdited(int Row, int Column)
{
    if (FFilling || !FTable || Column == 0)
        return;
    std::string text = thgCond->item(Row, Column)->text().toStdString();
    // The grid shows widths after "<="; a typed width may carry it too.
    if (Column == 1 && text.rfind("<=", 0) == 0)
        text.erase(0, 2);
    std::string message;
    const bool accepted = Column == 1 ? FTable->SetWidth(Row, text, message) : FTable->SetHeight(Row, text, message);
    // A refusal without a message stays silent.
    if (!accepted && !message.empty())
        kvld::ShowInformation(message);
    // Runs after a refusal too: the grid still holds the typed text, and redrawing from the table
    // brings the old value back.
    Refresh(Row);
}

namespace kvld {

// Hands over a function pointer; the form itself is not created at this point.
void InstallLintelDispositionDialog()
{
    SetLintelSettingsDialog(&RunModalSettings<TfrmLintelDispositionSettings, TLintelDispositionSettings>);
}

} // namespace kvld
