#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::string_view kSlabSteel = "板钢筋布置";

constexpr TWaitingCommand kWaiting[] = {
    // Slab steel.
    {"TCaChangeSpanBoardSteelLeftRightLableCommand", kSlabSteel},
};

} // namespace

std::span<const TWaitingCommand> WaitingCommands() { return kWaiting; }

const TWaitingCommand* FindWaitingCommand(std::string_view ClassName)
{
    const auto found = std::find_if(std::begin(kWaiting), std::end(kWaiting),
                                    [&](const TWaitingCommand& Row) { return Row.ClassName == ClassName; });
    return found == std::end(kWaiting) ? nullptr : found;
}

namespace {
constexpr std::string_view kNotAvailable = "尚未提供";
}

bool IsNotAvailableText(std::string_view Text) { return Text.ends_with(kNotAvailable); }

std::string NotAvailableText(std::string_view Feature)
{
    return Feature.empty() ? std::string("此功能尚未提供") : std::string(Feature) + std::string(kNotAvailable);
}

} // namespace kvld
