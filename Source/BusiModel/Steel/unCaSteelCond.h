#pragma once
// Condition builders: for a bar of one steel type, the builder registered under
// that type word fills the condition set that the rule lists walk their
// decision trees over. One builder per class serves every match.
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string_view>
#include <vector>

class ICaRuleMatchSteel;
class TCaDefaultBaseItemList;
class TCondSet;

class TCaBaseSteelCond : public TObject {
    KVLD_CLASS(TCaBaseSteelCond, TObject)

public:
    TCaBaseSteelCond();
    ~TCaBaseSteelCond() override;

    // Fills Conditions with the status of the bar, for the context set last.
    virtual void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) = 0;
    // The condition group (such as "主筋") and its qualifier (such as "主筋上").
    virtual void SetContext(std::string_view GroupCode, std::string_view Qualifier) = 0;

    // A new empty group with the code, appended to List; answers it.
    static TCaDefaultBaseItemList* AddCondGroup(TCaDefaultBaseItemList& List, std::string_view Code);
    // The same, then moved to Index (appended when Index is out of range).
    static TCaDefaultBaseItemList* EnsureCondGroup(TCaDefaultBaseItemList& List, std::string_view Code, int Index);

    // The condition groups; the list's own code is the current group code.
    TCaDefaultBaseItemList& GetCondGroups() { return *FCondGroups; }

private:
    std::unique_ptr<TCaDefaultBaseItemList> FCondGroups;
};

class TCaCondFactory : public TObject {
    KVLD_CLASS(TCaCondFactory, TObject)

public:
    TCaCondFactory();
    ~TCaCondFactory() override;

    // Under the steel type word; a later class of the same word hides the
    // earlier one until it is unregistered.
    void Register(const kvld::TClassInfo& CondClass, std::string_view Name);
    void Unregister(std::string_view Name);
    // The class registered under the exact name; nullptr when none.
    const kvld::TClassInfo* FindClass(std::string_view Name) const { return FClasses.Find(Name); }
    // The shared builder of the class registered under the exact name, made on
    // first request; nullptr when none is registered.
    TCaBaseSteelCond* GetCond(std::string_view Name);

private:
    kvld::TCalcClassTable<TCaBaseSteelCond> FClasses{"条件类必须是TCaBaseSteelCond的派生类！"};
    std::vector<std::unique_ptr<TCaBaseSteelCond>> FConds;
};

// The program's factory, made on first use.
TCaCondFactory& GetCondFactory();
