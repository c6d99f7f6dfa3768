#include "Forms/Common/fmRadio.h"

#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmRadio::TfrmRadio(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRadio");
    setWindowTitle("选项");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font("宋体");
    font.setPixelSize(12);
    setFont(font);

    rgItems = new QGroupBox("选项", this);
    rgItems->setObjectName("rgItems");
    FItemsLayout = new QVBoxLayout(rgItems);
    FGroup = new QButtonGroup(this);
    btnYes = new QPushButton("确定", this);
    btnYes->setObjectName("btnYes");
    btnYes->setDefault(true);
    btnYes->setFixedSize(80, 29);
    btnNo = new QPushButton("取消", this);
    btnNo->setObjectName("btnNo");
    btnNo->setFixedSize(80, 29);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(kvld::mrYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(kvld::mrNo); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addSpacing(24);
    buttons->addWidget(btnNo);
    buttons->addSpacing(19);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(rgItems, 1);
    layout->addLayout(buttons);
    SetItems({"选项1", "选项2", "选项3"});
    SetItemIndex(0);
    resize(297, 153);
}

void TfrmRadio::SetGroupCaption(const std::string& Caption) { rgItems->setTitle(QString::fromStdString(Caption)); }

void TfrmRadio::SetItems(const std::vector<std::string>& Items)
{
    for (QAbstractButton* button : FGroup->buttons()) {
        FGroup->removeButton(button);
        delete button;
    }
    for (const std::string& item : Items) {
        auto* button = new QRadioButton(QString::fromStdString(item), rgItems);
        FGroup->addButton(button, FGroup->buttons().size());
        FItemsLayout->addWidget(button);
    }
}

int TfrmRadio::ItemCount() const { return static_cast<int>(FGroup->buttons().size()); }

void TfrmRadio::SetItemIndex(int Index)
{
    if (QAbstractButton* button = FGroup->button(Index))
        button->setChecked(true);
}

int TfrmRadio::ItemIndex() const { return FGroup->checkedId(); }

void TfrmRadio::reject() { done(kvld::mrNo); }
