#pragma once
// The main window of the workbench: the frame that holds the ribbon, the
// docking panes with their forms and the status bar, catches every exception
// that reaches the application, and opens the file named on the command line
// once it is shown. Panes whose forms are not there yet stay empty.
#include "Forms/MainWindow/kvldExceptionLog.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCloseEvent;
class QDockWidget;
class QLabel;
class QTimer;
class QProgressBar;
class QTabWidget;
class TCaBluePrint;
class TCaDockController;
class TCaDocument;
class TCaHistoryPrj;
class TCaLayoutManager;
class TCaMergeProject;
class TCaProject;
class TCaWorkDirReader;
class TObject;
class TfrmImage;
class TfrmPages;
class TfrmPrjPages;
class TfrmCompSetPropShow;
class TfrmComponentSet;
class TfrmCompSubtotal;
class TfrmCalcExpr;
class TFrmOverlapCheck;
class TfrmPrjQDDE;
class TCaAutoBackupPrj;
class TCaBluePrint;
class TCaProjectDataUpdateMngr;
namespace kvld {
struct TMainNavigatorParts;
struct TMainHostParts;
class TDockingManager;
struct TMainLayoutParts;
class TMainBoardTarget;
} // namespace kvld

namespace kvld {
class IUpdateService;
class TActionList;
class TRibbonBar;
struct TRibbonFacts;
enum class TEditTabKind;
} // namespace kvld
namespace kvld {
class IReportPrinter;
} // namespace kvld

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // The panes in the order the forms are docked into them.
    static const std::vector<const char*>& PaneNames();

    // The window's creation: the size of the screen, the exception log in
    // LogFolder (empty: the user's), the ribbon, the panes and the status bar.
    explicit TfrmMain(QWidget* Parent = nullptr, const std::filesystem::path& LogFolder = {});
    // Detaches the project's observers and frees the document.
    ~TfrmMain() override;

    // The set-up after creation: panes, ribbon tab, observers, caption, and the
    // working folders and recent projects read (Reader and History: the
    // program's ones when nullptr).
    void SetupMainWindow(TCaWorkDirReader* Reader = nullptr, TCaHistoryPrj* History = nullptr);

    TCaDocument* GetDocument() const;
    TCaProject* GetProject() const;

    // The open project's observers, in the order they hear of its changes;
    // nothing without a project.
    void RegisterProjectObservers();
    void DetachProjectObservers();

    // The stored options of the options file's "SYSDEF", each when present:
    // "UndoRedo" ("是" lets the undo store record, any other value suspends
    // it; the shipped value when the user's copy lacks the row) and
    // "UndoRedoCount" (the undo levels kept); "AutoCalc" switches the
    // automatic calculation off, then on for "是".
    void ApplyUndoOptions();
    void ApplyAutoCalcOption();
    // The parameter pane's caption for what the parameter form shows.
    void SetCompSetPropCaption(TObject* Shown);

    std::uint8_t GetBusy() const { return FBusy; }
    void SetBusy(std::uint8_t Value);
    bool GetMaintenance() const { return FMaintenance; }

    // Every exception that reaches the application: written to the exception
    // log and reported in the error report dialog; one raised while the
    // dialog is showing only gives that dialog the newer log.
    void HandleApplicationException(std::string_view Text);
    kvld::TExceptionLog& GetExceptionLog() { return *FExceptionLog; }

    // The program's command line (as main gets it); read once after the first show.
    void SetCommandLine(std::vector<std::string> Arguments) { FCommandLine = std::move(Arguments); }
    // Opening a project's main file, an archive, a recent project's folder:
    // the lifecycle's roads install them.
    std::function<void(const std::filesystem::path&)> OnOpenProjectFile;
    std::function<void(const std::filesystem::path&)> OnOpenArchiveFile;
    std::function<void(const std::string& Folder, const std::string& Name)> OnOpenProjectFolder;

    QDockWidget* GetPane(std::string_view Name) const;
    QTabWidget* GetRibbon() const { return rbnMain; }
    // Whether the command-line file was handled (after the first show).
    bool CommandLineHandled() const { return FCommandLineHandled; }

    QTabWidget* rbnMain = nullptr;
    QLabel* FileNameStatus = nullptr;
    QLabel* ToolStatus = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* pbAutoBackUp = nullptr;

    // The keys of every form pass here first: Ctrl+F1 is swallowed,
    // Ctrl+Alt+W shows the library maintenance actions until the program ends,
    // and holding the drawing settings' key "EnAbleSnap" suspends snapping to
    // points until it is released.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // ---- Ribbon, action list and action rules (fmMainRibbon.cpp) ----
    using TActionHandler = void (TfrmMain::*)();
    // The handler each action runs after the execute hook, by action name;
    // an action not named here runs only the hook.
    static const std::vector<std::pair<std::string_view, TActionHandler>>& ActionHandlers();
    kvld::TActionList& GetActionManager() const { return *ActionManager1; }
    QAction* FindAction(std::string_view Name) const;
    kvld::TRibbonBar* GetRibbonBar() const;
    // Before every action's own handler: the batch undo/redo list is hidden
    // and the action becomes the only checked one of the list.
    void ActionManager1Execute(QAction* Action);
    // The enabling rules, run while the program is idle.
    void ActionManager1Update();
    kvld::TRibbonFacts RibbonFacts() const;
    // 0 without a project, 1 without a navigator, else the navigator's page.
    int GetNavigatorPage() const;
    // The navigator's page; installed by the navigator form.
    std::function<int()> OnNavigatorPage;
    // The contextual tab "编辑" for the navigator page and the current
    // definition; reconfigured only when its caption changes.
    void UpdateEditRibbonTab();
    void ConfigureEditTab(kvld::TEditTabKind Kind, std::string_view Category, std::string_view SubClass);
    void ShowComponentActions(std::string_view Category, std::string_view SubClass);
    void BuildComponentBars();
    bool CanEditEccentricity() const;
    bool GetSteelQuantityPaneWanted() const { return FSteelQuantityPaneWanted; }
    void SetInSituLabelPaneWanted(bool Value) { FInSituLabelPaneWanted = Value; }
    bool GetInSituLabelPaneWanted() const { return FInSituLabelPaneWanted; }
    // The pane toggles and the actions that do nothing.
    void actPrjQuantityExecute();
    void actSteelPrjQuantityExecute();
    void actFrmCompSetPropExecute();
    void actRelativeBluePrintExecute();
    void actPageFormExecute();
    void actBookmarkExecute();
    void actTestExportExecute() {}
    void actExportCompValueExecute() {}
    void actLibExImportCompSetExecute() {}
    // Project lifecycle: opening, new, save, save-as, close, print and the close query.
    // The ribbon's handlers.
    void actProjectOpenExecute();
    void actProjectNewExecute();
    // "导入IFC数据": a new project made by the IFC import wizard.
    void actImportIFCExecute();
    void actProjectSaveExecute();
    void actProjectSaveAsExecute();
    void actProjectCloseExecute();
    void actProjectPrintExecute();
    // The roads to a loaded project (the project folders end with a separator).
    bool OpenProjectFile(const std::string& ProjectName, const std::filesystem::path& MainFile);
    void OpenProjectFolder(const std::string& Folder, const std::string& ProjectName);
    bool CheckProjectFolder(const std::string& Folder, std::filesystem::path& MainFile);
    bool CheckLastSaveState(const std::string& Folder, const std::filesystem::path& MainFile);
    std::string ReadProjectHeader(const std::filesystem::path& MainFile) const;
    bool HasParapetOrApronSets(const std::filesystem::path& ListFile) const;
    bool RestoreFromBackup(const std::string& Folder, const std::filesystem::path& MainFile);
    bool ReopenAfterRestore(const std::filesystem::path& MainFile, const std::string& ProjectName);
    void LoadDocument(const std::filesystem::path& MainFile);
    void OpenProjectFromCommandLine(const std::filesystem::path& MainFile);
    // What follows every road that loaded a project.
    void AfterProjectLoaded();
    // 0 when saved, 1 otherwise ("保存出错！" shown). A save after a failed
    // one tries again.
    int SaveProject(bool ShowMessage);
    void InitNewProject(TCaProject& Project);
    void CloseProjectViews();
    // False keeps the window open.
    bool FormCloseQuery();
    // The lifecycle's roads become the window's command-line and recent-list roads.
    void InstallProjectRoads();

    // The questions and dialogs of the lifecycle; the window's own unless replaced.
    // Yes, No or Cancel: mrYes, mrNo or mrCancel (kvldMessageFormPlan.h).
    std::function<int(std::string_view Text)> AskYesNoCancel;
    struct TOpenChoice {
        std::string FProjectName;
        std::filesystem::path FMainFile;
    };
    // The open-project dialog over the open project's folder (with its
    // separator, or empty); nothing when cancelled. After a project was opened
    // EnsureCalcSettings completes its calculation settings.
    std::function<std::optional<TOpenChoice>(const std::string& CurrentFolder)> ChooseProjectToOpen;
    std::function<void(TCaDocument& Document)> EnsureCalcSettings;
    struct TSaveAsChoice {
        std::string FWorkDir;
        std::string FNewProjectName;
    };
    // The save-as dialog with the project's name; nothing when cancelled.
    std::function<std::optional<TSaveAsChoice>(const std::string& ProjectName)> ChooseSaveAsTarget;
    // The new-project wizard over the new document: nothing when cancelled,
    // else whether the CAD drawing scales are to be taken over.
    std::function<std::optional<bool>(TCaDocument& Document)> RunNewProjectWizard;
    // The IFC import wizard over the new document: whether it closed with OK.
    std::function<bool(TCaDocument& Document)> RunImportIfcWizard;
    // Builds the imported project from the converted IFC file.
    std::function<bool(const std::filesystem::path& Json, TCaProject& Project)> BuildIfcProject;
    // The project maker of the import, showing the first sheet in the drawing
    // board while it makes the project.
    std::function<bool(const std::filesystem::path& Json, TCaProject& Project)> IfcProjectBuilder();
    // Shows every drawing sheet once so that it takes the scale of its CAD drawing.
    std::function<void(TCaProject& Project)> ImportSheetScales;
    // The print preview of the project.
    std::function<void(TCaProject& Project)> ShowPrintPreview;
    // The print preview (fmMainReportPreview.cpp): "汇总报表" opens it as "打印" does;
    // its reports print with ReportPrinter (not owned; the system's printers when
    // unset), pausing ReportPrintPause ms between two entries of a run.
    void actSummaryReportExecute();
    kvld::IReportPrinter* ReportPrinter = nullptr;
    int ReportPrintPause = 2000;

    // The working folders and recent projects of the lifecycle (nullptr: the program's store).
    void SetProjectWorkDirReader(TCaWorkDirReader* Reader) { FProjectWorkDirReader = Reader; }

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    TCaWorkDirReader& ProjectWorkDirReader() const;
    // The open project closed, RunWizard over a new document (nothing: the
    // document freed), then the project saved, recorded and shown; true when
    // it was.
    bool MakeNewProject(const std::function<std::optional<bool>(TCaDocument& Document)>& RunWizard);
    TCaWorkDirReader* FProjectWorkDirReader = nullptr;
    // On while a wizard builds the new document's project: it is current but
    // not open yet, so the ribbon's project actions stay disabled behind it.
    bool FProjectInWizard = false;

