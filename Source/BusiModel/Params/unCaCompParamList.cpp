/*
 * Keeps the ordered, owned parameters of a component, finds them by code, and calculates them in
 * dependency order. Entries come in through Add or Insert, which refuse a taken code or name, and
 * leave through TakeOut; these paths keep the lookup index, the set of stale parameters and the
 * generation counter in step with the list. A lookup by code first asks the owner's parameterized
 * shape where a kind table lists the code, then the list itself. When a value changes, the change
 * runs to the parameters whose expressions refer to it, then to the owner component and its shape.
 * The formula resolver reads values back through GetVarValue and GetRuleText, while mementos, XML
 * and the comparing and copying methods work on the same entries.
 */
#include "BusiModel/Params/unCaCompParamList.h"

#include "BusiModel/Params/unCaCombinParamCollectItem.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/kvldWallThickness.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/kvldDependencyOrder.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr std::string_view kCodeTaken = "参数代号重复,无法新增!";
constexpr std::string_view kNameTaken = "参数名称重复,无法新增!";

// The component at the top of Component's owner chain.
TCaBaseComponent* TopComponent(TCaBaseComponent* Component)
{
    // Climbs as long as the owner is itself a component and stops at the first owner of another
    // class. A null Component skips the loop and comes back as null.
    while (Component)
        if (auto* owner = dynamic_cast<TCaBaseComponent*>(Component->GetOwner()))
            Component = owner;
        else
            break;
    return Component;
}

// Empty for a null component as well as for one without the ICaComponent interface, so callers can
// pass the result straight to a table lookup.
std::string CategoryOf(TCaBaseComponent* Component)
{
    auto* intf = dynamic_cast<ICaComponent*>(Component);
    return intf ? intf->GetCategory() : std::string();
}

// Null when no project is current; the callers hand that null on to CalcWallThickness as it is.
const ICaWallThickTable* CurWallThickSettings()
{
    const ICaProject* project = kvld::CurrentProject();
    return project ? project->GetWallThickTable() : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaCompParamList, TCaBaseItemNotify, kvld::NewUnrecorded<TCaCompParamList>, {})

TCaCompParamList::~TCaCompParamList()
{
    // The cached elevation pointers point at entries of this list, so they are dropped before the
    // entries are freed.
    DropCachedParams();
    FParams.clear();
}

// ---- Entries ---------------------------------------------------------------------

void TCaCompParamList::CheckFreeCodeAndName(std::string_view Code, std::string_view Name) const
{
    // Code and name are checked separately, so a parameter with a free code is still refused when
    // its name is taken. Both cases throw, and nothing has been changed by then.
    if (IndexOfCode(Code) >= 0)
        throw kvld::Exception(std::string(kCodeTaken));
    if (IndexOfName(Name) >= 0)
        throw kvld::Exception(std::string(kNameTaken));
}

// The gate for Add and Insert. An object that is not a parameter gives null, which the callers
// treat as nothing to do, while a foreign owner or a taken code or name throws. A caller must
// therefore set the owner, code and name before it adds a parameter.
TCaCompParam* TCaCompParamList::CheckNewParam(TObject* Item) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Item);
    if (!param)
        return nullptr;
    if (param->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
    CheckFreeCodeAndName(param->GetCode(), param->GetName());
    return param;
}

// Takes ownership of Item once it is stored. A refusal, by -1 or by an exception from the check,
// comes before that point and leaves the object with the caller.
int TCaCompParamList::Add(TObject* Item)
{
    TCaCompParam* param = CheckNewParam(Item);
    if (!param)
        return -1;
    param->BeforeInsert(this, Count());
    FParams.emplace_back(param);
    ++FGeneration;
    // An append leaves the positions of the existing entries as they were, so the index is told of
    // the new entry instead of being invalidated.
    FIndex.Appended(FParams);
    // A new parameter has not been through a pass of this list yet. Without this entry, a
    // CalculateAll that works from the stale set would pass it by.
    FStale.insert(param);
    const int index = Count() - 1;
    param->AfterInsert(this, index);
    return index;
}

void TCaCompParamList::Insert(int Index, TObject* Item)
{
    TCaCompParam* param = CheckNewParam(Item);
    if (!param)
        return;
    // An index outside the list means append, not an error. Count() itself is a valid position,
    // the one behind the last entry.
    if (Index < 0 || Index > Count())
        Index = Count();
    param->BeforeInsert(this, Index);
    FParams.emplace(FParams.begin() + Index, param);
    ++FGeneration;
    // Count() already includes the new entry here, so this tests whether it went in last. Anywhere
    // else it shifted the entries behind it, and the positions held by the index no longer fit.
    if (Index == Count() - 1)
        FIndex.Appended(FParams);
    else
        FIndex.Invalidate();
    FStale.insert(param);
    param->AfterInsert(this, Index);
}

void TCaCompParamList::InsertInGroup(TCaCompParam* Param)
{
    if (!Param)
        return;
    // Ends up just behind the last entry of the same group. With groups A, B, A, C and a parameter
    // of group A, the matches at 0 and 2 set this to 1 and then 3, so it goes in before C. Without
    // a match it stays 1, behind the first entry; in an empty list Insert turns the 1 into 0.
    int at = 1;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetGroup() == Param->GetGroup())
            at = i + 1;
    Insert(at, Param);
}

int TCaCompParamList::CheckedIndexOf(TObject* Item) const
{
    // The cast also fails for null, so null raises the class error, whereas a valid item that is
    // not in the list gives -1.
    if (!dynamic_cast<TCaBaseItem*>(Item))
        kvld::RaiseListItemClassError("TCaComponentList", "TCaBaseItem");
    return IndexOf(Item);
}

// The common way out for Delete, Remove and Extract. Param must be in the list. Ownership passes
// to the caller, who decides whether the parameter is freed or handed on.
std::unique_ptr<TCaCompParam> TCaCompParamList::TakeOut(TCaCompParam* Param)
{
    // The parameter hears of its removal while it is still listed and alive. Its handler can
    // change the list, so no position found before this call may be used after it.
    Param->BeforeRemove(this);
    if (Param == FTopElevation)
        FTopElevation = nullptr;
    if (Param == FBottomElevation)
        FBottomElevation = nullptr;
    // The parameter may have moved while it heard of its removal.
    const int at = IndexOf(Param);
    std::unique_ptr<TCaCompParam> owned = std::move(FParams[static_cast<std::size_t>(at)]);
    FParams.erase(FParams.begin() + at);
    ++FGeneration;
    FIndex.Invalidate();
    // The stale set holds bare pointers. An entry left behind would make the next pass calculate a
    // parameter that may already be freed.
    FStale.erase(Param);
    return owned;
}

void TCaCompParamList::Delete(int Index)
{
    // An index outside the list gives null from Items and raises the class error below, before
    // anything is touched.
    TCaCompParam* param = Items(Index);
    if (!param)
        kvld::RaiseListItemClassError("TCaComponentList", "TCaBaseItem");
    TakeOut(param).reset();
    // Comes after the parameter is gone, so the owner works out its quantities from the list
    // without it.
    UpdateOwnerQty();
}

int TCaCompParamList::Remove(TObject* Item)
{
    const int index = CheckedIndexOf(Item);
    if (index < 0)
        return -1;
    // The index returned is the one found before the removal, even if the parameter moves while it
    // handles the notice.
    TakeOut(Items(index)).reset();
    UpdateOwnerQty();
    return index;
}

// Hands the parameter to the caller, who must free it. Unlike Delete and Remove, it does not ask
// the owner to update its quantities.
TObject* TCaCompParamList::Extract(TObject* Item)
{
    const int index = CheckedIndexOf(Item);
    return index < 0 ? nullptr : TakeOut(Items(index)).release();
}

void TCaCompParamList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    // Both positions must exist already, so Count() is not accepted as a target here, unlike in
    // Insert.
    for (int index : {CurIndex, NewIndex})
        if (!Items(index))
            throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", index));
    std::unique_ptr<TCaCompParam> moved = std::move(FParams[static_cast<std::size_t>(CurIndex)]);
    FParams.erase(FParams.begin() + CurIndex);
    // NewIndex counts in the list after the entry was taken out, so it is also the final position.
    // With A, B, C, D, moving 0 to 2 leaves B, C, D and then gives B, C, A, D.
    FParams.insert(FParams.begin() + NewIndex, std::move(moved));
    // The set of entries is the same but their positions are not: the index and the order kept in
    // it must be rebuilt. The stale set holds pointers and stays valid.
    ++FGeneration;
    FIndex.Invalidate();
}

void TCaCompParamList::Clear()
{
    // Goes from the back so that a deletion does not shift the entries still to come. The inner
    // check is needed because a removal handler may take out further entries and leave i beyond
    // the end.
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count())
            Delete(i);
    DropCachedParams();
}

// Compares addresses and does not look into Item, so it may be asked about a pointer whose object
// is already gone. ForEachStillListed depends on that. A separate copy with the same code is not
// found.
int TCaCompParamList::IndexOf(TObject* Item) const
{
    const auto found = std::ranges::find_if(FParams, [&](const auto& Param) { return Param.get() == Item; });
    return found == FParams.end() ? -1 : static_cast<int>(found - FParams.begin());
}

