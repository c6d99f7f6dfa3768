/*
 * Carries the state of the new-project wizard from page to page and hands it to
 * CreateNewProjectContent at the end. FillLibraries comes first, since the indexes it selects
 * decide which rules are offered and what AcceptJobInfo reads. AcceptJobInfo checks the name page,
 * fills the document and keeps the chosen captions, which LeaveJobInfo writes to the user's choice
 * files for the next wizard to preselect. Shipped files are read where the user's folder has none,
 * while writing goes to the user's folder. Drawing work is passed on to FDrawings, and Finish
 * gathers its drawings and the selected rule files.
 */
#include "Forms/Project/kvldNewProject.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/kvldProjectArchive.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/kvldNewProjectCreate.h"
#include "Forms/Project/kvldOpenProject.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Forms/Settings/kvldRuleTree.h"
#include "Forms/Settings/kvldSysComputeRule.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMaxWorkDirs = 5;
constexpr const char* kNoLibrary = "无";
constexpr const char* kFirstQuotaLib = "闽土建2005";
const fs::path kQuotaRuleFolder = fs::path("系统数据") / "定额规则";
const fs::path kBillRuleFolder = fs::path("系统数据") / "清单规则";
const fs::path kHistoryFile = fs::path("系统数据") / "History.xml";

std::string Trimmed(std::string_view Text) { return std::string(TrimText(Text)); }

// Every library folder below Root with a "Default.INI", once per name.
std::vector<TNamedFile> FindLibraries(const fs::path& Root, bool LastFirst)
{
    std::vector<fs::path> folders;
    ListSubDirectories(Root, folders);
    // The order matters twice: it is the order of the resulting list, and of two folders that give
    // the same name the first one met is kept.
    if (LastFirst)
        std::reverse(folders.begin(), folders.end());
    std::vector<TNamedFile> libraries;
    for (const fs::path& folder : folders) {
        const fs::path ini = folder / "Default.INI";
        std::error_code error;
        if (!fs::is_regular_file(ini, error))
            continue;
        // The caption comes from the ini file and not from the folder's name, so two folders can
        // give the same one.
        std::string name = ReadDefaultIniCode(ini);
        if (std::none_of(libraries.begin(), libraries.end(), [&](const TNamedFile& L) { return L.FCaption == name; }))
            libraries.push_back({std::move(name), ini});
    }
    return libraries;
}

// A rule folder below the shipped "系统数据" and below the user's, where the
// system rule editors save the rule files and the choice "选中规则.xml".
TSysRuleFolder RuleFolder(const TNewProjectFolders& Folders, const fs::path& Relative)
{
    return {Folders.FProgram / Relative, Folders.FUser / Relative};
}

// The shipped rule files and those the user saved, each name once.
std::vector<TNamedFile> FindRules(const TSysRuleFolder& Folder)
{
    std::vector<TNamedFile> rules;
    for (const fs::path& file : Folder.RuleFiles())
        rules.push_back({file.stem().string(), file});
    return rules;
}

// The rule file named by the folder's choice file, without its extension.
std::string ChosenRule(const TSysRuleFolder& Folder)
{
    TXmlDocument choice;
    std::error_code error;
    const fs::path file = Folder.ReadPath(kRuleChoiceFileName);
    // LeaveJobInfo stores the choice with its extension, while rule captions are file stems:
    // "A.rul" has to become "A" for IndexOfCaption to find it.
    if (fs::is_regular_file(file, error) && choice.LoadFromFile(file) && choice.Root())
        return RemoveFileExt(choice.Root().Text());
    return {};
}

// A caption that is not found selects the first entry, so a remembered library or rule that is
// gone still leaves a valid choice. -1 is returned only for an empty list.
int IndexOfCaption(const std::vector<TNamedFile>& Entries, std::string_view Caption)
{
    const auto found =
        std::find_if(Entries.begin(), Entries.end(), [&](const TNamedFile& E) { return E.FCaption == Caption; });
    if (found != Entries.end())
        return static_cast<int>(found - Entries.begin());
    return Entries.empty() ? -1 : 0;
}

// An index out of range, such as -1 for an empty list, gives an empty text, so callers need no
// test of their own.
std::string Caption(const std::vector<TNamedFile>& Entries, int Index)
{
    return Index >= 0 && Index < static_cast<int>(Entries.size()) ? Trimmed(Entries[Index].FCaption) : std::string();
}

} // namespace

