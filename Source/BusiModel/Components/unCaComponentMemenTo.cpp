/*
 * Copies a component's state into a tree of mementos and writes it back. Child memento i stands
 * for sub-component i, and both directions walk the two lists by position. The component's own
 * values travel as plain members, while parameters, section, rule lists, pictures and steel shapes
 * travel as separate copies the memento owns. FOutsidePagesOnly links the two directions: it
 * limits which copies are taken and later keeps the restore from rebuilding the drawn shape. A
 * missing copy leaves the component's part alone on restore, except for the rule lists, which are
 * then emptied.
 */
#include "BusiModel/Components/unCaComponentMemenTo.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldClassInfo.h"
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

namespace {

// The vertex class a drawn shape is rebuilt with: the vertices of a hosted
// sheet component's shape hang on its host.
const kvld::TClassInfo* RebuildPointClass(TCaDigitizerShape& Shape)
{
    auto* sheetComponent = dynamic_cast<TCaBaseComponent*>(Shape.GetPrjComponent());
    // The class is tested along with the parasitic flag, so a parasitic component of another class
    // still gets plain points, as does a shape without a project component.
    const bool hosted = sheetComponent && sheetComponent->ClassInfo().InheritsFrom("TCaBluePrintComponent")
                        && sheetComponent->GetIsParasitic();
    const char* name = !hosted ? "TCaDigitizerPoint"
                       : kvld::IsLineAreaGraphic(Shape.GetShapeGraphic()) ? "TCaLineAreaParasiticPoint"
                                                                          : "TCaParasiticPoint";
    return kvld::TClassRegistry::Instance().Find(name);
}

// A copy of the component's list, off the undo pages; none without one.
template <class T> std::unique_ptr<T> CopyOf(const kvld::THeapChild<T>& List)
{
    // Null records that the component had made no list, and RestoreFrom answers it by clearing
    // whatever list was made since.
    if (!List)
        return nullptr;
    std::unique_ptr<T> copy = kvld::MakeUnrecorded<T>();
    copy->Assign(List.get());
    return copy;
}

// The component's list takes the copy's lines; without a copy it is emptied.
template <class T> void RestoreFrom(const std::unique_ptr<T>& Copy, kvld::THeapChild<T>& List, TCaComponent& Owner)
{
    // The list may not exist yet, in which case it is made here with the component as its owner.
    // In the other branch only the lines go; the list object stays.
    if (Copy)
        kvld::MadeOnFirstUse(List, &Owner)->Assign(Copy.get());
    else if (List)
        List->Clear();
}

// The sheet component the component lies on, which keeps its sheet paths and
// the steel shapes of its section.
ICaBluePrintComponent* SheetComponentOf(TCaComponent& Component)
{
    // The cast passes null on, so callers get nullptr both without a sheet component and for one
    // that lacks the interface.
    return dynamic_cast<ICaBluePrintComponent*>(Component.GetBluePrintComponentObj());
}

} // namespace

KVLD_DEFINE_CLASS(TCaComponentMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaComponentMemenTo>, {})

TCaComponentMemenTo::TCaComponentMemenTo() = default;
// Defined here because the header only forward-declares the classes behind the unique_ptr members,
// and those can be deleted only where they are complete.
TCaComponentMemenTo::~TCaComponentMemenTo() = default;

void TCaComponentMemenTo::SaveState(TObject* Object)
{
    auto* component = dynamic_cast<TCaComponent*>(Object);
    if (!component)
        return;
    SaveFields(component);
    // Children of an earlier save are dropped first; otherwise a second save would append to them
    // and shift every position.
    Clear();
    for (int i = 0; i < component->GetChildCount(); ++i) {
        auto child = std::make_unique<TCaComponentMemenTo>();
        // For a sub-component that is no TCaComponent this returns at once, yet its blank memento
        // is still added, so that later positions keep matching.
        child->SaveState(component->GetChild(i));
        child->SetOwner(this);
        Add(child.release());
    }
}

void TCaComponentMemenTo::RestoreState(TObject* Object)
{
    auto* component = dynamic_cast<TCaComponent*>(Object);
    if (!component)
        return;
    RestoreFields(component);
    // A component that has lost sub-components since the memento was taken
    // gets back what its remaining ones held.
    for (int i = 0; i < GetCount() && i < component->GetChildCount(); ++i) {
        // With 5 mementos and 3 sub-components, 0 to 2 are restored and mementos 3 and 4 go
        // unused; with 3 mementos and 5 sub-components, the last two keep their present state.
        TCaBaseComponent* sub = component->GetChild(i);
        sub->SetOwner(component);
        Items(i)->RestoreState(sub);
    }
}