// Answers null for a position outside the list instead of throwing; Delete, Move and SetUnitsAt
// use this as their range check.
TCaCompParam* TCaCompParamList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FParams[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TCaCompParamList::IndexOfCode(std::string_view Code) const { return FIndex.IndexOfCode(FParams, Code); }

int TCaCompParamList::IndexOfName(std::string_view Name) const { return FIndex.IndexOfName(FParams, Name); }

namespace {

// The owner component with the sheet component it was drawn from, looked up
// once for a question that asks both its kind and its shape (every parameter
// question of a drawn component asks them).
struct TOwnerSheet {
    TCaComponent* Component = nullptr;
    TObject* Sheet = nullptr;
};

// Component is null when the owner is not a TCaComponent, and the sheet is then null too. Readers
// must test Component before they use either.
TOwnerSheet OwnerSheetOf(TCaBaseComponent* Owner)
{
    auto* component = kvld::FastCast<TCaComponent>(Owner);
    return {component, component ? component->GetBluePrintComponentObj() : nullptr};
}

// Owner.Component must not be null. Category and subclass are both taken by way of the sheet
// component, not from the owner directly.
bool ListsKindShapeParamCodeOf(const TOwnerSheet& Owner, std::string_view Code)
{
    return GetOldParameterizeShapeParamList().Lists(Owner.Component->CompCategoryOf(Owner.Sheet),
                                                    Owner.Component->CompSubClassOf(Owner.Sheet), Code);
}

// Whether some entry of the old parameterized-shape table lists the code: the
// kind's own entry can list it only then. The table lists a few codes, so this
// is cheaper than finding the sheet component, the kind and the shape.
bool ListedForSomeKind(std::string_view Code)
{
    const TCaOldParameterizeShapeParamList& table = GetOldParameterizeShapeParamList();
    // An entry may have no code list at all; it is stepped over like one that does not list the
    // code.
    for (int i = 0; i < table.Count(); ++i)
        if (const TCaOldParamCodeList* codes = table.GetItem(i)->GetParamCodes();
            codes && codes->IndexOfCode(Code) >= 0)
            return true;
    return false;
}

// The owner component with its sheet component, looked up at the first
// question that needs them and then kept for the others.
class TLazyOwnerSheet {
public:
    // Keeps a reference to the list, so the object must not outlive it. It is made on the stack
    // for one question or one batch, because what it has found is not refreshed when the owner or
    // its sheet changes.
    explicit TLazyOwnerSheet(const TCaCompParamList& List) : FList(List) {}
    const TOwnerSheet& Get()
    {
        // A separate flag is needed because a null component is a valid finding. Testing the
        // pointer would repeat the search for a list whose owner is not a TCaComponent.
        if (!FFound) {
            FOwner = OwnerSheetOf(FList.GetOwnerComponent());
            FFound = true;
        }
        return FOwner;
    }

private:
    const TCaCompParamList& FList;
    TOwnerSheet FOwner;
    bool FFound = false;
};

// A component of a kind whose old parameterized shape kept some parameters
// among its digitizer-shape parameters answers those codes from its shape.
// The lookups on the way only read, so a code no entry lists skips them.
TCaCompParam* KindShapeParamOf(TLazyOwnerSheet& Lazy, std::string_view Code)
{
    if (!ListedForSomeKind(Code))
        return nullptr;
    const TOwnerSheet& owner = Lazy.Get();
    if (!owner.Component)
        return nullptr;
    ICaComponentParameterizeShape* shape = owner.Component->ParameterizeShapeIntfOf(owner.Sheet);
    TCaCompParam* param = shape ? shape->FindDigShapeParam(Code) : nullptr;
    // Finding the code in the shape is not enough. The parameter counts when the table also lists
    // the code for this owner's own kind and shape, since the first test asked whether some kind
    // lists it.
    return param && ListsKindShapeParamCodeOf(owner, Code) ? param : nullptr;
}

// The shape's parameter takes precedence over a list entry of the same code. The result therefore
// need not be an entry of FParams, and its position in the list may be -1.
TCaCompParam* FindParamByCodeOf(const TCaCompParamList& List, TLazyOwnerSheet& Owner, std::string_view Code)
{
    TCaCompParam* param = KindShapeParamOf(Owner, Code);
    return param ? param : List.FindParamByCodeExact(Code);
}

} // namespace

TCaCompParam* TCaCompParamList::FindParamByCode(std::string_view Code) const
{
    // The owner lookup lives for this one call. Methods that ask for several codes keep a
    // TLazyOwnerSheet of their own and call FindParamByCodeOf directly.
    TLazyOwnerSheet owner(*this);
    return FindParamByCodeOf(*this, owner, Code);
}

bool TCaCompParamList::ListsKindShapeParamCode(std::string_view Code) const
{
    TCaBaseComponent* component = GetOwnerComponent();
    // A TCaComponent is judged by way of its sheet component; another component falls through to
    // its own category and subclass. A list without an owner component answers false.
    if (const TOwnerSheet owner = OwnerSheetOf(component); owner.Component)
        return ListsKindShapeParamCodeOf(owner, Code);
    return component &&
           GetOldParameterizeShapeParamList().Lists(CategoryOf(component), component->GetCompSubClass(), Code);
}

bool TCaCompParamList::IsKindShapeParamCode(std::string_view Code) { return ListsKindShapeParamCode(Code); }

TCaCompParam* TCaCompParamList::FindParamByCodeExact(std::string_view Code) const
{
    return FIndex.FindExact(FParams, Code);
}

void TCaCompParamList::DropCachedParams()
{
    FTopElevation = nullptr;
    FBottomElevation = nullptr;
}

void TCaCompParamList::EntriesChanged()
{
    // For the times when FParams was refilled or its entries rewritten as a whole. The pointers in
    // the stale set may be dead and the new state is unknown, so the set is emptied and the next
    // CalculateAll visits the whole list.
    ++FGeneration;
    FIndex.Invalidate();
    FStale.clear();
    FStaleKnown = false;
}

void TCaCompParamList::ParamCodeChanged(TCaCompParam* Param, std::string_view)
{
    // A cached "顶标高" or "底标高" may be the renamed parameter, or the new code
    // may name one: both are found again on their next use.
    DropCachedParams();
    ParamIdentityChanged(Param);
}

void TCaCompParamList::ParamIdentityChanged(TCaCompParam* Param) { FIndex.IdentityChanged(Param); }

void TCaCompParamList::ParamExprChanged(TCaCompParam* Param) { FIndex.ExprChanged(FParams, Param); }

void TCaCompParamList::ParamNeedsCalc(TCaCompParam* Param)
{
    // As long as the stale set is not known, the next pass takes the whole list anyway, so there
    // is nothing to note.
    if (FStaleKnown)
        FStale.insert(Param);
}

void TCaCompParamList::UpdateOwnerQty()
{
    if (TCaBaseComponent* component = GetOwnerComponent())
        component->UpdateQty();
}

// Calls Each for a snapshot of parameters while Each may change the list. As long as the
// generation stands still no lookup is needed; after a change each pointer is looked up by address
// before it is used. If handling A in A, B, C removes C, B is still found and called, and C gives
// -1 and is skipped. Params must be a separate vector, not a view of FParams.
template <class F> void TCaCompParamList::ForEachStillListed(const std::vector<TCaCompParam*>& Params, F Each)
{
    const std::uint64_t generation = FGeneration;
    for (TCaCompParam* param : Params)
        if (generation == FGeneration || IndexOf(param) >= 0)
            Each(param);
}

// A superset of the dependents: the index answers when it can, otherwise the whole list is
// returned, Changed included. Callers must still ask the parameters whether they depend on the
// change.
std::vector<TCaCompParam*> TCaCompParamList::PossibleDependents(const TCaCompParam& Changed)
{
    std::vector<TCaCompParam*> params;
    const std::vector<std::size_t>* referrers = nullptr;
    if (FIndex.Referrers(FParams, Changed.GetCode(), referrers)) {
        params.reserve(referrers->size());
        // The referrers are positions held by the index and go stale with the next change to the
        // list, so they are turned into pointers at once.
        for (const std::size_t at : *referrers)
            params.push_back(FParams[at].get());
    } else {
        for (const auto& param : FParams)
            params.push_back(param.get());
    }
    return params;
}

TCaCompParam* TCaCompParamList::GetTopElevationParam()
{
    // Null means not looked up yet. A list without this code is therefore searched again at the
    // next call, and a parameter added later is found without a reset.
    if (!FTopElevation)
        FTopElevation = FindParamByCode("顶标高");
    return FTopElevation;
}

TCaCompParam* TCaCompParamList::GetBottomElevationParam()
{
    if (!FBottomElevation)
        FBottomElevation = FindParamByCode("底标高");
    return FBottomElevation;
}

bool TCaCompParamList::IsDeductionCalcParam(TCaCompParam* Param) const
{
    TCaBaseComponent* component = GetOwnerComponent();
    return Param && component &&
           GetComponentDeductionCalcParamList().Lists(CategoryOf(component), component->GetCompSubClass(),
                                                      Param->GetCode());
}

int TCaCompParamList::CollectByGroup(std::string_view Group, std::vector<TCaCompParam*>* List) const
{
    // The result is a status, 1 for a missing target and 0 otherwise. Found parameters are
    // appended behind what the target already holds.
    if (!List)
        return 1;
    for (const auto& param : FParams)
        if (param->GetGroup() == Group)
            List->push_back(param.get());
    return 0;
}

int TCaCompParamList::CollectFeatureParams(std::vector<TCaSimpleParam>& List) const
{
    // Copies the values out, so the rows stay usable after the parameters change or go. Existing
    // rows in List are kept.
    for (const auto& param : FParams)
        if (param->GetGroup() == "特征参数")
            List.push_back({param->GetCode(), param->GetName(), param->GetUnits(), param->GetParamExpr(),
                            param->GetParamType()});
    return 0;
}

int TCaCompParamList::CountGroup(std::string_view Group) const
{
    return static_cast<int>(std::ranges::count_if(FParams, [&](const auto& P) { return P->GetGroup() == Group; }));
}

bool TCaCompParamList::HasPileCountParam() const
{
    // A plain text search in the expressions: a parameter that refers to the pile count inside a
    // longer formula counts as well.
    return std::ranges::any_of(
        FParams, [](const auto& P) { return P->GetParamExpr().find("承台桩总数") != std::string::npos; });
}

bool TCaCompParamList::HasCombinParam() const
{
    return std::ranges::any_of(FParams, [](const auto& P) { return P->GetIsCombinParam(); });
}

bool TCaCompParamList::AnyParamChanged() const
{
    return std::ranges::any_of(FParams, [](const auto& P) { return P->GetIsCompParamChanged(); });
}

void TCaCompParamList::ClearChangedFlags()
{
    for (const auto& param : FParams)
        param->SetIsCompParamChanged(false);
}

bool TCaCompParamList::AllParamsValid() const
{
    // An empty list is valid, as no entry carries an error code.
    return std::ranges::none_of(FParams, [](const auto& P) { return P->GetErrorCode() != 0; });
}

// ---- By-code access -------------------------------------------------------------

namespace {

// What Read answers of the parameter of the code; the empty value when none.
template <class TResult>
TResult ReadByCode(const TCaCompParamList& List, std::string_view Code, TResult (TCaCompParam::*Read)())
{
    TCaCompParam* param = List.FindParamByCode(Code);
    return param ? (param->*Read)() : TResult{};
}
// The same for const getters. A pointer to a const member function is a type of its own, so both
// forms are needed to accept the getters used below. The empty value is 0 for a double and an
// empty text for a string.
template <class TResult>
TResult ReadByCode(const TCaCompParamList& List, std::string_view Code, TResult (TCaCompParam::*Read)() const)
{
    TCaCompParam* param = List.FindParamByCode(Code);
    return param ? (param->*Read)() : TResult{};
}

} // namespace

std::string TCaCompParamList::GetParamExprByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetParamExpr);
}

