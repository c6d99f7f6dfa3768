#pragma once
// Owners for parameter tests: a scope that resolves numeric variables and
// scopes, records the change messages that reach it, and may host scripts.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "support/TestScope.h"

#include <string>
#include <vector>

namespace kvld::test {

class TParamOwner : public TCaBaseItemNotify, public ICaScript, public TScopeTable {
    KVLD_CLASS(TParamOwner, TCaBaseItemNotify)

public:
    struct TReceived {
        int FKind;
        TObject* FSender;
        TObject* FSource;
        int FDirection;
    };
    std::vector<TReceived> FReceived;

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override { return Var(Name, Value); }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return Scope(Name); }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        FReceived.push_back({static_cast<int>(Message.WParam), Message.CalcInfo->Sender, Message.CalcInfo->Source,
                            Message.CalcInfo->Direction});
        return true;
    }
};

// An owner that runs scripts: Answer is its result, ScriptResult what the
// script itself gives.
class TScriptHostOwner : public TParamOwner, public IScriptHost {
    KVLD_CLASS(TScriptHostOwner, TParamOwner)

public:
    int FAnswer = 0;
    std::int32_t FResult = 0;
    std::vector<std::string> FScripts;
    std::vector<TObject*> FSenders;

    int RunScript(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult) override
    {
        FSenders.push_back(Sender);
        FScripts.emplace_back(Script);
        ScriptResult = FResult;
        return FAnswer;
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TParamOwner, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TScriptHostOwner, kvld::test::TParamOwner, nullptr, {})
