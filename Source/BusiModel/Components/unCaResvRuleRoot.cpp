/*
 * Mirrors a list of calculation rules as a tree of editable nodes and carries the edited texts
 * back. A build empties the tree, adds one node per rule and copies the branches below it
 * recursively, leaving in each branch node a pointer to its source. The builds for a component
 * first check that some rule knows its category, then thin out the branches of certain rules.
 * Applying walks down to the leaves and writes through those pointers, so the rules must still be
 * alive at that moment.
 */
#include "BusiModel/Components/unCaResvRuleRoot.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

const kvld::TPropInfo kNodeProps[] = {
    kvld::Prop<&TCaResvRuleNode::GetBranchName, &TCaResvRuleNode::SetBranchName>("BranchName"),
    kvld::Prop<&TCaResvRuleNode::GetBranchValue, &TCaResvRuleNode::SetBranchValue>("BranchValue"),
    kvld::Prop<&TCaResvRuleNode::GetValue, &TCaResvRuleNode::SetValue>("Value"),
    kvld::Prop<&TCaResvRuleNode::GetDefValue, &TCaResvRuleNode::SetDefValue>("DefValue"),
    kvld::Prop<&TCaResvRuleNode::GetDispName, &TCaResvRuleNode::SetDispName>("DispName"),
};

const kvld::TPropInfo kRootProps[] = {
    kvld::Prop<&TCaResvRuleRoot::GetCode, &TCaResvRuleRoot::SetCode>("Code"),
    kvld::Prop<&TCaResvRuleRoot::GetName, &TCaResvRuleRoot::SetName>("Name"),
};

// The rules whose first-level branches are per category.
constexpr const char* kQDFilterRules[] = {"清单实体", "清单模板", nullptr};
constexpr const char* kDEFilterRules[] = {"定额实体", "定额模板", nullptr};

// Names must end with nullptr, which stops the walk; a null Names matches nothing. Names are
// compared whole.
bool IsFilterRule(const char* const* Names, const std::string& RuleName)
{
    for (; Names && *Names; ++Names)
        if (RuleName == *Names)
            return true;
    return false;
}

// The unique_ptr keeps the node until Add has returned, so an exception in between does not leak
// it; after that the tree holds it.
TCaResvRuleNode* AddNode(TBaseItem& Owner)
{
    auto node = std::make_unique<TCaResvRuleNode>();
    node->SetOwner(&Owner);
    Owner.Add(node.get()); // a node is always taken
    return node.release();
}

// One node per branch, recursively; inner nodes show the branch's text, leaves
// also its value and default.
void AddBranchNode(TBaseItem& Owner, TCaResvLenRuleBranch& Branch)
{
    TCaResvRuleNode* node = AddNode(Owner);
    // ApplySubtree writes back through this pointer; rule nodes never get one.
    node->SetBranch(&Branch);
    node->SetBranchName(Branch.GetBranchName());
    node->SetBranchValue(Branch.GetBranchValue());
    node->SetDispName(Branch.GetDispName());
    if (Branch.BranchCount() > 0) {
        node->Expand(false);
        for (int i = 0; i < Branch.BranchCount(); ++i)
            if (TCaResvLenRuleBranch* child = Branch.GetBranch(i))
                AddBranchNode(*node, *child);
        // Inner nodes keep an empty value and default, and applying writes nothing for them.
        return;
    }
    node->SetValue(Branch.GetValue());
    node->SetDefValue(Branch.GetDefValue());
}

} // namespace

KVLD_DEFINE_CLASS(TCaResvRuleNode, TBaseItem, kvld::NewOnHeap<TCaResvRuleNode>, kNodeProps)
KVLD_DEFINE_CLASS(TCaResvRuleRoot, TCaResvRuleNode, kvld::NewOnHeap<TCaResvRuleRoot>, kRootProps)

int TCaResvRuleNode::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    if (Name == "COL") {
        Value = kvld::TVariant(FDispName);
        return 0;
    }
    return TBaseItem::GetProp(Name, Value);
}

bool TCaResvRuleNode::Equals(TObject*) { throw kvld::Exception("TCaResvRuleNode.Equals方法未实现!"); }