TNewProjectFolders ProgramNewProjectFolders()
{
    return {ProgramDataFolder(), LibraryRootFolder(), UserProgramFolder(), DefaultWorkFolder()};
}

std::string JobNameCaption() { return "工程名称：(不能包含以下字符 \\,/,:,*,?,\",<,>,|)"; }

// FDrawings is built from FFolders because the parameter has been moved from by then; this relies
// on FFolders being declared before FDrawings in the class. Reader is held by reference and must
// outlive the wizard.
TNewProjectWizard::TNewProjectWizard(TCaWorkDirReader& Reader, TNewProjectFolders Folders)
    : FReader(Reader), FFolders(std::move(Folders)), FDrawings(FFolders.FProgram, FFolders.FUser)
{
}

TNewProjectWizard::~TNewProjectWizard() = default;

fs::path TNewProjectWizard::ProgramFile(const fs::path& Relative) const
{
    std::error_code error;
    const fs::path user = UserFile(Relative);
    // Looked up on each call, so a file LeaveJobInfo has written takes the place of the shipped
    // one from then on.
    return fs::is_regular_file(user, error) ? user : FFolders.FProgram / Relative;
}

fs::path TNewProjectWizard::UserFile(const fs::path& Relative) const { return FFolders.FUser / Relative; }

// ---- Libraries and rules ----

void TNewProjectWizard::FillLibraries()
{
    const fs::path root = FFolders.FLibraryRoot / "清单定额库";
    FQuotaLibs = FindLibraries(root / "定额库", true);
    // This library goes in front of the others, which keep their order, and so becomes the preset
    // when the history names no library that was found. The rotate must come before IndexOfCaption
    // below, whose result is a position in the final list.
    const auto first = std::find_if(FQuotaLibs.begin(), FQuotaLibs.end(),
                                    [](const TNamedFile& L) { return L.FCaption == kFirstQuotaLib; });
    if (first != FQuotaLibs.end())
        std::rotate(FQuotaLibs.begin(), first, first + 1);
    FBillLibs = FindLibraries(root / "清单库", false);

    TXmlDocument history;
    TXmlNode lib;
    // A history that cannot be loaded leaves both names empty. With several "Lib" nodes the last
    // one counts, and LeaveJobInfo picks its node the same way, so what it writes is what is read
    // here.
    if (history.LoadFromFile(ProgramFile(kHistoryFile)) && history.Root())
        for (const TXmlNode& child : history.Root().Children())
            if (child.Name() == "Lib")
                lib = child;
    std::string quota;
    std::string bill;
    for (const TXmlNode& child : lib ? lib.Children() : std::vector<TXmlNode>()) {
        if (child.Name() == "ResvLenDELib")
            quota = child.Text();
        else if (child.Name() == "ResvLenQDLib")
            bill = child.Text();
    }
    FQuotaLib = IndexOfCaption(FQuotaLibs, quota);
    FBillLib = IndexOfCaption(FBillLibs, bill);

    const TSysRuleFolder quotaRules = RuleFolder(FFolders, kQuotaRuleFolder);
    FQuotaRules = FindRules(quotaRules);
    FQuotaRule = IndexOfCaption(FQuotaRules, ChosenRule(quotaRules));
    // Must follow the choice of FBillLib, because the folder of the bill rules depends on that
    // library's caption.
    FillBillRules();
}

void TNewProjectWizard::AppendNoLibrary()
{
    for (std::vector<TNamedFile>* libraries : {&FQuotaLibs, &FBillLibs})
        if (std::none_of(libraries->begin(), libraries->end(),
                         [](const TNamedFile& L) { return L.FCaption == kNoLibrary; }))
            libraries->push_back({kNoLibrary, {}});
    // -1 from an empty list becomes 0, which is now the entry just appended. A library already
    // selected keeps its index, because "无" goes to the end.
    FQuotaLib = std::max(FQuotaLib, 0);
    FBillLib = std::max(FBillLib, 0);
}

void TNewProjectWizard::FillBillRules()
{
    const TSysRuleFolder billRules = RuleFolder(FFolders, BillRuleFolder());
    FBillRules = FindRules(billRules);
    FBillRule = IndexOfCaption(FBillRules, ChosenRule(billRules));
}

fs::path TNewProjectWizard::BillRuleFolder() const
{
    const bool edition2013 = Caption(FBillLibs, FBillLib).find("2013") != std::string::npos;
    return kBillRuleFolder / (edition2013 ? "13清单" : "08清单");
}

