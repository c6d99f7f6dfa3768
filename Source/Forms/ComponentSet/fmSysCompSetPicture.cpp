/*
 * Hosts a picture frame in a dialog with two buttons. Setup comes before the buttons are used,
 * since the set it keeps is where btnOkClick saves; the cancel button only rejects.
 */
#include "Forms/ComponentSet/fmSysCompSetPicture.h"

#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"

#include "Forms/Common/kvldPlainTables.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSysCompSetPicture::TfrmSysCompSetPicture(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSysCompSetPicture");
    setWindowTitle("构件类别图片");
    auto* layout = new QVBoxLayout(this);
    frmComponentPicture = new TfrmComponentPicture(this);
    layout->addWidget(frmComponentPicture, 1);
    btnOk = kvld::NewHintButton("btnOk", "确定", "", this);
    btnCancel = kvld::NewHintButton("btnCancel", "取消", "", this);
    layout->addLayout(kvld::NewButtonRow({btnOk, btnCancel}));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmSysCompSetPicture::Setup(TCaSysComponentSet* Set)
{
    // The pointer is kept but not owned, so the set must outlive its use here. With null the frame
    // is not initialised and btnOkClick just accepts.
    FSet = Set;
    if (Set)
        frmComponentPicture->Init(&Set->GetComponentImage(), Set->GetStoreFolder(), "系统构件分类",
                                  Set->GetStorageGUID());
}

void TfrmSysCompSetPicture::SetEditable(bool Value) { frmComponentPicture->EnableButtons(Value); }

void TfrmSysCompSetPicture::btnOkClick()
{
    if (FSet) {
        frmComponentPicture->Save(FSet->GetStoreFolder());
        // Raised on each OK that has a set, even if no picture was changed.
        FSet->SetModified(true);
    }
    accept();
}
