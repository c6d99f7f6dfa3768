/*
 * Keeps a calculation-rule list in step with its storage. As a settings file it makes sure the
 * project has its rule file, reads it, falls back to the system's rules when reading fails, and
 * saves to FCurrentFile, where an empty path means there is nothing to write back. The same rules
 * can also travel inside the project file as SAX elements, stream text or XML nodes. The cached
 * answers are copies, so a change of rules must be followed by RefreshRuleSettings; LoadSettings,
 * Assign and the end of the list's element do this, while CopyRulesFrom leaves it to its caller.
 */
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Rules/unRuleList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaResvLenRuleListBase, TUndoRedoRuleList, nullptr, {})

namespace {

// The root element of every calculation-rule file.
constexpr const char* kFileRootName = "ResvLenRuleList";

fs::path OpenProjectFolder()
{
    const ICaProject* project = kvld::CurrentProject();
    return project ? fs::path(project->GetProjectFolder()) : fs::path();
}

} // namespace

// The three texts are kept as pointers, not copied, so they must outlive the list, as string
// literals do.
TCaResvLenRuleListBase::TCaResvLenRuleListBase(const char* Folder, const char* FileName, const char* RootName)
    : FFolder(Folder), FFileName(FileName), FRootName(RootName)
{
}

fs::path TCaResvLenRuleListBase::GetDefaultFile() const
{
    const fs::path folder = OpenProjectFolder();
    // Without the test an empty project folder would give a relative path, which would resolve
    // against the working directory.
    return folder.empty() ? fs::path() : folder / FFolder / (std::string(FFileName) + ".rul");
}

fs::path TCaResvLenRuleListBase::GetBakFile() const
{
    const fs::path folder = OpenProjectFolder();
    return folder.empty() ? fs::path() : folder / FFolder / (std::string(FFileName) + "备份.rul");
}

TCaResvLenRule* TCaResvLenRuleListBase::FindRule(std::string_view Code) const
{
    return dynamic_cast<TCaResvLenRule*>(GetRule(IndexOfRule(Code)));
}

TCaResvLenRule* TCaResvLenRuleListBase::AddRule(std::string_view Code, std::string_view Name)
{
    // The cast holds because CreateRule makes rules of this class.
    return static_cast<TCaResvLenRule*>(TUndoRedoRuleList::AddRule(Code, Name));
}

std::unique_ptr<TRule> TCaResvLenRuleListBase::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TCaResvLenRule>(Code, Name);
}

void TCaResvLenRuleListBase::EnsureDefaultFile()
{
    const fs::path file = GetDefaultFile();
    std::error_code ec;
    // An existing file is left alone, so the user's edited rules are not replaced by the system
    // default.
    if (file.empty() || fs::exists(file, ec))
        return;
    fs::create_directories(file.parent_path(), ec);
    const fs::path system = GetDefaultSysFile();
    kvld::CopyFileOver(system, file);
    // The backup is written only together with a new default file. It therefore holds the rules
    // the project started with, not later edits.
    kvld::CopyFileOver(system, GetBakFile());
}

int TCaResvLenRuleListBase::LoadFromFile(const fs::path& FileName)
{
    // Set before reading, so the path is already recorded when the reader raises an error;
    // LoadSettings has to clear it in that case.
    FCurrentFile = FileName;
    return kvld::ReadRuleFile(this, FileName);
}

int TCaResvLenRuleListBase::SaveToFile(const fs::path& FileName)
{
    // The root is the same for both lists: the bill list also writes "ResvLenRuleList" here,
    // although its own root name is "ResvLenQDRuleList".
    return kvld::WriteRuleFile(Rules(), FileName, kFileRootName);
}

std::string TCaResvLenRuleListBase::AskRule(std::string_view Code, std::string_view Cond, std::string_view Value) const
{
    const TCaResvLenRule* rule = FindRule(Code);
    if (!rule)
        return {};
    TCondSet conditions;
    conditions.AddCond(Cond, Value);
    std::string answer;
    // Text left in answer by an evaluation that fails is dropped, so callers can treat empty as no
    // answer.
    return rule->Evaluate(conditions, answer) ? answer : std::string();
}

bool TCaResvLenRuleListBase::RefreshRuleSettings()
{
    FWallWidthRule = AskRule(kvld::kWallThickRuleCode, "计算设置", "墙厚规则");
    FConstructPillarRule = AskRule(kvld::kPillarHeightRuleCode, "计算设置", "构造柱截面高规则");
    return false;
}