void TNewProjectWizard::SelectBillLib(int Index)
{
    FBillLib = Index;
    FillBillRules();
}

// ---- Name and folder ----

void TNewProjectWizard::EnterJobInfo() { FUseDefault = FReader.GetUseDefault(); }

std::vector<std::string> TNewProjectWizard::WorkDirEntries() const
{
    std::vector<std::string> entries = FReader.GetWorkDirs();
    if (!entries.empty())
        entries.emplace_back(kClearAllWorkDirs);
    return entries;
}

void TNewProjectWizard::ChooseWorkDirEntry(int Index)
{
    std::vector<std::string>& dirs = FReader.GetWorkDirs();
    // The index one past the last folder is valid: it is the clearing entry added by
    // WorkDirEntries. With three folders, 0 to 2 pick a folder, 3 clears the list and 4 is
    // ignored.
    if (Index < 0 || Index > static_cast<int>(dirs.size()))
        return;
    if (Index == static_cast<int>(dirs.size())) {
        dirs.clear();
        return;
    }
    MoveToFrontOf(dirs, dirs[Index], kMaxWorkDirs);
}

void TNewProjectWizard::AddBrowsedFolder(std::string_view Folder)
{
    MoveToFrontOf(FReader.GetWorkDirs(), FolderWithDelimiter(std::string(Folder)), kMaxWorkDirs);
}

std::string TNewProjectWizard::ProjectPath(std::string_view Name) const
{
    // The front folder is the chosen one, because ChooseWorkDirEntry and AddBrowsedFolder both
    // move theirs there.
    std::string base;
    if (FUseDefault)
        base = FFolders.FDefaultProject.string();
    else if (!FReader.GetWorkDirs().empty())
        base = FolderWithDelimiter(FReader.GetWorkDirs().front());
    if (base.empty())
        return {};
    // Plain concatenation, so the base has to end in a separator: FDefaultProject must bring its
    // own, and FolderWithDelimiter supplies it for a working folder.
    return base + TrimJobName(Name);
}

TNewProjectWizard::TField TNewProjectWizard::AcceptJobInfo(std::string_view Name)
{
    const std::string name = TrimJobName(Name);
    const auto refuse = [](std::string_view Text, TField Field) {
        ShowInformation(Text);
        return Field;
    };
    if (name.empty())
        return refuse("工程名称不能为空！", TField::Name);
    // Counted in characters, not bytes: 20 Chinese characters take 60 bytes in UTF-8 and still
    // pass.
    if (Utf8Length(name) > kMaxNameLength)
        return refuse("工程名称大于20个字符！", TField::Name);
    const std::string folder = ProjectPath(name);
    if (folder.empty())
        return refuse("请选择工程文件目录！", TField::WorkDir);
    if (!IsValidFileName(name))
        return refuse("工程名称中不能包含非法字符！", TField::Name);
    std::error_code error;
    // A plain file of that name is refused as well as a folder. The wizard creates no project
    // folder before Finish, so going back and accepting the same name again passes.
    if (fs::exists(fs::path(folder), error))
        return refuse("该名称的工程已经存在！", TField::Name);
    const std::string bill = Caption(FBillLibs, FBillLib);
    const std::string quota = Caption(FQuotaLibs, FQuotaLib);
    if (bill == kNoLibrary && quota == kNoLibrary)
        return refuse("清单库、定额库不可都为\"无\"！", TField::BillLib);

    // Reached only when the checks above have passed, so a refusal leaves the document and the
    // remembered choices untouched.
    if (FDocument) {
        TCaProject& project = *FDocument->GetProject();
        project.SetName(name);
        FDocument->SetFolder(folder);
        project.Options().DELibName = quota;
        project.SetQDLibName(bill);
        if (TCaPrjSurvey* survey = project.GetPrjSurvey())
            survey->SetQDYear(Utf8Copy(bill, 1, 4));
    }
    // Kept as captions for LeaveJobInfo, which writes them as text; it therefore has to run after
    // this method has answered None.
    FChosenBillLib = bill;
    FChosenQuotaLib = quota;
    FChosenBillRule = Caption(FBillRules, FBillRule);
    FChosenQuotaRule = Caption(FQuotaRules, FQuotaRule);
    return TField::None;
}

