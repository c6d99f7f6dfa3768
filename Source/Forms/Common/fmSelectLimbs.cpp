#include "Forms/Common/fmSelectLimbs.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "Platform/Ui/VectorIconViewerGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSelectLimbs::TFrmSelectLimbs(QWidget* Parent, TCaHoopSteelLimbsDBReader* Reader)
    : QDialog(Parent), FLogic(Reader), FShapeSteelList(kvld::MakeObject<TCaParamShapeSteelList>())
{
    setObjectName("FrmSelectLimbs");
    setWindowTitle("选择箍筋");
    resize(360, 480);
    auto* layout = new QVBoxLayout(this);
    grpLimbs = new QGroupBox("箍筋图", this);
    auto* box = new QVBoxLayout(grpLimbs);
    tvivg1 = new TVectorIconViewerGrid(grpLimbs);
    tvivg1->setObjectName("tvivg1");
    tvivg1->SetColCount(2);
    tvivg1->SetItemHeight(150);
    tvivg1->SetStretch(true);
    tvivg1->SetSpacedColumns(true);
    box->addWidget(tvivg1);
    layout->addWidget(grpLimbs, 1);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("确定", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    tvivg1->SetItems(&FLogic.Pictures());
    tvivg1->OnItemClick = [this](int Index) { FLogic.Click(Index); };
    tvivg1->OnItemDblClick = [this](int) { accept(); };
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSelectLimbs::~TFrmSelectLimbs() { tvivg1->SetItems(nullptr); }

void TFrmSelectLimbs::ShowPictures()
{
    tvivg1->SetItems(&FLogic.Pictures());
    // The grid stands on its first picture, even while no layout is chosen.
    tvivg1->Rebuild();
}

void TFrmSelectLimbs::LoadLayouts(std::string_view Limbs)
{
    FLogic.LoadLayouts(Limbs);
    ShowPictures();
}

void TFrmSelectLimbs::ShowLimbLayouts(std::string_view Limbs, int Number)
{
    if (Limbs.empty())
        return;
    FLogic.ShowLimbLayouts(Limbs, Number);
    ShowPictures();
    tvivg1->SelectItem(FLogic.SelectedPosition());
}

bool kvld::ChooseLimbLayout(std::string_view Limbs, int& Number)
{
    TFrmSelectLimbs dialog(QApplication::activeWindow());
    dialog.ShowLimbLayouts(Limbs, Number);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Number = dialog.GetSelectedLayoutNo();
    return true;
}
