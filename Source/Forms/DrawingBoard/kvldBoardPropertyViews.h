#pragma once
// The board's handler by which the views showing the properties of what is
// edited on it (the component list beside it) follow a dragged point and the
// end of a note frame; the form installs it when it is handed those views.
namespace kvld {

inline constexpr const char* kRefreshPropertyViews = "RefreshPropertyViews";

} // namespace kvld
