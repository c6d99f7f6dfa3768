/*
 * Copies a rule's branches into a tree of display items, answers a grid's reads by field name and
 * writes edited answers back on request. AssignRule on the root starts it, and Fill recurses
 * through the branches, adding inner condition names to the root's column list. Numbered column
 * fields are resolved through that one list, which items reach by climbing their owners.
 * SetPropValue changes the item's own copy; ApplyToRule carries the leaf copies to the branches,
 * so it must run while the rule still exists.
 */
#include "Library/Rules/UnCaDispRule.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Library/Rules/unRule.h"
#include "Library/Rules/unRuleBranch.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <charconv>

KVLD_DEFINE_CLASS(TCaRuleNode, TBaseItem, kvld::NewOnHeap<TCaRuleNode>, {})
KVLD_DEFINE_CLASS(TCaRuleRoot, TCaRuleNode, kvld::NewOnHeap<TCaRuleRoot>, {})

using kvld::SameText;

namespace {

// Alone it is the field of the caption column; followed by digits it is a numbered condition
// column.
constexpr std::string_view kColumn = "COL";

// The owner of Item when it is a node of the same tree.
TCaRuleNode* OwnerNode(const TBaseItem& Item) { return dynamic_cast<TCaRuleNode*>(Item.GetOwner()); }

} // namespace

// ---- TCaRuleNode ------------------------------------------------------------

void TCaRuleNode::Fill(TRuleBranch& Branch, TCaRuleRoot& Root)
{
    FBranch = &Branch;
    FName = Branch.GetBranchName();
    FCaption = Branch.GetBranchValue();
    // Answers are loaded on leaves alone, which is why ReadNamed, SetPropValue and ApplyToRule all
    // treat items with children apart.
    if (Branch.BranchCount() == 0) {
        FValue = Branch.GetValue();
        FDefValue = Branch.GetDefValue();
        return;
    }
    // Added before the children, so numbers run from parent to child: if the first branch A is
    // inner and has an inner child B, COL0 is A and COL1 is B. Leaf names get no column.
    Root.AddColumnName(FName);
    for (int i = 0; i < Branch.BranchCount(); ++i) {
        TRuleBranch* child = Branch.GetBranch(i);
        if (!child)
            continue;
        // The unique_ptr holds the node until Add receives the pointer, so a node whose Fill
        // throws is freed.
        auto node = std::make_unique<TCaRuleNode>();
        node->SetOwner(this);
        node->Fill(*child, Root);
        node->Expand(false);
        Add(node.release());
    }
}

int TCaRuleNode::ReadNamed(const std::string& Name, kvld::TVariant& Value)
{
    // Published properties win over a condition of the same name. Likewise the condition name is
    // tested before the leaf texts, so an item whose condition is called Value answers that name
    // with its caption.
    if (HasPublishedProp(this, Name))
        return kvld::ReadPublishedProp(*this, Name, Value);
    if (SameText(Name, FName)) {
        Value = FCaption;
        return 0;
    }
    if (HasChildItems())
        return 1;
    if (SameText(Name, "Value")) {
        Value = FValue;
        return 0;
    }
    if (SameText(Name, "DefValue")) {
        Value = FDefValue;
        return 0;
    }
    return 1;
}

int TCaRuleNode::GetPropValue(std::string_view Name, kvld::TVariant& Value)
{
    if (SameText(Name, kColumn)) {
        Value = FCaption;
        return 0;
    }
    // With the column names A and B, COL1 becomes B: an item named B answers its caption, and an
    // item of another name usually answers nonzero, which leaves that cell without a value.
    return ReadNamed(ColumnToName(Name), Value);
}

int TCaRuleNode::SetPropValue(std::string_view Name, const kvld::TVariant& Value)
{
    if (HasChildItems())
        return 1;
    if (SameText(Name, "Value"))
        FValue = Value.AsString();
    else if (SameText(Name, "DefValue"))
        FDefValue = Value.AsString();
    else
        return 1;
    return 0;
}

