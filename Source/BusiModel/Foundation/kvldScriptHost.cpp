#include "BusiModel/Foundation/kvldScriptHost.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Platform/Core/TObject.h"

namespace kvld {

bool RunScriptUpOwners(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult, int& Code)
{
    bool refused = false;
    for (TObject* current = Sender; current;) {
        if (auto* host = dynamic_cast<IScriptHost*>(current)) {
            Code = host->RunScript(Sender, Script, ScriptResult);
            if (Code == 0)
                return true;
            refused = true;
        }
        auto* item = dynamic_cast<IBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    return !refused;
}

} // namespace kvld