public:
    // End of the project lifecycle.
    // ---- Project archives (fmMainArchive.cpp) ----
public:
    // "压缩工程": the open project packed into an archive ".KVL".
    void actZipJobExecute();
    // "解压工程": an archive chosen, unpacked into the default working
    // folder under the name asked for, and opened when the user agrees.
    void actUnZipJobExecute();
    // The archive named on the command line, when it exists: unpacked and
    // opened without the question.
    void OpenArchiveFromCommandLine(const std::filesystem::path& Archive);
    void ExtractArchiveAndOpen(const std::filesystem::path& Archive);
    // The save dialog "SaveZipJobDialog" over the project's name, the open
    // dialog "OpenZipJob" and the name dialog "工程名称"; the window's own
    // unless replaced; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::string& ProjectName)> ChooseArchiveToSave;
    std::function<std::optional<std::filesystem::path>()> ChooseArchiveToOpen;
    std::function<std::optional<std::string>(const std::string& Name)> AskJobName;

private:
    std::optional<std::filesystem::path> AskArchiveToSave(const std::string& ProjectName);
    std::optional<std::filesystem::path> AskArchiveToOpen();
    void ExtractArchive(const std::filesystem::path& Archive, bool AskBeforeOpening, std::string_view FailureText);

public:
    // ---- Window layouts and docking panes (fmMainLayout*.cpp) ----