void TCaCompParamList::SetParamExprByCode(std::string_view Code, std::string_view Text)
{
    // An unknown code is passed over without a sign to the caller; SetParamValueByCode reports the
    // same case by returning false.
    if (TCaCompParam* param = FindParamByCode(Code))
        param->SetParamExpr(Text);
}

std::string TCaCompParamList::GetParamResultByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetParamResult);
}

double TCaCompParamList::GetParamFloatByCode(std::string_view Code)
{
    TCaCompParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    // The line width is brought up to date before it is read. For other codes the value is taken
    // as it stands, calculated or not.
    if (Code == "线宽" && !param->GetIsCalculated())
        param->Calculate();
    // This one is recognised by its name, not its code, and its choice is turned into a number:
    // "不支设" gives 0, another expression gives 100.
    if (param->GetName() == "支设挡土板")
        return param->GetParamExpr() == "不支设" ? 0 : 100;
    const kvld::TVariant value = param->GetParamValue();
    if (value.IsNumeric())
        return value.AsDouble();
    double number = 0;
    // A value held as text is parsed, so "2.5" gives 2.5, while a text such as "C30" gives 0. A 0
    // from this method can thus also mean a missing parameter or one that is not a number.
    return kvld::TryStrToFloat(value.AsString(), number) ? number : 0;
}

bool TCaCompParamList::SetParamValueByCode(std::string_view Code, double Value)
{
    TCaCompParam* param = FindParamByCode(Code);
    if (!param)
        return false;
    // True tells that the parameter exists, not that its value is now the one given.
    param->SetParamValue(kvld::TVariant(Value));
    return true;
}

std::string TCaCompParamList::GetUnitsByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetUnits);
}

std::string TCaCompParamList::GetValueTextByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetRoundedExprValueText);
}

double TCaCompParamList::GetRoundedValueByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetRoundedExprValue);
}

std::string TCaCompParamList::GetParamMathExprByCode(std::string_view Code) const
{
    TCaCompParam* param = FindParamByCode(Code);
    // The formula is shown for a checked parameter of number type; an unchecked or text parameter
    // gives an empty text, just like an unknown code.
    return param && param->GetIsChecked() && param->GetParamType() == ptNumber ? param->GetParamMathExpr()
                                                                               : std::string();
}

std::string TCaCompParamList::GetMathExprTextByCode(std::string_view Code) const
{
    TCaCompParam* param = FindParamByCode(Code);
    return param && param->GetIsChecked() && param->GetParamType() == ptNumber ? param->GetMathExprText()
                                                                               : std::string();
}

double TCaCompParamList::GetAdjTagValueByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetAdjTagValue);
}

std::string TCaCompParamList::GetAdjTagTextByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetAdjTagValueText);
}

double TCaCompParamList::GetRuleDeductionByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetRuleDeductionValue);
}

std::string TCaCompParamList::GetRuleDeductionTextByCode(std::string_view Code) const
{
    return ReadByCode(*this, Code, &TCaCompParam::GetRuleDeductionText);
}

void TCaCompParamList::SetUnitsAt(int Index, std::string_view Units)
{
    if (TCaCompParam* param = Items(Index))
        param->SetUnits(Units);
}

// ---- Default rows ----------------------------------------------------------------

int TCaCompParamList::Append(std::unique_ptr<TCaCompParam> Param)
{
    // Param keeps ownership while Add decides. A taken code makes Add throw before it stores the
    // pointer, and the parameter is then freed on the way out.
    const int index = Add(Param.get());
    if (index >= 0)
        Param.release();  // the list holds it now; a refused parameter is freed here
    return index;
}

int TCaCompParamList::AddParam(std::string_view Code, std::string_view Name, TCaParamEditType EditType,
                               TCaParamInputType InputType, TCaParamType ParamType, std::string_view Group,
                               bool SumItem, std::string_view Expr)
{
    // Checked before anything is made, so a duplicate costs no parameter. Add runs the same check
    // again for the finished one.
    CheckFreeCodeAndName(Code, Name);
    auto param = kvld::MakeUnrecorded<TCaCompParam>();
    // Add refuses a parameter whose owner is another object, so this must come before Append.
    param->SetOwner(this);
    param->SetCode(Code);
    param->SetName(Code);
    param->SetDefExpr(Expr);
    // A new row starts from its default: nothing the user changed.
    param->ParamExprObject().SetExpr(Expr);
    param->SetIsSumItem(SumItem);
    param->SetGroup(Group);
    param->SetParamType(ParamType);
    param->SetISLock(false);
    param->SetParamEditType(EditType);
    param->SetParamInputType(InputType);
    // Follows from the input type and must come after it is set: true for pitInput, false for the
    // other input types. It is read back from the parameter, so it fits the type the parameter
    // really took.
    param->SetIsSumCharacter(param->GetParamInputType() == pitInput);
    return Append(std::move(param));
}

int TCaCompParamList::AddShapeBoundParam(std::string_view Code, std::string_view Name,
                                         std::string_view DigitizerCode, TCaParamType ParamType,
                                         std::string_view Group, bool SumItem, std::string_view Expr)
{
    CheckFreeCodeAndName(Code, Name);
    std::unique_ptr<TCaCompParam> param;
    {
        // Making the object is kept out of the undo record. The scope ends with this block, before
        // the properties are set.
        kvld::TUndoSuspendScope suspended;
        // Made by class name through the registry. If that gives nothing, or something that is not
        // a parameter, a plain TCaCompParam takes its place, so a row is added either way.
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem("TCaDigitizerParam"));
        if (auto* bound = dynamic_cast<TCaCompParam*>(made.get())) {
            // The first owner lets go before the second takes over, so the object has one owner at
            // a time.
            made.release();
            param.reset(bound);
        } else {
            param = kvld::MakeObject<TCaCompParam>();
        }
    }
    param->SetOwner(this);
    param->SetCode(Code);
    param->SetName(Code);
    param->SetDefExpr(Expr);
    param->ParamExprObject().SetExpr(Expr);
    param->SetIsSumItem(SumItem);
    // Shape-bound rows start locked, whereas AddParam leaves its rows unlocked.
    param->SetISLock(true);
    param->SetGroup(Group);
    param->SetParamType(ParamType);
    param->SetDigitizerCode(DigitizerCode);
    // Kept because the move into Append empties param, and the units are set on the row after the
    // list holds it.
    TCaCompParam* added = param.get();
    const int index = Append(std::move(param));
    // A shape-bound parameter computes its units from the shape.
    added->SetUnits(added->GetUnits());
    return index;
}

namespace {

// One shape-bound default row: code, value type, starting expression, and the digitizer property
// it is bound to.
struct TShapeRow {
    std::string_view FCode;
    TCaParamType FType;
    std::string_view FExpr;
    std::string_view FProperty;
};

} // namespace

void TCaCompParamList::AddDefaultParams()
{
    // The old entries must go first. Their codes are still taken otherwise, and the first AddParam
    // would throw.
    Clear();
    AddParam("构件名称", "构件名称", etEditBox, pitInput, ptText, "描述", false, "");
    AddParam("位置", "位置", etEditBox, pitCommon, ptText, "描述", false, "");
    AddParam("说明", "说明", etEditBox, pitCommon, ptText, "描述", false, "");
    AddParam("清单工程量", "清单工程量", etPopuWindow, pitCommon, ptNumber, "清单工程量", false, "");
    AddParam("定额工程量", "定额工程量", etPopuWindow, pitCommon, ptNumber, "定额工程量", false, "");
    // The code serves as the row's name too, and an empty expression leaves the row without a
    // starting default. The order here is the order in the list.
    static constexpr TShapeRow kRows[] = {
        {"数字化类型", ptNone, "无", "DigitizerType"}, {"图形颜色", ptNone, "255", "DigitizerColor"},
        {"面积", ptNumber, "", "Area"},                {"总线长", ptNumber, "", "LinearTotal"},
        {"顶点数", ptNumber, "", "PointCount"},        {"线段数", ptNumber, "", "SegmentCount"},
        {"线宽", ptNumber, "", "LineWidth"},
    };
    for (const TShapeRow& row : kRows)
        AddShapeBoundParam(row.FCode, row.FCode, row.FProperty, row.FType, "图形信息", false, row.FExpr);
}