void TNewProjectWizard::LeaveJobInfo()
{
    FReader.SetUseDefault(FUseDefault);
    FReader.Save();
    const auto writeChoice = [this](const fs::path& Relative, const std::string& Rule) {
        const TSysRuleFolder folder = RuleFolder(FFolders, Relative);
        TXmlDocument choice("GB2312");
        std::error_code error;
        const fs::path file = folder.ReadPath(kRuleChoiceFileName);
        // A choice file that loads is reused and only its text set anew. Otherwise a root is
        // created first, since the SetText below needs one.
        if (!fs::is_regular_file(file, error) || !choice.LoadFromFile(file) || !choice.Root())
            choice.CreateRoot("SelectFileName");
        choice.Root().SetText(Rule + ".rul");
        try {
            fs::create_directories(folder.FUser, error);
            choice.SaveToFile(folder.WritePath(kRuleChoiceFileName));
        } catch (const std::exception&) {
            // The choice only presets the next wizard.
        }
    };
    writeChoice(BillRuleFolder(), FChosenBillRule);
    writeChoice(kQuotaRuleFolder, FChosenQuotaRule);

    TXmlDocument history;
    // Loaded from the user's copy or else the shipped one, but saved to the user's further down,
    // so the shipped file stays unchanged. When neither loads, the libraries are not remembered.
    if (!history.LoadFromFile(ProgramFile(kHistoryFile)) || !history.Root())
        return;
    TXmlNode lib;
    for (const TXmlNode& child : history.Root().Children())
        if (child.Name() == "Lib")
            lib = child;
    if (!lib)
        lib = history.Root().AddChild("Lib");
    // The old entries go first, otherwise each run would add another pair of library names.
    for (TXmlNode child : lib.Children())
        child.Remove();
    lib.AddChild("ResvLenQDLib").SetText(FChosenBillLib);
    lib.AddChild("ResvLenDELib").SetText(FChosenQuotaLib);
    try {
        std::error_code error;
        fs::create_directories(UserFile(kHistoryFile).parent_path(), error);
        history.SaveToFile(UserFile(kHistoryFile));
    } catch (const std::exception&) {
    }
}

// ---- Survey ----

void TNewProjectWizard::EnterSurvey()
{
    TCaPrjSurvey* survey = FDocument ? FDocument->GetProject()->GetPrjSurvey() : nullptr;
    if (!survey)
        return;
    // Only an empty grade is filled in, so one picked earlier survives coming back to this page.
    // TakeProjectSettings later applies it to the grade list.
    if (survey->GetKzGrade().empty())
        survey->SetKzGrade("一级抗震");
    survey->SetCalcRule("11G101");
    survey->SetSummaryType("按外皮计算钢筋长度（不考虑弯曲调整值）");
}

// ---- Drawings ----

void TNewProjectWizard::MakeTempDrawings(std::string_view Folder, const std::vector<std::string>& FileNames,
                                         bool ImportCadScale)
{
    if (FDocument)
        FDocument->GetProject()->GetBluePrintList()->Clear();
    const fs::path projectFolder = FDocument ? fs::path(FDocument->GetFolderPath()) : fs::path();
    FDrawings.MakeTempDrawings(Folder, FileNames, ImportCadScale, projectFolder / kBluePrintFolder);
}

// ---- Finish ----

bool TNewProjectWizard::Finish()
{
    if (!FDocument)
        return false;
    // A finish that failed left its sheets behind: finishing again after the
    // disk was freed must not add every drawing a second time.
    FDocument->GetProject()->GetBluePrintList()->Clear();
    TNewProjectContent content;
    // Borrowed pointers: FDrawings goes on owning the drawings, and content lives only for this
    // call.
    for (const std::unique_ptr<TCaTempBluePrint>& drawing : FDrawings.TempDrawings())
        content.FDrawings.push_back(drawing.get());
    content.FDrawingFolder = FDrawings.DrawingFolder();
    // An index of -1 leaves the path empty, and TakeRules then skips that rule set.
    if (FBillRule >= 0 && FBillRule < static_cast<int>(FBillRules.size()))
        content.FBillRuleFile = FBillRules[FBillRule].FFile;
    if (FQuotaRule >= 0 && FQuotaRule < static_cast<int>(FQuotaRules.size()))
        content.FQuotaRuleFile = FQuotaRules[FQuotaRule].FFile;
    content.FProgramDataFolder = FFolders.FProgram;
    return CreateNewProjectContent(*FDocument, content);
}

} // namespace kvld
