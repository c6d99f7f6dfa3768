/*
 * Climbs from the sender through its owners, offering the script to each host met until one
 * answers 0; an object that is no IBaseItem ends the climb.
 */
#include "BusiModel/Foundation/kvldScriptHost.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Platform/Core/TObject.h"

namespace kvld {

bool RunScriptUpOwners(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult, int& Code)
{
    Code = 0;
    bool asked = false;
    for (TObject* current = Sender; current;) {
        if (auto* host = dynamic_cast<IScriptHost*>(current)) {
            asked = true;
            Code = host->RunScript(Sender, Script, ScriptResult);
            if (Code == 0)
                return true;
        }
        auto* item = dynamic_cast<IBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    // Without a host, ScriptResult keeps the caller's value.
    return !asked;
}

} // namespace kvld
