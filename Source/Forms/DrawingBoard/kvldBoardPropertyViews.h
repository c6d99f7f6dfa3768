#pragma once
// The board's handler by which the views showing the properties of what is
// edited on it (the component list beside it) follow a dragged point and the
// end of a note frame; the form installs it when it is handed those views.
namespace kvld {

inline constexpr const char* kRefreshPropertyViews = "RefreshPropertyViews";
// The second steel property view follows a changed floor choice.
inline constexpr const char* kRefreshSecondSteelView = "RefreshSecondSteelView";
// The board's own notices leave the main window's status bar when its view
// state is cleared.
inline constexpr const char* kClearStatusTexts = "ClearStatusTexts";

} // namespace kvld
