#include "Forms/Properties/fmUserCompProperties.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "Forms/Properties/fmPropEditor.h"

#include <QVBoxLayout>

TfrmUserCompProperties::TfrmUserCompProperties(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmUserCompProperties");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frmPropEditor = new TfrmPropEditor(this);
    layout->addWidget(frmPropEditor);
}

void TfrmUserCompProperties::SetComponent(TCaTemplateComponent* Template)
{
    FTemplate = Template;
    TCaComponentSet* definition = Template ? Template->GetOwnerComponentSet() : nullptr;
    if (definition)
        frmPropEditor->Logic().BindComponentSet(definition, true);
    else
        frmPropEditor->Logic().Clear();
}