public:
    // The panes' keys and captions, the docking manager over them, the layout
    // manager and the dock controller; run once by the creation.
    void SetupLayouts();
    kvld::TDockingManager& GetDockingManager() const;
    TCaLayoutManager& GetLayoutManager() const;
    TCaDockController& GetDockController() const;
    // The key a pane is found by in the layout files; empty for another name.
    static std::string_view PaneKey(std::string_view Name);
    void actResetLayoutExecute();
    void actSaveLayoutExecute();
    void actManageLayoutsExecute();
    void DockingManagerChange() {}
    // Runs when the sheet pane is shown: the sheet list catches up on a
    // refresh it missed while hidden.
    void PagesDockShow();
    // After a layout loaded: the ribbon's groups and the board's window mode
    // for the layout's kind (0 normal, 1 concise modelling, 2 dual screen).
    void LayoutLoaded(int Kind);

private:
    std::unique_ptr<kvld::TMainLayoutParts, void (*)(kvld::TMainLayoutParts*)> FLayoutParts{nullptr, nullptr};

    // ---- Drawing-board actions (fmMainBoardActions.cpp) ----
public:
    // The drawing board the actions work on (nullptr: none yet).
    void SetBoardForm(TfrmImage* Form);
    TfrmImage* GetBoardForm() const;
    // Runs the drawing-board action of that name; false for another name.
    bool RunBoardAction(std::string_view Action);
    void actSelAxisNetPointExecute(); void actDisposePoleInGirdersExecute(); void actDisposePoleInWallsExecute();
    void actDisposeWallInRoundExecute(); void actSelAxisNetLineExecute();
    void actDisposeArcGirderByThreePointExecute(); void actDisposeBroadInRoundExecute();
    void actDisposeBroadInRectangleExecute(); void actAutoGenBoardExecute();
    void actAutoGenBoardByWallOutLineExecute(); void actAutoGenBoardByWallCenterLineExecute();
    void actAutoGenBoardByWallAxisLineExecute(); void actAutoGenBoardByGridAxisLineExecute();
    void actAutoGenBoardByOutWallOutLineInWallCenterLineExecute();
    void actunAutoGenBoardByOutWallOutLineInWallAxisLineExecute();
    void actunAutoGenBoardByOutGridOutLineInGridAxisLineExecute(); void actAutoGenBoardByAllWallCenterLineExecute();
    void actAutoGenBoardByMultiSelectGirdersExecute(); void actAutoGenBoardByAllGridCenterLineExecute();
    void actAutoGenBoardSupportSteelBySingleBoardExecute(); void actAutoGenBoardSupportSteelByMultiBoardExecute();
    void actAutoGenBoardSupportSteelByUserExecute(); void actAutoGenBoardSupportSteelBySingleBoardSteelExecute();
    void actApplySameNameBoardExecute(); void actDisposeBoardBearingSteelByAutoExecute();
    void actDisposeGirderByWallExecute(); void actDisPoseGirderByJWallExecute();
    void actDisposeGirderByWinDoorExecute(); void actDisposeGirderInRectangleExecute();
    void actDisposePillarByWallPointExecute(); void actDisposePillarByAutoAdapterExecute();
    void actDisposeTopPressureByWallExecute(); void actAdaptiveLayoutRingBeamExecute();
    void actAutoGenConstructPillarExecute(); void actGenWallCapByWinDoorExecute();
    void actApplySameNameGirderExecute(); void actPicRotateLeftExecute(); void actPicRotateRightExecute();
    void actPicRotate180Execute(); void actPicFlipHorzExecute(); void actPicFlipVertExecute();
    void actPicInvertBackgroudExecute(); void actPicCropAsNewExecute(); void actWorkSpaceDistinguishExecute();
    void actNoteExecute(); void actCADTextTransExecute(); void actCADDistinguishSettingExecute(); void actPicZoomExecute(); void actPicZoomtoFitExecute();
    void actPicZoomInExecute(); void actPicZoomOutExecute(); void actPicMoveExecute(); void actPropertyExecute();
    void actCompPXEditExecute(); void actCopyContinuouslyExecute(); void actFlipCopyObjectsExecute();
    void actCopyToOtherFloorExecute(); void actCopyBetweenFloorsExecute(); void actShapeRotateLeftExecute();
    void actShapeRotateRightExecute(); void actShapeFlipVertExecute(); void actShapeFlipHorzExecute();
    void actRotateShapeByPointExecute(); void actAutoGenBasePillarExecute(); void actAutoDisposeHangSteelExecute();
    void actDelHangSteelExecute(); void actDispOrUnDispHangSteelExecute(); void actChangeLeftRightLableExecute();
    void actByThreePointsExecute(); void actByUpLiftPointExecute(); void actBySlopeQuotietyExecute();
    void actByBGBatchDefExecute(); void actBySlopeBatchDefExecute(); void actAlignBySingleSideExecute();
    void actSpanOffSetExecute(); void actMergeGirdersExecute(); void actBreakGirderExecute();
    void actAutoCADZCTExecute(); void actAutoCADDLJCExecute(); void actAutoCADPillExecute();
    void actPillarSampleDistinguishExecute(); void actAutoCADGirderExecute(); void actWallDistinguishExecute();
    void actDistinguishSupSteelExecute(); void actDistinguishBoardBearingExecute();
    void actAutoDistingguishWinDoorExecute(); void actAutoCADPillarSheetExecute();
    void actAutoCADWinDoorSheetExecute(); void actAutoCADWallSheetExecute(); void actAutoCADLGirderSheetExecute();
    void actAutoCADAGirderSheetExecute(); void actAutoCADDLJCSheetExecute(); void actAddCADLineExecute();
    void actExtendCADLineExecute(); void actPruneCADLineExecute(); void actMoveCADEntityExecute();
    void actCopyCADEntityExecute(); void actDeleteCADEntityExecute(); void actModifyEntityLayerExecute();
    void actNewShapeSegmentExecute(); void actMoveShapesExecute(); void actDisposeByLineExecute();
    void actDisposeByGirderExecute(); void actDisposeByBoardExecute(); void actNewOrthoAxisNetExecute();
    void actNewHeteroAxisNetExecute(); void actNewArcAxisNetExecute(); void actNewTempAxisNetExecute();
    void actDelAxisNetExecute(); void actChangeInSertPointExecute(); void actNewAssistantAxisNetExecute();
    void actDelAssAxisNetExecute(); void actEditAssistantAxisNetExecute(); void actAxisExtendExecute();
    void actAxisLineClipExecute(); void actUseDisposeExecute(); void actbtnUseDisposeExecute();
    void actDisposeLineExecute(); void actAutoDisposeGLExecute(); void actAddPicExecute(); void actPicRenameExecute();
    void actPicRenameBatchExecute(); void actNewWorkspaceExecute(); void actPicScaleExecute(); void actRulerExecute();
    void actAxisNetDefineExecute(); void actAxisNetDisposeExecute(); void actAxisnetDistinguishExecute();
    void actGirderInSituLabelExecute(); void actLayersExecute(); void actSplitterExecute();
    void actPicRotateBatchExecute(); void actPicLevelExecute(); void actExtendWallBottomExecute();
    void AcOrthogonalAxisExecute();
    // The zoom combo "比例" and its sub-menu "缩放".
    void scaleBarCombo1Change(const std::string& Text);
    void scaleBarCombo2Change(const std::string& Text);
    void dxBarZoomClick();
    std::string GetZoomComboText() const { return FZoomComboText; }
    // The digitizer buttons: "新区域", "显示"/"隐藏", "开始", "暂停", "继续",
    // "停止", "增加点"/"增加线"/"增加面积" (kind 1, 2, 4).
    void btnNewRegionClick();
    void btnStartDigitizingClick();
    void btnStopDigitizingClick();
    void btnNewDigitizerShapeClick(int Kind);
    bool GetInSituLabelWanted() const { return FInSituLabelWanted; }

