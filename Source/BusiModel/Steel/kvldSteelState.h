#pragma once
// The steel's part of the application context: the program-wide concrete-cover
// table and the open project's steel calculation settings.
#include <memory>

class TCaProtectiveThickList;
class ICaSteelCalcSettingQuery;

namespace kvld {

struct TSteelState {
    TSteelState();
    ~TSteelState();

    // None until start-up or a test installs one.
    std::unique_ptr<TCaProtectiveThickList> FCoverList;
    // Not owned; none while no project is open.
    const ICaSteelCalcSettingQuery* FCalcSettings = nullptr;
};

// The part of the current context (added by StartModel).
TSteelState& SteelState();

} // namespace kvld
