/*
 * Holds the table of docking panes and generates the text of the built-in layouts. LayoutText
 * gives each pane a default rectangle according to its role, lets a callback change visibility or
 * the whole record, and writes one line per pane. The resolution, dual-screen and concise layouts
 * differ only in size and callback. ShippedLayouts pairs the texts with relative file names, and
 * WriteShippedLayouts puts them on disk.
 */
#include "Forms/MainWindow/kvldMainPanes.h"

#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <exception>
#include <string>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The docking manager's area numbers (those of the window toolkit).
enum TPaneArea { kLeftArea = 1, kRightArea = 2 };

// Where a pane lies in the window's own arrangement: the navigator, the sheet
// list and the bookmarks on the left; the board, the property panes beside it
// and the quantity panes below it on the right.
enum class TPaneRole { Navigator, LeftList, Board, Property, Quantity };

// Name must match a name in MainPanes exactly, since it is the only link between the two tables.
struct TPanePlace {
    const char* Name;
    TPaneRole Role;
};

constexpr TPanePlace kPlaces[] = {
    {"PagesDock", TPaneRole::LeftList},          {"BookmarksDock", TPaneRole::LeftList},
    {"ImageDock", TPaneRole::Board},             {"ShapePropertiesDock", TPaneRole::Property},
    {"ComponentStoreDock", TPaneRole::Property}, {"CompSetPropDock", TPaneRole::Property},
    {"AssociateImageDock", TPaneRole::Quantity}, {"PrjQuantityDock", TPaneRole::Quantity},
    {"SteelPrjQuantityDock", TPaneRole::Quantity}, {"GirderInSituLabelDock", TPaneRole::Quantity},
    {"NavigatorDock", TPaneRole::Navigator},
};

TPaneRole RoleOf(std::string_view Name)
{
    const auto found = std::find_if(std::begin(kPlaces), std::end(kPlaces),
                                    [&](const TPanePlace& P) { return Name == P.Name; });
    // A pane added to MainPanes but not to kPlaces is treated as a property pane, on the right
    // edge.
    return found == std::end(kPlaces) ? TPaneRole::Property : found->Role;
}

// Defaults to hidden, docked and on the right. Place is left, top, width and height in pixels.
struct TPaneRecord {
    bool Visible = false;
    bool Floating = false;
    int Area = kRightArea;
    TScreenRect Place;
};

// The panes of a window Width x Height in the window's own arrangement, the
// shown ones decided by Shown.
template <typename TShown>
std::string LayoutText(int Width, int Height, TShown Shown)
{
    // At 1920 x 1080 the navigator is 320 wide and the quantity strip 270 high. The board then
    // gets 320,0,1600,1080, a property pane 1600,0,320,1080 and a quantity pane 320,810,1600,270.
    // These places overlap, as each is worked out as if the others in its area were hidden.
    const int navigator = DesignNavigatorWidth(Width);
    const int quantity = Height / 4;
    std::string text = "KVLDDocking\t1\nSite\t" + std::string(kMainSiteKey) + "\n";
    for (const TMainPane& pane : MainPanes()) {
        TPaneRecord r;
        switch (RoleOf(pane.Name)) {
        case TPaneRole::Navigator:
        case TPaneRole::LeftList: r = {false, false, kLeftArea, {0, 0, navigator, Height}}; break;
        case TPaneRole::Board: r = {false, false, kRightArea, {navigator, 0, Width - navigator, Height}}; break;
        case TPaneRole::Property: r = {false, false, kRightArea, {Width - navigator, 0, navigator, Height}}; break;
        case TPaneRole::Quantity:
            r = {false, false, kRightArea, {navigator, Height - quantity, Width - navigator, quantity}};
            break;
        }
        // The callback comes after the defaults, so it can set just Visible and keep the role's
        // place, or replace the record altogether.
        Shown(std::string_view(pane.Name), r);
        // Fields are parted by tabs and the rectangle by commas. For the shown board at 1024 x 768
        // the values after the key are 1, 0, 2 and 200,0,824,768. Hidden panes are written too, so
        // each file lists the full set.
        text += "Pane\t" + std::string(pane.Key) + '\t' + (r.Visible ? '1' : '0') + '\t' + (r.Floating ? '1' : '0') +
                '\t' + std::to_string(r.Area) + '\t' + std::to_string(r.Place.Left) + ',' + std::to_string(r.Place.Top) + ',' +
                std::to_string(r.Place.Width) + ',' + std::to_string(r.Place.Height) + '\n';
    }
    return text;
}

// A resolution's layout is the window's first arrangement at that size: the
// board and the navigator.
std::string ResolutionLayout(const TScreenSize& Size)
{
    return LayoutText(Size.Width, Size.Height, [](std::string_view Name, TPaneRecord& R) {
        R.Visible = Name == "ImageDock" || Name == "NavigatorDock";
    });
}

