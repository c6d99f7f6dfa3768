#pragma once
// One precision rule of a project: a code (the value name it answers, such as
// "ParamValue"), a name and a decision rule that maps the kind of a value and
// its unit to a rounding position.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Rules/unCaRule.h"

#include <optional>
#include <string>
#include <string_view>

class TCondSet;

class TCaPrecisionItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaPrecisionItem, TCaPersistentBaseItem)

public:
    TCaPrecisionItem();
    ~TCaPrecisionItem() override;

    // The rule carries the item's code and name as well; they are kept in step.
    void SetCode(std::string_view Value) override;
    void SetName(std::string_view Value) override;

    // The rule's answer for the case; False when the rule gives none or the
    // item has no rule.
    bool EvaluateRule(const TCondSet& Conditions, std::string& Text) const;
    TCaRule* GetRule() const { return FRule ? &*FRule : nullptr; }

    // Code, name and a copy of the rule of another precision item; an item
    // without rule leaves this one without rule.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "RULE"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;
    int ReadFromXmlNode(kvld::TXmlNode* Element) override;
    int WriteToXmlNode(kvld::TXmlNode* Element) override;

    // Takes a list that is being read from a file as its owner, and an ID,
    // without entering its path in the project's registry: a project keeps
    // thousands of rules that nothing asks for by path, and one asked for is
    // found by the walk through its list and entered then.
    void TakeOwnerAsRead(TObject* Owner);

    // The condition name of the last first-level DECIDE read, which the CONDVAL
    // elements after it take. One for the program: precision lists are read one
    // at a time.
    static std::string& PendingCondName();

private:
    // Kept inside the item: every item has one, and a project holds thousands.
    // Mutable as the pointer it replaces was: GetRule answers it for change.
    mutable std::optional<TCaRule> FRule;
};
