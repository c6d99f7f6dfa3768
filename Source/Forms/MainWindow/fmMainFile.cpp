// The main window's roads of a project's life: opening it from the ribbon, the
// recent list or the command line (with the refusal of versions it cannot read
// and the return to the last good save), making a new one, saving, saving it
// under another name and folder, closing it, printing, and the question when
// the window closes.
#include "Forms/MainWindow/fmMain.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/IfcImport/fmImportIFCProject.h"
#include "Forms/IfcImport/kvldIfcImportRoad.h"
#include "Forms/Project/fmNewProject.h"
#include "Forms/Project/fmOpenProject.h"
#include "Forms/Project/fmSaveAs.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Forms/Settings/kvldPrecisionPages.h"
#include "Library/Files/kvldFileFunc.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAskSaveCurrent = "当前工程尚未保存，是否保存对工程的修改？";
constexpr const char* kAskSave = "工程尚未保存，是否保存对工程的修改？";
constexpr const char* kFileDamaged = "工程文件已损坏，打开失败！";
constexpr const char* kVersionTooOld = "工程文件版本较低，无法兼容";
constexpr const char* kRedrawParapets = "因版本兼容问题，请重新绘制栏板和散水构件！";
constexpr const char* kNoLastSave = "未能找到最后一次保存结果，无法继续！";

void Inform(std::string_view Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, Text, "信息"); }
void Warn(std::string_view Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "警告！"); }
void Fail(std::string_view Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Error, Text, "错误！"); }
// The notifier's return value is the answer: callers take true as Yes and anything else as No.
// There is no Cancel here; roads that need one go through AskSave.
bool Confirm(std::string_view Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "询问");
}

void ProcessMessages() { QCoreApplication::processEvents(); }

// Yes, No or Cancel through the window's question, else a question box of its own.
int AskSave(TfrmMain& Form, std::string_view Text)
{
    // The hook has to answer with the same kvld::mr codes as the question box, since
    // MayCloseProject compares the result with mrCancel and mrYes.
    if (Form.AskYesNoCancel)
        return Form.AskYesNoCancel(Text);
    return AskQuestion(Text, "询问", true, &Form);
}

// Whether the open project may be closed: Yes saves it, No drops its changes,
// Cancel keeps it. A save that fails asks again, since the changes are then
// only in memory: they are dropped only on the user's No.
bool MayCloseProject(TfrmMain& Form, std::string_view Question, bool ShowMessage)
{
    for (;;) {
        const int answer = AskSave(Form, Question);
        if (answer == kvld::mrCancel)
            return false;
        // On No the left side is already true, so SaveProject is not called and the changes are
        // dropped. On Yes a result of 0 ends the loop, while 1 brings the question up again.
        if (answer != kvld::mrYes || Form.SaveProject(ShowMessage) == 0)
            return true;
    }
}

// A change the undo store does not record, for as long as the scope lives.
class TUnrecordedChange {
public:
    TUnrecordedChange() { TCaUndoRedoManager::GetInstance().BeginNonUndoable(); }
    ~TUnrecordedChange() { TCaUndoRedoManager::GetInstance().EndNonUndoable(); }
    TUnrecordedChange(const TUnrecordedChange&) = delete;
    TUnrecordedChange& operator=(const TUnrecordedChange&) = delete;
};

// The road's last steps: the history emptied, whatever happened.
class THistoryCleared {
public:
    ~THistoryCleared() { TCaUndoRedoManager::GetInstance().ClearHistory(); }
};

// Takes the progress display down on every way out of a scope, exceptions included. Roads that
// show a message box hide the display themselves first, and this then runs once more.
class TProgressHidden {
public:
    ~TProgressHidden() { HideProgress(false); }
};

// Raises instead of returning null, so the roads below use the result unchecked. CloseProjectViews
// asks for the context directly, because closing has to work without one.
kvld::TAppContext& Context()
{
    kvld::TAppContext* context = kvld::AppContext();
    if (!context)
        throw kvld::Exception("没有应用程序环境");
    return *context;
}

