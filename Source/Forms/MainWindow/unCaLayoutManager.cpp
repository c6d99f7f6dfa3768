#include "Forms/MainWindow/unCaLayoutManager.h"

#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Ui/kvldDockingManager.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;
using kvld::TXmlDocument;
using kvld::TXmlNode;

namespace {

constexpr const char* kLayoutFolder = "布局文件";
constexpr const char* kVersionFileName = "UserInterfaceVer.xml";
constexpr const char* kModellingGroup = "建模模式";
constexpr const char* kExtension = ".cfg";

TXmlNode FindChildNode(const TXmlNode& Parent, std::string_view Name)
{
    if (!Parent)
        return {};
    const auto children = Parent.Children();
    const auto found = std::find_if(children.begin(), children.end(), [&](const TXmlNode& C) { return C.Name() == Name; });
    return found == children.end() ? TXmlNode() : *found;
}

bool FileExists(const fs::path& File)
{
    std::error_code error;
    return fs::is_regular_file(File, error);
}

// The file-name part after the last "\" or "/".
std::string FileNamePart(const fs::path& File) { return File.filename().string(); }

} // namespace

TCaLayoutManager::TCaLayoutManager(fs::path UserData, fs::path ShippedData)
    : FUserData(std::move(UserData)), FShippedData(std::move(ShippedData))
{
}

bool TCaLayoutManager::SetTargets(kvld::IDockingArrangement* Docking, QDockWidget* CentrePane)
{
    FDocking = Docking;
    FCentrePane = CentrePane;
    return true;
}

fs::path TCaLayoutManager::UserRoot() const { return FUserData / kLayoutFolder; }
fs::path TCaLayoutManager::ShippedRoot() const { return FShippedData / kLayoutFolder; }
fs::path TCaLayoutManager::DefaultLayoutFile() const { return UserRoot() / kDefaultFile; }
fs::path TCaLayoutManager::VersionFile() const { return FUserData / kVersionFileName; }
fs::path TCaLayoutManager::ModellingLayoutFile() const { return LayoutFile(kModellingGroup, kConcise); }

fs::path TCaLayoutManager::LayoutFile(std::string_view Group, std::string_view Name) const
{
    const std::string file = std::string(Name) + kExtension;
    const fs::path user = UserRoot() / fs::path(std::string(Group)) / file;
    return FileExists(user) ? user : ShippedRoot() / fs::path(std::string(Group)) / file;
}

std::vector<std::string> TCaLayoutManager::Groups() const
{
    std::set<std::string> groups;
    for (const fs::path& root : {UserRoot(), ShippedRoot()}) {
        std::error_code error;
        for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
            if (it->is_directory(error))
                groups.insert(it->path().filename().string());
    }
    return {groups.begin(), groups.end()};
}

std::vector<std::string> TCaLayoutManager::LayoutNames(std::string_view Group) const
{
    std::set<std::string> names;
    for (const fs::path& root : {UserRoot(), ShippedRoot()}) {
        std::error_code error;
        for (fs::directory_iterator it(root / fs::path(std::string(Group)), error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(error) && it->path().extension() == kExtension)
                names.insert(it->path().stem().string());
    }
    return {names.begin(), names.end()};
}

bool TCaLayoutManager::LoadLayout(const fs::path& File)
{
    if (!FileExists(File))
        return false;
    FCurrentFile = File;
    FLoading = true;
    try {
        if (FDocking)
            FDocking->LoadFromFile(File);
    } catch (...) {
        FLoading = false;
        throw;
    }
    FLoading = false;
    if (FOnLayoutLoaded)
        FOnLayoutLoaded(this);
    return true;
}

int TCaLayoutManager::GetLayoutKind() const
{
    const std::string name = FileNamePart(FCurrentFile);
    if (name.find(kConcise) != std::string::npos)
        return 1;
    if (name.find(kDualScreen) != std::string::npos)
        return 2;
    return 0;
}

kvld::TScreens TCaLayoutManager::CurrentScreens() const
{
    if (Screens)
        return Screens();
    return {{{0, 0, 1024, 768}}, 0};
}

std::string TCaLayoutManager::ScreenName(const kvld::TScreens& Screens) const
{
    const kvld::TScreenRect primary = Screens.Monitors.empty() ? kvld::TScreenRect{} : Screens.Monitors[Screens.Primary];
    return std::to_string(primary.Width) + " x " + std::to_string(primary.Height);
}

void TCaLayoutManager::SaveLayout()
{
    if (!SaveLayoutDialog)
        return;
    const std::optional<std::string> typed = SaveLayoutDialog(*this);
    if (!typed)
        return;
    const std::string name = std::string(TrimText(*typed));
    const fs::path folder = UserRoot() / kUserGroup;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path file = folder / (name + kExtension);
    if (FileExists(file)
        && !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "已存在该文件，是否覆盖？", "询问"))
        return;
    if (!FDocking || !FDocking->SaveToFile(file))
        return;
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, "保存布局成功！", "信息");
    MakeDefault(kUserGroup, name);
}

