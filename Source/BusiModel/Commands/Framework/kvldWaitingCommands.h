#pragma once
// The command classes that the board and the placement actions start by name
// but that the program does not have yet, each with the feature it belongs
// to. A start of one of them tells the user that the feature is missing
// instead of doing nothing.
#include <span>
#include <string>
#include <string_view>

namespace kvld {

struct TWaitingCommand {
    std::string_view ClassName;
    // The missing feature as the user knows it ("CAD识别").
    std::string_view Feature;
};

std::span<const TWaitingCommand> WaitingCommands();
// The row of that class name (exact case); nullptr for any other.
const TWaitingCommand* FindWaitingCommand(std::string_view ClassName);
// What the status bar says of a feature not there yet; a general text for an
// empty Feature.
std::string NotAvailableText(std::string_view Feature = {});
// Whether Text is such a notice.
bool IsNotAvailableText(std::string_view Text);

} // namespace kvld
