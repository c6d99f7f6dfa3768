/*
 * Connects the calculation rules of a project with the tree that edits them and with the rule
 * files of the system folder. Edits stay in the tree until Apply pushes them into the rule list,
 * and whatever replaces the rules ends by rebuilding the tree. Changes to the project's rules run
 * inside a TCaNonUndoableScope. The second class lists the rule files of one folder and hands out
 * the selected path.
 */
#include "Forms/Settings/kvldPrjComputeRule.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <memory>
#include <system_error>

namespace kvld {

namespace fs = std::filesystem;

namespace {

std::string CurrentQDYear()
{
    const ICaProject* project = CurrentProject();
    return project ? project->GetQDYear() : std::string();
}

// A list of the class of Like, so that its rules can be copied over.
std::unique_ptr<TCaResvLenRuleListBase> ListLike(const TCaResvLenRuleListBase& Like)
{
    // A class without a factory gives null here, the cast then gives null too, and the caller gets
    // no list.
    std::unique_ptr<TObject> made(Like.ClassInfo().FFactory ? Like.ClassInfo().FFactory() : nullptr);
    auto* list = dynamic_cast<TCaResvLenRuleListBase*>(made.get());
    if (!list)
        return nullptr;
    // Ownership passes to the typed pointer only after the cast succeeded; until then made deletes
    // an object of the wrong class.
    made.release();
    return std::unique_ptr<TCaResvLenRuleListBase>(list);
}

} // namespace

// Both pages share one class; the flag in these records picks the project's rule list and the
// system folder.
const TPrjComputeRuleTwin kPrjQuotaRuleTwin{"定额规则", true, "定额规则\\", "恢复为默认定额规则", "选择定额规则"};
const TPrjComputeRuleTwin kPrjBillRuleTwin{"清单规则", false, "清单规则\\", "恢复为默认清单规则", "选择清单规则"};

void TPrjComputeRulePage::BindProject(TCaProject* Project)
{
    FProject = Project;
    // The list is borrowed from the project. Without a project it is null, which makes Apply,
    // Restore, Select and SaveAs return at once.
    FRules = Project ? Project->GetCalcRuleList(FTwin.FQuota) : nullptr;
    RebuildTree();
}

void TPrjComputeRulePage::RebuildTree() { FTree.Rebuild(FRules); }

void TPrjComputeRulePage::Apply()
{
    if (!FRules)
        return;
    const TCaNonUndoableScope unrecorded;
    FTree.Apply();
    // The settings are refreshed after the tree has written its edits, so that they reflect the
    // new rules.
    FRules->RefreshRuleSettings();
}

TSysRuleFolder TPrjComputeRulePage::SystemFolder() const
{
    return PageRuleFolder(FTwin.FQuota, FProject ? FProject->GetQDYear() : std::string());
}

void TPrjComputeRulePage::Restore()
{
    if (!FRules)
        return;
    const TCaNonUndoableScope unrecorded;
    bool restored = false;
    try {
        restored = FRules->RestoreDefaultRules();
    } catch (const std::exception&) {
        // The backup did not read: the rules shown stay.
        ShowError(UnreadableRuleFileText(FRules->GetBakFile()));
    }
    // Leaving before RebuildTree keeps the tree, including edits not yet applied, when nothing was
    // restored.
    if (!restored)
        return;
    FRules->RefreshRuleSettings();
    RebuildTree();
}

void TPrjComputeRulePage::Select(const fs::path& Chosen)
{
    if (!FRules || Chosen.empty())
        return;
    // Read into a list of its own first: a file that does not read leaves the
    // project's rules as they were.
    std::unique_ptr<TCaResvLenRuleListBase> chosen = ListLike(*FRules);
    if (!chosen)
        return;
    try {
        chosen->LoadFromFile(Chosen);
    } catch (const std::exception&) {
        // FRules has not been touched at this point; only the temporary list saw the file.
        ShowError(UnreadableRuleFileText(Chosen));
        return;
    }
    const TCaNonUndoableScope unrecorded;
    const fs::path own = FRules->GetCurrentFile();
    FRules->Assign(*chosen);
    // The project's list keeps its own file path whatever Assign copied, so the chosen file does
    // not become its current file.
    FRules->SetCurrentFile(own);
    RebuildTree();
}

bool TPrjComputeRulePage::SaveAs(const fs::path& Chosen)
{
    if (!FRules || Chosen.empty())
        return false;
    const TSysRuleFolder folder = SystemFolder();
    if (!folder.Holds(Chosen)) {
        Notifier().ShowMessage(TMessageKind::Warning, "规则文件只能保存在系统规则文件夹中！", "提示");
        return false;
    }
    const std::string name = Chosen.stem().string();
    // The stem is compared, so the default name is refused with any extension.
    if (name == kDefaultRuleName) {
        Notifier().ShowMessage(TMessageKind::Warning, "系统默认文件不能覆盖！", "提示");
        return false;
    }
    // Comes after the checks: a refused name leaves the edits in the tree and the project's rules
    // unchanged.
    Apply();
    // Only the stem of the chosen path is used; folder and extension are set here, so "abc.txt" is
    // saved as "abc" plus kRuleExtension.
    const fs::path target = folder.WritePath(name + kRuleExtension);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (FRules->SaveToFile(target) != 0) {
        Notifier().ShowMessage(TMessageKind::Warning, "保存失败！", "提示");
        return false;
    }
    ShowInformation("保存成功");
    return true;
}

// ---- TSysComputeRuleList ------------------------------------------------------

void TSysComputeRuleList::FillList(std::string_view FolderName)
{
    // Only the start is compared, so the twin's "定额规则\" with its trailing backslash matches. Any
    // other name means the bill rules.
    const bool quota = FolderName.starts_with("定额规则");
    FillFolder(PageRuleFolder(quota, CurrentQDYear()));
}

void TSysComputeRuleList::FillFolder(const TSysRuleFolder& Folder)
{
    FEntries.clear();
    for (const fs::path& file : Folder.RuleFiles())
        FEntries.push_back({RuleFileCaption(file), file});
    // The first file is preselected; -1 stands for an empty folder.
    FSelected = FEntries.empty() ? -1 : 0;
}

bool TSysComputeRuleList::Accept() const
{
    if (FSelected >= 0 && FSelected < static_cast<int>(FEntries.size()))
        return true;
    ShowInformation("请选择一个规则");
    return false;
}

fs::path TSysComputeRuleList::GetSelectedFile() const
{
    // No valid selection gives an empty path, which Select and SaveAs treat as nothing chosen.
    return FSelected >= 0 && FSelected < static_cast<int>(FEntries.size()) ? FEntries[FSelected].FFile : fs::path();
}

} // namespace kvld