private:
    QPointer<QWidget> FBoardForm;
    std::unique_ptr<kvld::TMainBoardTarget, void (*)(kvld::TMainBoardTarget*)> FBoardTarget{nullptr, nullptr};
    std::string FZoomComboText;
    bool FInSituLabelWanted = false;

    // ---- Exam answers (fmMainExam.cpp) ----
public:
    // Shows the dialog "标准答案设置与导出" modally over the open project; the
    // window makes its one instance on first use and owns it.
    void actAnswerSetAndExportExecute();
    class TfrmAnswerSetAndExport* GetAnswerSetAndExport() const { return frmAnswerSetAndExport; }

private:
    class TfrmAnswerSetAndExport* frmAnswerSetAndExport = nullptr;
    // ---- The hosted drawing board and sheet panels, what follows a load (fmMainHost.cpp, fmMainAfterLoad.cpp) ----
public:
    // The automatic backup (its timer disabled) and the project data update
    // manager; made by the creation.
    void CreateHostServices();
    // The drawing board, the sheet panel and the navigator's sheet list, made
    // once by the set-up, linked to each other and to the window; the board
    // goes into ImageDock, the sheet panel into PagesDock.
    void CreateChildForms();
    void DockHostedForms();
    // Freed before the document, the drawing board last.
    void FreeChildForms();
    TfrmImage* GetImageForm() const;
    TfrmPages* GetPagesForm() const;
    TfrmPrjPages* GetPrjPagesForm() const;
    // The docked parameter panel "构件参数" (CompSetPropDock).
    TfrmCompSetPropShow* GetCompSetPropForm() const;
    TCaAutoBackupPrj& GetAutoBackup() const;
    TCaProjectDataUpdateMngr& GetUpdateManager() const;
    // The open project's current sheet; nullptr without one.
    TCaBluePrint* GetCurrentBluePrint() const;
    // Message 1224: the drawing board shows itself in the work area.
    void ShowBoardInWorkArea();
    // While the layout manager loads a layout.
    bool IsLayoutLoading() const;
    // The settings files, events and panes of a loaded or new project.
    void AttachProjectViews(TCaProject& Project);
    // The project's deduction rules, and the reserved-length rules' cached answers refreshed.
    void LoadDeductionRules(TCaProject& Project);
    // The filters of "工程量计算书" and "土建小计" dropped; the sheet closed.
    void ClearSummaryFilters();
    void ConnectProjectEvents(TCaProject& Project);
    // The first sheet of the sheet panel becomes current and is shown.
    void SelectFirstSheet();
    // Before the project closes: the hosted views let go of it.
    void ClearHostedViews();
    void ProjectProgressStep(std::string_view Text, int Step);
    // "AutoBackUp" and the other backup options: the backup's timer runs for "是".
    void ApplyAutoBackupOptions();
    // "IsGoogleDrawCAD": the board's map-style navigation controls.
    void ApplyGoogleDrawOption();
    // The system library and the secondary summary files of the open project's standard year.
    void LoadStandardLibraries();
    // Projects older than "1.00.0015": the old parameter lists move into the shapes.
    void UpgradeOldParamLists();
    // False without project or sheet; else whether the sheet's axis-net link holds one.
    static bool SheetHasAxisNet(TCaProject* Project, TCaBluePrint* Sheet);
    void CalculateProject();
    // Around a recalculation of the whole project: input of every form off,
    // the progress form over the project's components, the quantity panels cleared.
    void BeginRecalcProgress(TCaProject& Project);
    void EndRecalcProgress(TCaProject& Project);
    void ClearQuantityPanels();
    // The board's window modes "正常模式" and "建模模式".
    void SwitchToNormalLayout();
    void SwitchToModellingLayout();
    // Message 1227 of the property editor: the board's current command ends.
    static constexpr std::uint32_t kEndCommandMessage = 1227;
    void EndCommandMessage();
    // The application's active form changed: while a modal form shows, the
    // newly active one (not the main window) loses its minimize button.
    void ActiveFormChanged(QWidget* Form);

