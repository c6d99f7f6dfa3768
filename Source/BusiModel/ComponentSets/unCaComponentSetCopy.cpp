// The definition's use by instances, its copy into another project by copy
// and paste, and its rebuilding from the component library.
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetListOwnerIntf.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>

TObject* TCaComponentSet::GetCompSubClassObj() const
{
    auto* project = dynamic_cast<ICaComponentSetListOwner*>(const_cast<TCaComponentSet*>(this)->GetRoot());
    return project ? project->FindCompSubClassObj(GetCompSpec(), GetCompCategory(), GetCompSubClass()) : nullptr;
}

// Doors and windows are judged per floor, so instances on sheets of other floors do not count.
// With instances on sheets mapped to A and B, path A gives false and path C gives true. Other
// kinds ignore the path altogether.
bool TCaComponentSet::IsUnused(std::string_view FloorMappingPath)
{
    if (IsDoorOrWindow()) {
        if (FloorMappingPath.empty())
            return false;
        auto* root = dynamic_cast<TCaBaseItem*>(GetRoot());
        for (int i = 0; i < GetInstanceCount(); ++i) {
            auto* instance = dynamic_cast<ICaBluePrintComponent*>(GetInstance(i));
            // The instance stores only the sheet's ID path, so the sheet is looked up from the
            // root. An instance whose path finds no sheet does not count as use.
            auto* sheet = instance && root ? dynamic_cast<TCaBluePrint*>(root->FindByIDPath(instance->GetBluePrintIDPath()))
                                           : nullptr;
            if (sheet && sheet->GetMapToFloor()->GetIDPath() == FloorMappingPath)
                return false;
        }
        return true;
    }
    if (GetInstanceCount() > 0)
        return false;
    // An instance may be registered with a template alone (AddToDefinition false), so an empty
    // definition list does not yet prove the definition unused.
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
    return sheet && IsUnused(sheet->GetMapToFloor()->GetIDPath());
}

TObject* TCaComponentSet::GetNextRelative(TObject* After)
{
    TObject* subClass = GetCompSubClassObj();
    // Passing the last answer back ends the walk: nil gives the sub-class object, that object
    // gives nullptr.
    return After == subClass ? nullptr : subClass;
}

TObject* TCaComponentSet::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // Looking for an existing counterpart first lets several pasted components of one definition
    // share a single copy.
    auto* counterpart = dynamic_cast<TCaComponentSet*>(FindCopyIn(TargetProject));
    if (!counterpart) {
        auto* owner = dynamic_cast<ICaCopyPaste*>(GetOwner());
        if (!owner)
            return nullptr;
        auto made = kvld::MakeObject<TCaComponentSet>();
        // The still empty definition is offered to the owner for placing. If it is refused, made
        // keeps ownership and frees it, and counterpart stays nullptr.
        if (owner->CreateCopyFor(TargetProject, Context, made.get())) {
            // The target's list owns the new definition now.
            counterpart = made.release();
            // The copy keeps none of this definition's instances: copying them
            // only to drop them costs every pasted element the whole list.
            counterpart->AssignAllButInstances(this);
            auto* target = dynamic_cast<ICaComponentSetListOwner*>(TargetProject);
            // Has to follow the assignment above, which would overwrite the path with the source's
            // floor.
            if (TCaBaseItem* mapping = target ? target->GetPasteFloorMapping() : nullptr)
                counterpart->SetFloorIDPath(mapping->GetIDPath());
            // Templates are paired by index, so the copy must have received its templates before
            // this call.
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
    // The shorter list sets the limit: with 3 templates here and 2 in the copy, only indexes 0 and
    // 1 are paired.
    for (int i = 0; i < GetTemplateCount() && i < copy->GetTemplateCount(); ++i)
        GetTemplate(i)->RegisterCopyIn(Project, copy->GetTemplate(i));
}

TCaComponentSet* TCaComponentSet::RebuildFromLibrary(TObject* List)
{
    return RebuildFromLibrary(List, kvld::SystemComponentStore());
}

TCaComponentSet* TCaComponentSet::RebuildFromLibrary(TObject* List, TCaComponentStore& Store)
{
    TCaSysComponentSet* library = FindLibrarySet(Store);
    if (!library)
        return nullptr;
    library->SetSpecialCodesToNames();
    try {
        auto rebuilt = kvld::MakeObject<TCaComponentSet>();
        // Sets only the owner link, so that lookups up the owner chain work; the object stays held
        // here until release, and adding it to List is left to the caller.
        rebuilt->SetOwner(List);
        rebuilt->AssignSysCompSet(library);
        rebuilt->SetFloorIDPath(GetFloorIDPath());
        // Floor and name come after AssignSysCompSet, which fills in the library's own names.
        rebuilt->SetName(GetName());
        if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
            if (std::unique_ptr<TCaBaseParameterizeShape> copy = kvld::CopyParameterizeShape(shape)) {
                // The copy is notified and calculated before it is handed over, because
                // SetParameterizeShape passes its section form, size and pile count on to the
                // templates.
                ForwardChangeNotify(copy.get(), copy.get(), cdDownward, nullptr, 3);
                copy->Calculate();
                rebuilt->SetParameterizeShape(std::move(copy));
            }
        // Comes after the shape is set, so new instances can get their copies of it. An exception
        // in an earlier step frees rebuilt while this definition still has its instances.
        MoveInstancesTo(rebuilt.get());
        ForwardChangeNotify(rebuilt.get(), rebuilt.get(), cdDownward, nullptr, 3);
        return rebuilt.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TCaComponentSet::MoveInstancesTo(TCaComponentSet* Target)
{
    if (!Target || Target == this)
        return;
    // Instances known only by a pending path must be in the list before the loop, or they would
    // not be moved.
    ResolvePendingInstances();
    // Nothing changes when the target cannot take the instances.
    if (GetInstanceCount() > 0 && !Target->GetCurrentTemplate())
        throw kvld::EAbort();
    // Counting down keeps the remaining indexes valid while entries disappear. If 5 instances
    // shrink to 3 after index 4 is handled, index 3 is skipped and the loop goes on at 2.
    for (int i = GetInstanceCount() - 1; i >= 0; --i) {
        // A removal may take related instances along.
        if (i >= GetInstanceCount())
            continue;
        auto* old = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i));
        auto* list = old ? dynamic_cast<IList*>(old->GetOwner()) : nullptr;
        if (!list)
            continue;
        std::unique_ptr<TCaBluePrintComponent> made(Target->AddNewInstance());
        made->SetOwner(old->GetOwner());
        if (list->Add(made.get()) < 0) {
            // AddNewInstance has already linked the instance to Target and its template, so both
            // links are undone before made frees it.
            made->UnlinkDefinition(false);
            made->UnlinkTemplate(false);
            continue;
        }
        TCaBluePrintComponent& moved = *made.release();
        // Everything worth keeping is taken from old before the list removes it, since that
        // removal frees it.
        moved.SetBluePrintIDPaths(old->GetBluePrintIDPathList());
        old->MoveFloorComponentsTo(moved);
        old->ClearIntersections();
        old->MoveSectionShapesTo(moved);
        list->Remove(old);
    }
    ClearInstances();
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->ClearInstances();
}
