/*
 * Fills a new project with its sheets, drawing files and settings from what the wizard gathered.
 * CreateNewProjectContent runs three steps whose order is fixed: sheets are made and their files
 * registered, the registered files are copied, then the settings are copied and loaded. The lists
 * read the project's copies and not the shipped files, so a copy must come before its load. A
 * drawing that cannot be copied ends the creation, whereas a setting that throws is reported and
 * the project is kept.
 */
#include "Forms/Project/kvldNewProjectCreate.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <exception>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kSystemData = "系统数据";
constexpr const char* kSteelFolder = "钢筋计算规则";
constexpr const char* kCalcSettingFolder = "计算设置";
constexpr const char* kCalcSettingFile = "计算设置.xml";
// "混凝土保护层.xml" is spelled out again where the cover list is loaded, and the two have to agree.
// "计算设置.xml" goes to the steel folder here, apart from the copy TakeCalcSettings puts in a folder
// of its own.
constexpr const char* kSteelFiles[] = {"钢筋比重.xml",   "箍筋公式.xml",       "节点设置.xml",      "搭接设置.xml",
                                       "计算设置.xml",   "箍筋设置.xml",       "抗震等级设置.xml",  "弯钩设置.xml",
                                       "CAD符号转换表.xml", "基础锚固.xml",     "混凝土保护层.xml"};
constexpr const char* kDeductionFolder = "计算规则";
constexpr const char* kDeductionFiles[] = {"构件截断规则.rul", "构件挖洞规则.rul", "构件填补规则.rul"};

void Step(std::string_view Text, int Position) { Progress().ShowProgressMessage(Text, Position, 100); }

// A missing source leaves the target missing: the load that follows finds no
// file. A target that is not there afterwards is added to Failed.
void CopyInto(const fs::path& Source, const fs::path& Target, bool Overwrite, std::vector<fs::path>& Failed)
{
    std::error_code error;
    fs::create_directories(Target.parent_path(), error);
    // skip_existing reports no error when the target is there, so without Overwrite an existing
    // file is kept and counts as success.
    fs::copy_file(Source, Target, Overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing,
                  error);
    std::error_code exists;
    // Both tests are needed: when overwriting fails, an older target may still exist, and only the
    // error tells.
    if (error || !fs::is_regular_file(Target, exists))
        Failed.push_back(Target);
}

void LoadSettingsFile(TObject* List, const fs::path& File)
{
    // A null list, or one that does not implement ISettingsFile, is passed over silently, so
    // callers hand in the project's lists untested.
    if (auto* settings = dynamic_cast<ISettingsFile*>(List))
        settings->LoadSettings(File);
}

// The chosen rule file as the project's rules and their backup, then the
// project's list reads it.
void TakeRules(TObject* List, const fs::path& RuleFile, const fs::path& Folder, const std::string& Name,
               std::vector<fs::path>& Failed)
{
    // Empty when no rule was selected: nothing is copied or loaded for this rule set.
    if (RuleFile.empty())
        return;
    const fs::path target = Folder / (Name + ".rul");
    CopyInto(RuleFile, target, true, Failed);
    CopyInto(RuleFile, Folder / (Name + "备份.rul"), true, Failed);
    LoadSettingsFile(List, target);
}

void TakeCalcSettings(const fs::path& ProjectFolder, const fs::path& System, std::vector<fs::path>& Failed)
{
    Step("正在读取计算设置列表......", 96);
    TCaCalcSettingList* list = GetCurCalcSettingList();
    if (!list)
        return;
    const fs::path target = ProjectFolder / kCalcSettingFolder / kCalcSettingFile;
    CopyInto(System / kCalcSettingFolder / kCalcSettingFile, target, true, Failed);
    list->LoadFromFile(target);
}

bool CopyDrawingFiles(TCaProject& Project, const fs::path& DrawingFolder, const fs::path& ProjectFolder)
{
    const fs::path target = ProjectFolder / kBluePrintFolder;
    std::error_code error;
    fs::create_directories(target, error);
    TcaBluePrintFileList* files = Project.GetBluePrintFileList();
    // The names come from the file list MakeDrawings filled. Without that list nothing is copied
    // and the answer is still true.
    for (int i = 0; files && i < files->GetCount(); ++i) {
        const std::string name = files->EntryAt(i)->GetBluePrintFileName();
        const fs::path to = target / name;
        error.clear();
        // A file already there is kept and not copied again. The first failed copy ends the loop;
        // the caller removes the earlier ones with the folder.
        if (!fs::exists(to, error) && !fs::copy_file(DrawingFolder / name, to, fs::copy_options::none, error))
            return false;
        Step("正在打开图纸......", i + 5);
    }
    return true;
}