private:
    std::unique_ptr<kvld::TMainHostParts, void (*)(kvld::TMainHostParts*)> FHostParts{nullptr, nullptr};

    // ---- The project component panel "工程构件" (fmMainComponentSet.cpp) ----
public:
    // Made once with the hosted forms and told of the project's changes
    // beside the parameter panel; held by the navigator's group; bound to
    // every opened or new project, cleared when it closes.
    void CreateComponentSetPanel();
    void DockComponentSetPanel();
    void FreeComponentSetPanel();
    void BindComponentSetPanel();
    void ClearComponentSetPanel();
    TfrmComponentSet* GetComponentSetForm() const;
    void actFrmComponentSetExecute();
    // "TfrmComponentSet.ExtendBasePillars"; false for any other operation.
    bool RunComponentSetOperation(std::string_view Operation);

private:
    QPointer<QWidget> FComponentSetForm;

protected:
    void showEvent(QShowEvent* Event) override;
    // A change of the window's size is the board's: the navigator keeps its width.
    void resizeEvent(QResizeEvent* Event) override;

private:
    // ---- Ribbon (fmMainRibbon.cpp) ----
    void BuildRibbon();
    void BindAction(QAction* Action);
    void BuildHeldMenus();
    // Shows or hides the pane; with a Height, a pane shown comes below the
    // drawing board's pane that high. Answers the new visibility.
    bool TogglePane(std::string_view Name, int Height = 0);
    std::unique_ptr<kvld::TActionList> ActionManager1;
    QTimer* FActionUpdateTimer = nullptr;
    bool FSteelQuantityPaneWanted = false;
    bool FInSituLabelPaneWanted = false;

    void CreatePanes();
    void ArrangeDesignPanes();
    void SizeDesignPanes();
    // The default layout file the user made (saved, chosen or set as
    // default) at the first show; without one the window's own arrangement stays.
    void LoadUserDefaultLayout();
    // "图纸" shows exactly while the navigator is on its sheets page.
    void ShowPagesPaneByNavigator();
    void DockPaneForms();
    void ApplyStartupOptions();
    void ActivateBoardPane();
    void HandleCommandLine();

    std::unique_ptr<kvld::TExceptionLog> FExceptionLog;
    std::vector<QDockWidget*> FPanes;
    // The forms that observe the open project, in the order they are told.
    std::vector<TObject*> FProjectObservers;
    std::vector<std::string> FCommandLine;
    std::uint8_t FBusy = 0;
    bool FMaintenance = false;
    bool FShown = false;
    // The navigator's width before the window's layout follows a new size.
    int FNavigatorWidthBefore = 0;
    bool FCommandLineHandled = false;

    // ---- Project, view and system actions (fmMainActions*.cpp) ----
public:
    void actUndoExecute();
    void actRedoExecute();
    void actBatchUndoExecute();
    void actBatchRedoExecute();
    void actPrjReCalcExecute();
    void actPrjUnitsExecute();
    void actSettingExecute();
    void actAboutExecute();
    void actUpgradeExecute();
    void actHelpExecute();
    void actOpenToolsExecute();
    void actFeedBackExecute();
    // The two buttons "隐藏窗口": the side panes go out of the way, in the order
    // of the sheets, bookmarks, parameters, quantities, in-situ labels and
    // steel quantities.
    void actHideDockedWinExecute();
    void btn1Click() { actFeedBackExecute(); }
    void actDeductionHeightExecute();
    // "图纸关联": the sheet associations of the current sheet, then the
    // project calculated again.
    void actBPAssociateExecute();
    void FileCloseActnExecute() { close(); }
    void actProjectMajorExecute() {}
    // "合并工程" (also "actMergePrjs"): the open project saved on request and
    // checked for axis nets, then RunMergeChooser.
    void actMergeProjectExecute();
    // The merge chooser over a second, empty document, the open one and the
    // open project's folder; true when a merge was made. Installed by the
    // merge forms; without it nothing is merged.
    std::function<bool(TCaDocument& Source, TCaDocument& Current, const std::string& Folder)> RunMergeChooser;
    // The merge as the action runs it: the engine, drawing through the board's
    // mediator, is handed to the chooser and, once a source is accepted, merges.
    bool RunProjectMerge(TCaDocument& Source, TCaDocument& Current, const std::string& Folder);
    // The chooser's part of RunProjectMerge: the picked project loaded into
    // Source and accepted by Engine. The chooser dialog unless replaced.
    std::function<bool(TCaMergeProject& Engine, TCaDocument& Source, TCaDocument& Current, const std::string& Folder)>
        PickMergeSource;
    // The project's first sheet, in list order, whose axis-net link has an
    // axis net placed; nullptr for none or no project.
    static TCaBluePrint* GetDefineBluePrint(TCaProject* Project);
    // "专业类别设置" over the open project.
    void ProjectMajorActnExecute();
    // Hands a file or web address to the desktop (empty: its default program).
    std::function<bool(const std::string&)> ShellOpen;
    // The online-update service the update check asks (empty: the library of
    // the program folder).
    std::function<std::unique_ptr<kvld::IUpdateService>()> MakeUpdateService;
    // The input-component editor's refresh after a full recalculation;
    // installed by the editor while it exists.
    std::function<void()> OnInputCompEditorRefresh;

    // ---- Civil summary list "土建汇总" (fmMainSummaryList.cpp) ----
public:
    // Shows the civil summary list in the drawing board's pane; a list that
    // missed a change while hidden is rebuilt.
    void actFrmSumCompListExecute();
    class TfrmFarCompSummaryList* GetFarCompSummaryList() const { return frmFarCompSummaryList; }
    // The one bill and quota assignment window, made with the summary list.
    class TfrmFarCompSelQDDE* GetFarCompSelQDDE() const { return frmFarCompSelQDDE; }

