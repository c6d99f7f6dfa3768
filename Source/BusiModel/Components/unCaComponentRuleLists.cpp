// The component's own bill and quota calculation rules and the rule lines its
// deductions leave: owned by the component, copied with it and kept in its
// element between the sub-components and the steel.
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

// These names are used both to write the elements and to recognise them on reading, so a changed
// name leaves elements already stored under the old one unmatched.
constexpr std::string_view kQDRules = "CaCompQDRule";
constexpr std::string_view kDERules = "CaCompDERule";
constexpr std::string_view kQDResults = "QDRuleResult";
constexpr std::string_view kDEResults = "DERuleResult";

// A rule item joins the list as its own line.
int TakeRuleItem(TCaBaseRuleResultList& List, TObject* RuleItem)
{
    // Null or an object of another class gives -1 and leaves the list as it was.
    auto* item = dynamic_cast<TCaRuleItem*>(RuleItem);
    if (!item)
        return -1;
    item->SetOwner(&List);
    return List.Add(item);
}

} // namespace

void TCaComponent::OwnRuleLists()
{
    // The fields are read directly, so a list not made yet is passed over here instead of being
    // created.
    TCaBaseItem* lists[] = {FQDRuleResult.get(), FDERuleResult.get(), FCompQDRule.get(), FCompDERule.get(),
                            FDeductItemScratchpad.get()};
    for (TCaBaseItem* list : lists)
        if (list)
            list->SetOwner(this);
}

void TCaComponent::AssignCompQDRule(TCaResvLenQDRuleList* List)
{
    // Null keeps the present rules, and the component's own list is not assigned to itself.
    if (List && List != FCompQDRule.get())
        GetCaCompQDRule()->Assign(*List);
}

void TCaComponent::AssignCompDERule(TCaResvLenRuleList* List)
{
    if (List && List != FCompDERule.get())
        GetCaCompDERule()->Assign(*List);
}

int TCaComponent::AddQDRuleResult(TObject* RuleItem) { return TakeRuleItem(*GetCaQDRuleResult(), RuleItem); }

int TCaComponent::AddDERuleResult(TObject* RuleItem) { return TakeRuleItem(*GetCaDERuleResult(), RuleItem); }

void TCaComponent::RemoveQDRuleResult(std::string_view Key)
{
    // Goes by the field, not the getter: a list never made has nothing to delete.
    if (FQDRuleResult)
        FQDRuleResult->DeleteByDCIDPath(Key);
}

void TCaComponent::AssignRuleResults(TCaComponent& Source)
{
    if (&Source == this)
        return;
    // Only the result lines are copied here; the calculation rules have their own Assign methods.
    GetCaQDRuleResult()->Assign(Source.GetCaQDRuleResult());
    GetCaDERuleResult()->Assign(Source.GetCaDERuleResult());
}

void TCaComponent::WriteRuleLists(kvld::TStream* Stream)
{
    // A list never made is empty: its element is written all the same.
    const auto write = [this, Stream](TCaPersistentBaseItem* List, std::string_view Name) {
        if (List)
            WriteChild(Stream, List, Name);
        else
            WriteText(Stream, "<" + std::string(Name) + "></" + std::string(Name) + ">");
    };
    // The two rule lists come first, then the two result lists; reading goes by name and does not
    // depend on this order.
    write(FCompQDRule.get(), kQDRules);
    write(FCompDERule.get(), kDERules);
    write(FQDRuleResult.get(), kQDResults);
    write(FDERuleResult.get(), kDEResults);
}

bool TCaComponent::StartRuleListElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TCaPersistentBaseItem* list = nullptr;
    if (kvld::SameText(Name, kQDRules)) {
        // The getter has to run before the field is read below, since the list may not exist yet.
        // Clearing makes the element replace earlier lines instead of adding to them.
        GetCaCompQDRule()->Clear();
        list = FCompQDRule.get();
    } else if (kvld::SameText(Name, kDERules)) {
        GetCaCompDERule()->Clear();
        list = FCompDERule.get();
    } else if (kvld::SameText(Name, kQDResults)) {
        GetCaQDRuleResult()->Clear();
        list = FQDRuleResult.get();
    } else if (kvld::SameText(Name, kDEResults)) {
        GetCaDERuleResult()->Clear();
        list = FDERuleResult.get();
    } else {
        // Child stays untouched for a name that is none of the four.
        return false;
    }
    Child = list;
    TObject* none = nullptr;
    // The list takes the attributes of its own element here; whatever child it reports goes into a
    // throwaway pointer, so Child still names the list.
    list->StartElement({}, Attributes, none);
    return true;
}