void MakeDrawings(TCaProject& Project, const TNewProjectContent& Content)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    TcaBluePrintFileList* files = Project.GetBluePrintFileList();
    for (TCaTempBluePrint* drawing : Content.FDrawings) {
        const std::string fileName = drawing->NewFileName.str();
        auto sheet = MakeObject<TCaBluePrint>();
        sheet->SetOwner(sheets);
        // Names without their extension can meet: plan.dwg and plan.png both give "plan". The type
        // below is read from the file name, so a change made for uniqueness does not affect it.
        sheet->SetName(sheets->MakeUniqueName(RemoveFileExt(fileName)));
        sheet->SetBluePrintType(TCaBluePrintType::GetTypeFromName(RemoveFileExt(fileName)));
        sheet->AssignScale(*drawing);
        sheets->Add(sheet.get());
        // Released only after Add, so that the unique_ptr does not delete a sheet the list now
        // holds.
        TCaBluePrint* added = sheet.release();
        // Set for each sheet in turn, so the last drawing ends up as the current one.
        sheets->SetCurrentBluePrintID(added->GetID());
        // This registers the file for CopyDrawingFiles. Without a file list the sheet falls back
        // on the wizard's file name.
        if (files)
            added->SetFileIDPath(files->AddFile(Content.FDrawingFolder / fileName));
        const std::string stored = files ? files->GetFileNameByIDPath(added->GetFileIDPath()) : fileName;
        // The sheet names its copy in the project's drawing folder by the plain
        // file name, as the project file stores it and reads it back.
        added->SetImageFileName(stored.empty() ? fileName : stored);
        // A CAD drawing is known as one from the start, as "添加图纸" knows
        // it: the recognition tools are offered on it.
        added->SetImageKind(GetSupportFormatsList().IsCadFile(fileName) ? 3 : 1);
    }
}

} // namespace

std::vector<fs::path> TakeProjectSettings(TCaDocument& Document, const TNewProjectContent& Content)
{
    std::vector<fs::path> failed;
    TCaProject& project = *Document.GetProject();
    const fs::path projectFolder = PathWithSeparators(Document.GetFolderPath());
    const fs::path system = Content.FProgramDataFolder / kSystemData;
    Step("正在读取清单计算规则列表......", 90);
    TakeRules(project.GetResvLenQDRuleList(), Content.FBillRuleFile, projectFolder / "清单规则", "清单规则", failed);
    Step("正在读取定额计算规则列表......", 95);
    TakeRules(project.GetResvLenRuleList(), Content.FQuotaRuleFile, projectFolder / "定额规则", "定额规则", failed);
    TakeCalcSettings(projectFolder, system, failed);
    Step("正在读取清单计算规则列表......", 100);

    Step("正在读取钢筋计算设置......", 97);
    const fs::path steel = projectFolder / kSteelFolder;
    for (const char* name : kSteelFiles)
        CopyInto(system / "钢筋数据" / name, steel / name, true, failed);
    if (TCaProjectSettingsMngrs* managers = project.GetProjectSettingsMngrs())
        managers->LoadSettings(projectFolder);
    // The order is load, apply, save: the project's copy is read, given the grade from the survey
    // and written back, so the file is saved with that grade already applied.
    if (TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList()) {
        const fs::path file = steel / grades->GetFileName();
        grades->LoadFromFile(file);
        if (TCaPrjSurvey* survey = project.GetPrjSurvey())
            grades->ApplyProjectGrade(survey->GetKzGrade());
        grades->SaveToFile(file);
    }
    if (TCaBaseAnchoringList* anchoring = GlobalBaseAnchoringList())
        anchoring->LoadFromFile(steel / anchoring->GetFileName());
    if (TCaProtectiveThickList* covers = GlobalProtectiveThickList())
        covers->LoadFromFile(steel / "混凝土保护层.xml");
    TakeCalcSettings(projectFolder, system, failed);

    // Not overwritten, unlike the steel files: a deduction rule already in the project folder is
    // kept. The copies have to be in place before the Load below.
    for (const char* name : kDeductionFiles)
        CopyInto(system / name, projectFolder / kDeductionFolder / name, false, failed);
    GetDeductionRule().Load(project.GetProjectDir());
    return failed;
}

bool CreateNewProjectContent(TCaDocument& Document, const TNewProjectContent& Content)
{
    TCaProject& project = *Document.GetProject();
    const fs::path projectFolder = PathWithSeparators(Document.GetFolderPath());
    MakeDrawings(project, Content);
    project.SetOperState(posLoadingOrCalculating);
    if (!CopyDrawingFiles(project, Content.FDrawingFolder, projectFolder)) {
        Progress().HideProgressMessage(true);
        ShowInformation("磁盘空间不足！");
        // A folder left behind would make AcceptJobInfo refuse the same name as already existing.
        // The sheets stay in the document, and the next Finish clears them.
        RecycleFolder(projectFolder);
        return false;
    }
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The earlier state is put back instead of a plain false, in case undo was already suspended.
    // The catch below swallows standard exceptions, so the restoring line is reached after those
    // too.
    const bool wasSuspended = undo.Suspended();
    undo.SetSuspended(true);
    try {
        TakeProjectSettings(Document, Content);
    } catch (const std::exception& Error) {
        // The project is made: a setting that failed is told, and the wizard
        // still closes.
        ShowError(Error.what());
    }
    undo.SetSuspended(wasSuspended);
    return true;
}

} // namespace kvld
