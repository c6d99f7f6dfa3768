// The definition's use by instances, and its copy into another project by
// copy and paste.
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetListOwnerIntf.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"

#include <memory>

TObject* TCaComponentSet::GetCompSubClassObj() const
{
    auto* project = dynamic_cast<ICaComponentSetListOwner*>(const_cast<TCaComponentSet*>(this)->GetRoot());
    return project ? project->FindCompSubClassObj(GetCompSpec(), GetCompCategory(), GetCompSubClass()) : nullptr;
}

bool TCaComponentSet::IsUnused(std::string_view FloorMappingPath)
{
    if (IsDoorOrWindow()) {
        if (FloorMappingPath.empty())
            return false;
        auto* root = dynamic_cast<TCaBaseItem*>(GetRoot());
        for (int i = 0; i < GetInstanceCount(); ++i) {
            auto* instance = dynamic_cast<ICaBluePrintComponent*>(GetInstance(i));
            auto* sheet = instance && root ? dynamic_cast<TCaBluePrint*>(root->FindByIDPath(instance->GetBluePrintIDPath()))
                                           : nullptr;
            if (sheet && sheet->GetMapToFloor().GetIDPath() == FloorMappingPath)
                return false;
        }
        return true;
    }
    if (GetInstanceCount() > 0)
        return false;
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (GetTemplate(i)->GetInstanceCount() > 0)
            return false;
    return true;
}

bool TCaComponentSet::CanDelete(TObject* Sheet)
{
    if (!IsDoorOrWindow())
        return IsUnused({});
    auto* sheet = dynamic_cast<TCaBluePrint*>(Sheet);
    return sheet && IsUnused(sheet->GetMapToFloor().GetIDPath());
}

TObject* TCaComponentSet::GetNextRelative(TObject* After)
{
    TObject* subClass = GetCompSubClassObj();
    return After == subClass ? nullptr : subClass;
}

TObject* TCaComponentSet::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    auto* counterpart = dynamic_cast<TCaComponentSet*>(FindCopyIn(TargetProject));
    if (!counterpart) {
        auto* owner = dynamic_cast<ICaCopyPaste*>(GetOwner());
        if (!owner)
            return nullptr;
        auto made = kvld::MakeObject<TCaComponentSet>();
        if (owner->CreateCopyFor(TargetProject, Context, made.get())) {
            // The target's list owns the new definition now.
            counterpart = made.release();
            counterpart->Assign(this);
            counterpart->ClearInstances();
            auto* target = dynamic_cast<ICaComponentSetListOwner*>(TargetProject);
            if (TCaBaseItem* mapping = target ? target->GetPasteFloorMapping() : nullptr)
                counterpart->SetFloorIDPath(mapping->GetIDPath());
            RegisterCopyIn(TargetProject, counterpart);
        }
    }
    if (!Item)
        return counterpart;
    auto* templ = dynamic_cast<TCaTemplateComponent*>(Item);
    if (!templ || !counterpart)
        return nullptr;
    templ->SetOwner(&counterpart->GetTemplateList());
    counterpart->GetTemplateList().Add(templ);
    return counterpart;
}

void TCaComponentSet::LinkRelative(TObject* Copy)
{
    if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(Copy)) {
        AddInstance(instance);
        instance->SetComponentSet(this);
    }
}

void TCaComponentSet::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    auto* copy = dynamic_cast<TCaComponentSet*>(Copy);
    if (!copy)
        return;
    TCaBaseItemNotify::RegisterCopyIn(Project, Copy);
    for (int i = 0; i < GetTemplateCount() && i < copy->GetTemplateCount(); ++i)
        GetTemplate(i)->RegisterCopyIn(Project, copy->GetTemplate(i));
}