void TCaCompParamList::AddNoteDefaultParams()
{
    Clear();
    AddParam("构件名称", "构件名称", etEditBox, pitInput, ptText, "描述", false, "");
    AddParam("位置", "位置", etEditBox, pitCommon, ptText, "描述", false, "");
    // AddParam returns the new position or throws, so Items gives a valid parameter here and needs
    // no null check.
    Items(AddParam("清单工程量", "清单工程量", etPopuWindow, pitCommon, ptNumber, "清单工程量", false, ""))
        ->SetUnits("m3");
    Items(AddParam("定额工程量", "定额工程量", etPopuWindow, pitCommon, ptNumber, "定额工程量", false, ""))
        ->SetUnits("m3");
    AddShapeBoundParam("数字化类型", "数字化类型", "DigitizerType", ptNone, "图形信息", false, "便签");
    AddShapeBoundParam("图形颜色", "图形颜色", "DigitizerColor", ptNone, "图形信息", false, "255");
}

std::string TCaCompParamList::MakeUniqueCode(std::string_view Code) const
{
    // A free code comes back unchanged. A taken one counts its trailing number up: if "A7" is
    // taken, "A8", "A9" and so on are tried. A code without trailing digits gets an underscore
    // first, so "A" leads to "A_1".
    if (IndexOfCode(Code) < 0)
        return std::string(Code);
    std::size_t digits = Code.size();
    // Afterwards, digits is the length of the part before the trailing number. For a code made of
    // digits alone it is 0, so the prefix is empty and "12" goes on to "13".
    while (digits > 0 && Code[digits - 1] >= '0' && Code[digits - 1] <= '9')
        --digits;
    std::string prefix(Code.substr(0, digits));
    std::int64_t number = 0;
    // 18 digits fit into 64 bits, and a longer run is not parsed. The number is not padded again:
    // a taken "A09" leads to "A10", and a taken "A008" to "A9".
    if (digits == Code.size())
        prefix += '_';
    else if (const auto tail = Code.substr(digits); tail.size() > 18 || !kvld::TryStrToInt64(tail, number))
        number = 0; // a run of digits too long for a number starts again at 1
    // The search ends at 100001 so that it cannot run on without end. If it finds no free code, as
    // when the trailing number is already that high, the result is empty, and callers must be
    // ready for that.
    for (std::int64_t n = number + 1; n <= 100001; ++n)
        if (std::string code = prefix + std::to_string(n); IndexOfCode(code) < 0)
            return code;
    return {};
}

// ---- Copying and comparing ------------------------------------------------------

bool TCaCompParamList::AssignAllFrom(TCaCompParamList* Source)
{
    if (!Source || Source->Count() != Count())
        return false;
    // Matched by code, so the order of the two lists may differ. The first parameter without a
    // partner, or one that refuses the assignment, ends the copy; those before it keep their new
    // values.
    for (const auto& param : FParams) {
        TCaCompParam* from = Source->FindParamByCode(param->GetCode());
        if (!from || !param->AssignFrom(from))
            return false;
    }
    return true;
}

// Updates parameters that both lists have and adds none. Pick judges the source's parameter, not
// the one here that receives the value.
template <class TPick> void TCaCompParamList::CopyPicked(TCaCompParamList* Source, TPick Pick)
{
    if (!Source || Source == this)
        return;
    for (int i = 0; i < Source->Count(); ++i) {
        TCaCompParam* from = Source->Items(i);
        if (Pick(*from))
            if (TCaCompParam* mine = FindParamByCode(from->GetCode()))
                mine->AssignFrom(from);
    }
}

void TCaCompParamList::CopyMaterialParamsFrom(TCaCompParamList* Source)
{
    CopyPicked(Source, [](TCaCompParam& P) { return P.GetCode() == "砼强度等级" || P.GetIsCompParamChanged(); });
}

void TCaCompParamList::CopyManualParamsFrom(TCaCompParamList* Source)
{
    CopyPicked(Source, [](TCaCompParam& P) {
        // Totalled quantities of the bill and norm groups are held back although they may not be
        // automatic, so this list keeps its own.
        const bool ruleQty = (P.GetGroup() == "清单工程量" || P.GetGroup() == "定额工程量") && P.IsTotalledParam();
        return P.GetParamReceiveType() != rcAutomatic && !ruleQty;
    });
}

void TCaCompParamList::CopyNonInputParamsFrom(TCaCompParamList* Source)
{
    CopyPicked(Source, [](TCaCompParam& P) { return P.GetParamInputType() != pitInput; });
}

TCaBaseComponent* TCaCompParamList::GetOwnerComponent() const { return kvld::FastCast<TCaBaseComponent>(FOwner); }

void TCaCompParamList::NotifyDigitizerParams(const TMessage& Message)
{
    // Cleared before the parameters are told, so that a CalculateAll asked for later does not take
    // the list as finished.
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    // A parameter may leave the list while it handles the change.
    std::vector<TCaCompParam*> bound;
    for (const auto& param : FParams)
        if (param->ClassInfo().InheritsFrom("TCaDigitizerParam"))
            bound.push_back(param.get());
    ForEachStillListed(bound, [&](TCaCompParam* Param) { ForwardChangeNotify(Param, this, cdUpward, nullptr, kind); });
}

void TCaCompParamList::MergeFrom(TCaCompParamList* Source)
{
    if (!Source || Source == this)
        return;
    // The first step removes what the source lacks, going backwards so that a removal does not
    // shift the entries still to be tested. The loop below then updates shared parameters and
    // appends new ones.
    for (int i = Count() - 1; i >= 0; --i)
        if (TCaCompParam* mine = Items(i); mine && !Source->FindParamByCode(mine->GetCode()))
            Remove(mine);
    // Assign is followed by writing the source's expression straight into the expression object,
    // so the expression ends up as the source's for the two cases that use this.
    const auto take = [](TCaCompParam& Mine, TCaCompParam& Theirs) {
        Mine.Assign(&Theirs);
        Mine.ParamExprObject().SetExpr(Theirs.GetParamExpr());
    };
    TCaCompParam* nameTheirs = nullptr;
    TCaCompParam* nameMine = nullptr;
    for (int i = 0; i < Source->Count(); ++i) {
        TCaCompParam* theirs = Source->Items(i);
        TCaCompParam* mine = FindParamByCode(theirs->GetCode());
        if (!mine) {
            std::unique_ptr<TCaCompParam> made = kvld::MakeUnrecorded<TCaCompParam>();
            // The owner and the code must both be in place before Append: the one is checked
            // against this list, the other against its entries.
            made->SetOwner(this);
            made->Assign(theirs);
            Append(std::move(made));
        } else if (theirs->GetCode() == "构件名称") {
            // The component name is put aside and taken over after the loop, when the other
            // parameters already have their new values.
            nameTheirs = theirs;
            // An equal parameter falls through this chain untouched, so a merge without
            // differences sends no change messages.
            nameMine = mine;
        } else if (!mine->Equals(theirs)) {
            mine->Assign(theirs);
            if (mine->GetSynType() == stGlobal)
                take(*mine, *theirs);
            SendParamChangeNotify(mine, mine->GetChangeKind());
        }
    }
    if (nameMine)
        take(*nameMine, *nameTheirs);
}

bool TCaCompParamList::DispatchMessage(TMessage& Message)
{
    // Change messages are handled here and do not reach the base class; the others go there
    // unchanged.
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    HandleChangeMessage(Message);
    return true;
}

void TCaCompParamList::HandleChangeMessage(TMessage& Message)
{
    // Cleared before the checks below, so a change without details, or one that is not passed on,
    // still makes the list due for calculation.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return;
    const auto kind = Message.WParam;
    if (info->Direction == cdUpward) {
        // A change that came from the owner is not sent back to it, which would have the two pass
        // it to and fro.
        if (!FOwner || FOwner == info->Sender)
            return;
        auto* calculable = dynamic_cast<ICaCalculate*>(FOwner);
        // Kinds 0 and 3 reach the owner whatever its state. Other kinds reach it when it counts as
        // calculated and so has a result to give up.
        if ((calculable && calculable->GetIsCalculated()) || kind == 0 || kind == 3)
            ForwardChangeNotify(FOwner, this, cdUpward, info->Source, static_cast<int>(kind));
    } else if (info->Direction == cdDownward) {
        // A parameter may leave the list while it handles the change.
        std::vector<TCaCompParam*> targets;
        for (const auto& param : FParams)
            if (param.get() != info->Sender)
                targets.push_back(param.get());
        ForEachStillListed(targets, [&](TCaCompParam* Param) {
            ForwardChangeNotify(Param, this, cdDownward, info->Source, static_cast<int>(kind));
        });
    }
}

void TCaCompParamList::ForwardChangeToDependents(TMessage& Message)
{
    const TCalcInfo* info = Message.CalcInfo;
    auto* changed = info ? dynamic_cast<TCaCompParam*>(info->Sender) : nullptr;
    if (!changed)
        return;
    // The original source and direction are kept, but the sender becomes the changed parameter.
    // The message points at this local record, so receivers may use it during the call and must
    // not keep it.
    TCalcInfo next{info->Source, changed, info->Direction, {}};
    TMessage message{CM_CHANGE, Message.WParam, &next, 0};
    // A stale parameter is not visited again, which ends chains that close on themselves.
    ForEachStillListed(PossibleDependents(*changed), [&](TCaCompParam* Param) { Param->ForwardIfDependsOn(message); });
    // The component hears of the change after the dependents, with the same message.
    if (TCaBaseComponent* component = GetOwnerComponent())
        component->HandleParamChanged(message);
}