// Two monitors: the board floats on the second one (the layout manager moves
// it there); the first keeps the navigator, the component parameters and the
// quantities.
std::string DualScreenLayout()
{
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    const int navigator = DesignNavigatorWidth(kWidth);
    return LayoutText(kWidth, kHeight, [&](std::string_view Name, TPaneRecord& R) {
        // Left is 1920, the width of the first monitor, so the floating board starts where the
        // second one begins.
        if (Name == "ImageDock")
            R = {true, true, kRightArea, {kWidth, 0, kWidth, kHeight}};
        else if (Name == "PrjQuantityDock")
            R = {true, false, kRightArea, {navigator, 0, kWidth - 2 * navigator, kHeight}};
        else
            R.Visible = Name == "NavigatorDock" || Name == "CompSetPropDock";
    });
}

// Modelling: the board alone, the fewest panes there can be.
std::string ConciseLayout()
{
    return LayoutText(1024, 768, [](std::string_view Name, TPaneRecord& R) {
        R.Visible = Name == "ImageDock";
        // The default place would leave the navigator's 200 pixels free on the left; with no
        // navigator shown, the board takes the full width from 0.
        if (R.Visible)
            R = {true, false, kRightArea, {0, 0, 1024, 768}};
    });
}

} // namespace

const std::vector<TMainPane>& MainPanes()
{
    // Built once on first use, so the returned reference stays valid. The keys are what layout
    // files identify panes by; changing one would cut the pane off from files already written.
    static const std::vector<TMainPane> kPanes{
        {"PagesDock", "图纸", "{3F955F75-0366-4A46-94F1-EE28C30AC400}"},
        {"BookmarksDock", "书签", "{B85DDCC1-9CC8-4790-AB67-91E265DCD4E8}"},
        {"ImageDock", "图板", "{8D835DD0-3964-4394-A451-D6E7565C940D}"},
        {"ShapePropertiesDock", "图形属性", "{487BDDFA-DB98-484E-A2AC-2E281B36231F}"},
        {"ComponentStoreDock", "构件库", "{9D5CB991-6BC1-4C09-A389-91D120128CD7}"},
        {"CompSetPropDock", "构件参数", "{27D191B4-71E1-443D-9233-57E87FE102D6}"},
        {"AssociateImageDock", "关联图纸", "{9B599D7D-3EED-4393-9779-096A35EEF99E}"},
        {"PrjQuantityDock", "工程量", "{8724C2BD-BD13-4FA5-8C3C-A27F0A61402D}"},
        {"SteelPrjQuantityDock", "钢筋工程量", "{C273A5BD-6771-4B09-B0D8-5CDC46770E9D}"},
        {"GirderInSituLabelDock", "原位标注", "{EDB249D6-56DC-48BF-B961-62E8F3037DB6}"},
        {"NavigatorDock", "导航栏", "{6B6FA263-599B-463C-BB97-FF41CD1284FC}"},
    };
    return kPanes;
}

std::string_view MainPaneKey(std::string_view Name)
{
    const std::vector<TMainPane>& panes = MainPanes();
    const auto found = std::find_if(panes.begin(), panes.end(), [&](const TMainPane& P) { return Name == P.Name; });
    // The view points at a string literal, so it outlives the call.
    return found == panes.end() ? std::string_view() : std::string_view(found->Key);
}

// Integer division, then the limits: 1024 gives 170 and is raised to 200, 1920 gives 320, and 2560
// gives 426 and is cut to 360.
int DesignNavigatorWidth(int WindowWidth) { return std::clamp(WindowWidth / 6, 200, 360); }

const std::vector<TScreenSize>& ShippedResolutions()
{
    static const std::vector<TScreenSize> kSizes{
        {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024}, {1360, 768},  {1366, 768},
        {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440},
    };
    return kSizes;
}

std::vector<TShippedLayout> ShippedLayouts()
{
    const fs::path system = "系统界面分辨率";
    std::vector<TShippedLayout> layouts;
    // The file name comes from the size, as in "1024 x 768.cfg", so each resolution must appear
    // once in the list or a later text would replace an earlier one.
    for (const TScreenSize& size : ShippedResolutions())
        layouts.push_back({system / (std::to_string(size.Width) + " x " + std::to_string(size.Height) + ".cfg"),
                           ResolutionLayout(size)});
    layouts.push_back({system / "双屏.cfg", DualScreenLayout()});
    layouts.push_back({fs::path("建模模式") / "简洁布局.cfg", ConciseLayout()});
    return layouts;
}

bool WriteShippedLayouts(const fs::path& Root)
{
    try {
        for (const TShippedLayout& layout : ShippedLayouts()) {
            // The two group folders may not exist yet; making one that is already there is no
            // error.
            fs::create_directories((Root / layout.File).parent_path());
            ReplaceFileContent(Root / layout.File, layout.Text, TFileJoin::Alone);
        }
        return true;
    } catch (const std::exception&) {
        // The first failure ends the run. Files written before it stay, and a repeated call writes
        // all of them again.
        return false;
    }
}

} // namespace kvld
