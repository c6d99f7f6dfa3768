#include "Forms/Settings/kvldSysComputeRule.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace kvld {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxRuleNameLength = 20;
constexpr std::string_view kBadNameChars = "\\/:*?\"<>|";

bool Ask(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }
void Warn(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "提示"); }

std::string WithoutRuleExtension(const std::string& Name)
{
    if (Name.size() >= 4 && SameText(std::string_view(Name).substr(Name.size() - 4), kRuleExtension))
        return Name.substr(0, Name.size() - 4);
    return Name;
}

int IndexOf(const std::vector<std::string>& Names, std::string_view Name)
{
    const auto found = std::find(Names.begin(), Names.end(), Name);
    return found == Names.end() ? -1 : static_cast<int>(found - Names.begin());
}

} // namespace

const TSysComputeRuleTwin kSysQuotaRuleTwin{"定额规则", true, "定额规则名称"};
const TSysComputeRuleTwin kSysBillRuleTwin{"清单规则", false, "清单规则名称"};

std::string CheckRuleFileName(const std::string& Name)
{
    const std::string_view name = TrimText(Name);
    if (name.empty())
        return "名称不能为空！";
    if (Utf8Length(name) > kMaxRuleNameLength)
        return "名称不能超过20个字符！";
    if (name.find_first_of(kBadNameChars) != std::string_view::npos || name == "." || name == "..")
        return "名称中不能包含以下字符 \\,/,:,*,?,\",<,>,|";
    return {};
}

TSysComputeRule::TSysComputeRule(const TSysComputeRuleTwin& Twin, TSysRuleFolder Folder)
    : FTwin(Twin), FFolder(std::move(Folder)), FRules(MakeObject<TCaResvLenRuleList>())
{
}

TSysComputeRule::~TSysComputeRule()
{
    // The nodes point into the rules: they go first.
    FTree.Clear();
}

void TSysComputeRule::Create()
{
    ReadSelectedDefault();
    FillLists();
}

std::vector<std::string> TSysComputeRule::ListFiles(const TSysRuleFolder& Folder)
{
    std::vector<std::string> names;
    if (Folder.Exists(std::string(kDefaultRuleName) + kRuleExtension))
        names.emplace_back(kDefaultRuleName);
    for (const fs::path& file : Folder.RuleFiles()) {
        std::string name = file.stem().string();
        if (IndexOf(names, name) < 0)
            names.push_back(std::move(name));
    }
    return names;
}

void TSysComputeRule::ReadSelectedDefault()
{
    FSelectedDefault.clear();
    const fs::path file = FFolder.ReadPath(kRuleChoiceFileName);
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return;
    TXmlDocument choice;
    if (choice.LoadFromFile(file) && choice.Root())
        FSelectedDefault = WithoutRuleExtension(choice.Root().Text());
}

void TSysComputeRule::FillLists()
{
    FFiles = ListFiles(FFolder);
    FSelected = IndexOf(FFiles, FCurrentName);
    if (FSelected < 0 && !FFiles.empty())
        FSelected = 0;
    FListIndex = FSelected;
    FDefaultChoice = IndexOf(FFiles, FSelectedDefault);
    if (FDefaultChoice < 0 && !FTwin.FQuota && !FFiles.empty())
        FDefaultChoice = 0;
    ListClick();
}

void TSysComputeRule::ClickFile(int Index)
{
    FSelected = Index >= 0 && Index < static_cast<int>(FFiles.size()) ? Index : -1;
    ListClick();
}

void TSysComputeRule::ListClick()
{
    // Edits of the file shown so far are saved into that file, whichever
    // entry was clicked: the default is never written.
    if (FCurrentName != kDefaultRuleName && FModified && Ask("文件已修改，是否保存？"))
        SaveShown();
    if (FFiles.empty() || FSelected < 0)
        return;
    const std::string name = FFiles[static_cast<std::size_t>(FSelected)];
    FCurrentFile = FFolder.ReadPath(FileNameOf(name));
    FCurrentName = name;
    LoadFile();
    FListIndex = FSelected;
}

std::string TSysComputeRule::FileNameOf(const std::string& Name) const
{
    // A file listed by a capitalised extension keeps its own name.
    for (const fs::path& file : FFolder.RuleFiles())
        if (file.stem().string() == Name)
            return file.filename().string();
    return Name + kRuleExtension;
}

void TSysComputeRule::LoadFile()
{
    FTree.Clear();
    FRules->Clear();
    std::error_code error;
    if (!fs::is_regular_file(FCurrentFile, error)) {
        ShowError("找不到该文件，请检查！");
        FSelected = FListIndex;
        return;
    }
    try {
        FRules->LoadFromFile(FCurrentFile);
    } catch (const std::exception&) {
        FRules->Clear();
        ShowError(UnreadableRuleFileText(FCurrentFile));
    }
    FTree.Rebuild(FRules.get());
    FModified = false;
}

