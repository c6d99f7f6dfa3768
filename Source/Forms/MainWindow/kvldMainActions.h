#pragma once
// What the main window's system actions decide without running: where the
// batch undo/redo list opens, and the help file and feedback page they open.
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <string_view>

class QToolBar;

namespace kvld {

// Names of the settings of the help tab's actions.
inline constexpr std::string_view kHelpFileSetting = "HelpFile";
inline constexpr std::string_view kFeedbackServerSetting = "FeedbackServer";

// The help file of the program folder: the setting "HelpFile", else "KVLD2010.chm".
std::string HelpFileName();
// The feedback page of the setting "FeedbackServer": the server without a
// trailing "/", then "/SoftFeedBack/"; empty while no server is set.
std::string FeedbackAddress();
std::string FeedbackAddressOf(std::string Server);

// The screen rectangle of the first button of Bar whose caption is Caption.
std::optional<QRect> FindToolButtonRect(const QToolBar& Bar, std::string_view Caption);
// The batch list's top-left corner: 54 right of the button's left edge and 4
// below its bottom edge; without the button, 20 left of and 3 below the mouse.
QPoint BatchListPosition(const std::optional<QRect>& Button, QPoint Mouse);

} // namespace kvld
