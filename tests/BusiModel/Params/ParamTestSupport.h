#pragma once
// Owners for parameter tests: a scope that resolves numeric variables and
// scopes, records the change messages that reach it, and may host scripts.
#include "BusiModel/Expression/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <map>
#include <string>
#include <vector>

namespace kvld::test {

class TParamOwner : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TParamOwner, TCaBaseItemNotify)

public:
    std::map<std::string, double> Vars;
    std::map<std::string, ICaScript*> Scopes;
    struct TReceived {
        int Kind;
        TObject* Sender;
        TObject* Source;
        int Direction;
    };
    std::vector<TReceived> Received;

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        const auto v = Vars.find(UpperCase(Name));
        if (v == Vars.end())
            return false;
        Value = v->second;
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        const auto s = Scopes.find(UpperCase(Name));
        return s == Scopes.end() ? nullptr : s->second;
    }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        Received.push_back({static_cast<int>(Message.WParam), Message.CalcInfo->Sender, Message.CalcInfo->Source,
                            Message.CalcInfo->Direction});
        return true;
    }
};

// An owner that runs scripts: Answer is its result, ScriptResult what the
// script itself gives.
class TScriptHostOwner : public TParamOwner, public IScriptHost {
    KVLD_CLASS(TScriptHostOwner, TParamOwner)

public:
    int Answer = 0;
    std::int32_t Result = 0;
    std::vector<std::string> Scripts;
    std::vector<TObject*> Senders;

    int RunScript(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult) override
    {
        Senders.push_back(Sender);
        Scripts.emplace_back(Script);
        ScriptResult = Result;
        return Answer;
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TParamOwner, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TScriptHostOwner, kvld::test::TParamOwner, nullptr, {})