// Each copy is overwritten, with null where its source is absent or not wanted, so saving again
// into the same memento leaves nothing stale.
void TCaComponentMemenTo::SaveFields(TObject* Object)
{
    auto* component = dynamic_cast<TCaComponent*>(Object);
    if (!component)
        return;
    TCaComponent& c = *component;
    FID = c.PropIDValue();
    FName = c.GetName();
    FIsCalculated = c.FIsCalculated;
    FInCalculate = c.FInCalculate;
    FCompCode = c.GetCompCode();
    FFloorsText = c.FFloorsText.str();
    FSteelLimbs = c.GetSteelLimbs();
    FTieInType = c.FTieInType.str();
    FNoteText = c.FNoteText.str();
    FIsPrjBondVal = c.FIsPrjBondVal;
    FSourceID = c.GetSourceID();
    FTemplateGUID = c.GetTemplateGUID();
    FIsMainEquipment = c.FIsMainEquipment;
    FIsParasitic = c.GetIsParasitic();
    FHostSubClassList = c.GetHostSubClassTexts();
    FCompDirect = c.GetCompDirect();
    FBluePrintComponentIDPath = c.FBluePrintComponentIDPath.str();
    FCompSummaryIDPath = c.FCompSummaryIDPath.str();
    FCompFloorIDPath = c.FCompFloorIDPath.str();
    FTabWallCompIdPath = c.GetTabWallCompIdPath();
    FRelatedCompList = c.GetRelatedCompList();
    FIsMultiPolygonSub = c.FIsMultiPolygonSub;
    FIsMultiPolygonMaster = c.FIsMultiPolygonMaster;
    FPolygonID = c.FPolygonID;
    FIsBreakByBoard = c.FIsBreakByBoard;
    FGroupID = c.FGroupID;
    FIsChanged = c.FIsChanged;
    FRegenConstructPillars = c.FRegenConstructPillars;
    FRegenLintels = c.FRegenLintels;
    FIfSizeChange = c.FIfSizeChange;
    FIfSpanBPComp = c.FIfSpanBPComp;
    FDigCalc = c.FDigCalc;
    FDigCalcPending = c.FDigCalcPending;
    FMainDigCalc = c.FMainDigCalc;
    // The parameter colour, which the restore writes back.
    FDigitizerColor = c.TCaBasePrjComp::GetDigitizerColor();
    // Without FOutsidePagesOnly everything passes, null included, so the uses below test for
    // absence themselves where they need to. With it, a part passes only if it is an undo object
    // known to lie outside the pages; null and other classes are refused.
    const auto wanted = [this](const TObject* Part) {
        const auto* object = dynamic_cast<const TCaUndoRedoObject*>(Part);
        return !FOutsidePagesOnly || (object && !object->InPages());
    };
    FParams = c.FParamAccess && wanted(c.FParams) ? c.FParamAccess->SaveParamListState() : nullptr;
    // Kept for as long as the memento, whatever edits are undone meanwhile.
    kvld::TUndoSuspendScope suspended;
    // The suspend scope lasts until the method returns, so all the copies from here on are made
    // inside it.
    TCaBaseParameterizeShape* shape = c.GetParameterizeShape();
    FShape = wanted(shape) ? kvld::CopyParameterizeShape(shape) : nullptr;
    FQDRuleResult = CopyOf(c.FQDRuleResult);
    FDERuleResult = CopyOf(c.FDERuleResult);
    // GetComponentImage returns a reference, so HasComponentImage has to be asked first, here and
    // in the restore.
    FImage = c.HasComponentImage() && wanted(dynamic_cast<const TObject*>(&c.GetComponentImage()))
                 ? c.GetComponentImage().SaveImageState()
                 : nullptr;
    ICaBluePrintComponent* sheet = SheetComponentOf(c);
    // Dropping the pointer here skips the steel shapes and the sheet paths together.
    if (sheet && !wanted(dynamic_cast<const TObject*>(sheet)))
        sheet = nullptr;
    FSteelShapes = sheet ? sheet->SaveSteelShapesState() : nullptr;
    // An empty optional differs from an empty list: the first leaves the sheet's paths untouched
    // on restore, the second is written back as no paths.
    FBluePrintIDPathList = sheet ? std::optional(sheet->GetBluePrintIDPathList()) : std::nullopt;
}

void TCaComponentMemenTo::SaveFieldsOutsidePages(TObject* Object)
{
    // Set before SaveFields, which reads it, and left set afterwards because RestoreShape reads it
    // again.
    FOutsidePagesOnly = true;
    SaveFields(Object);
}

