#include "Forms/Merge/fmMergePipe.h"

#include "Forms/BoardDialogs/kvldDialogButtons.h"
#include "Platform/Core/kvldNumText.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <tuple>

namespace {

QTableWidgetItem* ReadOnlyItem(const std::string& Text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(Text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfrmMergePipe::TfrmMergePipe(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmMergePipe");
    setWindowTitle("合并管线");
    resize(360, 200);
    auto* grid = new QGridLayout(this);
    lblHint = new QLabel("选择要保留的构件", this);
    grid->addWidget(lblHint, 0, 0);
    thgMergePipe = new QTableWidget(0, 3, this);
    thgMergePipe->setObjectName("thgMergePipe");
    thgMergePipe->setHorizontalHeaderLabels({"Index", "名称", "工程量"});
    thgMergePipe->verticalHeader()->hide();
    thgMergePipe->horizontalHeader()->setStretchLastSection(true);
    thgMergePipe->setSelectionBehavior(QAbstractItemView::SelectRows);
    thgMergePipe->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(thgMergePipe, 1, 0);
    std::tie(btnOk, btnCancel) = kvld::AddDialogButtons(*this, *grid, 2);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(thgMergePipe, &QTableWidget::cellDoubleClicked, this, [this] { btnOkClick(); });
}

bool TfrmMergePipe::Setup(const std::vector<TCaDigitizerShape*>& FirstShapes,
                          const std::vector<TCaDigitizerShape*>& SecondShapes)
{
    const bool two = FLogic.Setup(FirstShapes, SecondShapes);
    const std::vector<kvld::TMergePipeItem>& items = FLogic.GetItems();
    thgMergePipe->clearContents();
    thgMergePipe->setRowCount(static_cast<int>(items.size()));
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const kvld::TMergePipeItem& item = items[static_cast<std::size_t>(row)];
        thgMergePipe->setItem(row, 0, ReadOnlyItem(kvld::TMergePipe::IndexText(row)));
        thgMergePipe->setItem(row, 1, ReadOnlyItem(item.DigitizerName));
        thgMergePipe->setItem(row, 2, ReadOnlyItem(kvld::FloatToStr(item.DigitizerValue)));
    }
    return two;
}

void TfrmMergePipe::btnOkClick()
{
    const QList<QTableWidgetItem*> selected = thgMergePipe->selectedItems();
    FLogic.SetSelectedIndex(selected.isEmpty() ? -1 : selected.front()->row());
    FLogic.btnOKClick();
    if (FLogic.GetResult() == kvld::TMergePipe::TResult::Ok)
        accept();
}
