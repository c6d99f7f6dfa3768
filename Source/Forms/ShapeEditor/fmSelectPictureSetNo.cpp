/*
 * Lets the user pick one picture set from a filtered, searchable list and shows the parameters of
 * the current entry beside it. The widgets hold no state of their own that counts: each search,
 * click or double click goes to FLogic first, and the list or grid is then refilled from it.
 * SetFilter does the first fill, so the list stays empty until it is called. After the dialog is
 * accepted the caller reads the choice through GetSelectedSet.
 */
#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"

#include "BusiModel/FoundationShapes/unCaPictureSet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFrmSelectPictureSetNo::TFrmSelectPictureSetNo(QWidget* Parent)
    : TFrmSelectPictureSetNo(kvld::PictureSetStore(), Parent)
{
}

TFrmSelectPictureSetNo::TFrmSelectPictureSetNo(const TCaPictureSetStore& Store, QWidget* Parent)
    : QDialog(Parent), FLogic(Store)
{
    setObjectName("FrmSelectPictureSetNo");
    setWindowTitle("选择图集编号");
    resize(348, 278);
    auto* layout = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("搜索:", this));
    edtSearch = new QLineEdit(this);
    left->addWidget(edtSearch);
    lstPictureSetNo = new QListWidget(this);
    left->addWidget(lstPictureSetNo);
    panels->addLayout(left);
    thgPictureSetNo = new QTableWidget(0, 2, this);
    thgPictureSetNo->setHorizontalHeaderLabels({"ParamCode", "ParamValue"});
    thgPictureSetNo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    thgPictureSetNo->verticalHeader()->hide();
    panels->addWidget(thgPictureSetNo, 1);
    layout->addLayout(panels, 1);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("确定", this);
    btnOK->setDefault(true);
    btnExit = new QPushButton("退出", this);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnExit);
    layout->addLayout(buttons);
    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtSearchChange(Text.toStdString());
        ShowItems();
    });
    // Runs for mouse and keyboard moves alike. ShowItems blocks this signal while it refills the
    // list.
    connect(lstPictureSetNo, &QListWidget::currentRowChanged, this, [this](int Row) {
        FLogic.lstPictureSetNoClick(Row);
        ShowParams();
    });
    connect(lstPictureSetNo, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
        // The double click closes the dialog only if the logic accepts the row.
        if (FLogic.lstPictureSetNoDblClick(lstPictureSetNo->row(Item)))
            accept();
    });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSelectPictureSetNo::SetFilter(std::string_view Category, std::string_view SubClass,
                                       std::string_view ParamPictureName, std::string_view PictureStore)
{
    FLogic.SetFilter(Category, SubClass, ParamPictureName, PictureStore);
    ShowItems();
}

void TFrmSelectPictureSetNo::ShowItems()
{
    // Clearing and refilling would otherwise emit currentRowChanged, with row -1 among others, and
    // overwrite the logic's index before it is read below. The block lasts to the end of the
    // method, hence the direct call of ShowParams.
    const QSignalBlocker blocker(lstPictureSetNo);
    lstPictureSetNo->clear();
    for (const auto& item : FLogic.GetItems())
        lstPictureSetNo->addItem(QString::fromStdString(item.Text));
    lstPictureSetNo->setCurrentRow(FLogic.GetItemIndex());
    ShowParams();
}

void TFrmSelectPictureSetNo::ShowParams()
{
    const TCaPictureSet* set = FLogic.GetShownSet();
    // Without a shown set the grid drops to zero rows and the loop does not start, so no values of
    // an earlier entry remain.
    thgPictureSetNo->setRowCount(set ? set->GetCount() : 0);
    for (int i = 0; set && i < set->GetCount(); ++i) {
        // The table owns the items and deletes the one it replaces in a cell.
        thgPictureSetNo->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(set->GetParam(i)->GetParamCode())));
        thgPictureSetNo->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(set->GetParam(i)->GetParamValue())));
    }
}
