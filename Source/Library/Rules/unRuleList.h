#pragma once
// The plain rule list: an owning list of decision rules in list order. Each
// kind of rule file gives LoadFromFile and SaveToFile.
#include "Library/Rules/unRule.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class TRuleList : public TObject {
    KVLD_CLASS(TRuleList, TObject)

public:
    TRuleList() = default;
    ~TRuleList() override;
    TRuleList(const TRuleList&) = delete;
    TRuleList& operator=(const TRuleList&) = delete;

    // The rule IndexOfRule finds (it keeps its name), else a new one appended.
    TRule* AddRule(std::string_view Code, std::string_view Name);
    // Ignored out of range.
    void DeleteRule(int Index);
    // nullptr out of range.
    TRule* GetRule(int Index) const;
    // The first rule whose code equals the argument ignoring ASCII case; -1
    // when none.
    int IndexOfRule(std::string_view Code) const;
    virtual void Clear() { FRules.clear(); }
    int Count() const { return static_cast<int>(FRules.size()); }
    int GetCount() const { return Count(); }

    // 0 for success, -1 for failure; a list without a file form fails.
    virtual int LoadFromFile(const std::filesystem::path&) { return -1; }
    virtual int SaveToFile(const std::filesystem::path&) { return -1; }

protected:
    // Factory of AddRule; derived lists answer their own rule class.
    virtual std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name);
    // Appends the rule; answers its index.
    int AddRule(std::unique_ptr<TRule> Rule);

private:
    std::vector<std::unique_ptr<TRule>> FRules;
};
