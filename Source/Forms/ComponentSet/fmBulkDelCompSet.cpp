#include "Forms/ComponentSet/fmBulkDelCompSet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBulkDelCompSet::TfrmBulkDelCompSet(QWidget* Parent)
    : QDialog(Parent), FList(new QListWidget(this)), FAll(new QPushButton("全选", this)),
      FNone(new QPushButton("全不选", this)), FInvert(new QPushButton("反选", this)),
      FOK(new QPushButton("确定", this))
{
    setObjectName("frmBulkDelCompSet");
    setWindowTitle("批量删除构件类");
    auto* group = new QGroupBox("本图纸所有构件类", this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {FAll, FNone, FInvert})
        buttons->addWidget(button);
    buttons->addStretch();
    groupLayout->addLayout(buttons);
    groupLayout->addWidget(FList);
    auto* cancel = new QPushButton("取消", this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(FOK);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(bottom);

    connect(FAll, &QPushButton::clicked, this, [this] {
        TakeChecks();
        FLogic.CheckAll();
        ShowLines();
    });
    connect(FNone, &QPushButton::clicked, this, [this] {
        TakeChecks();
        FLogic.UncheckAll();
        ShowLines();
    });
    connect(FInvert, &QPushButton::clicked, this, [this] {
        TakeChecks();
        FLogic.Invert();
        ShowLines();
    });
    connect(FOK, &QPushButton::clicked, this, [this] {
        TakeChecks();
        if (FLogic.Execute())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBulkDelCompSet::Setup(TCaProject* Project)
{
    FLogic.Setup(Project);
    ShowLines();
}

void TfrmBulkDelCompSet::ShowLines()
{
    FList->clear();
    for (const kvld::TBulkDelCompSet::TLine& line : FLogic.Lines()) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.Text), FList);
        item->setSizeHint(QSize(0, 18));
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (line.Enabled)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(line.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FList->setCurrentRow(FLogic.GetItemIndex());
}

void TfrmBulkDelCompSet::TakeChecks()
{
    for (int i = 0; i < FList->count(); ++i)
        FLogic.SetChecked(i, FList->item(i)->checkState() == Qt::Checked);
}
