#pragma once
// A decision rule of the calculation rules: a code and a name, and a tree of
// branches that leads from the facts of a case (a condition set) to an answer
// text. A rule without branches answers its own value. LX is a flag kept with
// the rule that nothing in evaluation consults.
#include "BusiModel/Rules/unCaRuleBranch.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCondSet;

namespace kvld {
class TXmlNode;
}

class TCaRule : public TObject {
    KVLD_CLASS(TCaRule, TObject)

public:
    TCaRule(std::string_view Code = {}, std::string_view Name = {});
    ~TCaRule() override;
    TCaRule(const TCaRule&) = delete;
    TCaRule& operator=(const TCaRule&) = delete;

    const std::string& GetCode() const { return FCode; }
    void SetCode(std::string_view Value) { FCode = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    // The answer and default rate of a rule without branches.
    const std::string& GetValue() const { return FValue; }
    void SetValue(std::string_view Value) { FValue = Value; }
    // Adds text to the value, as a reader that gets it in pieces does.
    void AppendValue(std::string_view Text) { FValue += Text; }
    const std::string& GetDefValue() const { return FDefValue; }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    bool GetLX() const { return FLX; }
    void SetLX(bool Value) { FLX = Value; }

    int BranchCount() const { return static_cast<int>(FBranches.size()); }
    // nullptr out of range.
    TCaRuleBranch* GetBranch(int Index) const;
    // The first-level branch with this condition name and value (ASCII case
    // ignored), appended when there is none; nullptr when the rule's branches
    // test another condition name.
    TCaRuleBranch* AddBranch(std::string_view CondName, std::string_view Value);
    int IndexOfBranch(std::string_view CondName, std::string_view Value) const;
    void ClearBranches() { FBranches.clear(); }

    // The answer for a case: True and the leaf's value the facts lead to, False
    // and an empty text when they lead nowhere. Within a level the first branch
    // whose "name=value" equals a condition's text (ASCII case ignored) is taken;
    // the branch valued "ELSECONDVAL" is taken instead only when the set holds
    // the level's condition with another value. There is no backtracking.
    bool Evaluate(const TCondSet& Conditions, std::string& Answer) const;

    // Deep copy: code, name, value, default rate, the flag and every branch.
    void Assign(const TCaRule& Source);
    // Same class, code and name (exactly), flag and branches in order; the
    // rule's own value is not compared.
    bool Equals(const TCaRule& Other) const;

    // The document form on the rule's element: CODE, NAME, LX and one DECIDE
    // child (a leaf with DEFARATE and the value as text for a rule without
    // branches). Missing attributes read as empty.
    int ReadFromXmlNode(kvld::TXmlNode* Node);
    int WriteToXmlNode(kvld::TXmlNode* Node);

    const kvld::TRuleBranches& Branches() const { return FBranches; }

private:
    std::string FCode;
    std::string FName;
    std::string FValue;
    std::string FDefValue;
    bool FLX = false;
    kvld::TRuleBranches FBranches;
};
