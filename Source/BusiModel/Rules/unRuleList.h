#pragma once
// The plain rule list: an owning list of decision rules in list order. Its
// interfaces count no references, like every interface of the model.
#include "BusiModel/Rules/unCaRule.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <vector>

class TRuleList : public TObject {
    KVLD_CLASS(TRuleList, TObject)

public:
    TRuleList() = default;
    ~TRuleList() override;
    TRuleList(const TRuleList&) = delete;
    TRuleList& operator=(const TRuleList&) = delete;

    int GetCount() const { return static_cast<int>(FRules.size()); }
    // nullptr when Index is out of range.
    TCaRule* GetRule(int Index) const;
    // Frees every rule.
    virtual void Clear() { FRules.clear(); }

protected:
    // Appends the rule; answers its index.
    int AddRule(std::unique_ptr<TCaRule> Rule);

private:
    std::vector<std::unique_ptr<TCaRule>> FRules;
};
