// The copy of a sheet component into another project by copy and paste: the
// objects it brings along and the links its copy takes there.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"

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

// Steps through the objects that travel with the copy, each call taking the previous answer as
// After. With definition D, template T and two children of which only the second brings its own
// template, the steps are this, D, T, second child, null. Without a definition T follows directly.
// A component that is not top gives just its top template, on a null After.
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

// Returns the one copy of this component in the target project, making and registering it on the
// first call so that later calls find it. The owner must accept the new component; if it refuses,
// the component is freed and null is returned.
TObject* TCaBluePrintComponent::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    auto* copy = dynamic_cast<TCaBluePrintComponent*>(FindCopyIn(TargetProject));
    if (!copy) {
        auto* owner = dynamic_cast<ICaCopyPaste*>(GetOwner());
        if (!owner)
            return nullptr;
        auto made = kvld::MakeObject<TCaBluePrintComponent>();
        if (!owner->CreateCopyFor(TargetProject, Context, made.get()))
            return nullptr;
        // The target's list owns the new component now.
        copy = made.release();
        {
            kvld::TUndoSuspendScope suspended;
            copy->UnlinkDefinition(true);
            copy->UnlinkTemplate(true);
        }
        // The registration below pairs children by position, so the copy has to take over the
        // content first.
        copy->AssignAsSub(this);
        copy->RelinkDefinition(true);
        RegisterCopyIn(TargetProject, copy);
    }
    // A section is moved into the copy's list, whether the copy is new or was found.
    if (auto* section = dynamic_cast<TCaSectionShape*>(Item)) {
        TCaSectionShapeList* sections = copy->GetSectionShapeList();
        section->SetOwner(sections);
        sections->Add(section);
    }
    return copy;
}

// Enters a top component with its definition and a child with its top template. Parts of a
// multi-polygon are not entered themselves, but the recursion still passes through them.
void TCaBluePrintComponent::RelinkDefinition(bool Recursive)
{
    if (IsTopComponent()) {
        if (TCaComponentSet* definition = GetComponentSetObj())
            definition->AddInstance(this);
    } else if (!FIsMultiPolygonSub) {
        if (TCaTemplateComponent* source = GetTemplate(); source && source->IsTopTemplate())
            source->AddInstance(this);
    }
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* child = dynamic_cast<TCaBluePrintComponent*>(GetChild(i)))
                child->RelinkDefinition(true);
}

void TCaBluePrintComponent::LinkRelative(TObject* Copy)
{
    if (auto* definition = dynamic_cast<TCaComponentSet*>(Copy)) {
        definition->AddInstance(this);
        SetComponentSet(definition);
        return;
    }
    auto* source = dynamic_cast<TCaTemplateComponent*>(Copy);
    // The copied template may belong to a child, so the holder is looked up by GUID.
    TCaBluePrintComponent* linked = source ? FindByTemplateGUID(source->GetGUID()) : nullptr;
    if (!linked)
        return;
    linked->SetTemplateCompIDPath(source->GetIDPath());
    // A child found this way gets its path only; the instance link is made just for this component
    // itself.
    if (linked == this)
        source->AddInstance(this);
}

// Pairs the children by index and stops at the shorter of the two lists.
void TCaBluePrintComponent::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    TCaBasePrjComp::RegisterCopyIn(Project, Copy);
    auto* copy = dynamic_cast<TCaBluePrintComponent*>(Copy);
    for (int i = 0; copy && i < GetChildCount() && i < copy->GetChildCount(); ++i)
        GetChild(i)->RegisterCopyIn(Project, copy->GetChild(i));
}