void TCaCompParamList::PropagateChange(std::string_view Code)
{
    TCaCompParam* changed = FindParamByCode(Code);
    std::vector<TCaCompParam*> propagated;
    // A dependent's recalculation may lead back into this method. The outermost call owns the list
    // of visited parameters, and nested calls use it through FPropagated.
    const bool outermost = FPropagated == nullptr;
    if (outermost) {
        FPropagated = &propagated;
        // The changed parameter was calculated by the caller; a chain back to it ends there.
        if (changed)
            propagated.push_back(changed);
    }
    // FPropagated points at a local vector, so it must be reset on the way out even when a
    // recalculation throws. A nested call leaves it alone, as the outer one still needs it.
    struct TEnd {
        TCaCompParamList& FList;
        bool FOutermost;
        ~TEnd()
        {
            if (FOutermost)
                FList.FPropagated = nullptr;
        }
    } end{*this, outermost};

    // Suppose B refers to A, C to B and A to C. Starting from A, B is visited, then C, and the way
    // back to A ends because A is in the list already. A parameter is thus recalculated at most
    // once in a run.
    if (changed)
        ForEachStillListed(PossibleDependents(*changed), [&](TCaCompParam* Param) {
            if (Param == changed || std::ranges::find(*FPropagated, Param) != FPropagated->end() ||
                !Param->DependsOn(changed))
                return;
            // Noted before the recalculation, not after it, so that a nested call already sees
            // this parameter as visited.
            FPropagated->push_back(Param);
            Param->RecalcIfDependsOn(changed);
        });
    // The shape is told of the code even when the list has no such parameter, and after the
    // dependents have their new values.
    UpdateShapeParams(Code);
}

void TCaCompParamList::UpdateShapeParams(std::string_view Code)
{
    auto* component = dynamic_cast<ICaComponent*>(GetOwnerComponent());
    ICaComponentParameterizeShape* shape = component ? component->GetParameterizeShapeIntf() : nullptr;
    if (!shape)
        return;
    // The two numbered slab thicknesses are reported under the one code "板厚"; other codes go
    // through as they are.
    shape->CompParamChanged(Code == "板厚1" || Code == "板厚2" ? std::string_view("板厚") : Code);
}

void TCaCompParamList::ReplaceCodeReference(TCaCompParam* Changed, std::string_view OldCode,
                                            std::string_view NewCode)
{
    // The expressions in this list are rewritten first, then the component gets to replace the
    // references it keeps.
    ReplaceReferenceText(Changed, OldCode, NewCode);
    if (auto* component = dynamic_cast<ICaComponent*>(GetOwnerComponent()))
        component->ReplaceParamReference(Changed, OldCode, 1, NewCode);
}

// Compares by position, not by code: the same parameters in another order count as different,
// apart from pairs that Skip leaves out. Skip is asked before Equals, so a skipped pair is not
// compared at all.
template <class TSkip> bool TCaCompParamList::SamePairs(TCaCompParamList& Other, TSkip Skip)
{
    if (Other.Count() != Count())
        return false;
    for (int i = 0; i < Count(); ++i) {
        TCaCompParam* mine = Items(i);
        TCaCompParam* theirs = Other.Items(i);
        if (!Skip(*mine, *theirs) && !mine->Equals(theirs))
            return false;
    }
    return true;
}

namespace {

bool IsNameOrSection(const TCaCompParam& Param)
{
    const std::string code = Param.GetCode();
    return code == "构件名称" || code == "截面尺寸";
}

} // namespace

bool TCaCompParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompParamList*>(Other);
    // Leaves out the section size and inherited parameters not changed on this side. The other
    // side's changed flag is not asked, so the answer can depend on which list is asked.
    return other && TCaBaseItemNotify::Equals(Other) && SamePairs(*other, [](TCaCompParam& Mine, TCaCompParam&) {
               return Mine.GetCode() == "截面尺寸" || (Mine.IsInheritedParam() && !Mine.GetIsCompParamChanged());
           });
}

bool TCaCompParamList::IsSame(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompParamList*>(Other);
    // Stricter than Equals on inherited parameters, which are compared here, but it ignores the
    // component name, so two components that differ in name and section alone are the same.
    return other && TCaBaseItemNotify::Equals(Other) &&
           SamePairs(*other, [](TCaCompParam& Mine, TCaCompParam&) { return IsNameOrSection(Mine); });
}

bool TCaCompParamList::IsSameChangedParams(TCaCompParamList* Other)
{
    // An inherited pair is left out when neither side changed it, so a change on one side is
    // enough to have it compared. Read-only parameters are left out too, and the base class's own
    // comparison is not asked.
    return Other && SamePairs(*Other, [](TCaCompParam& Mine, TCaCompParam& Theirs) {
               return IsNameOrSection(Mine) ||
                      (Mine.IsInheritedParam() && !Mine.GetIsCompParamChanged() &&
                       !Theirs.GetIsCompParamChanged()) ||
                      Mine.GetIsReadOnly();
           });
}

bool TCaCompParamList::IsSameEditable(TCaCompParamList* Other)
{
    // Like IsSame, but read-only parameters are left out as well, so what remains are values that
    // can differ through editing.
    return Other && TCaBaseItemNotify::Equals(Other) && SamePairs(*Other, [](TCaCompParam& Mine, TCaCompParam&) {
               return IsNameOrSection(Mine) || Mine.GetIsReadOnly();
           });
}

void TCaCompParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompParamList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    DropCachedParams();
    // Frees the old entries directly, without the removal notices and owner updates that Clear
    // would cause.
    FParams.clear();
    // Needed before the refill too: assigning the parameters below may ask this list for a code,
    // and the index must not answer from the entries just freed.
    EntriesChanged();
    for (const auto& from : source->FParams) {
        std::unique_ptr<TObject> made;
        {
            kvld::TUndoSuspendScope suspended;
            // Made by the source's class name, so a shape-bound parameter stays one in the copy.
            made.reset(TCaBaseItemFactory::GetInstance().CreateItem(from->ClassName()));
            // A class the registry does not know yet is made by its own factory.
            if (!made && from->ClassInfo().FFactory)
                made.reset(from->ClassInfo().FFactory());
        }
        // An object that cannot be made as a parameter is skipped, so the copy can be shorter than
        // its source.
        auto* param = dynamic_cast<TCaCompParam*>(made.get());
        if (!param)
            continue;
        param->SetOwner(this);
        // The parameter enters the list before it takes over its values, and without the duplicate
        // check of Add, since at this point it has no code of its own yet.
        FParams.emplace_back(param);
        made.release();
        param->Assign(from.get());
    }
    // The entries went in without telling the index, and their codes and expressions came after
    // that, so whatever was worked out in between is dropped.
    EntriesChanged();
}

void TCaCompParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // The root kept so far belongs to the former owner and must not be used under the new one.
    FRoot = nullptr;
}

// ---- Element CPLIST ----------------------------------------------------------------

int TCaCompParamList::SaveToStream(kvld::TStream* Stream)
{
    // Writes one CPLIST element with the calculated flag in CA and the parameters as CP children
    // in list order. Reading appends them in the same order.
    std::string element = "<CPLIST";
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    element += '>';
    WriteText(Stream, element);
    for (const auto& param : FParams)
        WriteChild(Stream, param.get(), "CP");
    WriteText(Stream, "</CPLIST>");
    return 0;
}

void TCaCompParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
}

namespace {

// A new parameter of the class named; nullptr for classes that are none.
std::unique_ptr<TCaCompParam> NewParamOfClass(std::string_view ClassName)
{
    if (ClassName.empty())
        return nullptr;
    // Undo stays suspended while the object is made and ends when the method returns, so the
    // loading of its attributes is not covered by it.
    kvld::TUndoSuspendScope suspended;
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(ClassName));
    auto* param = dynamic_cast<TCaCompParam*>(made.get());
    // An object of another class is still held by made here and is freed on return.
    if (!param)
        return nullptr;
    made.release();
    return std::unique_ptr<TCaCompParam>(param);
}

} // namespace

void TCaCompParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // For other elements, and for classes that are no parameter, Child stays as the caller passed
    // it in.
    if (!kvld::SameText(Name, "CP"))
        return;
    std::unique_ptr<TCaCompParam> param = NewParamOfClass(Attributes.GetValueOr("ParamType", ""));
    if (!param)
        return;
    param->SetOwner(this);
    TObject* none = nullptr;
    // The attributes are read before Append because the code and name in them are what the
    // duplicate check looks at.
    param->StartElement({}, Attributes, none);
    TCaCompParam* added = param.get();
    Append(std::move(param));
    Child = added;
}

int TCaCompParamList::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    // The node counterpart of CreateChild. It adds to what the list holds and does not clear it
    // first, so a code already present makes Append throw.
    if (!Node)
        return 0;
    for (kvld::TXmlNode child : Node->Children()) {
        std::string className;
        child.GetAttribute("ParamType", className);
        std::unique_ptr<TCaCompParam> param = NewParamOfClass(className);
        if (!param)
            continue;
        param->SetOwner(this);
        param->LoadFromXmlNode(&child);
        Append(std::move(param));
    }
    return 0;
}

// ---- Resolver --------------------------------------------------------------------

TCaCompParam* TCaCompParamList::ReadableWallThickness()
{
    // The thickness is read even before it is calculated: a wall's "线宽" or
    // "折算厚度" met first (the deduction pass, the board's band) would
    // otherwise take its stored 0.
    TCaCompParam* wall = FindParamByCode("墙体厚度");
    // A thickness in the middle of its own calculation is left alone, or a formula that refers
    // back to it would start it again. CalculateGuarded keeps a failure inside, so the result may
    // still be uncalculated.
    if (wall && !wall->GetInCalc() && !wall->GetIsCalculated())
        CalculateGuarded(wall);
    return wall;
}

