#pragma once
// A decision rule shown as a tree of items that a tree grid edits through
// named properties: one item per branch, its condition value as caption and,
// on leaves, the answer and its default. Edits stay in the tree until it is
// applied back to the rule. The tree refers to the rule and its branches
// without owning them: free it before the rule.
#include "Library/BaseItem/unBaseItem.h"

#include <string>
#include <string_view>
#include <vector>

class TCaRuleRoot;
class TRule;
class TRuleBranch;

class TCaRuleNode : public TBaseItem {
    KVLD_CLASS(TCaRuleNode, TBaseItem)

public:
    TCaRuleNode() = default;

    const std::string& GetName() const { return FName; }
    const std::string& GetCaption() const { return FCaption; }
    const std::string& GetValue() const { return FValue; }
    const std::string& GetDefValue() const { return FDefValue; }
    TRuleBranch* GetBranch() const { return FBranch; }

    // 0 with the answer for a column field or a condition name; nonzero when
    // the item has nothing under that name.
    virtual int GetPropValue(std::string_view Name, kvld::TVariant& Value);
    // "Value" and "DefValue" of a leaf (any letter case); everything else,
    // and any name on an item with children, is refused (nonzero).
    virtual int SetPropValue(std::string_view Name, const kvld::TVariant& Value);
    // The field "COL" + n and the condition name behind it, through the root.
    virtual std::string ColumnToName(std::string_view FieldName);
    virtual std::string NameToColumn(std::string_view Name);
    // The edited answers written back into the branches, depth first.
    virtual void ApplyToRule();

    // IObjOperate: the grid's provider reads and writes through the two above.
    bool HasProp(std::string_view) override { return false; }
    int GetProp(std::string_view Name, kvld::TVariant& Value) override { return GetPropValue(Name, Value); }
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override { return GetPropValue(Name, Value); }
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override { return SetPropValue(Name, Value); }
    // Items of a display tree are not compared: raises "<class>.Equals方法未实现!".
    bool Equals(TObject* Other) override;

protected:
    // Fills the item from a branch, adding a child per child branch; the
    // condition names of inner branches are appended to Root's column names.
    void Fill(TRuleBranch& Branch, TCaRuleRoot& Root);
    // Steps 2 to 5 of a read: a published property, the condition name, a
    // leaf's "Value"/"DefValue".
    int ReadNamed(const std::string& Name, kvld::TVariant& Value);
    bool HasChildItems() const { return GetCount() > 0; }
    friend class TCaRuleRoot;

    std::string FName;
    std::string FCaption;
    std::string FValue;
    std::string FDefValue;
    TRuleBranch* FBranch = nullptr;
};

class TCaRuleRoot : public TCaRuleNode {
    KVLD_CLASS(TCaRuleRoot, TCaRuleNode)

public:
    TCaRuleRoot() = default;

    // Rebuilds the tree from the rule; nullptr changes nothing.
    void AssignRule(TRule* Rule);

    const std::string& GetCode() const { return FCode; }
    const std::string& GetRuleName() const { return FRuleName; }
    TRule* GetRule() const { return FRule; }
    const std::vector<std::string>& GetColumnNames() const { return FColumnNames; }
    void AddColumnName(std::string_view Name) { FColumnNames.emplace_back(Name); }

    int GetPropValue(std::string_view Name, kvld::TVariant& Value) override;
    // "COL" + n, for n a decimal index within the column names, gives that
    // name; any other text stays.
    std::string ColumnToName(std::string_view FieldName) override;
    // A column name at index i gives "COL" + i; any other text stays.
    std::string NameToColumn(std::string_view Name) override;
    // A root without children writes its own answer into the rule.
    void ApplyToRule() override;

private:
    std::string FCode;
    std::string FRuleName;
    TRule* FRule = nullptr;
    std::vector<std::string> FColumnNames;
};
