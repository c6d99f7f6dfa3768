#include "Forms/Summaries/fmSteelPrjQuantity.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QEvent>
#include <QVBoxLayout>

TfrmSteelPrjQuantity::TfrmSteelPrjQuantity(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmSteelPrjQuantity");
    setWindowTitle("钢筋工程量");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TfrmSteelDeductionListFrame(this);
    layout->addWidget(FFrame);
    FLogic.ShowComponent = [this](TCaComponent* Component) { ShowComponent(Component); };
}

TfrmSteelPrjQuantity::~TfrmSteelPrjQuantity() { FLogic.ShowComponent = nullptr; }

void TfrmSteelPrjQuantity::ShowComponent(TCaComponent* Component) { FFrame->ShowComponent(Component); }

void TfrmSteelPrjQuantity::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::ActivationChange)
        return;
    FFrame->thgSteelList().SetEditorMode(isActiveWindow());
    FFrame->thgSteelList().update();
}