bool TCaCompParamList::GetConvertedWallThickness(double& Value)
{
    TCaCompParam* wall = ReadableWallThickness();
    // False leaves Value untouched and means that the thickness cannot be read now, either because
    // it is missing or because it is just being calculated.
    if (!wall || wall->GetInCalc())
        return false;
    double mm = 0;
    if (!kvld::TryStrToFloat(wall->GetParamValue().AsString(), mm))
        mm = 0;
    // The rule works in millimetres, so a thickness kept in another unit is converted first: 0.24
    // in metres goes in as 240. A text that is no number goes in as 0.
    mm = ConvertUnitValue(wall->GetUnits(), "mm", mm);
    Value = kvld::CalcWallThickness(CurWallThickSettings(), mm);
    return true;
}

bool TCaCompParamList::GetConvertedPillarHeight(double& Value)
{
    TCaCompParam* section = FindParamByCode("截面形式");
    // Holds for rectangular sections. For another section, or without that parameter, the caller
    // learns that there is no such height.
    if (!section || section->GetParamExpr() != "矩形")
        return false;
    auto* component = dynamic_cast<ICaComponent*>(GetOwnerComponent());
    if (!GetOwnerComponent())
        return false;
    ICaComponentParameterizeShape* shape = component ? component->GetParameterizeShapeIntf() : nullptr;
    if (!shape) {
        // A component without a shape counts as height 0, which is an answer, while a list without
        // an owner component is not answered.
        Value = 0;
        return true;
    }
    const double height = shape->GetSectionHeight();
    TCaCompParam* withWall = FindParamByCode("随墙厚");
    // A pillar that follows the wall has its height put through the same rule as a wall thickness,
    // which takes millimetres. Otherwise the height is just divided by 1000, so 400 becomes 0.4.
    if (withWall && withWall->GetParamExpr() == "是")
        Value = kvld::CalcWallThickness(CurWallThickSettings(), height);
    else
        Value = height / 1000;
    return true;
}

bool TCaCompParamList::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    // True means that Value holds the answer, false that the name cannot be resolved now. Value
    // starts at 0, so the branches that return true without setting it answer 0.
    Value = 0;
    if (kvld::SameText(Name, "DIA"))
        return true;
    if (Name == "折算厚度")
        return GetConvertedWallThickness(Value);
    if (Name == "折算柱截面高")
        return GetConvertedPillarHeight(Value);
    // The sheet component answers both the search and, when it fails, the
    // kind's table: looked up once, and only for a code the table lists.
    const bool wallThickness = Name == "墙体厚度";
    TLazyOwnerSheet owner(*this);
    if (TCaCompParam* param = wallThickness ? ReadableWallThickness() : FindParamByCodeOf(*this, owner, Name)) {
        // A brick footing value the top component hides counts as 0.
        if (param->GetGroup() == "砖基础信息") {
            // Visibility is decided by the top component's parameter of the same code, not by this
            // one. If the owner is the top component, this list is asked itself.
            TCaBaseComponent* top = TopComponent(GetOwnerComponent());
            TCaCompParamList* shown = top == GetOwnerComponent() ? this : (top ? top->GetParamList() : nullptr);
            TCaCompParam* shownParam = shown ? shown->FindParamByCode(Name) : nullptr;
            if (top && top->Is<TCaComponent>() && shownParam && !shownParam->GetIsDisplay())
                return true;
        }
        // A number that is not calculated yet, or is being calculated, is refused, so a formula
        // does not work with an old value or run in a circle. The wall thickness is let through
        // uncalculated because an attempt was already made above.
        if (!param->GetInCalc() && (param->GetIsCalculated() || Name == "墙体厚度") &&
            param->GetParamType() == ptNumber) {
            const kvld::TVariant value = param->GetParamValue();
            Value = value.IsNumeric() ? value.AsDouble() : 0;
            return true;
        }
        return false;
    }
    if (!ListedForSomeKind(Name))
        return false;
    // Reached when neither the shape nor the list has the parameter. If the table lists the code
    // for this kind, the formula reads 0 instead of failing on an unknown name.
    return owner.Get().Component ? ListsKindShapeParamCodeOf(owner.Get(), Name) : ListsKindShapeParamCode(Name);
}

bool TCaCompParamList::GetRuleText(std::string_view Name, std::string& Text)
{
    // A list without an owner is its own root: asking the root would ask the
    // list again, without end. Such a list answers the rules' defaults, as
    // when the one asked cannot answer.
    TObject* root = GetRoot();
    if (Name == "主梁单计") {
        // The cast to ICaScript also fails for a null root, so a missing root leads to the same
        // default as one that cannot answer.
        auto* script = root == this ? nullptr : dynamic_cast<ICaScript*>(root);
        if (!script) {
            Text = "是";
            return true;
        }
        return script->GetRuleText(Name, Text);
    }
    const bool wallRule = Name == "清单墙厚规则" || Name == "定额墙厚规则";
    if (wallRule || Name == "清单构造柱截面高规则" || Name == "定额构造柱截面高规则") {
        TCaBaseComponent* component = GetOwnerComponent();
        // A TCaComponent is asked first because it can have rules of its own; for other owners the
        // question goes to the root.
        TObject* asked = component && component->Is<TCaComponent>() ? component : root;
        if (auto* script = asked == this ? nullptr : dynamic_cast<ICaScript*>(asked))
            script->GetRuleText(Name, Text);
        else
            Text = wallRule ? "墙厚" : "柱截面高";
        // Answered in both cases, even when the script itself reports that it has none; what the
        // script says is not passed on here.
        return true;
    }
    TCaCompParam* param = FindParamByCode(Name);
    if (!param)
        return false;
    if (param->GetParamType() == ptNumber) {
        // An unfinished number gives no text at all, for the same reason as in GetVarValue.
        if (param->GetInCalc() || !param->GetIsCalculated())
            return false;
        Text = param->GetParamResult();
        return true;
    }
    if (param->GetIsCalculated()) {
        Text = param->GetParamResult();
        return true;
    }
    Text = param->GetParamExpr();
    // An uncalculated text is its own result as long as it holds no reference: "C30" is answered,
    // "[墙体厚度]" is not. Text has been overwritten in both cases, so callers must look at the return
    // value.
    return param->GetParamType() == ptText && Text.find('[') == std::string::npos;
}

ICaScript* TCaCompParamList::GetNamespaceObject(std::string_view Name)
{
    auto* component = dynamic_cast<ICaScript*>(GetOwnerComponent());
    return component ? component->GetNamespaceObject(Name) : nullptr;
}

void TCaCompParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string&, bool,
                                    std::string_view Unit, bool Expand)
{
    if (Kind != 3) {
        Text = Name;
        return;
    }
    double value = 0;
    // These two names belong to derived values, not to parameters, so they are answered before the
    // search by code. A value that cannot be read now is shown as 0.
    if (Name == "折算厚度" || Name == "折算柱截面高") {
        if (Name == "折算厚度" ? GetConvertedWallThickness(value) : GetConvertedPillarHeight(value))
            Text = kvld::FloatToStr(value);
        else
            Text = kvld::FloatToStr(0);
        return;
    }
    TCaCompParam* param = FindParamByCode(Name);
    if (!param) {
        // An unknown name keeps its brackets, so it stays recognisable as an unresolved reference
        // in the text.
        Text = "[" + std::string(Name) + "]";
        return;
    }
    // A formula that refers back to one being translated shows it by name.
    if (param->GetTranslating()) {
        Text = param->GetName();
        return;
    }
    param->GetDisplayText(Text, Unit, Expand);
    // The beam height may need a second scaling when the wanted unit differs from its own. The
    // comparison allows 0.01 because the factor is a floating-point number: a factor of 1 ends
    // here, one of 1000 goes on.
    if (Name != "梁高" || std::abs(UnitConversionFactor(param->GetUnits(), Unit) - 1) <= 0.01)
        return;
    TCaBaseComponent* component = GetOwnerComponent();
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    // Coupling and concealed beams keep the text as it is, and so does a text that is not a plain
    // number, such as an expanded formula.
    if (subClass != "连梁" && subClass != "暗梁" && kvld::TryStrToFloat(Text, value))
        Text = kvld::FloatToStr(value * param->GetUnitFactor());
}

// ---- Calculation -----------------------------------------------------------------

void TCaCompParamList::ComputeCalcOrder(std::vector<TCaCompParam*>& Order)
{
    // The results are written by position, so the caller must bring a vector at least as long as
    // the list.
    if (Order.size() < FParams.size())
        throw kvld::Exception("无法排序,动态数组分配空间不足!");
    enum class TMark { None, InProgress, Done };
    std::vector<TMark> marks(FParams.size(), TMark::None);
    std::size_t filled = 0;
    // Depth first: a parameter is placed after those its expression refers to. With A = [B]+1, B =
    // [C] and C = 2 in list order, the visit goes from A down to C, and the order becomes C, B, A.
    // The lambda receives itself as an argument because it cannot name itself.
    const auto visit = [&](auto& Self, std::size_t Index) -> void {
        marks[Index] = TMark::InProgress;
        TCaCompParam* param = FParams[Index].get();
        std::vector<std::string> refs;
        ExtractBracketFields(param->GetParamExpr(), refs);
        for (const std::string& ref : refs) {
            const int target = IndexOfCode(ref);
            // References that are no code in this list are ignored. An entry in progress is not
            // entered again, which ends cycles: with A = [B] and B = [A], B is placed before A
            // although it refers to it.
            if (target >= 0 && marks[static_cast<std::size_t>(target)] == TMark::None)
                Self(Self, static_cast<std::size_t>(target));
        }
        Order[filled++] = param;
        // Taken after the increment, so the calculation index starts at 1 for the first parameter.
        param->SetCalcIndex(static_cast<std::int32_t>(filled));
        marks[Index] = TMark::Done;
    };
    for (std::size_t i = 0; i < FParams.size(); ++i)
        if (marks[i] == TMark::None)
            visit(visit, i);
}

