#include "Forms/Sheets/fmShowSameFloor.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kNameColumn = 0;
constexpr int kCheckColumn = 1;

} // namespace

TfrmShowSameFloor::TfrmShowSameFloor(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmShowSameFloor");
    setWindowTitle("显示同楼层其他图纸图元");
    resize(360, 320);
    auto* grid = new QGridLayout(this);
    tgpShowSameFloor = new QTableWidget(0, 2, this);
    tgpShowSameFloor->setObjectName("tgpShowSameFloor");
    tgpShowSameFloor->setHorizontalHeaderLabels({"图纸名称", "是否启用"});
    tgpShowSameFloor->verticalHeader()->hide();
    tgpShowSameFloor->verticalHeader()->setDefaultSectionSize(18);
    tgpShowSameFloor->setColumnWidth(kNameColumn, 243);
    tgpShowSameFloor->setColumnWidth(kCheckColumn, 80);
    tgpShowSameFloor->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(tgpShowSameFloor, 0, 0);
    auto* buttons = new QHBoxLayout;
    RzButton1 = new QPushButton("全选", this);
    RzButton2 = new QPushButton("全不选", this);
    RzButton3 = new QPushButton("反选", this);
    BitBtnSave = new QPushButton("确定", this);
    BitBtnSave->setDefault(true);
    BitBtnExit = new QPushButton("取消", this);
    for (QPushButton* button : {RzButton1, RzButton2, RzButton3})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BitBtnSave);
    buttons->addWidget(BitBtnExit);
    grid->addLayout(buttons, 1, 0);

    connect(RzButton1, &QPushButton::clicked, this, [this] {
        FLogic.SelectAll();
        ShowRows();
    });
    connect(RzButton2, &QPushButton::clicked, this, [this] {
        FLogic.SelectNone();
        ShowRows();
    });
    connect(RzButton3, &QPushButton::clicked, this, [this] {
        FLogic.Invert();
        ShowRows();
    });
    // A click on a check box toggles its row.
    connect(tgpShowSameFloor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (FShowing || Item->column() != kCheckColumn || Item->row() >= static_cast<int>(FLogic.GetRows().size()))
            return;
        const bool checked = Item->checkState() == Qt::Checked;
        if (checked == (FLogic.GetRows()[static_cast<std::size_t>(Item->row())].IsCheck == "是"))
            return;
        FLogic.Toggle(Item->row());
        // The item stays (it is the one being changed); only its text follows.
        FShowing = true;
        Item->setText(QString::fromStdString(FLogic.GetRows()[static_cast<std::size_t>(Item->row())].IsCheck));
        FShowing = false;
    });
    connect(BitBtnSave, &QPushButton::clicked, this, [this] { BitBtnSaveClick(); });
    connect(BitBtnExit, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmShowSameFloor::Setup(TCaBluePrint* Sheet)
{
    const bool ready = FLogic.Setup(Sheet);
    ShowRows();
    return ready;
}

void TfrmShowSameFloor::ShowRows()
{
    FShowing = true;
    const std::vector<kvld::TSameFloorRow>& rows = FLogic.GetRows();
    tgpShowSameFloor->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const kvld::TSameFloorRow& row = rows[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(QString::fromStdString(row.Name));
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tgpShowSameFloor->setItem(r, kNameColumn, name);
        auto* check = new QTableWidgetItem(QString::fromStdString(row.IsCheck));
        check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(row.IsCheck == "是" ? Qt::Checked : Qt::Unchecked);
        tgpShowSameFloor->setItem(r, kCheckColumn, check);
    }
    FShowing = false;
}

void TfrmShowSameFloor::BitBtnSaveClick()
{
    FLogic.Save();
    accept();
}
