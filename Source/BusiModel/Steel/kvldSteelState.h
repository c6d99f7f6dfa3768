#pragma once
// The steel's part of the application context: the program-wide concrete-cover
// table.
#include <memory>

class TCaProtectiveThickList;

namespace kvld {

struct TSteelState {
    TSteelState();
    ~TSteelState();

    // None until start-up or a test installs one.
    std::unique_ptr<TCaProtectiveThickList> FCoverList;
};

// The part of the current context (added by StartModel).
TSteelState& SteelState();

} // namespace kvld