bool TSysComputeRule::SelectedIsDefault() const
{
    return FSelected >= 0 && FSelected < static_cast<int>(FFiles.size()) &&
           FFiles[static_cast<std::size_t>(FSelected)] == kDefaultRuleName;
}

bool TSysComputeRule::WriteRules(const fs::path& File, bool Forced)
{
    if (SelectedIsDefault() && !Forced)
        return true;
    FTree.Apply();
    const fs::path target = FFolder.WritePath(File.filename().string());
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (FRules->SaveToFile(target) != 0)
        return false;
    FModified = false;
    return true;
}

void TSysComputeRule::SaveShown()
{
    if (WriteRules(FCurrentFile, true))
        ShowInformation("保存成功!");
    else
        Warn("保存失败！");
}

void TSysComputeRule::Save()
{
    if (FFiles.empty())
        return;
    if (SelectedIsDefault()) {
        ShowInformation("系统默认规则不允许保存！");
        return;
    }
    bool written = false;
    try {
        written = WriteRules(FCurrentFile, false);
    } catch (const std::exception&) {
    }
    if (!written) {
        Warn("保存失败！");
        return;
    }
    FModified = false;
    ListClick();
    ShowInformation("保存成功!");
}

void TSysComputeRule::SaveAs()
{
    if (FFiles.empty())
        return;
    const std::optional<std::string> typed = AskName ? AskName() : std::nullopt;
    if (!typed || !CheckRuleFileName(*typed).empty()) {
        FillLists();
        return;
    }
    const std::string name(TrimText(*typed));
    if (FFolder.Exists(FileNameOf(name))) {
        if (!Ask("文件已经存在，是否覆盖？")) {
            FillLists();
            return;
        }
        if (name == kDefaultRuleName) {
            Warn("系统默认文件不能覆盖！");
            return;
        }
    }
    SaveUnderName(name);
}

void TSysComputeRule::SaveUnderName(const std::string& Name)
{
    if (!WriteRules(FFolder.WritePath(FileNameOf(Name)), true)) {
        Warn("保存失败！");
        return;
    }
    ShowInformation("规则【" + FCurrentName + "】已另存为新规则【" + Name + "】！");
    FCurrentName = Name;
    FillLists();
}

void TSysComputeRule::Delete()
{
    if (FSelected < 0) {
        ShowError("请选择要删除的文件！");
        return;
    }
    if (FSelected == 0) {
        ShowInformation("系统默认规则文件不能删除！");
        return;
    }
    std::error_code error;
    if (!fs::is_regular_file(FCurrentFile, error)) {
        ShowInformation("找不到要删除的文件，请检查！");
        return;
    }
    if (!Ask("请确认是否删除【" + FCurrentName + "】？"))
        return;
    // The user's copy and a shipped one of the same name both go: else the
    // shipped one would show again under the deleted name.
    bool removed = true;
    for (const fs::path& file : {FFolder.WritePath(FCurrentFile.filename().string()),
                                 FFolder.FShipped / FCurrentFile.filename()}) {
        std::error_code removeError;
        fs::remove(file, removeError);
        removed = removed && !removeError;
    }
    if (!removed)
        Warn("删除失败！");
    FillLists();
}

void TSysComputeRule::Exit()
{
    if (!SelectedIsDefault() && FModified && Ask("文件已修改，是否保存？"))
        Save();
}

void TSysComputeRule::ChooseDefault(int Index)
{
    if (FFiles.empty())
        return;
    FDefaultChoice = Index >= 0 && Index < static_cast<int>(FFiles.size()) ? Index : -1;
    const std::string chosen = FDefaultChoice >= 0 ? FFiles[static_cast<std::size_t>(FDefaultChoice)] : std::string();
    try {
        TXmlDocument choice("GB2312");
        const fs::path file = FFolder.ReadPath(kRuleChoiceFileName);
        std::error_code error;
        if (!fs::is_regular_file(file, error) || !choice.LoadFromFile(file) || !choice.Root())
            choice.CreateRoot("SelectFileName");
        choice.Root().SetText(chosen.empty() ? std::string() : chosen + kRuleExtension);
        const fs::path target = FFolder.WritePath(kRuleChoiceFileName);
        fs::create_directories(target.parent_path(), error);
        choice.SaveToFile(target);
        FSelectedDefault = chosen;
    } catch (const std::exception&) {
        FSelectedDefault.clear();
    }
}

} // namespace kvld
