#include "Forms/Settings/kvldRuleTree.h"

#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "Forms/Common/kvldRuleChoices.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <system_error>

namespace kvld {

namespace fs = std::filesystem;

namespace {

TCaResvRuleNode* NodeOf(TObject* Object) { return dynamic_cast<TCaResvRuleNode*>(Object); }

bool IsRuleRow(const TCaResvRuleNode& Node) { return dynamic_cast<TCaResvRuleRoot*>(Node.GetOwner()) != nullptr; }

// The same folder, spelled the same way, for comparing a chosen file's folder.
fs::path Normal(const fs::path& Folder)
{
    std::error_code error;
    fs::path made = fs::weakly_canonical(Folder, error);
    if (error)
        made = Folder.lexically_normal();
    return made.has_filename() ? made : made.parent_path();
}

} // namespace

fs::path TSysRuleFolder::ReadPath(std::string_view FileName) const
{
    const fs::path user = WritePath(FileName);
    std::error_code error;
    return fs::is_regular_file(user, error) ? user : FShipped / std::string(FileName);
}

fs::path TSysRuleFolder::WritePath(std::string_view FileName) const { return FUser / std::string(FileName); }

bool TSysRuleFolder::Exists(std::string_view FileName) const
{
    std::error_code error;
    return fs::is_regular_file(ReadPath(FileName), error);
}

std::vector<fs::path> TSysRuleFolder::RuleFiles() const
{
    std::vector<fs::path> files;
    for (const fs::path& folder : {FShipped, FUser})
        for (const fs::path& file : FindFilesByExtension(folder, kRuleExtension)) {
            std::error_code error;
            if (fs::is_directory(file, error))
                continue;
            const std::string name = file.filename().string();
            const auto same = [&](const fs::path& Listed) { return Listed.filename().string() == name; };
            if (std::none_of(files.begin(), files.end(), same))
                files.push_back(ReadPath(name));
        }
    return files;
}

bool TSysRuleFolder::Holds(const fs::path& File) const
{
    if (!File.has_filename() || File.filename() == "." || File.filename() == "..")
        return false;
    const fs::path folder = Normal(File.parent_path());
    return folder == Normal(FShipped) || folder == Normal(FUser);
}

TSysRuleFolder SysRuleFolder(std::initializer_list<std::string_view> Parts)
{
    TSysRuleFolder folder{ProgramDataFolder() / "系统数据", UserProgramFolder() / "系统数据"};
    for (std::string_view part : Parts) {
        folder.FShipped /= std::string(part);
        folder.FUser /= std::string(part);
    }
    return folder;
}

TSysRuleFolder PageRuleFolder(bool Quota, std::string_view QDYear)
{
    if (Quota)
        return SysRuleFolder({"定额规则"});
    return SysRuleFolder({"清单规则", SameText(QDYear, "2013") ? "13清单" : "08清单"});
}

TSysRuleFolder EditorRuleFolder(bool Quota, bool HasProject, std::string_view QDYear)
{
    if (Quota)
        return SysRuleFolder({"定额规则"});
    if (HasProject && SameText(QDYear, "2013"))
        return SysRuleFolder({"清单规则", "13清单"});
    if (!HasProject || SameText(QDYear, "2008"))
        return SysRuleFolder({"清单规则", "08清单"});
    return SysRuleFolder({"清单规则"});
}

std::string RuleFileCaption(const fs::path& File)
{
    const std::string name = File.filename().string();
    for (std::size_t at = 0; at + 4 <= name.size(); ++at)
        if (SameText(std::string_view(name).substr(at, 4), kRuleExtension))
            return name.substr(0, at);
    return name;
}

// ---- TRuleTree --------------------------------------------------------------

TRuleTree::TRuleTree() : FRoot(std::make_unique<TCaResvRuleRoot>()), FView(std::make_unique<TCompDataView>())
{
    // The root is no row: the rules stand at the top.
    FView->OnFilterRow = [](TObject* Object, bool& Accept) {
        Accept = dynamic_cast<TCaResvRuleRoot*>(Object) == nullptr;
    };
}

TRuleTree::~TRuleTree() = default;

void TRuleTree::Rebuild(TCaResvLenRuleListBase* List)
{
    FRoot->Reset();
    FRoot->BuildAll(List);
    FView->SetOwnerObject(FRoot.get());
    FView->DataBind();
}

void TRuleTree::Clear() { Rebuild(nullptr); }

void TRuleTree::Apply() const { FRoot->ApplyToRules(); }

TThunderButtonStyle TRuleTree::ButtonStyle(TObject* Node)
{
    TCaResvRuleNode* node = NodeOf(Node);
    if (!node)
        return tgbsNone;
    const std::string name = node->GetDispName();
    if (IsChosenRule(name))
        return tgbsDropDown;
    return node->GetCount() > 0 || IsRuleRow(*node) ? tgbsNone : tgbsCheckBox;
}

bool TRuleTree::CanEdit(TObject* Node)
{
    TCaResvRuleNode* node = NodeOf(Node);
    return node && dynamic_cast<TCaResvRuleRoot*>(node) == nullptr && node->GetCount() == 0 && !IsRuleRow(*node);
}

std::vector<std::string> TRuleTree::Choices(TObject* Node)
{
    const TCaResvRuleNode* node = NodeOf(Node);
    return node ? RuleChoices(node->GetDispName()) : std::vector<std::string>();
}

} // namespace kvld