private:
    void CreateFarCompSummaryList();
    // The project items window and the subtotal window, made after the list.
    void LinkFarCompSummaryList();
    void OpenFarCompSummaryList(TCaProject& Project);
    void CloseFarCompSummaryList();
    void FreeFarCompSummaryList();
    class TfrmFarCompSummaryList* frmFarCompSummaryList = nullptr;
    class TfrmFarCompSelQDDE* frmFarCompSelQDDE = nullptr;

private:
    bool OpenWithShell(const std::string& Target) const;
    void ShowBatchList(std::string_view Kind);
    void RecalculateProject();
    QPointer<QWidget> FReportDialog;

    // ---- The project navigator "导航栏" (fmMainNavigator.cpp) ----
public:
    // Made once by CreateChildForms, docked by DockHostedForms, freed by FreeChildForms.
    void CreateNavigator();
    void FreeNavigator();
    class TfrmNavigator* GetNavigator() const;
    QWidget* GetNavigatorForm() const;
    // After a project was opened or made: the navigator bound to it and its
    // groups "图纸管理" and then "工程构件" opened, each running its open
    // handler; once the project is adapted the navigator shows it again; after
    // a new project "图纸管理" opens.
    void NavigatorProjectLoaded();
    void NavigatorProjectAdapted();
    void NavigatorProjectCreated();
    // Whether every group of the navigator marks its selected item.
    void SetNavigatorItemSelection(bool Show);
    // The project closes; after a merge the settings pages are bound again.
    void NavigatorProjectClosed();
    void NavigatorSettingsMerged();
    void RefreshAxisNetPages();
    // The operations of the axis-net definition the navigator's mode hosts;
    // false for another operation.
    bool RunNavigatorOperation(std::string_view Operation);

private:
    std::unique_ptr<kvld::TMainNavigatorParts, void (*)(kvld::TMainNavigatorParts*)> FNavigatorParts{nullptr, nullptr};

    // ---- Commands and operations not there yet (fmMainAssembly.cpp) ----
public:
    // The board's starts of command classes that wait for their feature
    // answer in the status bar; made once the board exists.
    void ConnectWaitingNotices();
    // The status bar says that the feature asked for is not there yet.
    void ShowNotAvailable(std::string_view Text);
    // "升级构件": the open project's component sets upgraded from the system
    // library in the modal "升级工程构件"; nothing without a project.
    void actUpgradeCompExecute();

    // ---- The civil subtotal window "构件小计" (fmMainSubtotal.cpp) ----
public:
    TfrmCompSubtotal* GetCompSubtotalForm() const;
    // "土建小计": the window in the board's pane, rebuilt when it is stale.
    void actSubTotalExecute();

private:
    void CreateCompSubtotalForm();
    void FreeCompSubtotalForm();
    void OpenCompSubtotalProject(TCaProject& Project);
    // Its layouts and columns kept, then emptied.
    void CloseCompSubtotalProject();
    void CatchUpCompSubtotal();
    // A TfrmCompSubtotal; its header stays out of this one.
    QPointer<QWidget> FCompSubtotal;

    // ---- The quantity calculation sheet "工程量计算书" (fmMainCalcExpr.cpp) ----
public:
    TfrmCalcExpr* GetCalcExprForm() const;
    // "工程量计算书": the window bound to the open project and shown.
    void actCalcExprExecute();

private:
    void CreateCalcExprForm();
    void FreeCalcExprForm();
    // Its display choice kept, then emptied and hidden.
    void CloseCalcExprProject();
    void ClearCalcExprRows();
    // A TfrmCalcExpr; its header stays out of this one.
    QPointer<QWidget> FCalcExpr;

    // ---- The overlap check list "重叠检查" (fmMainOverlapCheck.cpp) ----
public:
    TFrmOverlapCheck* GetOverlapCheckForm() const;
    // "重叠检查": the project's overlap check run and its findings shown.
    void actOverlapCheckExecute();

private:
    void CreateOverlapCheckForm();
    void FreeOverlapCheckForm();
    void CloseOverlapCheckProject();
    // A TFrmOverlapCheck; its header stays out of this one.
    QPointer<QWidget> FOverlapCheck;

    // ---- The quick-add window "添加工程构件类" (fmMainFastAdd.cpp) ----
public:
    class TfrmFastAddCompSet* GetFastAddForm() const;

private:
    void CreateFastAddForm();
    void FreeFastAddForm();
    // Emptied and closed on every project open and close.
    void ResetFastAddForm();
    QPointer<QWidget> FFastAdd;

    // ---- The project's bill and quota items "工程清单/定额" (fmMainPrjQDDE.cpp) ----
public:
    TfrmPrjQDDE* GetPrjQDDEForm() const;
    // "工程清单定额": the window in the board's pane, rebuilt when it is stale.
    void actFrmPrjQDDEExecute();

private:
    void CreatePrjQDDEForm();
    void FreePrjQDDEForm();
    void OpenPrjQDDEProject(TCaProject& Project);
    void ClosePrjQDDEProject();
    // A TfrmPrjQDDE; its header stays out of this one.
    QPointer<QWidget> FPrjQDDE;

    // ---- "土建小计" and "工程清单/定额" before a recalculation (fmMainResultWindows.cpp) ----
private:
    // Both let go of their rows; the recalculation's notice fills them again.
    void ClearRecalculatedResultWindows();

    // ---- The component instance quantities panel "构件图元工程量计算" (fmMainPrjQuantity.cpp) ----
public:
    class TfrmPrjQuantity* GetPrjQuantityForm() const;
    // Runs when the quantity pane shows: a panel that missed a change catches up.
    void PrjQuantityDockShow();

private:
    void CreatePrjQuantityForm();
    void DockPrjQuantityForm();
    void FreePrjQuantityForm();
    void ClearPrjQuantityForm();
    // Before a recalculation replaces the objects the quantity panes show.
    void ClearRecalculatedPanes();
    QPointer<QWidget> FPrjQuantity;
    // ---- The in-situ label window "原位标注" (fmMainInSituLabel.cpp) ----
public:
    class TfrmGirderInSituLabel* GetInSituLabelForm() const;

