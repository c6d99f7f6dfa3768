/*
 * Lets a persistent model item act as a rule list by passing each operation to an inner plain
 * list, TStore. Control also runs the other way: when the store needs a new rule, its CreateRule
 * calls the owner's virtual CreateRule, so a derived list chooses the class of its rules by
 * overriding that one method.
 */
#include "BusiModel/Rules/unRuleList_UndoRedo.h"

#include "Library/Rules/unRuleList.h"
#include "Platform/Core/kvldProps.h"

// The plain list whose new rules come from the model list's factory.
class TUndoRedoRuleList::TStore : public TRuleList {
public:
    explicit TStore(TUndoRedoRuleList& Owner) : FOwner(Owner) {}
    using TRuleList::AddRule;

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override
    {
        return FOwner.CreateRule(Code, Name);
    }

private:
    // The owner holds the store through a unique_ptr, so this reference does not outlive the list
    // it names.
    TUndoRedoRuleList& FOwner;
};

namespace {
const kvld::TPropInfo kUndoRedoRuleListProps[] = {
    kvld::Prop<&TUndoRedoRuleList::GetVer, &TUndoRedoRuleList::SetVer>("Ver"),
};
} // namespace

KVLD_DEFINE_CLASS(TUndoRedoRuleList, TCaPersistentBaseItem, nullptr, kUndoRedoRuleListProps)

TUndoRedoRuleList::TUndoRedoRuleList() : FRules(std::make_unique<TStore>(*this)) {}

// Defined here because the header only declares TStore, and destroying the unique_ptr needs the
// complete type.
TUndoRedoRuleList::~TUndoRedoRuleList() = default;

TRule* TUndoRedoRuleList::AddRule(std::string_view Code, std::string_view Name) { return FRules->AddRule(Code, Name); }

void TUndoRedoRuleList::DeleteRule(int Index) { FRules->DeleteRule(Index); }

TRule* TUndoRedoRuleList::GetRule(int Index) const { return FRules->GetRule(Index); }

int TUndoRedoRuleList::IndexOfRule(std::string_view Code) const { return FRules->IndexOfRule(Code); }

void TUndoRedoRuleList::Clear() { FRules->Clear(); }

TRuleList& TUndoRedoRuleList::Rules() { return *FRules; }

const TRuleList& TUndoRedoRuleList::Rules() const { return *FRules; }

int TUndoRedoRuleList::AppendRule(std::unique_ptr<TRule> Rule) { return FRules->AddRule(std::move(Rule)); }

int TUndoRedoRuleList::Count() const { return FRules->Count(); }

std::unique_ptr<TRule> TUndoRedoRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TRule>(Code, Name);
}
