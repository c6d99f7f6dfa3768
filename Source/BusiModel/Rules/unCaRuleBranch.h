#pragma once
// One branch of a decision rule: it holds when the condition BranchName has the
// value BranchValue. A branch either carries the answer (a leaf, with Value and
// its default DefValue) or the next level of branches, which all test one
// further condition name.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaStringStack;

class TCaRuleBranch : public TObject, public ICaPersistent {
    KVLD_CLASS(TCaRuleBranch, TObject)

public:
    TCaRuleBranch(std::string_view BranchName, std::string_view BranchValue);
    ~TCaRuleBranch() override;
    TCaRuleBranch(const TCaRuleBranch&) = delete;
    TCaRuleBranch& operator=(const TCaRuleBranch&) = delete;

    const std::string& GetBranchName() const { return FBranchName; }
    const std::string& GetBranchValue() const { return FBranchValue; }
    void SetBranchValue(std::string_view Value) { FBranchValue = Value; }
    // Only a leaf has an answer: both read empty while the branch has children,
    // and setting either makes the branch a leaf again.
    std::string GetValue() const;
    void SetValue(std::string_view Value);
    std::string GetDefValue() const;
    void SetDefValue(std::string_view Value);

    int BranchCount() const { return static_cast<int>(FChildren.size()); }
    // nullptr out of range.
    TCaRuleBranch* GetBranch(int Index) const;
    // The child with this name and value (ASCII case ignored), appended when
    // there is none. A name other than that of the existing children fails an
    // assertion: one level tests one condition.
    TCaRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue);
    int IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const;
    void ClearBranches();

    // Deep copy of names, texts and children.
    void Assign(const TCaRuleBranch& Source);
    // Same class, names, texts (exactly) and children, pairwise in order.
    bool Equals(const TCaRuleBranch& Other) const;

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

    const std::vector<std::unique_ptr<TCaRuleBranch>>& Children() const { return FChildren; }

protected:
    virtual std::unique_ptr<TCaRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue);

private:
    void AppendXml(std::string& Out) const;

    std::string FBranchName;
    std::string FBranchValue;
    std::string FValue;
    std::string FDefValue;
    std::vector<std::unique_ptr<TCaRuleBranch>> FChildren;
};

namespace kvld {

using TRuleBranches = std::vector<std::unique_ptr<TCaRuleBranch>>;

// A level in the document form: CONDNAME of its first branch on the DECIDE
// element and one CONDVAL child per branch.
void WriteRuleLevel(TXmlNode& Decide, const TRuleBranches& Level);
// Reads the CONDVAL children of a level's DECIDE element: Add(condition name,
// value) answers the branch to read each into, or nullptr when the name breaks
// the level (a read error).
void ReadRuleLevel(TXmlNode& Decide, const std::function<TCaRuleBranch*(std::string_view, std::string_view)>& Add);

} // namespace kvld
