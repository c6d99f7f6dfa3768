#include "BusiModel/Steel/kvldSteelState.h"

#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TSteelState::TSteelState()
{
}

TSteelState::~TSteelState() = default;

TSteelState& SteelState() { return ContextCore().Part<TSteelState>(); }

} // namespace kvld