void TCaLayoutManager::ManageLayouts()
{
    if (!ManageLayoutsDialog)
        return;
    if (const std::optional<fs::path> chosen = ManageLayoutsDialog(*this))
        ApplyChosenLayout(*chosen);
}

bool TCaLayoutManager::ResetLayout()
{
    if (CurrentScreens().MonitorCount() < 2)
        return LoadLayout(DefaultLayoutFile());
    return LoadDualScreenLayout();
}

bool TCaLayoutManager::LoadDualScreenLayout()
{
    const bool loaded = LoadLayout(LayoutFile(kSystemGroup, kDualScreen));
    if (loaded)
        CurrentLayoutName = kDualScreen;
    if (MoveToSecondaryMonitor)
        MoveToSecondaryMonitor(FCentrePane, CurrentScreens());
    return loaded;
}

std::string TCaLayoutManager::StoredLayoutVersion() const
{
    std::string version;
    for (const fs::path& file : {VersionFile(), FShippedData / kVersionFileName}) {
        if (!FileExists(file))
            continue;
        TXmlDocument document;
        if (document.LoadFromFile(file))
            FindChildNode(document.Root(), "DockingVer").GetAttribute("Ver", version);
        return version;
    }
    return version;
}

bool TCaLayoutManager::CheckLayoutVersion()
{
    const std::string version = StoredLayoutVersion();
    if (!version.empty() && version >= kLayoutVersion)
        return false;
    std::error_code error;
    fs::remove(DefaultLayoutFile(), error);
    TXmlDocument document;
    const fs::path source = FileExists(VersionFile()) ? VersionFile() : FShippedData / kVersionFileName;
    if (!FileExists(source) || !document.LoadFromFile(source) || document.Root().Name() != "Root")
        document.CreateRoot("Root");
    TXmlNode node = FindChildNode(document.Root(), "DockingVer");
    if (!node)
        node = document.Root().AddChild("DockingVer");
    node.SetAttribute("Ver", kLayoutVersion);
    fs::create_directories(VersionFile().parent_path(), error);
    document.SaveToFile(VersionFile());
    return true;
}

void TCaLayoutManager::RestoreNormalLayout()
{
    CheckLayoutVersion();
    LoadStartupLayout();
}

void TCaLayoutManager::LoadStartupLayout()
{
    const kvld::TScreens screens = CurrentScreens();
    const bool dual = screens.MonitorCount() > 1;
    if (dual && LoadDualScreenLayout())
        return;
    if (LoadLayout(DefaultLayoutFile()))
        return;
    if (dual) {
        LoadDualScreenLayout();
        return;
    }
    const std::string name = ScreenName(screens);
    if (FileExists(LayoutFile(kSystemGroup, name))) {
        MakeDefault(kSystemGroup, name);
        LoadLayout(DefaultLayoutFile());
    } else {
        ManageLayouts();
    }
}

void TCaLayoutManager::MakeDefault(std::string_view Group, std::string_view Name)
{
    const fs::path file = LayoutFile(Group, Name);
    if (!FileExists(file))
        return;
    std::error_code error;
    fs::create_directories(UserRoot(), error);
    if (kvld::CopyFileOver(file, DefaultLayoutFile()))
        CurrentLayoutName = std::string(Name);
}

void TCaLayoutManager::ApplyModellingLayout() { ApplyChosenLayout(ModellingLayoutFile()); }

void TCaLayoutManager::ApplyChosenLayout(const fs::path& File)
{
    if (!LoadLayout(File) || FileExists(DefaultLayoutFile()))
        return;
    std::error_code error;
    fs::create_directories(UserRoot(), error);
    kvld::CopyFileOver(File, DefaultLayoutFile());
    CurrentLayoutName = File.stem().string();
    const bool system = File.generic_string().find(kSystemGroup) != std::string::npos;
    WriteDefLayout(std::string(system ? kSystemGroup : kUserGroup) + "\\" + CurrentLayoutName);
}

void TCaLayoutManager::WriteDefLayout(const std::string& Value)
{
    const fs::path source = FileExists(VersionFile()) ? VersionFile() : FShippedData / kVersionFileName;
    TXmlDocument document;
    if (!FileExists(source) || !document.LoadFromFile(source) || !document.Root())
        return;
    document.Root().SetAttribute("DefLayout", Value);
    std::error_code error;
    fs::create_directories(VersionFile().parent_path(), error);
    document.SaveToFile(VersionFile());
}
