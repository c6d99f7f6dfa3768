// The project's services to copy and paste, to the removal of what other lists
// hold, and the small pass-throughs of dialogs and commands.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/ComponentSets/kvldStoreyComponents.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Platform/Core/kvldAppFolders.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Hands Item to List as its owner.
TObject* HandOver(IList& List, TObject* Owner, TCaBaseItem& Item)
{
    Item.SetOwner(Owner);
    List.Add(&Item);
    return &Item;
}

// The database of a library in the library folder of the run-time data; a name
// read from the project that leaves its folder names none.
bool LibraryDatabaseExists(const char* Kind, const std::string& Name, const char* File)
{
    if (Name.empty() || Name == "." || Name == ".." || Name.find_first_of("/\\") != std::string::npos)
        return false;
    std::error_code ec;
    return fs::is_regular_file(kvld::LibraryRootFolder() / "清单定额库" / Kind / Name / File, ec);
}

} // namespace

TObject* TCaProject::AddCopyPair(TObject* Source, TObject* Copy)
{
    return FCopyMap.AddPair(Source, Copy);
}

TObject* TCaProject::CreateCopyFor(TObject* TargetProject, TObject*, TObject* Item)
{
    auto* target = dynamic_cast<TCaProject*>(TargetProject);
    auto* item = kvld::BaseItemOf(Item);
    if (!target || !item)
        return nullptr;
    if (item->Is<TCaBluePrint>())
        return HandOver(*target->GetBluePrintList(), target->GetBluePrintList(), *item);
    if (item->Is<TCaBluePrintComponent>() || dynamic_cast<ICaBluePrintComponent*>(Item))
        return HandOver(*target->GetBluePrintComponentList(), target->GetBluePrintComponentList(), *item);
    if (item->Is<TCaComponentSet>())
        return HandOver(*target->GetComponentSetList(), target->GetComponentSetList(), *item);
    // Templates are components too, but only their definition takes them.
    if (item->Is<TCaComponent>())
        return HandOver(*target->GetComponentList(), target->GetComponentList(), *item);
    if (item->Is<TCaCompSpec>()) {
        TCaCompSpecList& specs = target->GetCompTypeList().GetCompSpecList();
        HandOver(specs, &specs, *item);
        // The fallback discipline stays last.
        specs.MoveOtherLast();
        return item;
    }
    return nullptr;
}

void TCaProject::ResetAllLists()
{
    FCompSummaryList->Clear();
    FFarCompSummaryList->Clear();
    FComponentSetList->Clear();
    FBluePrintList->Clear();
    FComponentList->Clear();
    FManualInputCompList->Clear();
    FBluePrintComponentList->Clear();
    // A fresh type list: its floors, maps, materials and kinds as in a new
    // project.
    FCompTypeList.reset();
    GetCompTypeList();
}

void TCaProject::RemoveBluePrintComponent(TObject* BluePrintComponent)
{
    // An instance leaves its definition's and template's instance lists before
    // the list frees it, so that neither keeps it.
    if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(BluePrintComponent)) {
        if (TCaComponentSet* definition = instance->GetComponentSetObj())
            definition->ExtractInstance(instance);
        if (TCaTemplateComponent* source = instance->GetTemplate())
            source->RemoveInstance(instance);
    }
    auto* host = dynamic_cast<ICaBluePrintComponent*>(BluePrintComponent);
    if (!host) {
        FBluePrintComponentList->Remove(BluePrintComponent);
        return;
    }
    for (int i = host->GetFloorComponentCount() - 1; i >= 0; --i) {
        TCaComponent* component = host->GetFloorComponent(i);
        if (!component)
            continue;
        if (component->GetOwner() == FComponentList)
            kvld::TakeOutStoreyComponent(*FComponentList, *host, *component);
        else
            host->ReleaseFloorComponent(component);
    }
    FBluePrintComponentList->Remove(BluePrintComponent);
}

void TCaProject::DetachFloorFromBluePrints(TObject* Floor)
{
    auto* floor = Floor && Floor->Is<TCaFloor>() ? static_cast<TCaFloor*>(Floor) : nullptr;
    if (!floor)
        return;
    for (int i = 0; i < FBluePrintList->GetCount(); ++i)
        if (TCaBluePrint* sheet = FBluePrintList->EntryAt(i); sheet->GetFloor() == floor)
            sheet->SetFloorIDPath("");
}

void TCaProject::RemoveComponentSet(TCaComponentSet* Definition)
{
    if (!Definition)
        return;
    DropComponentSetReferences(*Definition, *FComponentSetList);
    const std::string id = Definition->GetID();
    for (int i = 0; i < FComponentSetList->GetCount(); ++i)
        if (FComponentSetList->GetComponentSet(i)->GetID() == id) {
            FComponentSetList->Delete(i);
            return;
        }
}

void TCaProject::RemoveFloorComponentSets(TObject* BluePrint)
{
    auto* sheet = dynamic_cast<TCaBluePrint*>(BluePrint);
    if (!sheet)
        return;
    RemoveComponentSetsOfFloorMap(sheet->GetMapToFloorIDPath());
}

void TCaProject::SortComponentSets() { TCaComponentSetOrder::SortComponentSets(*FComponentSetList); }

void TCaProject::AddSpecCategorySubClass(std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    if (Spec.empty())
        return;
    TCaCompBusiType& types = GetCompTypeList();
    types.AddCompSpec(Spec);
    if (Category.empty())
        return;
    types.AddCompCategory(Spec, Category);
    if (!SubClass.empty())
        types.AddCompSubClass(Spec, Category, SubClass);
}

int TCaProject::RunScript(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult)
{
    return OnRunScript ? OnRunScript(Sender, Script, ScriptResult) : 1;
}

void TCaProject::FireBeforeCadPictureDelete(TObject* Picture, int Index)
{
    if (OnBeforeCadPictureDelete)
        OnBeforeCadPictureDelete(Picture, Index);
}

void TCaProject::FireAfterQDDEItemDelete(int Index)
{
    if (OnAfterQDDEItemDelete)
        OnAfterQDDEItemDelete(this, Index);
}

bool TCaProject::BillLibraryExists() const
{
    // Found as the bill windows find it: by the library's CODE, else its folder.
    const std::optional<fs::path> file = kvld::BillDatabaseFile(FOptions.QDLibName);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

bool TCaProject::QuotaLibraryExists() const
{
    return LibraryDatabaseExists("定额库", FOptions.DELibName, "定额数据库.FDB");
}

std::string TCaProject::NewFloorMapping() { return GetCompTypeList().GetBluePrintMapToFloorList().AddNewMap(); }
