#pragma once
// The variables and scopes of a resolver in tests, by upper-cased name.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <map>
#include <string>
#include <string_view>

namespace kvld::test {

struct TScopeTable {
    std::map<std::string, double> FVars;
    std::map<std::string, ICaScript*> FScopes;

    bool Var(std::string_view Name, double& Value) const
    {
        const auto v = FVars.find(UpperCase(Name));
        if (v == FVars.end())
            return false;
        Value = v->second;
        return true;
    }
    ICaScript* Scope(std::string_view Name) const
    {
        const auto s = FScopes.find(UpperCase(Name));
        return s == FScopes.end() ? nullptr : s->second;
    }
};

} // namespace kvld::test