std::string TCaRuleNode::ColumnToName(std::string_view FieldName)
{
    TCaRuleNode* owner = OwnerNode(*this);
    return owner ? owner->ColumnToName(FieldName) : std::string(FieldName);
}

std::string TCaRuleNode::NameToColumn(std::string_view Name)
{
    TCaRuleNode* owner = OwnerNode(*this);
    return owner ? owner->NameToColumn(Name) : std::string(Name);
}

void TCaRuleNode::ApplyToRule()
{
    // An inner item returns before touching its own branch, because its answer texts were never
    // loaded and would overwrite the branch with blanks.
    if (HasChildItems()) {
        for (int i = 0; i < GetCount(); ++i)
            if (auto* child = dynamic_cast<TCaRuleNode*>(GetItem(i)))
                child->ApplyToRule();
        return;
    }
    if (FBranch) {
        FBranch->SetDefValue(FDefValue);
        FBranch->SetValue(FValue);
    }
}

bool TCaRuleNode::Equals(TObject*) { throw kvld::Exception(std::string(ClassName()) + ".Equals方法未实现!"); }

// ---- TCaRuleRoot ------------------------------------------------------------

void TCaRuleRoot::AssignRule(TRule* Rule)
{
    if (!Rule)
        return;
    if (!GetExpanded())
        Expand(false);
    Clear();
    FRule = Rule;
    FCode = Rule->GetCode();
    FRuleName = Rule->GetName();
    // Fill appends to this list, so names left from an earlier rule would shift the column
    // numbers. It has to be emptied before the loop.
    FColumnNames.clear();
    // The root's own answer matters when the rule has no branches; ApplyToRule then writes it
    // back.
    FValue = Rule->GetValue();
    FDefValue = Rule->GetDefValue();
    for (int i = 0; i < Rule->BranchCount(); ++i) {
        TRuleBranch* branch = Rule->GetBranch(i);
        if (!branch)
            continue;
        auto node = std::make_unique<TCaRuleNode>();
        node->SetOwner(this);
        node->Fill(*branch, *this);
        node->Expand(false);
        Add(node.release());
    }
}

int TCaRuleRoot::GetPropValue(std::string_view Name, kvld::TVariant& Value)
{
    if (SameText(Name, kColumn)) {
        const auto* first = HasChildItems() ? dynamic_cast<const TCaRuleNode*>(GetItem(0)) : nullptr;
        Value = first ? first->GetName() : FRuleName;
        return 0;
    }
    const std::string name = ColumnToName(Name);
    const int read = ReadNamed(name, Value);
    // A column of the tree's conditions reads as its own name at the root,
    // which still reports that it answered nothing.
    if (read != 0 && std::find(FColumnNames.begin(), FColumnNames.end(), name) != FColumnNames.end())
        Value = name;
    return read;
}

std::string TCaRuleRoot::ColumnToName(std::string_view FieldName)
{
    if (!FieldName.starts_with(kColumn))
        return std::string(FieldName);
    const std::string_view digits = FieldName.substr(kColumn.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars accepts a minus sign and stops at the first character that is no digit, hence the
    // separate tests. With two column names COL1 gives the second, while COL, COL-1, COL1x and
    // COL2 come back unchanged.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
        index >= static_cast<int>(FColumnNames.size()))
        return std::string(FieldName);
    return FColumnNames[static_cast<std::size_t>(index)];
}

std::string TCaRuleRoot::NameToColumn(std::string_view Name)
{
    // The comparison is exact, and a name listed twice gives its first index.
    const auto found = std::find(FColumnNames.begin(), FColumnNames.end(), Name);
    if (found == FColumnNames.end())
        return std::string(Name);
    return std::string(kColumn) + std::to_string(found - FColumnNames.begin());
}

void TCaRuleRoot::ApplyToRule()
{
    if (HasChildItems()) {
        // The qualified call runs the base version on this object; an unqualified one would call
        // this override again without end.
        TCaRuleNode::ApplyToRule();
        return;
    }
    if (FRule) {
        FRule->SetValue(FValue);
        FRule->SetDefValue(FDefValue);
    }
}
