#pragma once
// The rule list of the model's item tree: the plain rule list's operations on a
// persistent model item, so that a project or a component can own it, write it
// with its XML and find its owner chain. Its C++ name differs from the plain
// TRuleList, which the library already gives that name. The rule-file lists
// give LoadFromFile and SaveToFile.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TRule;
class TRuleList;

class TUndoRedoRuleList : public TCaPersistentBaseItem {
    KVLD_CLASS(TUndoRedoRuleList, TCaPersistentBaseItem)

public:
    TUndoRedoRuleList();
    ~TUndoRedoRuleList() override;

    const std::string& GetVer() const { return FVer; }
    void SetVer(std::string_view Value) { FVer = Value; }

    // The rule whose code equals Code ignoring ASCII case (it keeps its name),
    // else a new one of CreateRule appended.
    virtual TRule* AddRule(std::string_view Code, std::string_view Name);
    // Ignored out of range.
    virtual void DeleteRule(int Index);
    // nullptr out of range.
    virtual TRule* GetRule(int Index) const;
    // -1 when no rule's code equals Code ignoring ASCII case.
    virtual int IndexOfRule(std::string_view Code) const;
    virtual void Clear();
    virtual int Count() const;
    virtual int LoadFromFile(const std::filesystem::path& FileName) = 0;
    virtual int SaveToFile(const std::filesystem::path& FileName) = 0;

    // The rules as a plain list, for the rule file form.
    TRuleList& Rules();
    const TRuleList& Rules() const;

protected:
    // Appends the rule as it is (no merging by code); answers its index.
    int AppendRule(std::unique_ptr<TRule> Rule);
    virtual std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name);

private:
    class TStore;
    std::unique_ptr<TStore> FRules;
    std::string FVer;
};