void TCaResvRuleNode::ApplySubtree() const
{
    for (int i = 0; i < GetCount(); ++i) {
        auto* node = dynamic_cast<TCaResvRuleNode*>(GetItem(i));
        if (!node)
            continue;
        // Only nodes without children are written back. A rule node whose branches were all
        // filtered out also has no children, but it has no branch either and is passed over.
        if (node->GetCount() > 0) {
            node->ApplySubtree();
        } else if (TCaResvLenRuleBranch* branch = node->FBranch) {
            // Default, value and display name go back; edits to a node's branch name or branch
            // value stay in the tree.
            branch->SetDefValue(node->FDefValue);
            branch->SetValue(node->FValue);
            branch->SetDispName(node->FDispName);
        }
    }
}

bool TCaResvRuleRoot::Equals(TObject*) { throw kvld::Exception("TCaResvRuleRoot.Equals方法未实现!"); }

// FCode and FName keep their last texts, which the next build overwrites once it meets a rule.
void TCaResvRuleRoot::Reset()
{
    FCondList.clear();
    Clear();
    FRule = nullptr;
}

void TCaResvRuleRoot::Build(TCaResvLenRuleListBase* List, std::string_view Category, const char* const* FilterRules)
{
    Reset();
    for (int r = 0; r < List->Count(); ++r) {
        auto* rule = dynamic_cast<TCaResvLenRule*>(List->GetRule(r));
        // The first entry that is no such rule ends the build, so rules after it get no node.
        if (!rule)
            break;
        if (!GetExpanded())
            Expand(false);
        // Overwritten on each pass: after three rules the root carries the code and name of the
        // third.
        FRule = rule;
        FCode = rule->GetCode();
        FName = rule->GetName();
        TCaResvRuleNode* ruleNode = AddNode(*this);
        ruleNode->SetBranchName(rule->GetCode());
        ruleNode->SetBranchValue(rule->GetName());
        ruleNode->SetDispName(rule->GetName());
        // Rules not named in FilterRules keep all their branches even when a category is given.
        const bool filtered = !Category.empty() && IsFilterRule(FilterRules, rule->GetName());
        for (int b = 0; b < rule->BranchCount(); ++b) {
            TCaResvLenRuleBranch* branch = rule->GetBranch(b);
            if (!branch)
                continue;
            // One character is compared with the whole category: "梁" keeps a branch valued "梁板"
            // and drops "柱", while a category of two characters would match none.
            if (filtered && kvld::Utf8CharAt(branch->GetBranchValue(), 1) != Category)
                continue;
            AddBranchNode(*ruleNode, *branch);
        }
        ruleNode->Expand(true);
    }
}

void TCaResvRuleRoot::BuildAll(TCaResvLenRuleListBase* List)
{
    if (List)
        Build(List, {}, nullptr);
}

void TCaResvRuleRoot::BuildForComponentQD(TCaResvLenQDRuleList* List, TCaBaseComponent* Component)
{
    // The check also turns away a null component, so it has to come before Component is used. It
    // runs before Build because Build empties the tree at once.
    if (List && HasRuleForCategory(List, Component))
        Build(List, Component->GetCompCategory(), kQDFilterRules);
}

void TCaResvRuleRoot::BuildForComponentDE(TCaResvLenRuleList* List, TCaBaseComponent* Component)
{
    if (List && HasRuleForCategory(List, Component))
        Build(List, Component->GetCompCategory(), kDEFilterRules);
}

void TCaResvRuleRoot::ApplyToRules()
{
    if (GetCount() > 0) {
        ApplySubtree();
        return;
    }
    // Reached only without nodes. After Reset there is no remembered rule either, and nothing is
    // written.
    if (FRule) {
        FRule->SetValue(GetValue());
        FRule->SetDefValue(GetDefValue());
    }
}

// Compares whole branch values, more strictly than Build does: for category "梁" a branch valued
// "梁板" does not count here, though Build would keep it. Only first-level branches are looked at,
// and a null rule ends the search.
bool TCaResvRuleRoot::HasRuleForCategory(const TCaResvLenRuleListBase* List, TCaBaseComponent* Component)
{
    if (!List || !Component)
        return false;
    const std::string category = Component->GetCompCategory();
    for (int r = 0; r < List->Count(); ++r) {
        const TRule* rule = List->GetRule(r);
        if (!rule)
            break;
        for (int b = 0; b < rule->BranchCount(); ++b)
            if (rule->GetBranchValue(b) == category)
                return true;
    }
    return false;
}