// The name the project is opened under is no change of the project.
void NameProject(TCaProject* Project, const std::string& Name)
{
    // The flag from before the renaming is put back, so a project that was unmodified does not ask
    // to be saved merely because it was given its name.
    const bool modified = Project->Modified();
    Project->SetName(Name);
    Project->SetDirty(modified);
}

// False for a version that cannot be opened. A project older than the
// current form may carry parapets and aprons the program draws differently
// now: the user is told, and opening goes on.
bool CheckFileVersion(const std::string& Version, const fs::path& Folder)
{
    if (kvld::IsIncompatibleFileVersion(Version)) {
        Inform(kVersionTooOld);
        return false;
    }
    // The definition list is searched only when the version calls for it. The message does not
    // change the result: only an incompatible version makes this false.
    if (kvld::NeedsParapetCheck(Version) && kvld::HasParapetOrApronSets(kvld::FirstDefinitionListFile(Folder)))
        Inform(kRedrawParapets);
    return true;
}

// The folder the copy of a project is saved into before it goes to its target:
// a new private folder of the temporary folder, named after the project.
fs::path MakeStagingFolder(const std::string& Name)
{
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec)
        base = kvld::ProgramFolder();
    std::string pattern = (base / "kvld-saveas-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the six X characters, so pattern
    // holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw kvld::EWriteError("无法创建临时目录: " + pattern);
    // This subfolder is only named here, not created. For a project "A" the result ends in "/A"
    // inside the private folder, and it is the parent that has to be removed later.
    return fs::path(pattern) / Name;
}

// The wizard's "自动导入CAD图纸比例尺": every sheet in turn is shown on the
// board, which takes over the scale its CAD drawing keeps (a sheet whose scale
// is set keeps it).
void ShowSheetsForTheirScales(TfrmMain& Form, TCaProject& Project)
{
    TfrmImage* board = Form.GetImageForm();
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    if (!board || !sheets)
        return;
    // Closes the progress display once after the last sheet, or when showing a sheet raises. It
    // passes true where the other roads in this file pass false, like the last argument of
    // ShowProgress in the loop.
    struct TInputEnabled {
        ~TInputEnabled() { HideProgress(true); }
    } const enabled;
    for (int i = 0; i < sheets->GetCount(); ++i) {
        TCaBluePrint* sheet = sheets->EntryAt(i);
        if (!sheet)
            continue;
        ShowProgress("正在设置图纸比例尺，请稍候....", false, true);
        SetProgressMax(10);
        StepProgress(1);
        // The sheet becomes the list's current one before the board shows it. After the loop the
        // last sheet shown is left as the current one.
        sheets->SetCurrentBluePrintID(sheet->GetID());
        board->ShowBluePrint(sheet);
    }
}

} // namespace

TCaWorkDirReader& TfrmMain::ProjectWorkDirReader() const
{
    // A reader set on the window itself goes before the general one. The recent list and the
    // project dialogs of these roads all use the reader chosen here.
    return FProjectWorkDirReader ? *FProjectWorkDirReader : GetWorkDirReader();
}

// -- Opening ------------------------------------------------------------------

void TfrmMain::LoadDocument(const fs::path& MainFile)
{
    // The display is still up when this returns or raises: LoadNamed and OpenProjectFolder hide it
    // in both cases, before any message is shown.
    ShowProgress("正在打开工程，请稍候....", false, false);
    TCaDocument* document = GetDocument();
    if (!document)
        throw kvld::Exception("没有打开的文档");
    fs::path copy;
    document->PrepareLoadCopy(MainFile, copy);
    int result = 0;
    std::error_code ec;
    // The copy is used only if a path was given and the file is really there; otherwise the main
    // file itself is loaded. The answer is kept because it also decides whether there is a copy to
    // remove.
    const bool fromCopy = !copy.empty() && fs::exists(copy, ec);
    document->LoadFromFile(fromCopy ? copy : MainFile, result);
    if (fromCopy)
        fs::remove(copy, ec);
}

std::string TfrmMain::ReadProjectHeader(const fs::path& MainFile) const { return kvld::ReadProjectHeader(MainFile); }

bool TfrmMain::HasParapetOrApronSets(const fs::path& ListFile) const { return kvld::HasParapetOrApronSets(ListFile); }

