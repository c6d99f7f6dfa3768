#include "Forms/Settings/fmSelNodePicture.h"

#include "Platform/Ui/VectorIconViewerGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSelNodePicture::TFrmSelNodePicture(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("FrmSelNodePicture");
    setWindowTitle("选择节点构造图");
    resize(420, 560);
    auto* layout = new QVBoxLayout(this);
    NodePictureList = new TVectorIconViewerGrid(this);
    NodePictureList->setObjectName("NodePictureList");
    NodePictureList->SetColCount(1);
    NodePictureList->SetItemHeight(180);
    NodePictureList->SetStretch(true);
    layout->addWidget(NodePictureList, 1);
    layout->addWidget(new QLabel("提示信息：", this));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setWordWrap(true);
    layout->addWidget(lblInfo);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("确定", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    NodePictureList->SetItems(&FLogic.Pictures());
    NodePictureList->OnItemClick = [this](int Index) { NodePictureListClick(Index); };
    NodePictureList->OnItemDblClick = [this](int) { accept(); };
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSelNodePicture::~TFrmSelNodePicture() { NodePictureList->SetItems(nullptr); }

void TFrmSelNodePicture::ShowPictures(const kvld::TNodeVariants& Variants, int Number)
{
    FLogic.ShowPictures(Variants, Number);
    NodePictureList->SetItems(&FLogic.Pictures());
    NodePictureList->Rebuild();
    NodePictureList->SelectItem(FLogic.SelectedPosition());
    lblInfo->setText(QString::fromStdString(FLogic.Description()));
}

void TFrmSelNodePicture::NodePictureListClick(int Index)
{
    FLogic.Click(Index);
    lblInfo->setText(QString::fromStdString(FLogic.Description()));
}