void TCaResvLenRuleListBase::Assign(const TCaResvLenRuleListBase& Source)
{
    Clear();
    SetVer({});
    // The classes must match exactly. Assigning a bill list to a quota list leaves the quota list
    // without rules or version.
    if (&Source.ClassInfo() == &ClassInfo()) {
        SetVer(Source.GetVer());
        CopyRulesFrom(Source);
    }
    RefreshRuleSettings();
}

void TCaResvLenRuleListBase::CopyRulesFrom(const TCaResvLenRuleListBase& Source)
{
    // Copying a list onto itself has to stop here, because Clear would empty the source before the
    // loop reads it.
    if (&Source == this || &Source.ClassInfo() != &ClassInfo())
        return;
    Clear();
    for (int i = 0; i < Source.Count(); ++i)
        if (const auto* rule = dynamic_cast<const TCaResvLenRule*>(Source.GetRule(i))) {
            // Appended as it is: a copy never merges into a rule of equal code.
            auto copy = CreateRule(rule->GetCode(), rule->GetName());
            static_cast<TCaResvLenRule&>(*copy).Assign(*rule);
            AppendRule(std::move(copy));
        }
}

void TCaResvLenRuleListBase::LoadSettings(const fs::path& File)
{
    // LoadFromFile adds to the rules already present, so the old ones have to go first.
    Clear();
    EnsureDefaultFile();
    try {
        LoadFromFile(File);
    } catch (const kvld::EReadError&) {
        // The user's file stays as it is: with no current file the project's
        // save writes no rules over it, and the system's rules serve meanwhile.
        Clear();
        FCurrentFile.clear();
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::UnreadableRuleFileText(File), "提示");
        try {
            // Reads directly instead of through LoadFromFile, which would record the system file
            // as current and let the next save write over the system defaults.
            kvld::ReadRuleFile(this, GetDefaultSysFile());
        } catch (const kvld::EReadError&) {
            // Drops any rules read before the error, so the list ends up empty rather than partly
            // filled.
            Clear();
        }
    }
    // Runs on each of these paths, so the cached answers match the rules that were finally loaded;
    // with an empty list they become empty.
    RefreshRuleSettings();
}

// The path argument is not used: the list goes back to the file recorded in FCurrentFile.
void TCaResvLenRuleListBase::SaveSettings(const fs::path&)
{
    // A list that read no file has nothing to write back; writing it would
    // leave an empty file that keeps the system defaults out.
    if (FCurrentFile.empty() || SaveToFile(FCurrentFile) == 0)
        return;
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "计算规则文件保存失败：" + FCurrentFile.string(), "提示");
    if (ICaProject* project = kvld::CurrentProject())
        project->SetOperState(posSaveFailed);
}

int TCaResvLenRuleListBase::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    return kvld::StartRuleElement(Rules(), Name, Attributes, Child);
}

int TCaResvLenRuleListBase::EndElement(std::string_view Name, int& Action)
{
    kvld::EndRuleElement(Name, Action, EndNames());
    // A pop means the list's own element has ended and its rules are in. Refreshing on an inner
    // element would cache answers from a partly read list.
    if (Action == saxActionPop)
        RefreshRuleSettings();
    return saxContinue;
}

int TCaResvLenRuleListBase::SaveToStream(kvld::TStream* Stream)
{
    // The name is fetched once so that the opening and closing tags agree.
    const std::string tag = ElementNameOr(FRootName);
    WriteText(Stream, "<" + tag + ">");
    kvld::WriteRulesToStream(Rules(), Stream);
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

int TCaResvLenRuleListBase::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    kvld::ReadRulesFromNode(Rules(), Node);
    return 0;
}

int TCaResvLenRuleListBase::SaveToXmlNode(kvld::TXmlNode* Node)
{
    kvld::WriteRulesToNode(Rules(), Node);
    return 0;
}

int TCaResvLenRuleListBase::WriteToXmlNode(kvld::TXmlNode* Node)
{
    kvld::WriteRulesToNode(Rules(), Node);
    return 0;
}

namespace kvld {

// The shared base is not registered: it is abstract and has no creator, so only the two concrete
// lists can be made by name.
void RegisterResvLenRuleListClasses()
{
    TClassRegistry::Instance().Register(TCaResvLenRuleList::StaticClassInfo());
    TClassRegistry::Instance().Register(TCaResvLenQDRuleList::StaticClassInfo());
}

std::string UnreadableRuleFileText(const fs::path& File)
{
    // The text promises that the system's rules serve this time and that the file stays unchanged,
    // so it has to agree with the fallback in LoadSettings.
    return "计算规则文件无法读取，本次使用系统默认规则，原文件保持不变：" + File.string();
}

} // namespace kvld