private:
    void CreateInSituLabelForm();
    void DockInSituLabelForm();
    void FreeInSituLabelForm();
    // Emptied and disabled with the project closed, enabled with one open.
    void EnableInSituLabelForm(bool Enabled);
    QPointer<QWidget> FInSituLabel;
    // ---- The board's dialogs and tool panels (fmMainBoardDialogs.cpp) ----
public:
    // "设置工作区域属性", the program's one work-region dialog; the panel
    // "偏心距设置" that the board shows while an eccentric definition is drawn.
    class TfrmWorkspaceParam* GetWorkspaceParamForm() const;
    class TfrmAreaComSetPXInput* GetAreaPXInputForm() const;

private:
    void CreateBoardDialogForms();
    void FreeBoardDialogForms();
    void OpenBoardDialogsProject(TCaProject& Project);
    void CloseBoardDialogsProject();
    // The axis-net definition's action handlers reached from the ribbon by
    // their names ("actNewOrthoAxisNetExecute" ...); false for others.
    static bool RunAxisNetDefinitionAction(class TfrmCreateAxisNet& Definition, std::string_view Name);
    QPointer<QWidget> FWorkspaceParam;
    QPointer<QWidget> FAreaPXInput;
    // ---- Recent projects, refused command-line files and folders, the caption (fmMainOpenRoads.cpp) ----
public:
    // "最近打开" lists the recent projects at every drop-down; an item opens its project.
    void BindRecentProjectsMenu(TCaHistoryPrj& History);
    // A folder or a missing file named on the command line: its own message, true.
    bool RefuseCommandLineFile(const std::filesystem::path& File);
    // A project folder that does not exist: its own message, true.
    bool RefuseMissingProjectFolder(const std::string& Folder);
    // The caption names the document's main file; the program's name alone without one.
    void ShowOpenProjectCaption(const TCaDocument* Document);
    // Actions that cannot work on this platform, hidden.
    void HideUnusableActions();
    // The status field shows the floor of the sheet the board shows, after every floor choice.
    void BindFloorStatus();
    void ShowFloorStatus(TCaBluePrint* Sheet);
    // ---- The board's new-shape wizard "新<D>" (fmMainNewShapeWizard.cpp) ----
private:
    // The board's operations "NewDigitizerShape1".."4" open the wizard of that kind.
    void CreateNewShapeWizardActions();
    // ---- The placement parameter panel "构件布置参数" (fmMainCompInputParam.cpp) ----
public:
    class TfrmCompInputParamEdit* GetCompInputParamForm() const;

private:
    void CreateCompInputParamForm();
    void FreeCompInputParamForm();
    void CloseCompInputParamProject();
    QPointer<QWidget> FCompInputParam;
    // ---- What the user's road mended (fmMainSummaryList.cpp) ----
private:
    // "土建汇总" and "选择清单/定额" show no summary while a recalculation may
    // free them.
    void ClearFarCompSummaryRows();
    // ---- The steel subtotal "钢筋小计", steel summary list "钢筋汇总" and steel quantity "钢筋工程量" (fmMainSteelSummary.cpp) ----
public:
    class TfrmSteelSubtotal* GetSteelSubtotalForm() const;
    class TfrmSteelSummaryList* GetSteelSummaryListForm() const;
    class TfrmSteelPrjQuantity* GetSteelPrjQuantityForm() const;
    // "钢筋小计" and "钢筋汇总": the window in the board's pane, rebuilt when it is stale.
    void actSteelSubTotalExecute();
    void actFrmSumSteelListExecute();
    // Runs when the steel quantity pane shows: a window that heard a change shows the selection.
    void SteelPrjQuantityDockShow();

private:
    void CreateSteelSummaryForms();
    void FreeSteelSummaryForms();
    void OpenSteelSummaryForms(TCaProject& Project);
    // Layouts kept, then emptied.
    void CloseSteelSummaryForms();
    // Emptied, before a recalculation frees the bars they show.
    void ClearSteelSummaryPanes();
    void CatchUpSteelSummaryForms();
    void DockSteelPrjQuantityForm();
    QPointer<QWidget> FSteelSubtotal;
    QPointer<QWidget> FSteelSummaryList;
    QPointer<QWidget> FSteelPrjQuantity;
    // ---- The axis-net definition the ribbon's axis-net actions mirror (fmMainNavigator.cpp) ----
public:
    class TfrmCreateAxisNet* GetAxisNetDefinition() const;

    // ---- The floor settings window "楼层设置" (fmMainFloorSetting.cpp) ----
public:
    class TfrmPrjBluePrintSetting* GetFloorSettingForm() const;
    class TfrmBluePrint_FloorSetting* GetFloorSettingFrame() const;
    // "楼层设置": set up with the open project and shown without blocking.
    void actBluePrintSettingExecute();
    // Runs the filled "批量删除图纸" in place of its modal run (tests); true
    // when it deleted.
    std::function<bool(class TfrmDeleteBatchOfBluePrints&)> RunDeleteBatch;

private:
    void CreateFloorSettingForm();
    void FreeFloorSettingForm();
    // After a new project was made: set up again and shown.
    void ShowFloorSettingForProject();
    // Given the open project and its steel-rule folder again (after a merge);
    // false without a form or project. Shown or hidden, it stays so.
    bool SetUpFloorSettingForm();
    void CloseFloorSettingProject();
    QPointer<QWidget> FFloorSetting;
    QPointer<QWidget> FFloorSettingFrame;
    // ---- The quantity indicators window "工程量指标" (fmMainIndicator.cpp) ----
public:
    // "工程量指标": made for the open project, shown modally and freed.
    void actIndicatorListExecute();
    // Runs the set-up window in place of its modal run (tests); answers the
    // dialog result.
    std::function<int(class TfrmPrjQtyIndicator&)> RunIndicatorWindow;
    // ---- The standard steel store "钢筋库" (fmMainSteelLib.cpp) ----
public:
    // "钢筋库": the figure management window, shown modally and freed.
    void actSteelLibExecute();
    // Runs the window in place of its modal run (tests).
    std::function<void(class TFrmSteelDiagram&)> RunSteelDiagram;
    // ---- The system precision dialog "系统精度" (fmMainSysPrecisions.cpp) ----
