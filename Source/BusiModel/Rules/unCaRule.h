#pragma once
// A decision rule of the model: the library rule that reads and writes itself
// as the rule XML (a RULE element with CODE, NAME and LX and one DECIDE
// element) and whose fallback branches need the level's condition. LX is a flag
// kept with the rule that nothing in evaluation consults.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Rules/unCaRuleBranch.h"
#include "Library/Rules/unRule.h"

#include <string>
#include <string_view>

class TCondSet;

class TCaRule : public TRule, public ICaPersistent {
    KVLD_CLASS(TCaRule, TRule)

public:
    TCaRule(std::string_view Code = {}, std::string_view Name = {});
    ~TCaRule() override;

    bool GetLX() const { return FLX; }
    void SetLX(bool Value) { FLX = Value; }

    TCaRuleBranch* AddBranch(std::string_view CondName, std::string_view Value) override;
    TCaRuleBranch* GetBranch(int Index) const override;

    // As the library rule, except that the branch valued "ELSECONDVAL" is taken
    // only when the set holds the level's condition with another value: without
    // the condition the level fails.
    bool Evaluate(const TCondSet& Conditions, std::string& Answer) const override;

    // Deep copy: code, name, value, default rate, the flag and every branch.
    virtual void Assign(const TCaRule& Source);
    // Same class, code and name (exactly), flag and branches in order; the
    // rule's own value is not compared.
    bool Equals(const TCaRule& Other) const;

    // The stream form, from the attributes to the end of the DECIDE element:
    // the caller writes "<RULE" before and "</RULE>" after. The ">" that closes
    // the start tag is written even when the attributes could not be (its own
    // failure raises); a failure inside DECIDE is swallowed.
    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override { return 0; }
    // Not offered by rules: raise "not implement!".
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    // The document form on the rule's element: CODE, NAME, LX and one DECIDE
    // child (a leaf with DEFARATE and the value as text for a rule without
    // branches). Missing attributes read as empty.
    int ReadFromXmlNode(kvld::TXmlNode* Node) override;
    int WriteToXmlNode(kvld::TXmlNode* Node) override;
    // The SAX reading of the RULE element (the empty name) and what lies in it;
    // both leaf forms of a rule without branches are read.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

protected:
    std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue) override;
    // The condition name of the last first-level DECIDE read; one per rule
    // class, as rules are read one at a time.
    std::string& PendingCondName() const;

private:
    bool FLX = false;
    // While read: the rule's own DECIDE carried DEFARATE, so its text is the value.
    bool FLeafHasDefRate = false;
    // While read: the text of the rule's own DECIDE, which the reader may hand
    // over in pieces (entities apart); split at its end.
    std::string FDecideText;
};
