#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaBluePrintComponent, TCaBaseComponent, kvld::NewModelObject<TCaBluePrintComponent>, {})

TCaBluePrintComponent::TCaBluePrintComponent() = default;

TCaBluePrintComponent::~TCaBluePrintComponent() = default;

void TCaBluePrintComponent::InitFromTemplate(TCaTemplateComponent* Template)
{
    if (!Template)
        return;
    SetCode(Template->GetCode());
    FName = Template->GetName();
    SetCompDirect(Template->GetCompDirect());
    FTemplateGUID = Template->GetGUID();
    FTemplateIDPath = Template->GetIDPath();
    FTemplate = Template;
    FSteelShapeManager.Assign(&Template->GetSteelShapeManager());
}

void TCaBluePrintComponent::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaBluePrintComponent*>(Source);
    if (!other)
        return;
    TCaBaseComponent::Assign(Source);
    SetCompDirect(other->GetCompDirect());
    FTemplate = other->FTemplate;
    FTemplateGUID = other->FTemplateGUID;
    FTemplateIDPath = other->FTemplateIDPath;
    FSteelShapeManager.Assign(&other->FSteelShapeManager);
    SetParameterizeShape(kvld::CopyParameterizeShape(other->FShape.get()));
}

void TCaBluePrintComponent::SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    if (Shape.get() == FShape.get()) {
        (void)Shape.release();
        return;
    }
    FShape.reset(std::move(Shape));
    if (FShape)
        FShape->SetOwner(this);
}

TCaBaseComponent* TCaBluePrintComponent::GetLinkedTemplate() { return FTemplate; }

TObject* TCaBluePrintComponent::GetLinkedComponentSet() { return FComponentSet; }

void TCaBluePrintComponent::OnSteelParamChanged(std::string_view Code, std::string_view Text)
{
    if (!FSteelLayout)
        return;
    if (Code == "箍筋") {
        FSteelShapeManager.RebuildHoops(Text);
    } else if (Code == "截面编辑") {
        FSectionEdited = true;
    } else if (Code == "全部纵筋" && FComponentSet) {
        const std::string subClass = FComponentSet->GetCompSubClass();
        if (FComponentSet->GetCompCategory() == "柱" || subClass == "构造柱" || subClass == "暗柱" || subClass == "端柱")
            FSteelShapeManager.Rebuild(true);
    }
}
