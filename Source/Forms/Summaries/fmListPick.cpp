#include "Forms/Summaries/fmListPick.h"

#include "Platform/Core/kvldNotifier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmListPick::TfrmListPick(QWidget* Parent, const char* Caption, const char* OfferedLabel, const char* ChosenLabel)
    : QDialog(Parent)
{
    setWindowTitle(QString::fromUtf8(Caption));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(OfferedLabel), this), 0, 0);
    FChosenLabel = new QLabel(QString::fromUtf8(ChosenLabel), this);
    layout->addWidget(FChosenLabel, 0, 2);
    lsbSrc = new QListWidget(this);
    lsbSrc->setObjectName("lsbSrc");
    layout->addWidget(lsbSrc, 1, 0);
    lsbDest = new QListWidget(this);
    lsbDest->setObjectName("lsbDest");
    lsbDest->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(lsbDest, 1, 2);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* Name, const char* Text) {
        auto* b = new QPushButton(QString::fromUtf8(Text), this);
        b->setObjectName(Name);
        buttons->addWidget(b);
        return b;
    };
    btnAddAll = button("btnAddAll", "全选");
    btnClear = button("btnClear", "清除");
    btnUp = button("btnUp", "上移");
    btnDown = button("btnDown", "下移");
    buttons->addStretch();
    layout->addLayout(buttons, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom, 3, 0, 1, 3);

    connect(lsbSrc, &QListWidget::itemDoubleClicked, this, [this] {
        FLogic.Add(lsbSrc->currentRow());
        ShowLists();
    });
    connect(lsbDest, &QListWidget::itemDoubleClicked, this, [this] {
        std::vector<int> rows;
        for (const QListWidgetItem* item : lsbDest->selectedItems())
            rows.push_back(lsbDest->row(item));
        FLogic.Remove(rows);
        ShowLists();
    });
    connect(btnAddAll, &QPushButton::clicked, this, [this] { FLogic.AddAll(); ShowLists(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { FLogic.Clear(); ShowLists(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { ShowLists(FLogic.MoveUp(lsbDest->currentRow())); });
    connect(btnDown, &QPushButton::clicked, this, [this] { ShowLists(FLogic.MoveDown(lsbDest->currentRow())); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmListPick::AcOK);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmListPick::ShowLists(int Selected)
{
    lsbSrc->clear();
    for (const std::string& entry : FLogic.Offered)
        lsbSrc->addItem(QString::fromStdString(entry));
    lsbDest->clear();
    for (const std::string& entry : FLogic.Chosen)
        lsbDest->addItem(QString::fromStdString(entry));
    if (Selected >= 0 && Selected < lsbDest->count())
        lsbDest->setCurrentRow(Selected);
}

void TfrmListPick::AcOK()
{
    if (const std::optional<std::string> refusal = FLogic.Refusal()) {
        kvld::ShowInformation(*refusal);
        return;
    }
    accept();
}

TfrmHiberarchySet::TfrmHiberarchySet(QWidget* Parent) : TfrmListPick(Parent, "层次设置", "可选层次：", "层次优先级：")
{
    setObjectName("frmHiberarchySet");
    Logic().EmptyText = "所选层次不能为空";
}

void TfrmHiberarchySet::SetChoices(const std::vector<std::string>& Available, const std::vector<std::string>& Required)
{
    Logic().Offered = Available;
    Logic().Required = Required;
    ShowLists();
}

TfrmSmartLayoutSet::TfrmSmartLayoutSet(QWidget* Parent)
    : TfrmListPick(Parent, "展示列设置", "可选列：", "展示列顺序：")
{
    setObjectName("frmSmartLayoutSet");
    Logic().EmptyText = "展示列选项不能为空";
    // The name under which the layout would be kept is not read.
    auto* name = new QLineEdit(this);
    name->setObjectName("edtLayoutName");
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(new QLabel(QString::fromUtf8("保存该展示方式名为："), this), 2, 0);
    grid->addWidget(name, 2, 2);
}

std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Available,
                                                      const std::vector<std::string>& Required)>
HiberarchyDialogOf(QWidget* Parent)
{
    return [Parent](const std::vector<std::string>& Available, const std::vector<std::string>& Required)
               -> std::optional<std::vector<std::string>> {
        TfrmHiberarchySet dialog(Parent);
        dialog.SetChoices(Available, Required);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Result()) : std::nullopt;
    };
}

void TfrmSmartLayoutSet::SetChoices(const std::vector<std::string>& ResultNames,
                                    const std::vector<std::string>& CurrentColumns)
{
    Logic().Offered.clear();
    for (const std::string& name : ResultNames) {
        Logic().Offered.push_back(name);
        Logic().Offered.push_back(name + "表达式");
    }
    Logic().Chosen = CurrentColumns;
    ShowLists();
}
