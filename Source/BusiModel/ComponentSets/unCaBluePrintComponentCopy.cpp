// The copy of a sheet component into another project by copy and paste: the
// objects it brings along and the links its copy takes there.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"

namespace {

// Children copied for their own template; the parts of a multi-polygon are
// made again from the parent's template instead.
bool BringsOwnTemplate(TObject* Child)
{
    auto* sub = dynamic_cast<TCaBluePrintComponent*>(Child);
    if (!sub || sub->GetIsMultiPolygonSub())
        return false;
    TCaTemplateComponent* source = sub->GetTemplate();
    return source && source->IsTopTemplate();
}

} // namespace

TObject* TCaBluePrintComponent::GetNextRelative(TObject* After)
{
    if (!IsTopComponent()) {
        TCaTemplateComponent* source = After ? nullptr : GetTemplate();
        return source && source->IsTopTemplate() ? source : nullptr;
    }
    TCaComponentSet* definition = GetComponentSetObj();
    TCaTemplateComponent* source = GetTemplate();
    if (After == this || dynamic_cast<TCaSectionShape*>(After))
        return definition ? static_cast<TObject*>(definition) : source;
    if (!After)
        return nullptr;
    if (After == definition)
        return source;
    int from = 0;
    if (After != source) {
        const int at = BringsOwnTemplate(After) ? IndexOfChild(After) : -1;
        if (at < 0)
            return nullptr;
        from = at + 1;
    }
    for (int i = from; i < GetChildCount(); ++i)
        if (BringsOwnTemplate(GetChild(i)))
            return GetChild(i);
    return nullptr;
}

void TCaBluePrintComponent::LinkRelative(TObject* Copy)
{
    if (auto* definition = dynamic_cast<TCaComponentSet*>(Copy)) {
        definition->AddInstance(this);
        SetComponentSet(definition);
        return;
    }
    auto* source = dynamic_cast<TCaTemplateComponent*>(Copy);
    TCaBluePrintComponent* linked = source ? FindByTemplateGUID(source->GetGUID()) : nullptr;
    if (!linked)
        return;
    linked->SetTemplateCompIDPath(source->GetIDPath());
    if (linked == this)
        source->AddInstance(this);
}

void TCaBluePrintComponent::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    TCaBasePrjComp::RegisterCopyIn(Project, Copy);
    auto* copy = dynamic_cast<TCaBluePrintComponent*>(Copy);
    for (int i = 0; copy && i < GetChildCount() && i < copy->GetChildCount(); ++i)
        GetChild(i)->RegisterCopyIn(Project, copy->GetChild(i));
}
