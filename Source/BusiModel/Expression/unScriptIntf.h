#pragma once
// The resolver of the numeric calculator: numbers only, no units, no texts.
#include "Library/BaseItem/unInterfaceRefIntf.h"

#include <string_view>

class IScript : public IInterfaceRef {
public:
    // True when Name is a numeric variable of this scope.
    virtual bool GetVarValue(std::string_view Name, double& Value) = 0;
    // The resolver of the scope Name, or nullptr when Name is no scope here.
    virtual IScript* GetNamespaceObject(std::string_view Name) = 0;

protected:
    ~IScript() = default;
};
