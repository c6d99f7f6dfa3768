#include "BusiModel/Foundation/kvldScriptHost.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Platform/Core/TObject.h"

namespace kvld {

bool RunScriptUpOwners(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult, int& Code)
{
    // Nobody to run the script is a failure like a project without a script
    // handler: the script did not run, so its result cannot be taken.
    Code = kNoScriptHost;
    for (TObject* current = Sender; current;) {
        if (auto* host = dynamic_cast<IScriptHost*>(current)) {
            Code = host->RunScript(Sender, Script, ScriptResult);
            if (Code == 0)
                return true;
        }
        auto* item = dynamic_cast<IBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    return false;
}

} // namespace kvld