bool TfrmMain::CheckLastSaveState(const std::string& Folder, const fs::path& MainFile)
{
    if (kvld::ReadProjectStateFile(Folder) != posSaveFailed)
        return true;
    // Only a restore that was asked for and failed stops the opening. On No the file is tried as
    // it is, and if it turns out unreadable the later steps offer the restore again.
    if (Confirm("工程文件上次保存失败，可能已损坏！\r\n\r\n是否恢复到最后一次正确保存的结果？")
        && !kvld::RestoreLastSave(Folder, MainFile)) {
        Fail(kNoLastSave);
        return false;
    }
    ProcessMessages();
    return true;
}

bool TfrmMain::RestoreFromBackup(const std::string& Folder, const fs::path& MainFile)
{
    // Unlike in CheckLastSaveState, No means failure here: this is asked after loading has already
    // raised, so without a restore there is nothing to go on with.
    if (!Confirm("工程文件已损坏！\r\n\r\n是否恢复到最后一次正确保存的结果？")) {
        ProcessMessages();
        return false;
    }
    if (!kvld::RestoreLastSave(Folder, MainFile)) {
        Fail(kNoLastSave);
        return false;
    }
    ProcessMessages();
    return true;
}

namespace {

// The document loads the main file under the project's name; false when that raised.
bool LoadNamed(TfrmMain& Form, const fs::path& MainFile, const std::string& ProjectName)
{
    // A document must already be open, since LoadDocument and GetProject work on the current one.
    // The name is set after loading, so that it holds whatever name the file brought along.
    try {
        Form.LoadDocument(MainFile);
        NameProject(Form.GetProject(), ProjectName);
        HideProgress(false);
        return true;
    } catch (const std::exception&) {
        HideProgress(false);
        return false;
    }
}

} // namespace

bool TfrmMain::ReopenAfterRestore(const fs::path& MainFile, const std::string& ProjectName)
{
    // A second failure is final: the restore is not offered again, so a damaged backup cannot send
    // the user round in a loop.
    if (LoadNamed(*this, MainFile, ProjectName))
        return true;
    Fail(kFileDamaged);
    return false;
}

bool TfrmMain::OpenProjectFile(const std::string& ProjectName, const fs::path& MainFile)
{
    std::error_code ec;
    if (!fs::is_regular_file(MainFile, ec)) {
        Inform("该工程文件不存在！");
        return false;
    }
    // The path joins the recent list before the file is checked, so a project that proves damaged
    // or too old is listed as well; a missing file never gets this far.
    ProjectWorkDirReader().AddRecentProject(MainFile.string());
    const std::string folder = kvld::FolderWithDelimiter(MainFile.parent_path());
    // This comes before the header is read, because a restore may replace the main file and the
    // version has to be that of the file that will be loaded.
    if (!CheckLastSaveState(folder, MainFile))
        return false;
    if (!CheckFileVersion(ReadProjectHeader(MainFile), folder))
        return false;
    if (LoadNamed(*this, MainFile, ProjectName))
        return true;
    // Once a restore has succeeded, ReopenAfterRestore shows its own message on failure. The
    // message below is for a restore that was refused or did not work.
    if (RestoreFromBackup(folder, MainFile))
        return ReopenAfterRestore(MainFile, ProjectName);
    Fail(kFileDamaged);
    return false;
}

bool TfrmMain::CheckProjectFolder(const std::string& Folder, fs::path& MainFile)
{
    if (RefuseMissingProjectFolder(Folder))
        return false;
    std::error_code ec;
    if (!fs::is_regular_file(MainFile, ec)) {
        // MainFile is changed for the caller too: a folder without the current main file is tried
        // under the old file name, and OpenProjectFolder then loads whichever was found.
        MainFile = kvld::PathWithSeparators(Folder) / kvld::kOldMainFileName;
        if (!fs::is_regular_file(MainFile, ec)) {
            Fail(kFileDamaged);
            return false;
        }
    }
    if (!CheckLastSaveState(Folder, MainFile))
        return false;
    return CheckFileVersion(ReadProjectHeader(MainFile), Folder);
}

