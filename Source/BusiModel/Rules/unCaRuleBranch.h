#pragma once
// A branch of the model's decision rules: the library branch that reads and
// writes itself as the rule XML (a CONDVAL element holding one DECIDE element,
// which is either the next level or the leaf with its answer).
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Library/Rules/unRuleBranch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaStringStack;
class TCaRuleBranch;

namespace kvld {
class TXmlNode;
void ReadRuleLevel(TXmlNode& Decide, const std::function<TCaRuleBranch*(std::string_view, std::string_view)>& Add);
} // namespace kvld

class TCaRuleBranch : public TRuleBranch, public ICaPersistent {
    KVLD_CLASS(TCaRuleBranch, TRuleBranch)

public:
    TCaRuleBranch(std::string_view BranchName, std::string_view BranchValue);
    ~TCaRuleBranch() override;

    TCaRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue) override;
    TCaRuleBranch* GetBranch(int Index) const override;

    // The stack of the condition names of the levels open while a branch tree
    // is read; emptied before a first-level branch reads its element.
    static void ResetReadStack();
    static TCaStringStack& ReadStack();

    // The stream form: the CONDVAL element with its DECIDE content.
    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override { return 0; }
    int LoadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int SaveToXmlNode(kvld::TXmlNode*) override { return 0; }
    // Reads the DECIDE element below the branch's CONDVAL.
    int ReadFromXmlNode(kvld::TXmlNode* Decide) override;
    // Fills the branch's CONDVAL element.
    int WriteToXmlNode(kvld::TXmlNode* CondVal) override;
    // The SAX reading: the empty name is the branch's own CONDVAL element.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

    // The subtree in the stream form, appended to Out.
    void AppendXml(std::string& Out) const;

protected:
    std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue) override;

    // The attributes of the own CONDVAL element after VAL, and of a leaf's
    // DECIDE element after CONDNAME and DEFARATE, in each form; none here.
    virtual void AppendCondValAttrs(std::string&) const {}
    virtual void AppendLeafAttrs(std::string&) const {}
    virtual void WriteCondValAttrs(kvld::TXmlNode&) const {}
    virtual void WriteLeafAttrs(kvld::TXmlNode&) const {}
    virtual void ReadCondValAttrs(const TCaSAXAttributes&) {}
    virtual void ReadCondValNode(const kvld::TXmlNode&) {}
    virtual void ReadLeafAttrs(const TCaSAXAttributes&) {}
    virtual void ReadLeafNode(const kvld::TXmlNode&) {}

    friend void kvld::ReadRuleLevel(kvld::TXmlNode&,
                                    const std::function<TCaRuleBranch*(std::string_view, std::string_view)>&);
};

namespace kvld {

// A level in the document form: CONDNAME of its first branch on the DECIDE
// element and one CONDVAL child per branch (Count branches, At(i) each).
void WriteRuleLevel(TXmlNode& Decide, int Count, const std::function<TCaRuleBranch*(int)>& At);
// Reads the CONDVAL children of a level's DECIDE element: Add(condition name,
// value) answers the branch to read each into, or nullptr when the name breaks
// the level (a read error).
void ReadRuleLevel(TXmlNode& Decide, const std::function<TCaRuleBranch*(std::string_view, std::string_view)>& Add);

} // namespace kvld
