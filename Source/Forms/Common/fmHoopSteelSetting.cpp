#include "Forms/Common/fmHoopSteelSetting.h"

#include "Forms/Common/fmHoopSteelSettingFrame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmHoopSteelSetting::TFrmHoopSteelSetting(QWidget* Parent, TCaSteelStore* Store) : QDialog(Parent)
{
    setObjectName("FrmHoopSteelSetting");
    setWindowTitle("其他箍筋类型设置");
    resize(500, 360);
    auto* layout = new QVBoxLayout(this);
    Frame = new TFrmHoopSteelSettingFrame(this, Store);
    Frame->CreateParamEditForm();
    layout->addWidget(Frame, 1);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        Frame->actOK->trigger();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmHoopSteelSetting::SetSteelList(TCaBaseSteelList* Source) { Frame->SetSteelList(Source); }

std::string TFrmHoopSteelSetting::SelectedSteelIndex() const { return Frame->SelectedSteelIndex(); }

TCaBaseSteelList* TFrmHoopSteelSetting::OtherHoopSteelList() const { return Frame->BaseSteelList(); }

void TFrmHoopSteelSetting::SetCompCategory(std::string_view Value) { Frame->SetCompCategory(Value); }

void TFrmHoopSteelSetting::SetCompSubClass(std::string_view Value) { Frame->SetCompSubClass(Value); }
