/*
 * Checks the name typed for a saved layout and runs the layout manager dialog's tree and actions.
 * The model keeps a copy of the groups and a selection as two indexes, where -1 means none; Fill
 * must run before there is anything to select. Load, Rename, SetDefault and Delete first require a
 * selected layout and then ask or check before they touch state or files. Load also records the
 * name and digest by which Delete later recognises the layout in use.
 */
#include "Forms/MainWindow/kvldMainLayoutDialogs.h"

#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// These are the characters of kForbidden plus the square brackets. Brackets are dropped while
// typing only; a text that reaches the check with them, such as "a[1]", passes.
constexpr std::u32string_view kIgnoredKeys = U"\"*/:<>?[\\]|";
constexpr std::string_view kForbidden = "\\/:*?\"<>|";

void Inform(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Information, Text, "信息"); }
bool Ask(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "询问"); }

bool FileExists(const fs::path& File)
{
    std::error_code error;
    return fs::is_regular_file(File, error);
}

// The digest of a file's content; empty when it cannot be read.
std::string DigestOf(const fs::path& File)
{
    // A failed read becomes an empty digest, so callers need no handling of their own for a file
    // that is gone or locked.
    try {
        return CalcFileMD5(File);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

bool IsLayoutNameKeyIgnored(char32_t Char) { return kIgnoredKeys.find(Char) != std::u32string_view::npos; }

bool CheckLayoutNameInput(std::string_view Text, const fs::path& LayoutRoot, std::string& Name)
{
    const std::string_view trimmed = TrimText(Text);
    if (trimmed.empty()) {
        Inform("输入内容不能为空！");
        return false;
    }
    // The untrimmed text is searched, but none of the forbidden characters is a blank, so trimming
    // could not change the answer.
    if (Text.find_first_of(kForbidden) != std::string_view::npos) {
        std::string message = "文件名中不能包含下列任何字符之一：\n";
        for (std::size_t i = 0; i < kForbidden.size(); ++i) {
            if (i > 0)
                message += ' ';
            message += kForbidden[i];
        }
        Notifier().ShowMessage(TMessageKind::Warning, message, "警告！");
        return false;
    }
    // Name is set before the overwrite question, so it holds the new text even when the user
    // declines; callers must go by the returned value.
    Name = std::string(trimmed);
    if (FileExists(LayoutRoot / (Name + ".cfg")) && !Ask("相同名称的布局文件已存在，是否覆盖？"))
        return false;
    return true;
}

TManageLayoutModel::TManageLayoutModel(TCaLayoutManager& Manager) : FManager(Manager) {}

void TManageLayoutModel::Fill()
{
    FGroups.clear();
    for (const std::string& group : FManager.Groups())
        FGroups.push_back({group, FManager.LayoutNames(group)});
    // The old indexes belong to the list just replaced. They are cleared first because
    // SelectByFileName leaves the selection alone when it finds no match.
    FGroup = FLayout = -1;
    if (!FManager.CurrentLayoutName.empty())
        SelectByFileName(FManager.CurrentLayoutName, false);
    else
        SelectByFileName(FManager.ScreenName(), true);
}

void TManageLayoutModel::SelectByFileName(const std::string& Name, bool FirstGroupOnly)
{
    // The minimum with the size covers an empty tree: with no groups the loop does not run, even
    // for the first group only.
    const int groups = FirstGroupOnly ? std::min<int>(1, static_cast<int>(FGroups.size())) : static_cast<int>(FGroups.size());
    for (int g = 0; g < groups; ++g) {
        const auto& layouts = FGroups[g].Layouts;
        const auto found = std::find(layouts.begin(), layouts.end(), Name);
        if (found != layouts.end()) {
            // The first match wins, so of two groups holding the same name the earlier one is
            // selected.
            Select(g, static_cast<int>(found - layouts.begin()));
            return;
        }
    }
}

void TManageLayoutModel::Select(int Group, int Layout)
{
    const bool validGroup = Group >= 0 && Group < static_cast<int>(FGroups.size());
    FGroup = validGroup ? Group : -1;
    // The group is tested before it is used as an index. With three layouts in group 0, Select(0,
    // 5) keeps group 0 and sets the layout to -1, which selects the group node.
    FLayout = validGroup && Layout >= 0 && Layout < static_cast<int>(FGroups[Group].Layouts.size()) ? Layout : -1;
}

bool TManageLayoutModel::HasLayout() const { return FGroup >= 0 && FLayout >= 0; }

std::string TManageLayoutModel::SelectedName() const { return HasLayout() ? FGroups[FGroup].Layouts[FLayout] : std::string(); }

fs::path TManageLayoutModel::SelectedFile() const
{
    return HasLayout() ? FManager.LayoutFile(FGroups[FGroup].Caption, SelectedName()) : fs::path();
}

bool TManageLayoutModel::CanRename() const
{
    return HasLayout() && FGroups[FGroup].Caption != TCaLayoutManager::kSystemGroup;
}

bool TManageLayoutModel::NeedLayout() const
{
    if (HasLayout())
        return true;
    Inform("请先选择一个布局！");
    return false;
}

std::optional<fs::path> TManageLayoutModel::Load()
{
    if (!NeedLayout())
        return std::nullopt;
    const std::string name = SelectedName();
    // The two-monitor layout is refused before the question is asked, so a refusal leaves the
    // current name and digest untouched.
    if (FManager.CurrentScreens().MonitorCount() <= 1 && SameText(name, TCaLayoutManager::kDualScreen)) {
        Inform("您当前的硬件不支持双屏，请选择其它分辨率！");
        return std::nullopt;
    }
    if (!Ask("确认要加载布局“" + name + "”？"))
        return std::nullopt;
    const fs::path file = SelectedFile();
    FManager.CurrentLayoutName = name;
    // The digest is taken at loading. If the file is overwritten with other content later, Delete
    // no longer sees it as the layout in use.
    FManager.CurrentLayoutDigest = DigestOf(file);
    return file;
}

void TManageLayoutModel::Rename()
{
    if (!NeedLayout() || !InputName)
        return;
    const std::optional<std::string> typed = InputName(SelectedName());
    if (!typed)
        return;
    const fs::path file = SelectedFile();
    // The new name is checked as a saved one is: no folder parts, and no
    // layout of the group overwritten unasked.
    std::string name;
    // The file's own folder serves as the root here, so the search for an equal name covers the
    // layouts beside it.
    if (!CheckLayoutNameInput(*typed, file.parent_path(), name))
        return;
    std::error_code error;
    // The error code keeps a failed rename from throwing; the refill afterwards runs in either
    // case.
    fs::rename(file, file.parent_path() / (name + ".cfg"), error);
    Fill();
}

void TManageLayoutModel::SetDefault()
{
    if (!NeedLayout())
        return;
    if (!Ask("确认要设置布局“" + SelectedName() + "”" + "为默认布局？"))
        return;
    std::error_code error;
    fs::create_directories(FManager.UserRoot(), error);
    CopyFileOver(SelectedFile(), FManager.DefaultLayoutFile());
    Inform("设置成功！");
}

void TManageLayoutModel::Delete()
{
    if (!NeedLayout())
        return;
    const std::string name = SelectedName();
    const fs::path file = SelectedFile();
    // Name and content must both agree, since another group may hold a different layout under the
    // same name, and that one may go.
    if (name == FManager.CurrentLayoutName && DigestOf(file) == FManager.CurrentLayoutDigest) {
        Inform("该布局文件正在使用无法删除！");
        return;
    }
    if (!Ask("是否确认要删除布局“" + name + "”？"))
        return;
    std::error_code error;
    fs::remove(file, error);
    Fill();
}

} // namespace kvld
