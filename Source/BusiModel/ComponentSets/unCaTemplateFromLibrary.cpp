// Definitions and templates made from the component library.
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldErrors.h"

void TCaTemplateComponent::AssignFromSysComponent(TObject* Component)
{
    auto* source = dynamic_cast<TCaSysComponent*>(Component);
    if (!source)
        return;
    TCaBaseItem::Assign(source);
    FName = source->GetName();
    SetSpecialCode(source->GetSpecialCode());
    SetSteelLimbs(source->GetSteelLimbs());
    SetCompDirect(source->GetCompDirect());
    SetCompCode(source->GetCompCode());
    SetNotes(source->GetNotes());
    // A hosted kind (a door, a window) hangs in the host kinds its library
    // entry names.
    SetIsParasitic(source->GetIsParasitic());
    SetHostSubClassTexts(source->GetHostSubClassTexts());
    FFromSystem = true;
    FTemplateGUID = source->GetGUID();
    source->GetParamList()->ClearChangedFlags();
    FParams->Assign(source->GetParamList());
    ClearChildren();
    for (int i = 0; i < source->GetChildCount(); ++i) {
        auto* sub = kvld::NewObject<TCaTemplateComponent>();
        sub->SetOwner(this);
        AddSubTemplate(sub);
        sub->AssignFromSysComponent(source->GetSubComponent(i));
    }
    if (FTemplateGUID.empty())
        NewTemplateGUID();
    TCaComponentImage& image = source->GetComponentImage();
    FImage.AssignFiles(image, image.GetFolder(), image.GetFileName());
}

void TCaTemplateComponent::AssignFromSysNoteComponent(TObject* Entry)
{
    auto* source = dynamic_cast<TCaSysNoteComponent*>(Entry);
    if (!source)
        return;
    TCaBaseItem::Assign(source);
    FName = source->GetName();
    SetSpecialCode(source->GetSpecialCode());
    SetCompCode(source->GetCompCode());
    SetNotes(source->GetNotes());
    FFromSystem = true;
    FTemplateGUID = source->GetGUID();
    if (FTemplateGUID.empty())
        NewTemplateGUID();
    FParams->Assign(source->GetParamList());
    ClearChildren();
}

void TCaComponentSet::AssignSysCompSet(TObject* SystemSet)
{
    auto* source = dynamic_cast<TCaSysComponentSet*>(SystemSet);
    if (!source)
        return;
    if (source->GetCount() == 0)
        throw kvld::Exception("TCaComponentSet.Assign: 系统构件没有模板构件不能添加到工程中!");
    TCaBaseItem::Assign(source);
    SetName(source->GetName());
    SetSelected(false);
    FCompSpec = source->GetCompSpec();
    FSpecialCode = source->GetSpecialCode();
    FCompCategory = source->GetCompCategory();
    FCompSubClass = source->GetCompSubClass();
    FColor = static_cast<std::uint32_t>(TCaColorBuild::GetCompColor(FCompCategory.view(), FCompSubClass.view()));
    FDirections = 0;
    TCaComponentImage& image = source->GetComponentImage();
    FImage.AssignFiles(image, image.GetFolder(), image.GetFileName());
    FCompSetSoure = source->GetCompSetSoure();
    FTemplates.Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        made->SetOwner(&FTemplates);
        made->AssignFromSysComponent(source->GetComponent(i));
        FTemplates.Add(made);
    }
    RebuildDirections();
    FTemplateIndex = 0;
}