void TCaComponentMemenTo::RestoreFields(TObject* Object)
{
    auto* component = dynamic_cast<TCaComponent*>(Object);
    if (!component)
        return;
    TCaComponent& c = *component;
    c.SetIDValue(FID);
    c.FName = FName;
    c.FIsCalculated = FIsCalculated;
    // Quantities are not part of the memento, so those the component holds are marked invalid
    // instead of standing beside restored values.
    c.SetQtyValid(false);
    c.SetCompCode(FCompCode);
    c.FFloorsText = FFloorsText;
    c.SetSteelLimbs(FSteelLimbs);
    c.FTieInType = FTieInType;
    c.FNoteText = FNoteText;
    c.FIsPrjBondVal = FIsPrjBondVal;
    c.FInCalculate = FInCalculate;
    c.SetSourceID(FSourceID);
    c.FBluePrintComponentIDPath = FBluePrintComponentIDPath;
    c.SetCompSummaryIDPath(FCompSummaryIDPath);
    c.SetCompDirect(FCompDirect);
    c.SetTemplateGUID(FTemplateGUID);
    c.FIsMainEquipment = FIsMainEquipment;
    c.SetIsParasitic(FIsParasitic);
    c.SetHostSubClassTexts(FHostSubClassList);
    c.FIsMultiPolygonSub = FIsMultiPolygonSub;
    c.FIsMultiPolygonMaster = FIsMultiPolygonMaster;
    c.FPolygonID = FPolygonID;
    c.FGroupID = FGroupID;
    c.FIsBreakByBoard = FIsBreakByBoard;
    RestoreFrom(FQDRuleResult, c.FQDRuleResult, c);
    RestoreFrom(FDERuleResult, c.FDERuleResult, c);
    // The qualified name bypasses any override and matches the getter used when saving, so the
    // same colour goes out and comes back.
    c.TCaBasePrjComp::SetDigitizerColor(FDigitizerColor);
    c.FIsChanged = FIsChanged;
    c.FRegenConstructPillars = FRegenConstructPillars;
    c.FRegenLintels = FRegenLintels;
    c.FIfSizeChange = FIfSizeChange;
    c.FIfSpanBPComp = FIfSpanBPComp;
    c.FDigCalc = FDigCalc;
    c.FDigCalcPending = FDigCalcPending;
    c.FMainDigCalc = FMainDigCalc;
    c.FCompFloorIDPath = FCompFloorIDPath;
    c.SetTabWallCompIdPath(FTabWallCompIdPath);
    if (FParams && c.FParams)
        FParams->RestoreState(c.FParams);
    RestoreShape(c);
    // The sheet component is looked up anew, so the paths go to the one the component lies on now;
    // no pointer is kept from the save.
    if (ICaBluePrintComponent* sheet = FBluePrintIDPathList ? SheetComponentOf(c) : nullptr)
        sheet->RestoreBluePrintIDPathList(*FBluePrintIDPathList);
    c.SetRelatedCompList(FRelatedCompList);
    if (FImage && c.HasComponentImage())
        c.GetComponentImage().RestoreImageState(*FImage);
    if (ICaBluePrintComponent* sheet = FSteelShapes ? SheetComponentOf(c) : nullptr)
        sheet->RestoreSteelShapesState(*FSteelShapes);
}

void TCaComponentMemenTo::RestoreShape(TCaComponent& Component)
{
    TCaBaseParameterizeShape* shape = Component.GetParameterizeShape();
    if (!FShape || !shape)
        return;
    // Assigning into the existing shape keeps the object others may point to, and the memento
    // keeps its copy for a further restore.
    shape->Assign(FShape.get());
    // The drawn shape lies in the undo pages, which give it back themselves;
    // rebuilding it here, while the store writes pages back, would write pages
    // no step holds.
    if (FOutsidePagesOnly)
        return;
    if (TCaDigitizerShape* drawn = Component.GetDrawnShape())
        drawn->RebuildPointsFromSection(RebuildPointClass(*drawn), true);
}

void TCaComponentMemenTo::Insert(int Index, TObject* Item)
{
    if (AdoptChild(Item))
        kvld::TMementoChildren<TCaComponentMemenTo>::Insert(Index, Item);
}

// The static_cast relies on AdoptChild admitting only this class; a null item stays null.
TCaComponentMemenTo* TCaComponentMemenTo::Items(int Index) const
{
    return static_cast<TCaComponentMemenTo*>(GetItem(Index));
}
