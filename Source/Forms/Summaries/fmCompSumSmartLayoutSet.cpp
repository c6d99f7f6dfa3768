#include "Forms/Summaries/fmCompSumSmartLayoutSet.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* MakeButton(const char* Caption, QWidget* Parent, int Left, int Top, int Width = 75)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setGeometry(Left, Top, Width, 25);
    return button;
}

} // namespace

TfrmCompSumSmartLayoutSet::TfrmCompSumSmartLayoutSet(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCompSumSmartLayoutSet");
    setWindowTitle("展示列设置");
    setFixedSize(420, 300);
    (new QLabel("可选列：", this))->move(12, 10);
    (new QLabel("展示列顺序：", this))->move(230, 10);
    lsbSrc = new QListWidget(this);
    lsbSrc->setObjectName("lsbSrc");
    lsbSrc->setGeometry(12, 30, 150, 220);
    lsbSrc->addItems({"楼层", "构件"});
    lsbDest = new QListWidget(this);
    lsbDest->setObjectName("lsbDest");
    lsbDest->setGeometry(230, 30, 150, 220);
    lsbDest->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnSelectAll = MakeButton("全选", this, 12, 262);
    btnClear = MakeButton("清除", this, 92, 262);
    btnUp = MakeButton("上移", this, 170, 90, 55);
    btnDown = MakeButton("下移", this, 170, 130, 55);
    btnOK = MakeButton("确定", this, 250, 262);
    btnCancel = MakeButton("取消", this, 332, 262);

    connect(lsbSrc, &QListWidget::itemDoubleClicked, this, [this] {
        FLogic.Add(lsbSrc->currentRow());
        ShowChosen(lsbDest->currentRow());
    });
    connect(lsbDest, &QListWidget::itemDoubleClicked, this, [this] {
        std::vector<int> rows;
        for (const QModelIndex& index : lsbDest->selectionModel()->selectedRows())
            rows.push_back(index.row());
        FLogic.Remove(rows);
        ShowChosen(-1);
    });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] {
        FLogic.SelectAll();
        ShowChosen(-1);
    });
    connect(btnClear, &QPushButton::clicked, this, [this] {
        FLogic.Clear();
        ShowChosen(-1);
    });
    connect(btnUp, &QPushButton::clicked, this, [this] { ShowChosen(FLogic.Move(lsbDest->currentRow(), -1)); });
    connect(btnDown, &QPushButton::clicked, this, [this] { ShowChosen(FLogic.Move(lsbDest->currentRow(), 1)); });
    // An empty choice is refused with a message; the dialog stays open.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        try {
            FLogic.Accept();
        } catch (const kvld::Exception& E) {
            kvld::ShowError(E.what());
            return;
        }
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCompSumSmartLayoutSet::Fill(const std::vector<std::string>& Available, const std::vector<std::string>& Chosen)
{
    FLogic.Fill(Available, Chosen);
    lsbSrc->clear();
    for (const std::string& column : FLogic.Available())
        lsbSrc->addItem(QString::fromStdString(column));
    ShowChosen(-1);
}

void TfrmCompSumSmartLayoutSet::ShowChosen(int Current)
{
    lsbDest->clear();
    for (const std::string& column : FLogic.Chosen())
        lsbDest->addItem(QString::fromStdString(column));
    if (Current >= 0)
        lsbDest->setCurrentRow(Current);
}
