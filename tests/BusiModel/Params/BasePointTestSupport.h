#pragma once
// The base point scope JD that shapes give their outline expressions, here for a
// shape at (1000, 2000).
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>
#include <string_view>

namespace kvld::test {

class TBasePoint : public ICaScript {
public:
    TObject* GetSelfObject() override { return nullptr; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        if (!SameText(Name, "X") && !SameText(Name, "Y"))
            return false;
        Value = SameText(Name, "X") ? 1000 : 2000;
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
};

} // namespace kvld::test
