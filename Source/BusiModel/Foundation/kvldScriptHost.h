#pragma once
// The host that runs the calculation scripts of parameters. A parameter with
// script lines asks every object up its owner chain that offers it, until one
// runs the script.
#include <cstdint>
#include <string_view>

class TObject;

namespace kvld {

class IScriptHost {
public:
    // 0 when the script ran for Sender (ScriptResult: the script's own result
    // code); anything else when the host refused or failed to run it.
    virtual int RunScript(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult) = 0;

protected:
    ~IScriptHost() = default;
};

// Asks the script hosts from Sender up its owners; the first that runs the
// script ends the walk (Code: its answer, 0). False when every host asked
// refused it (Code: the last one's answer). An owner chain without any host
// skips the script: true with Code 0, and the expression is evaluated alone.
bool RunScriptUpOwners(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult, int& Code);

} // namespace kvld
