#pragma once
// The resolver of formula references. A reference [scope!...!name] walks the
// scopes through GetNamespaceObject and asks the last resolver for the name.
// Names arrive upper-cased; resolvers compare them without regard to case.
#include "Library/BaseItem/unInterfaceRefIntf.h"

#include <string>
#include <string_view>

class ICaScript : public IInterfaceRef {
public:
    // True when Name is a numeric variable of this scope; Unit is the unit of
    // Value (empty: none).
    virtual bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) = 0;
    // True when Name is a text variable (a rule answer such as "是"/"否").
    virtual bool GetRuleText(std::string_view Name, std::string& Text) = 0;
    // The resolver of the scope Name, or nullptr when Name is no scope here.
    virtual ICaScript* GetNamespaceObject(std::string_view Name) = 0;

protected:
    ~ICaScript() = default;
};
