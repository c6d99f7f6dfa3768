#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrjBluePrintSetting::TfrmPrjBluePrintSetting(kvld::IFloorSettingFrame& Frame, kvld::ISheetPanelHost* Host,
                                                 QWidget* FrameWidget, QWidget* Parent)
    : QDialog(Parent), FLogic(Frame, Host)
{
    setWindowTitle("楼层设置");
    setModal(false);
    btnOK1 = new QPushButton("应用", this);
    btnOKAndQuit = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    // No default button: Return ends a cell's editing and must never apply
    // (which recalculates and saves) or close the window on its own.
    for (QPushButton* button : {btnOK1, btnOKAndQuit, btnCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK1);
    buttons->addWidget(btnOKAndQuit);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    if (FrameWidget)
        panel->addWidget(FrameWidget);
    panel->addLayout(buttons);
    FLogic.Ask = [this](std::string_view Text) {
        return AskQuestion(Text, "提示", true, this);
    };
    connect(btnOK1, &QPushButton::clicked, this, [this] {
        FLogic.Apply();
        UpdateActions();
    });
    connect(btnOKAndQuit, &QPushButton::clicked, this, [this] {
        if (FLogic.ApplyAndQuit())
            hide();
        UpdateActions();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (FLogic.Cancel())
            hide();
    });
    UpdateActions();
}

void TfrmPrjBluePrintSetting::UpdateActions() { btnOK1->setEnabled(FLogic.ApplyEnabled()); }

void TfrmPrjBluePrintSetting::showEvent(QShowEvent* Event)
{
    FLogic.SetVisible(true);
    UpdateActions();
    QDialog::showEvent(Event);
}

void TfrmPrjBluePrintSetting::hideEvent(QHideEvent* Event)
{
    FLogic.SetVisible(false);
    QDialog::hideEvent(Event);
}

void TfrmPrjBluePrintSetting::closeEvent(QCloseEvent* Event)
{
    if (FLogic.CloseQuery())
        Event->accept();
    else
        Event->ignore();
}