void TfrmMain::OpenProjectFolder(const std::string& Folder, const std::string& ProjectName)
{
    // This road has no Cancel: whichever answer is given, the open project is closed, and that
    // happens before the new folder is checked. A refused folder therefore leaves the program
    // without a project.
    if (TCaProject* project = GetProject()) {
        // A failed save asks again: the changes go only on the user's No.
        while (project->Modified() && Confirm(kAskSave) && SaveProject(true) != 0) {
        }
        CloseProjectViews();
    }
    ApplyUndoOptions();
    fs::path mainFile = kvld::PathWithSeparators(Folder) / kMainFileName;
    if (!CheckProjectFolder(Folder, mainFile)) {
        Context().CloseDocument();
        return;
    }
    // These three are destroyed in reverse order: the progress display goes, the history is
    // emptied, and only then does recording start again. AfterProjectLoaded at the end still runs
    // under all of them.
    const TUnrecordedChange unrecorded;
    const THistoryCleared cleared;
    const TProgressHidden hidden;
    Context().NewDocument();
    NameProject(GetProject(), ProjectName);
    RegisterProjectObservers();
    try {
        LoadDocument(mainFile);
        HideProgress(false);
        // The name given before loading may have been replaced by what the file holds, so it is
        // set again.
        NameProject(GetProject(), ProjectName);
    } catch (const std::exception&) {
        HideProgress(false);
        bool restored = false;
        try {
            // A restore or reload that raises counts as not restored, so the clean-up below runs
            // for it too.
            restored = RestoreFromBackup(Folder, mainFile) && ReopenAfterRestore(mainFile, ProjectName);
        } catch (const std::exception&) {
            restored = false;
        }
        // Damaged input is the user's to hear of, not a program error to report.
        if (!restored) {
            // The observers were registered before loading, so they are taken off while the
            // project still exists, before its document is closed.
            DetachProjectObservers();
            Context().CloseDocument();
            Fail(kFileDamaged);
            return;
        }
    }
    AfterProjectLoaded();
}

void TfrmMain::OpenProjectFromCommandLine(const fs::path& MainFile)
{
    if (RefuseCommandLineFile(MainFile))
        return;
    std::vector<fs::path> folders;
    ListSubFolders(folders, MainFile.parent_path(), true);
    // A main file with no folders listed beside it is taken for one opened from inside an archive,
    // and the user is told to unpack the archive first.
    if (folders.empty()) {
        Warn("不能直接打开压缩文件中的工程文件，请先解压！");
        return;
    }
    std::error_code ec;
    if (fs::is_regular_file(MainFile, ec))
        OpenProjectFolder(kvld::FolderWithDelimiter(MainFile.parent_path()),
                          kvld::ProjectFolderName(MainFile.parent_path()));
}

void TfrmMain::actProjectOpenExecute()
{
    std::string currentFolder;
    if (TCaDocument* document = GetDocument()) {
        currentFolder = document->GetFolderPath();
        if (GetProject()->Modified() && !MayCloseProject(*this, kAskSaveCurrent, false))
            return;
    }
    const THistoryCleared cleared;
    std::optional<TOpenChoice> choice;
    if (ChooseProjectToOpen) {
        choice = ChooseProjectToOpen(currentFolder);
    } else {
        TfrmOpenProject dialog(this, &ProjectWorkDirReader());
        dialog.SetCurrentProjectFolder(currentFolder);
        if (dialog.exec() == QDialog::Accepted)
            choice = TOpenChoice{dialog.ProjectName(), dialog.ProjectFileName()};
    }
    if (!choice)
        return;
    // The open project is closed only after a choice was made, so cancelling the dialog leaves it
    // open.
    CloseProjectViews();
    ApplyUndoOptions();
    const TUnrecordedChange unrecorded;
    Context().NewDocument();
    RegisterProjectObservers();
    bool opened = false;
    try {
        opened = OpenProjectFile(choice->FProjectName, choice->FMainFile);
        if (opened) {
            // The calculation settings are seen to before AfterProjectLoaded, so the views are
            // filled from a project that already has them.
            if (EnsureCalcSettings)
                EnsureCalcSettings(*GetDocument());
            else
                TfrmOpenProject::EnsureCalcSettings(*GetDocument());
            AfterProjectLoaded();
        }
    } catch (const std::exception&) {
        opened = false;
    }
    // Also reached when the calculation settings or AfterProjectLoaded raised, so a half-opened
    // project does not stay behind with its observers attached.
    if (!opened) {
        DetachProjectObservers();
        Context().CloseDocument();
    }
}

