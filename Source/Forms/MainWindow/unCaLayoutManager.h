#pragma once
// The main window's layout manager: saving the arrangement of the docking
// panes as a named layout, loading, choosing and resetting layouts, the
// built-in layouts per screen resolution, for two monitors and for the concise
// modelling mode, and the layout version check. Widget-free: the docking
// manager, the screens and the two dialogs reach it through hooks.
//
// Layouts live below "系统数据\布局文件\": the shipped ones beside the program,
// what the program writes in the per-user overlay, which is read first.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QDockWidget;

namespace kvld {
class IDockingArrangement;

// The screens as the layout rules see them.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
struct TScreens {
    std::vector<TScreenRect> Monitors;
    int Primary = 0;
    int MonitorCount() const { return static_cast<int>(Monitors.size()); }
};

} // namespace kvld

class TCaLayoutManager {
public:
    static constexpr const char* kLayoutVersion = "1.00.0006";
    static constexpr const char* kSystemGroup = "系统界面分辨率";
    static constexpr const char* kUserGroup = "自定义界面分辨率";
    static constexpr const char* kDualScreen = "双屏";
    static constexpr const char* kConcise = "简洁布局";
    static constexpr const char* kDefaultFile = "OriginalDocking.cfg";

    // UserData and ShippedData are the two "系统数据" folders.
    TCaLayoutManager(std::filesystem::path UserData, std::filesystem::path ShippedData);

    bool SetTargets(kvld::IDockingArrangement* Docking, QDockWidget* CentrePane);
    void SetOnLayoutLoaded(std::function<void(TCaLayoutManager*)> Handler) { FOnLayoutLoaded = std::move(Handler); }

    // Hooks: the screens; the save dialog (the name typed, or none on
    // Cancel); the layout dialog (the layout file chosen, or none on Cancel);
    // moving the centre pane onto a secondary monitor.
    std::function<kvld::TScreens()> Screens;
    std::function<std::optional<std::string>(TCaLayoutManager&)> SaveLayoutDialog;
    std::function<std::optional<std::filesystem::path>(TCaLayoutManager&)> ManageLayoutsDialog;
    std::function<void(QDockWidget*, const kvld::TScreens&)> MoveToSecondaryMonitor;

    bool LoadLayout(const std::filesystem::path& File);
    int GetLayoutKind() const;
    void SaveLayout();
    void ManageLayouts();
    // Answers whether a layout file was loaded.
    bool ResetLayout();
    void RestoreNormalLayout();
    void ApplyModellingLayout();
    void ApplyChosenLayout(const std::filesystem::path& File);
    bool LoadDualScreenLayout();
    void LoadStartupLayout();
    void MakeDefault(std::string_view Group, std::string_view Name);
    // The version check of a restore; answers whether the version file was
    // (re)written.
    bool CheckLayoutVersion();

    // Folders and files.
    std::filesystem::path UserRoot() const;
    std::filesystem::path ShippedRoot() const;
    std::filesystem::path DefaultLayoutFile() const;
    std::filesystem::path VersionFile() const;
    std::filesystem::path ModellingLayoutFile() const;
    // The layout Name of Group: the user's copy when it has one, else the
    // shipped one (which may not exist either).
    std::filesystem::path LayoutFile(std::string_view Group, std::string_view Name) const;
    // The groups (sub-folders of both roots, sorted) and the layout names of
    // a group (its ".cfg" files without the extension, sorted).
    std::vector<std::string> Groups() const;
    std::vector<std::string> LayoutNames(std::string_view Group) const;
    std::string StoredLayoutVersion() const;
    // The primary screen's size as the built-in layouts are named: "1280 x 1024".
    std::string ScreenName() const { return ScreenName(CurrentScreens()); }
    kvld::TScreens CurrentScreens() const;

    const std::filesystem::path& CurrentLayoutFile() const { return FCurrentFile; }
    bool IsLoading() const { return FLoading; }
    // Shared with the layout dialog.
    std::string CurrentLayoutName;
    std::string CurrentLayoutDigest;

private:
    std::string ScreenName(const kvld::TScreens& Screens) const;
    void WriteDefLayout(const std::string& Value);

    std::filesystem::path FUserData;
    std::filesystem::path FShippedData;
    kvld::IDockingArrangement* FDocking = nullptr;
    QDockWidget* FCentrePane = nullptr;
    std::filesystem::path FCurrentFile;
    bool FLoading = false;
    std::function<void(TCaLayoutManager*)> FOnLayoutLoaded;
};
