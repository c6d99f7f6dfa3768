#pragma once
// The resolver of the lists and areas that know no variables of their own: every
// question goes to the owner's resolver, and nothing is known without one.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldFastCast.h"

#include <string>
#include <string_view>

namespace kvld {

inline bool OwnerVarValue(TObject* Owner, std::string_view Name, double& Value, std::string& Unit)
{
    auto* script = kvld::FastCast<ICaScript>(Owner);
    return script && script->GetVarValue(Name, Value, Unit);
}

inline ICaScript* OwnerNamespaceObject(TObject* Owner, std::string_view Name)
{
    auto* script = kvld::FastCast<ICaScript>(Owner);
    return script ? script->GetNamespaceObject(Name) : nullptr;
}

} // namespace kvld