// -- Saving -------------------------------------------------------------------

int TfrmMain::SaveProject(bool ShowMessage)
{
    TCaDocument* document = GetDocument();
    // The result is 0 for a finished save and 1 for no document or a failure. Callers rely on it,
    // since errors derived from std::exception are caught here and not passed on.
    if (!document)
        return 1;
    const TProgressHidden hidden;
    ShowProgress("正在保存工程，请稍候....", false, false);
    try {
        // Starts as a failure, so a Save that leaves it untouched is not taken for a success.
        int result = 1;
        document->Save(result);
        if (result != 0)
            throw kvld::EWriteError("保存出错");
        // Written inside the try, so an exception from the steel table makes the whole save count
        // as failed.
        SaveBoardSteelInfo();
        if (ShowMessage) {
            HideProgress(false);
            Inform("工程保存完毕!");
        }
        return 0;
    } catch (const std::exception&) {
        Inform("保存出错！");
        return 1;
    }
}

void TfrmMain::actProjectSaveExecute()
{
    // Saving only reads the model: the history stays for the next "撤消".
    SaveProject(true);
}

void TfrmMain::actProjectSaveAsExecute()
{
    TCaDocument* document = GetDocument();
    if (!document)
        return;
    TCaProject* project = document->GetProject();
    // Either answer goes on to the dialog. No leaves the old folder as it was last saved, while
    // the new project still gets the changes, because it is saved from memory.
    if (project->Modified() && Confirm(kAskSave))
        SaveProject(false);
    const std::string oldFolder = document->GetFolderPath();
    std::optional<TSaveAsChoice> choice;
    if (ChooseSaveAsTarget) {
        choice = ChooseSaveAsTarget(kvld::ProjectFolderName(oldFolder));
    } else {
        TfrmSaveAs dialog(nullptr, &ProjectWorkDirReader());
        dialog.edtNewPrjName->setText(QString::fromStdString(kvld::ProjectFolderName(oldFolder)));
        if (dialog.exec() == QDialog::Accepted)
            choice = TSaveAsChoice{dialog.WorkDir(), dialog.NewProjectName()};
    }
    if (!choice)
        return;

    fs::path base = kvld::PathWithSeparators(choice->FWorkDir);
    std::error_code ec;
    if (!fs::is_directory(base, ec) && !fs::create_directories(base, ec)) {
        // When the chosen folder cannot be made, its path without the root is placed under the
        // program folder: "/data/jobs" becomes "data/jobs" there.
        base = kvld::ProgramFolder() / kvld::PathWithSeparators(choice->FWorkDir).relative_path();
        fs::create_directories(base, ec);
    }
    const std::string name = choice->FNewProjectName;
    const fs::path target = base / name;

    ShowProgress("正在另存为新工程，请稍候....", false, false);
    const TProgressHidden hidden;
    const fs::path staging = MakeStagingFolder(name);
    // Removes the private folder together with the project folder inside it on every way out. By
    // then the project has been reopened from its target, so nothing still reads from here.
    struct TStagingRemoved {
        fs::path FFolder;
        ~TStagingRemoved() { DeleteFolder(FFolder); }
    } const removed{staging.parent_path()};

    // The document is pointed at the staging folder only so that Save writes there; the old folder
    // is put back if that fails.
    document->SetFolder(kvld::FolderWithDelimiter(staging));
    try {
        int result = 1;
        document->Save(result);
        if (result != 0)
            throw kvld::EWriteError("保存出错！");
    } catch (...) {
        // The project stays where it was: a later save must not go into the
        // staging folder, which is about to be removed.
        document->SetFolder(oldFolder);
        throw;
    }
    ProcessMessages();
    // The document and its project end here, so neither pointer may be used below; only the copied
    // strings and paths are.
    CloseProjectViews();
    // Brings over from the old folder what the save did not write. It has to follow the save, so
    // that the freshly written files are the ones kept.
    CopyMissingFiles(kvld::PathWithSeparators(oldFolder), staging);
    if (CopyFolder(staging, target)) {
        OpenProjectFolder(kvld::FolderWithDelimiter(target), name);
        HideProgress(false);
        Inform("工程另存为完毕!");
    } else {
        // What was copied so far is removed. The old project was closed above, so this way ends
        // with no project open.
        DeleteFolder(target);
        Warn("目标磁盘空间不足，请选择有足够空间的磁盘！");
    }
}

