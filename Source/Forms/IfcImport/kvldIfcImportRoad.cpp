#include "Forms/IfcImport/kvldIfcImportRoad.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"
#include "BusiModel/Project/kvldCivilSettingFiles.h"
#include "BusiModel/Project/kvldProjectAdaptation.h"
#include "BusiModel/Project/kvldStandardVersionFile.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Rules/unCaDeductionHeight.h"
#include "Forms/IfcImport/kvldIfcConverter.h"
#include "Forms/Project/kvldNewProjectCreate.h"
#include "Forms/Settings/kvldPrecisionPages.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kOther = "其它";

// The operation state while the builder runs.
constexpr int kImportingIfc = 5;

// The undo store's suspended flag set for the scope, its earlier flag restored
// also when an exception passes.
class TUndoSuspended {
public:
    explicit TUndoSuspended(bool Value = true) : FUndo(TCaUndoRedoManager::GetInstance()), FWas(FUndo.Suspended())
    {
        FUndo.SetSuspended(Value);
    }
    ~TUndoSuspended() { FUndo.SetSuspended(FWas); }
    TUndoSuspended(const TUndoSuspended&) = delete;
    TUndoSuspended& operator=(const TUndoSuspended&) = delete;

private:
    TCaUndoRedoManager& FUndo;
    bool FWas;
};

void InitProject(TCaProject& Project, const fs::path& ProgramDataFolder)
{
    Progress().ShowProgressMessage("正在初始化Velcar工程......", 5, 100);
    AdaptLoadedBusiTypes(Project);
    Project.CreateDefaultFloors();
    std::error_code error;
    const fs::path precision = SystemPrecisionFile();
    if (fs::is_regular_file(precision, error))
        Project.GetPrecisionList()->LoadFromFile(precision);
    // The library of the new project's standard year: the buildings make
    // their definitions from it.
    LoadStandardVersionLibraries(ProgramDataFolder / "系统数据");
    // The earthwork base data and the calculation setting parameters: the
    // templates copied only where the project has none.
    if (TCaProjectSettingsMngrs* managers = Project.GetProjectSettingsMngrs())
        OpenCivilSettingFiles(*managers, PathWithSeparators(Project.GetProjectDir()),
                              ProgramDataFolder / "系统数据" / "计算设置");
}

// One warning naming every file that could not be copied.
void ReportFailedCopies(std::vector<fs::path> Failed)
{
    std::sort(Failed.begin(), Failed.end());
    Failed.erase(std::unique(Failed.begin(), Failed.end()), Failed.end());
    if (Failed.empty())
        return;
    std::string text = "以下文件复制失败：";
    for (const fs::path& file : Failed)
        text += "\n" + file.string();
    Notifier().ShowMessage(TMessageKind::Warning, text, "提示");
}

} // namespace

std::vector<std::string> SpecialityCodes()
{
    TStringList names;
    if (auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(SystemComponentStore().GetKindTree()))
        kinds->GetLevelNames("", "专业", names);
    std::vector<std::string> codes;
    for (int i = 0; i < names.Count(); ++i)
        if (names.Get(i) != kOther)
            codes.push_back(names.Get(i));
    codes.emplace_back(kOther);
    return codes;
}

std::string UnquotedIfcPath(std::string_view Text)
{
    std::string path(Text);
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    return path;
}

bool MakeProjectFromIfcJson(const std::filesystem::path& Json, TCaProject& Project,
                            const TCaIFCProjectMaker::TShowSheet& ShowSheet)
{
    TCaIFCProjectMaker maker;
    maker.SetShowSheet(ShowSheet);
    return maker.Import(Json, &Project);
}

TIfcImportResult RunIfcImport(TCaDocument& Document, const TIfcImportChoice& Choice, const TIfcConverter& Converter,
                              const TIfcProjectBuilder& Builder)
{
    TCaProject* project = Document.GetProject();
    if (!project)
        return TIfcImportResult::Stay;
    const std::optional<fs::path> json = Converter.Convert(Choice.FIfcFile);
    if (!json) {
        Progress().HideProgressMessage(true);
        return TIfcImportResult::Stay;
    }
    // The exchange file is this import's own: unless the user keeps it, it
    // goes once read, so that no numbered copies of earlier imports pile up
    // beside the IFC file.
    struct TRemoved {
        const fs::path& FFile;
        bool FKept;
        ~TRemoved()
        {
            std::error_code ignored;
            if (!FKept)
                fs::remove(FFile, ignored);
        }
    } const removed{*json, Choice.FKeepExchangeFile};
    project->SetOperState(posLoadingOrCalculating);
    project->OnAfterBluePrintCalc = RunChangedHeightDeduction;

    // The project's rules and settings are taken with the store suspended, as
    // before: made in the undo pages, they left freed page objects behind
    // that a second import in the same session read.
    const bool asTheOptionsSay = TCaUndoRedoManager::GetInstance().Suspended();
    const TUndoSuspended suspended;
    bool built = false;
    try {
        InitProject(*project, Choice.FProgramDataFolder);
        TNewProjectContent content;
        content.FBillRuleFile = Choice.FBillRuleFile;
        content.FQuotaRuleFile = Choice.FQuotaRuleFile;
        content.FProgramDataFolder = Choice.FProgramDataFolder;
        ReportFailedCopies(TakeProjectSettings(Document, content));
        Progress().ShowProgressMessage("正在转化Velcar建筑模型......", 80, 100);
        project->SetOperState(kImportingIfc);
        // The building itself is made as an opened project is loaded:
        // recorded by no step, and into the undo pages when undo is on, so
        // that a later step on it is undone like one on an opened project.
        const TUndoSuspended intoThePages(asTheOptionsSay);
        const TCaNonUndoableScope unrecorded;
        built = Builder && Builder(*json, *project);
    } catch (const std::exception& Error) {
        ShowError(Error.what());
    }
    project->SetOperState(posLoadingOrCalculating);
    if (built)
        return TIfcImportResult::Done;
    Progress().HideProgressMessage(true);
    RecycleFolder(PathWithSeparators(Document.GetFolderPath()));
    return TIfcImportResult::Failed;
}

} // namespace kvld