const std::vector<TCaCompParam*>& TCaCompParamList::DependencyOrder()
{
    // Three sources, cheapest first: the order kept in the index, the memo filled by lists of
    // equal content, and the full sort. The reference returned belongs to the index and ends with
    // its next invalidation, so callers copy the order before they calculate.
    if (const std::vector<TCaCompParam*>* kept = FIndex.Order())
        return *kept;
    // Every instance's component copies its template's list: most lists met
    // here have the codes and expressions of one met before, and so its order.
    thread_local kvld::TDependencyOrderMemo memo;
    std::string key;
    // The key takes codes and expressions in list order. Both decide the result, and the order
    // matters too, since the memo stores positions.
    for (const auto& param : FParams)
        kvld::TDependencyOrderMemo::AppendParam(key, param->GetCode(), param->GetParamExpr());
    std::vector<TCaCompParam*> order(FParams.size());
    if (const std::vector<int>* positions = memo.Find(key)) {
        for (std::size_t i = 0; i < positions->size(); ++i) {
            // The memo holds positions instead of pointers, so an order found for one list fits
            // another of equal content. The calculation indexes are set here as well, because
            // ComputeCalcOrder does not run on this way.
            order[i] = FParams[static_cast<std::size_t>((*positions)[i])].get();
            order[i]->SetCalcIndex(static_cast<std::int32_t>(i + 1));
        }
    } else {
        ComputeCalcOrder(order);
        std::vector<int> kept(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            kept[i] = static_cast<int>(std::ranges::find(FParams, order[i], &std::unique_ptr<TCaCompParam>::get) -
                                       FParams.begin());
        memo.Keep(std::move(key), std::move(kept));
    }
    FIndex.SetOrder(std::move(order));
    return *FIndex.Order();
}

void TCaCompParamList::CalculateOrPool(TCaCompParam* Param)
{
    Param->Calculate();
    // A parameter that could not be finished, perhaps because something it needs is not ready,
    // goes to the component's pool. Without an owner component it simply stays uncalculated.
    if (!Param->GetIsCalculated())
        if (TCaBaseComponent* component = GetOwnerComponent())
            component->AddToCalcPool(Param);
}

void TCaCompParamList::CalculateGuarded(TCaCompParam* Param)
{
    // One failing parameter must not end the pass for the others, so the exception stops here and
    // is recorded on the parameter.
    try {
        CalculateOrPool(Param);
    } catch (const std::exception&) {
        // The failure stays visible on the parameter; the pool would only meet it again.
        Param->RecordCalcFailure();
    }
}

namespace {

// A framed beam's "梁高" as the deductions read it: the mean depth of its
// span's ends when an end is unsupported, else its section's height. A beam
// without a section has no height to read there and keeps the one it was
// given. The mean depth needs the span's end elevations: a kind whose
// parameters do not carry them would read them as 0, and its "梁高" would
// drop to 0 once the supports are known (from the second calculation on),
// so it keeps its section's height. Set and calculated at once, as a derived
// value: no edit, no change message.
void DeriveBeamHeight(TCaCompParamList& List)
{
    static constexpr std::string_view kBeams[] = {"框架梁", "非框架梁", "屋面框架梁", "基础梁"};
    static constexpr std::string_view kEndElevations[] = {"起点顶标高", "起点底标高", "终点顶标高", "终点底标高"};
    auto* component = dynamic_cast<TCaComponent*>(List.GetOwnerComponent());
    TCaCompParam* height = component ? List.FindParamByCode("梁高") : nullptr;
    // The height is null when the owner is not a TCaComponent, so component can be used without a
    // check of its own from here on.
    if (!height || std::ranges::find(kBeams, component->GetCompSubClass()) == std::end(kBeams))
        return;
    // A top component asks for its first span; a sub-component its top
    // component for the span after its polygon number.
    auto* intf = dynamic_cast<ICaComponent*>(static_cast<TCaBaseComponent*>(component));
    auto* top = dynamic_cast<ICaComponent*>(TopComponent(component));
    std::string span = "1";
    // Spans are counted from 1 and polygon numbers from 0: a sub-component with polygon number 2
    // asks for span "3".
    if (top != intf && intf)
        span = std::to_string(intf->GetPolygonID() + 1);
    const bool hasEnds = std::ranges::all_of(kEndElevations, [&](std::string_view Code) {
        return List.FindParamByCode(Code) != nullptr;
    });
    const bool unsupported = hasEnds && top && top->GetSpanSupportKind(span) != 0;
    // With supported ends and no shape, neither formula below could be worked out, so the height
    // stays as given.
    if (!unsupported && !component->GetParameterizeShape())
        return;
    // Dividing by 2000 averages the two end depths and divides by 1000 in one step: depths of 500
    // and 600 give 1100 / 2000 = 0.55.
    height->SetExprText(unsupported ? "(_ABS([起点顶标高]-[起点底标高])+_ABS([终点顶标高]-[终点底标高]))/2000"
                                    : "[参数图!高]");
    // Marks the old result as out of date before the calculation, since the expression it came
    // from was just replaced.
    height->SetIsCalculated(false);
    height->Calculate();
}

} // namespace

int TCaCompParamList::CalculateAll()
{
    if (GetCalculated())
        return 0;
    // A component's parameter recalculation reaches its list here: the
    // values the deductions read that follow from elsewhere come first (the
    // rest of the derived set is calculated by the pass itself).
    try {
        DeriveBeamHeight(*this);
    } catch (const std::exception&) {
        // As in the derived pass, a failure there leaves the value as it was.
    }
    // Only what is not calculated, or failed last time, needs a visit; the
    // whole list when that is not known (after loading, copying or restoring).
    std::vector<TCaCompParam*> pending;
    if (FStaleKnown) {
        pending.assign(FStale.begin(), FStale.end());
        // Asked for even when few parameters are stale, because the sorting below takes its
        // positions from the order this call leaves in the index.
        const std::vector<TCaCompParam*>& order = DependencyOrder();
        // From a quarter of the list on, the whole order is taken instead of sorting the stale
        // ones. With 40 entries, 10 stale ones give 40 >= 40 and the whole order is used, while 9
        // are sorted.
        if (pending.size() * 4 >= order.size()) {
            pending = order;
        } else {
            std::ranges::sort(pending, {}, [this](TCaCompParam* P) { return FIndex.OrderPosition(P); });
        }
    } else {
        pending = DependencyOrder();
        // Set before the pass, so that a parameter which becomes stale during it is noted by
        // ParamNeedsCalc.
        FStaleKnown = true;
    }
    // Emptied before the pass and not after it: what is noted while the parameters are calculated
    // belongs to the next pass and must survive this one.
    FStale.clear();
    ForEachStillListed(pending, [this](TCaCompParam* Param) { CalculateGuarded(Param); });
    // Set even when some parameters failed. Their failures are recorded on them, and the list as a
    // whole counts as done.
    FCalculated = true;
    return 0;
}

void TCaCompParamList::RecalcDeductionParams()
{
    if (GetCalculated())
        return;
    try {
        // A copy, because the calculations below may change expressions and with them the order
        // kept in the index.
        const std::vector<TCaCompParam*> order = DependencyOrder();
        TCaBaseComponent* component = GetOwnerComponent();
        const std::string subClass = component ? component->GetCompSubClass() : std::string();
        const TCaParamCodeList* codes =
            component ? &GetComponentDeductionCalcParamList().GetParamCodes(CategoryOf(component), subClass)
                      : nullptr;
        DeriveBeamHeight(*this);
        if (!codes)
            return;
        // Goes through the dependency order and picks the codes of the table, so they are
        // calculated in an order that fits their references. The list is not marked as calculated,
        // and a later CalculateAll still does the full pass.
        for (TCaCompParam* param : order)
            if (codes->IndexOf(param->GetCode()) >= 0)
                CalculateGuarded(param);
    } catch (const std::exception&) {
        // As in the full pass, a failure ends the pass quietly.
    }
}

// ---- Memento ------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaCompParamListMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaCompParamListMemenTo>, {})

void TCaCompParamListMemenTo::Insert(int Index, TObject* Item)
{
    if (AdoptChild(Item))
        TMementoChildren::Insert(Index, Item);
}

std::unique_ptr<TCaMemenTo> TCaCompParamList::SaveParamListState()
{
    auto memento = std::make_unique<TCaCompParamListMemenTo>();
    memento->SaveState(this);
    return memento;
}

void TCaCompParamListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompParamList*>(Object);
    if (!list)
        return;
    FItemState.SaveState(list);
    FCalculated = list->FCalculated;
    // A memento can be used again: the snapshots of an earlier save are dropped before the new
    // ones are taken.
    Clear();
    for (const auto& param : list->FParams) {
        // The parameter makes its own memento, so a derived class can save more than the base one.
        std::unique_ptr<TCaCompParamMemenTo> memento = param->NewMemento();
        memento->SetOwner(this);
        memento->SaveState(param.get());
        Add(memento.release());
    }
}

void TCaCompParamListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompParamList*>(Object);
    if (!list)
        return;
    FItemState.RestoreState(list);
    list->FCalculated = FCalculated;
    list->DropCachedParams();
    // The parameters are looked up by code below, so the index must not answer from the time
    // before the restore.
    list->EntriesChanged();
    for (const auto& memento : Children()) {
        // A parameter that still exists is restored in place, so pointers to it stay valid. One
        // that has gone is made anew. The loop itself removes nothing.
        if (TCaCompParam* param = list->FindParamByCode(memento->GetCode())) {
            memento->RestoreState(param);
            continue;
        }
        auto param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(list);
        // The state comes before Append because the code and name it brings are what the duplicate
        // check looks at.
        memento->RestoreState(param.get());
        list->Append(std::move(param));
    }
    // Restoring may have changed codes and expressions since the first call, so the index is
    // dropped once more, and the next pass visits the whole list.
    list->EntriesChanged();
}

// ---- What the owner component asks ----------------------------------------------

