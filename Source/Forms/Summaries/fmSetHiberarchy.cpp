/*
 * Lays out the dialog by fixed coordinates and edits a list of levels held in FLogic. Each change
 * to the list runs through Apply, which tells the logic the selected row, performs the step and
 * redraws. ListBox2 therefore only mirrors the logic, while ListBox1 is filled once and stays the
 * same. OK closes the dialog only if the logic confirms the levels.
 */
#include "Forms/Summaries/fmSetHiberarchy.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* MakeButton(const char* Caption, QWidget* Parent, int Left, int Top)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setGeometry(Left, Top, 75, 25);
    return button;
}

} // namespace

TfrmSetHiberarchy::TfrmSetHiberarchy(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSetHiberarchy");
    setWindowTitle("层次设置");
    setFixedSize(420, 300);
    (new QLabel("可选层次：", this))->move(12, 10);
    (new QLabel("层次优先级：", this))->move(230, 10);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(12, 30, 150, 220);
    for (const std::string& level : kvld::TSetHiberarchy::AvailableLevels())
        ListBox1->addItem(QString::fromStdString(level));
    ListBox2 = new QListWidget(this);
    ListBox2->setGeometry(230, 30, 150, 220);
    btnSelectAll = MakeButton("全选", this, 12, 262);
    btnClear = MakeButton("清除", this, 92, 262);
    // The middle buttons are narrowed to 55 to fit between the lists: they run from 170 to 225,
    // and the right list starts at 230.
    btnUp = MakeButton("提高", this, 170, 70);
    btnUp->setFixedWidth(55);
    btnDown = MakeButton("降低", this, 170, 110);
    btnDown->setFixedWidth(55);
    btnDefault = MakeButton("恢复默认", this, 170, 150);
    btnDefault->setFixedWidth(55);
    btnOK = MakeButton("确定", this, 250, 262);
    btnCancel = MakeButton("取消", this, 332, 262);

    // Capturing by reference works because Apply runs the step before it returns.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
        Apply([&] { FLogic.AddLevel(Item->text().toStdString()); });
    });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Apply([&] { FLogic.RemoveSelected(); }); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { Apply([&] { FLogic.SelectAll(); }); });
    connect(btnDefault, &QPushButton::clicked, this, [this] { Apply([&] { FLogic.SelectAll(); }); });
    connect(btnClear, &QPushButton::clicked, this, [this] { Apply([&] { FLogic.Clear(); }); });
    connect(btnUp, &QPushButton::clicked, this, [this] { Apply([&] { FLogic.MoveUp(); }); });
    connect(btnDown, &QPushButton::clicked, this, [this] { Apply([&] { FLogic.MoveDown(); }); });
    // A kvld::Exception from Confirm is shown and the dialog stays open with the levels as they
    // are, so the user can correct them.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        try {
            FLogic.Confirm();
        } catch (const kvld::Exception& E) {
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Error, E.what(), "错误！");
            return;
        }
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSetHiberarchy::SetLevels(const std::vector<std::string>& Levels)
{
    FLogic.SetLevels(Levels);
    Refresh();
}

template <class TStep> void TfrmSetHiberarchy::Apply(TStep Step)
{
    // Must precede the step: the logic is not told when the user selects a row, yet removing and
    // moving act on the selection. The row is -1 when none is selected.
    FLogic.SetSelected(ListBox2->currentRow());
    Step();
    Refresh();
}

void TfrmSetHiberarchy::Refresh()
{
    ListBox2->clear();
    for (const std::string& level : FLogic.GetChosen())
        ListBox2->addItem(QString::fromStdString(level));
    // Clearing the list lost its selection, so it is restored from the logic, ready for another
    // press of "提高" or "降低".
    ListBox2->setCurrentRow(FLogic.GetSelected());
}