// -- New, close, print ----------------------------------------------------------

void TfrmMain::InitNewProject(TCaProject& Project)
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The former state is remembered and put back, also on an exception, so a caller that had
    // already suspended recording finds it still suspended.
    const bool suspended = undo.Suspended();
    undo.SetSuspended(true);
    try {
        Project.CreateDefaultFloors();
        std::error_code ec;
        // The system precision file is optional: without it the project keeps the precision values
        // it was made with.
        const fs::path precision = kvld::SystemPrecisionFile();
        if (fs::is_regular_file(precision, ec))
            Project.GetPrecisionList()->LoadFromFile(precision);
    } catch (...) {
        undo.SetSuspended(suspended);
        throw;
    }
    undo.SetSuspended(suspended);
    RegisterProjectObservers();
}

void TfrmMain::actProjectNewExecute()
{
    // A wizard's project has its floors still to set: "楼层设置" comes up by
    // itself for it, not for an opened or imported project.
    if (MakeNewProject([this](TCaDocument& Document) {
            return RunNewProjectWizard ? RunNewProjectWizard(Document)
                                       : kvld::RunNewProjectWizard(Document, ProjectWorkDirReader());
        }))
        ShowFloorSettingForProject();
}

void TfrmMain::actImportIFCExecute()
{
    MakeNewProject([this](TCaDocument& Document) -> std::optional<bool> {
        // An accepted import returns a value holding false, which means go on without the sheet
        // scales. A cancelled one returns no value at all, which MakeNewProject takes as giving
        // up.
        const bool accepted = RunImportIfcWizard
                                  ? RunImportIfcWizard(Document)
                                  : kvld::RunImportIfcWizard(Document, ProjectWorkDirReader(),
                                                           BuildIfcProject ? BuildIfcProject : IfcProjectBuilder());
        return accepted ? std::optional<bool>(false) : std::nullopt;
    });
}

kvld::TIfcProjectBuilder TfrmMain::IfcProjectBuilder()
{
    return [this](const std::filesystem::path& Json, TCaProject& Project) {
        return kvld::MakeProjectFromIfcJson(Json, Project, [this](TCaBluePrint& Sheet, double& Width, double& Height) {
            TfrmImage* board = GetImageForm();
            // The image size is read only after the board has shown the sheet, as the proxy
            // belongs to the board. On false the width and height are left untouched.
            if (!board || !board->ShowBluePrint(&Sheet))
                return false;
            Width = board->Board().GetProxy().GetImageWidth();
            Height = board->Board().GetProxy().GetImageHeight();
            return true;
        });
    };
}