namespace {

// What the owner component reads of one found parameter. Without the texts
// the same members are read in the same order, as reading may bring the
// parameter up to date (a synchronised parameter takes its definition's
// expression over, a value out of date is worked out), only the texts that
// no one asked for are neither built nor kept.
TCaCompParamState StateOf(TCaCompParam& Param, bool WithTexts)
{
    TCaCompParamState state;
    state.FExists = true;
    state.FIsQuantity = Param.GetIsChecked();
    state.FIsNumber = Param.GetParamType() == ptNumber;
    state.FInCalc = Param.GetInCalc();
    state.FIsChanged = Param.GetIsCompParamChanged();
    state.FUnits = Param.GetUnits();
    std::string expr = Param.GetParamExpr();
    if (WithTexts)
        state.FExpr = std::move(expr);
    // A parameter in the middle of its calculation is not asked for its value, as that could lead
    // back into the same calculation. The state then carries the flags and units but no value.
    if (state.FInCalc)
        return state;
    kvld::TVariant value;
    if (state.FIsNumber) {
        // A number's result is the text of its value: one read gives both (a
        // totalled value is computed anew by every read), as GetParamResult
        // would give them.
        const bool failed = Param.GetErrorCode() != 0;
        value = Param.GetParamValue();
        if (WithTexts)
            state.FResult = failed && value.Type() != kvld::TVarType::Double ? std::string("错误")
                                                                              : kvld::FloatToStr(value.AsDouble());
    } else {
        std::string result = Param.GetParamResult();
        if (WithTexts)
            state.FResult = std::move(result);
        value = Param.GetParamValue();
    }
    state.FValue = value.IsNumeric() ? value.AsDouble() : 0;
    // After the read: a value that reading could not bring up to date.
    state.FIsStale = Param.GetValueStale();
    return state;
}

} // namespace

TCaCompParamState TCaCompParamList::GetParamState(std::string_view Code)
{
    TCaCompParam* param = FindParamByCode(Code);
    return param ? StateOf(*param, true) : TCaCompParamState{};
}

void TCaCompParamList::GetParamValueStates(std::span<const std::string_view> Codes,
                                           std::span<TCaCompParamState> States)
{
    // States must have at least as many places as Codes; the answer for a code stands at the same
    // position. The owner's sheet is looked up at most once for the whole batch.
    TLazyOwnerSheet owner(*this);
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        TCaCompParam* param = FindParamByCodeOf(*this, owner, Codes[i]);
        States[i] = param ? StateOf(*param, false) : TCaCompParamState{};
    }
}

std::vector<std::string> TCaCompParamList::GetParamCodes()
{
    std::vector<std::string> codes;
    codes.reserve(FParams.size());
    for (const auto& param : FParams)
        codes.push_back(param->GetCode());
    return codes;
}

std::vector<std::string> TCaCompParamList::GetParamCodesInGroups(std::span<const std::string_view> Groups)
{
    TLazyOwnerSheet owner(*this);
    std::vector<std::string> codes;
    // The group tested is that of the parameter the code leads to, which may be the shape's, not
    // necessarily the entry that supplied the code. The codes keep the list order and can be moved
    // out because they are copies.
    for (std::string& code : GetParamCodes())
        if (const TCaCompParam* param = FindParamByCodeOf(*this, owner, code);
            param && std::ranges::find(Groups, param->GetGroup()) != Groups.end())
            codes.push_back(std::move(code));
    return codes;
}

TCaCompQtyParts TCaCompParamList::GetQtyParts(std::string_view Code, bool WithTexts)
{
    TCaCompQtyParts parts;
    TCaCompParam* param = FindParamByCode(Code);
    if (!param)
        return parts;
    parts.FExists = true;
    parts.FIsChecked = param->GetIsChecked();
    parts.FIsNumber = param->GetParamType() == ptNumber;
    parts.FName = param->GetName();
    parts.FGroup = param->GetGroup();
    parts.FUnits = param->GetUnits();
    parts.FOriginal = param->GetRoundedExprValue();
    parts.FAdjust = param->GetAdjTagValue();
    parts.FDeduct = param->GetRuleDeductionValue();
    // The texts are built on request; without them the three text fields keep their empty defaults
    // while the amounts are still filled.
    if (WithTexts) {
        parts.FMathExpr = param->GetParamMathExpr();
        parts.FCalcText = param->GetMathExprText();
        parts.FDeductText = param->GetRuleDeductionText();
    }
    return parts;
}

void TCaCompParamList::CalcParamOfCode(std::string_view Code)
{
    TCaCompParam* param = FindParamByCode(Code);
    if (!param)
        return;
    // Must come first: PropagateChange takes the changed parameter as already calculated, and its
    // dependents read the new value.
    param->Calculate();
    PropagateChange(param->GetCode());
}

void TCaCompParamList::SetGroupDisplay(std::string_view Group, std::string_view Except, bool Value)
{
    for (const auto& param : FParams)
        if (param->GetGroup() == Group && param->GetCode() != Except)
            param->SetIsDisplay(Value);
}

void TCaCompParamList::SetParamUnitsOfCode(std::string_view Code, std::string_view Units)
{
    if (TCaCompParam* param = FindParamByCode(Code))
        param->SetUnits(Units);
}

bool TCaCompParamList::HasDisplayedParamInGroup(std::string_view Group)
{
    return std::ranges::any_of(FParams, [&](const auto& P) { return P->GetGroup() == Group && P->GetIsDisplay(); });
}

void TCaCompParamList::CollectCombinGroups(TCaBaseComponent* Component, TObjectList& Groups)
{
    const auto named = [&](std::string_view Name) -> TCaCombinParamCollectItem* {
        // Groups may hold entries from earlier calls for other lists, and objects of other
        // classes, which are stepped over.
        for (TObject* entry : Groups)
            if (auto* group = dynamic_cast<TCaCombinParamCollectItem*>(entry); group && group->GetName() == Name)
                return group;
        return nullptr;
    };
    TCaCombinParamCollectItem* current = nullptr;
    for (const auto& param : FParams) {
        if (!param->GetIsCombinParam())
            continue;
        const std::string name = param->GetCollectInfo();
        // Neighbours of the same group reuse the current one without a search. For parameters of
        // groups X, X, Y, X, the third makes Y, and the fourth finds X again by name instead of
        // making a second one.
        if (!current || current->GetName() != name) {
            current = named(name);
            if (!current) {
                auto group = kvld::MakeObject<TCaCombinParamCollectItem>();
                group->SetName(name);
                group->SetComponent(Component);
                current = group.get();
                Groups.Add(group.release());
            }
        }
        // Guards against a second entry when the same list is collected again into the same
        // groups.
        if (current->IndexOf(param.get()) < 0)
            current->Add(param.get());
    }
}

bool TCaCompParamList::GetCombinInfo(TCaCompParam* Param, std::string& CollectInfo)
{
    // CollectInfo is left as it was when the answer is false.
    if (!Param || !Param->GetIsCombinParam())
        return false;
    CollectInfo = Param->GetCollectInfo();
    return true;
}

bool TCaCompParamList::IsSameChangedParamList(TCaBaseItem* Other)
{
    auto* other = dynamic_cast<TCaCompParamList*>(Other);
    return other && IsSameChangedParams(other);
}

void TCaCompParamList::MergeParamListFrom(TCaBaseItem* Source)
{
    if (auto* source = dynamic_cast<TCaCompParamList*>(Source))
        MergeFrom(source);
}

void TCaCompParamList::CopyQtyFlagsFrom(const TObjectList& Params)
{
    for (int i = 0; i < Params.Count(); ++i)
        if (auto* source = dynamic_cast<TCaCompParam*>(Params.GetItem(i)))
            if (TCaCompParam* own = FindParamByCode(source->GetCode()))
                own->SetIsChecked(source->GetIsChecked());
}

void TCaCompParamList::TakeParamFrom(TCaCompParam* Own, TObject* Source)
{
    if (!Own || !dynamic_cast<TCaCompParam*>(Source))
        return;
    // Saved before Assign overwrites it. It is needed afterwards to see whether the parameter was
    // renamed.
    const std::string oldCode = Own->GetCode();
    Own->Assign(Source);
    ForwardChangeNotify(Own, Own, cdUpward, nullptr, 0);
    // After a rename the expressions of other parameters still carry the old code, so they are
    // rewritten to keep their references.
    if (Own->GetCode() != oldCode)
        ReplaceCodeReference(Own, oldCode, Own->GetCode());
}

void TCaCompParamList::RemoveParamOfCode(std::string_view Code)
{
    if (TCaCompParam* param = FindParamByCode(Code))
        Remove(param);
}

void TCaCompParamList::AppendParamCopy(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompParam*>(Source);
    // A parameter whose code is already known here is left as it is; this adds and does not
    // update.
    if (!source || FindParamByCode(source->GetCode()))
        return;
    auto made = kvld::MakeUnrecorded<TCaCompParam>();
    made->Assign(source);
    // Set after Assign and before Append, which refuses a parameter that belongs to another owner.
    made->SetOwner(this);
    ForwardChangeNotify(made.get(), made.get(), cdUpward, nullptr, 0);
    Append(std::move(made));
}

void TCaCompParamList::ReplaceReferenceText(TCaCompParam* Changed, std::string_view OldText, std::string_view NewText)
{
    std::vector<TCaCompParam*> params;
    for (const auto& param : FParams)
        if (!param->ClassInfo().InheritsFrom("TCaDigitizerParam"))
            params.push_back(param.get());
    ForEachStillListed(params, [&](TCaCompParam* Param) { Param->ReplaceCodeReference(Changed, OldText, 1, NewText); });
}

int TCaCompParamList::RecalculateParamList()
{
    // Clearing the parameters alone would not be enough: CalculateAll returns at once for a list
    // that counts as calculated, so the list's own flag is cleared as well before the call.
    for (const auto& param : FParams)
        param->SetIsCalculated(false);
    FCalculated = false;
    return CalculateAll();
}
