#pragma once
// The main window's docking panes as the layout files know them (name,
// caption and fixed key), the width the navigator takes in the window's own
// arrangement, and the built-in layouts the program ships below
// "系统数据\布局文件": one per usual screen resolution, "双屏" and the concise
// modelling layout. Widget-free, so the build tool that writes the shipped
// files and the window share one table.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TMainPane {
    const char* Name;
    const char* Caption;
    const char* Key;
};

// Every pane of the main window, in the order the layout files list them.
const std::vector<TMainPane>& MainPanes();
// The key of the docking site of the main window.
inline constexpr const char* kMainSiteKey = "{CB3F9A82-70A1-4C7D-A24B-3A2A95211C9F}";
// The key of the pane Name; empty for a name that is no pane.
std::string_view MainPaneKey(std::string_view Name);

// The navigator's width in a window WindowWidth wide: a sixth of it, kept
// between 200 and 360 pixels; the board takes the rest.
int DesignNavigatorWidth(int WindowWidth);

// A built-in layout: its file below the layout root and its text, in the
// docking manager's own format.
struct TShippedLayout {
    std::filesystem::path File;
    std::string Text;
};
// The screen resolutions that get a layout of their own.
struct TScreenSize {
    int Width;
    int Height;
};
const std::vector<TScreenSize>& ShippedResolutions();
std::vector<TShippedLayout> ShippedLayouts();
// Writes every built-in layout below Root; false when one cannot be written.
bool WriteShippedLayouts(const std::filesystem::path& Root);

} // namespace kvld