// The wizard answers in three ways: no value is a cancel, true asks for the sheet scales to be
// taken over, and false goes on without them. The result is true only once the project is made,
// saved and shown.
bool TfrmMain::MakeNewProject(const std::function<std::optional<bool>(TCaDocument& Document)>& RunWizard)
{
    if (TCaProject* project = GetProject()) {
        if (project->Modified() && !MayCloseProject(*this, kAskSaveCurrent, false))
            return false;
        CloseProjectViews();
    }
    ApplyUndoOptions();
    const TUnrecordedChange unrecorded;
    const THistoryCleared cleared;
    TCaDocument& document = Context().NewDocument();
    std::optional<bool> importScales;
    {
        // The flag is raised before the actions are updated, so that the update sees it, and the
        // block ends its scope as soon as the wizard returns.
        const kvld::TFlagScope building(FProjectInWizard);
        ActionManager1Update();
        importScales = RunWizard(document);
    }
    if (!importScales) {
        // The new document is dropped and the undo store left suspended. The project that was open
        // before has already been closed and does not come back.
        Context().CloseDocument();
        TCaUndoRedoManager::GetInstance().SetSuspended(true);
        return false;
    }
    TCaProject& project = *document.GetProject();
    InitNewProject(project);
    // Saved at once, so that the main file exists before its path goes into the recent list.
    // SaveProject reports a failure itself, and closing then also detaches the observers
    // InitNewProject registered.
    if (SaveProject(false) != 0) {
        CloseProjectViews();
        return false;
    }
    project.SetOperState(posLoadingOrCalculating);
    // This tests the wizard's answer, not whether there is one: a missing value has already
    // returned above.
    if (*importScales) {
        if (ImportSheetScales)
            ImportSheetScales(project);
        else
            ShowSheetsForTheirScales(*this, project);
    }
    project.SetOperState(posIdle);
    ProjectWorkDirReader().AddRecentProject((kvld::PathWithSeparators(document.GetFolderPath()) / kMainFileName).string());
    AfterProjectLoaded();
    NavigatorProjectCreated();
    return true;
}

void TfrmMain::actProjectCloseExecute()
{
    TCaDocument* document = GetDocument();
    if (!document)
        return;
    if (document->GetProject()->Modified() && !MayCloseProject(*this, kAskSaveCurrent, false))
        return;
    CloseProjectViews();
}

void TfrmMain::CloseProjectViews()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // A step still open in the board's undo space is ended before recording is suspended. It
    // cannot be undone later, because the history is emptied on the way out.
    if (undo.GetOpenTransactionSerial(1) != 0)
        undo.CommitTransaction(1);
    const bool suspended = undo.Suspended();
    undo.SetSuspended(true);
    undo.BeginNonUndoable();
    // Undoes the two calls above on every way out: the former suspended state returns, the
    // non-undoable section ends and the history is emptied, so no step can reach into the closed
    // project.
    struct TRestored {
        TCaUndoRedoManager& FUndo;
        bool FSuspended;
        ~TRestored()
        {
            FUndo.SetSuspended(FSuspended);
            FUndo.EndNonUndoable();
            FUndo.ClearHistory();
        }
    } const restored{undo, suspended};

    for (int i = 0; i < rbnMain->count(); ++i) {
        // The tabs are found by their captions, so renaming one in the ribbon has to be followed
        // here; otherwise the edit tab stays visible or the start tab is not chosen.
        const std::string tab = rbnMain->tabText(i).toStdString();
        if (tab == "编辑")
            rbnMain->setTabVisible(i, false);
        if (tab == "开始")
            rbnMain->setCurrentIndex(i);
    }
    FileNameStatus->setText(QString());
    FileNameStatus->setStyleSheet(QString());
    // The views let go of the project first, then the observers are detached, and only then is the
    // document closed. The other way round they would hold on to objects that are gone.
    ClearHostedViews();
    NavigatorProjectClosed();
    DetachProjectObservers();
    if (kvld::TAppContext* context = kvld::AppContext())
        context->CloseDocument();
    if (QDockWidget* pages = GetPane("PagesDock"))
        pages->hide();
    // Done last, so that the actions are updated for a window without a project.
    ActionManager1Update();
}

bool TfrmMain::FormCloseQuery()
{
    TCaProject* project = GetProject();
    // No question is asked without a project or without changes. Here a successful save is also
    // reported to the user, unlike on the other roads that use MayCloseProject.
    return !project || !project->Modified() || MayCloseProject(*this, kAskSave, true);
}

void TfrmMain::closeEvent(QCloseEvent* Event)
{
    if (FormCloseQuery())
        Event->accept();
    else
        Event->ignore();
}

void TfrmMain::InstallProjectRoads()
{
    // The handlers capture the window and are kept in its own members.
    OnOpenProjectFile = [this](const fs::path& File) { OpenProjectFromCommandLine(File); };
    OnOpenProjectFolder = [this](const std::string& Folder, const std::string& Name) { OpenProjectFolder(Folder, Name); };
    OnOpenArchiveFile = [this](const fs::path& File) { OpenArchiveFromCommandLine(File); };
}
