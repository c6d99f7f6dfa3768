/*
 * Asks one question with three ways out. Rename and skip record their choice and accept; cancel
 * rejects and leaves the choice as Setup placed it, so a caller has to look at the dialog's result
 * before trusting GetChoice.
 */
#include "Forms/ComponentSet/fmCopyCompSetToOherBPQuery.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmCopyCompSetToOherBPQuery::TFrmCopyCompSetToOherBPQuery(QWidget* Parent)
    : QDialog(Parent), FText(new QLabel(this)),
      FRemember(new QCheckBox("记住我的选择，其余构件不再提醒            ", this)),
      FCancel(new QPushButton(" 取消", this)), FRename(new QPushButton("复制重命名", this)),
      FSkip(new QPushButton("不复制", this))
{
    setObjectName("FrmCopyCompSetToOherBPQuery");
    setWindowTitle("询问");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // This order fixes how the buttons appear, left to right: rename, skip, cancel.
    for (QPushButton* button : {FRename, FSkip, FCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText);
    layout->addWidget(FRemember);
    layout->addLayout(buttons);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FRename, &QPushButton::clicked, this, [this] {
        FChoice = TChoice::CopyRenamed;
        accept();
    });
    connect(FSkip, &QPushButton::clicked, this, [this] {
        FChoice = TChoice::Skip;
        accept();
    });
}

// Call before each showing, since the text and both answers persist between runs. Choice is only a
// starting value that no control displays, while Remember is visible as the check box.
void TFrmCopyCompSetToOherBPQuery::Setup(const std::string& SheetName, const std::string& SetName, TChoice Choice,
                                          bool Remember)
{
    FText->setText(QString::fromStdString("【 " + SheetName + " 】已存在【 " + SetName + " 】,请选择处理方式。"));
    FChoice = Choice;
    FRemember->setChecked(Remember);
}

bool TFrmCopyCompSetToOherBPQuery::GetRemember() const { return FRemember->isChecked(); }
