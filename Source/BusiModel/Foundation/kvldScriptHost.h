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

// The answer RunScriptUpOwners gives when no host is found, the same a project
// without a script handler gives.
constexpr int kNoScriptHost = 1;

// Asks the script hosts from Sender up its owners; the first that runs the
// script ends the walk (Code: its answer). False when none ran it, also when
// there is no host at all (Code: the last host's answer, else kNoScriptHost).
bool RunScriptUpOwners(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult, int& Code);

} // namespace kvld