public:
    // "系统精度": made with the system precision file, shown modally and freed.
    void actSysPrecisionExecute();
    // Runs the loaded dialog in place of its modal run (tests).
    std::function<void(class TfrmSysPrecisions&)> RunSysPrecisions;
    // ---- "构件类色系设置" and "构件类导入导出" (fmMainComponentClasses.cpp) ----
public:
    // "构件默认色系设置", shown modally and freed.
    void actColorListExecute();
    // "构件类导入导出" over the open project and the user's templates folder
    // "构件类模板", shown modally and freed.
    void actExImportCompSetExecute();
    // Run the dialogs in place of their modal runs (tests).
    std::function<void(class TfmCmpColorEditor&)> RunColorEditor;
    std::function<void(class TFrmExImport&)> RunExImport;
    // ---- "系统构件库" and "自定义构件库" (fmMainComponentStore.cpp) ----
public:
    // The store manager on the system (1) or custom (2) library, shown
    // modally and freed.
    void actPartsLibraryExecute();
    void actUserPartsLibraryExecute();
    // Runs the bound manager in place of its modal run (tests).
    std::function<void(class TfrmComponentStore&)> RunComponentStore;
    // ---- The project component list "构件表" and "层次设置" (fmMainEstimating.cpp) ----
public:
    class TfrmEstimating* GetEstimatingForm() const;
    // "构件表": the list in the board's pane, rebuilt when a refresh waits.
    void actEstimatingFormExecute();
    // "层次设置": the project's levels chosen anew, the shown list reloaded.
    void actProjectStruAlloExecute();
    // Runs the filled "层次设置" in place of its modal run (tests); answers the
    // dialog result.
    std::function<int(class TfrmSetHiberarchy&)> RunSetHiberarchy;

private:
    void CreateEstimatingForm();
    void FreeEstimatingForm();
    void OpenEstimatingProject(TCaProject& Project);
    void CloseEstimatingProject();
    // The list rebuilt when it shows, else when it shows next.
    void RefreshEstimatingForm();
    QPointer<QWidget> FEstimating;
    // ---- The bookmark pane "书签" (fmMainBookmark.cpp) ----
public:
    class TfrmBookmark* GetBookmarkForm() const;

private:
    // Made once with the hosted forms, handed the board and its pane, told of
    // the project's changes; the board's keys "actBookmarkNew" and
    // "actBookmarkFind" reach its "增加" and "查找".
    void CreateBookmarkForm();
    void FreeBookmarkForm();
    void OpenBookmarkProject(TCaProject& Project);
    void CloseBookmarkProject();
    QPointer<QWidget> FBookmark;
    // ---- The associated sheet thumbnail "关联图纸" (fmMainAssociateImage.cpp) ----
public:
    class TfrmAssociateImage* GetAssociateImageForm() const;

private:
    // Made once with the hosted forms, docked into its pane, handed the board
    // and told of the project's changes; the board tells it when it opened,
    // left, repainted or moved its sheet.
    void CreateAssociateImageForm();
    void FreeAssociateImageForm();
    void CloseAssociateImageProject();
    QPointer<QWidget> FAssociateImage;
    // ---- The slab steel name table "TmpData\BSIS.txt" of the open project (fmMainBoardSteelInfo.cpp) ----
private:
    // Read when a project opens, written after it was saved, emptied when it closes.
    void OpenBoardSteelInfo();
    void SaveBoardSteelInfo();
    void CloseBoardSteelInfo();
    // ---- The component rule dialogs of the board's selected shape (fmMainCompRule.cpp) ----
public:
    // "构件清单计算规则维护" (Quota false) or "构件定额计算规则维护".
    void ShowCompRuleDialog(bool Quota);
    // Runs the loaded dialog in place of its modal run (tests).
    std::function<void(class TfrmCompRule&)> RunCompRuleDialog;

private:
    void CreateCompRuleActions();
    // ---- The system rule editors "系统定额规则" and "系统清单规则" (fmMainSysRules.cpp) ----
public:
    // Each made for its system rule folder, shown modally and freed.
    void actSetComputeRuleExecute();
    void actSetComputeQDRuleExecute();
    // Runs the filled editor in place of its modal run (tests).
    std::function<void(class TfrmSysComputeRuleBase&)> RunSysComputeRule;
    // ---- The pillar recognition form "识别柱" (fmMainPillarRecognition.cpp) ----
private:
    void CreatePillarRecognitionForms();
    // ---- The pillar table editor "柱表" (fmMainPillarTable.cpp) ----
public:
    // "柱表": the current drawing command ended, the editor shown modally
    // outside the undo history, which is empty afterwards.
    void actPillarSheetExecute();
    // Runs the initialised editor in place of its modal run (tests); answers
    // the dialog result.
    std::function<int(class TfrmPillarTable&)> RunPillarTable;
    // ---- The door and window table "门窗表" (fmMainDoorWindowSheet.cpp) ----
public:
    // "门窗表": drawing finished on the board, the editor shown modally by the
    // board outside the undo history, which is empty afterwards.
    void actDoorWindowSheetExecute();
    // The board's door and window table: the editor filled with the project
    // and run; false when it could not be filled.
    bool ShowDoorWindowSheet(TCaProject& Project);
    // Runs the initialised editor in place of its modal run (tests); answers
    // the dialog result.
    std::function<int(class TfrmDoorWindowSheet&)> RunDoorWindowSheet;
    // ---- The 3D view "三维模型" (fmMain3DModel.cpp) ----
public:
    // "三维模型": the render manager made on first use shows the current floor;
    // later calls show the project again in the manager's last scope.
    void actShow3DModelExecute();
    // nullptr until "三维模型" was first used.
    class TCa3DObjectRenderManager* Get3DRenderManager() const { return F3DRenderManager.get(); }

private:
    // Before the project closes: the manager lets it go and hides its viewer.
    void Detach3DRenderManager();
    struct T3DRenderManagerDelete {
        void operator()(class TCa3DObjectRenderManager* Manager) const;
    };
    std::unique_ptr<class TCa3DObjectRenderManager, T3DRenderManagerDelete> F3DRenderManager;
};

// The program's main window while it exists; nullptr otherwise.
TfrmMain* GetMainForm();
