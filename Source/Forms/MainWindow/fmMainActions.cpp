// The main window's project, view and system actions that have logic of
// their own: undo and redo with their batch lists, the full recalculation, the
// project units, the options, the vertical deductions, and the help, reference
// data, update check, about box and feedback of the help tab.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldMergeMediator.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/kvldDrawingFileUndo.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Forms/MainWindow/fmAbout.h"
#include "Forms/Sheets/fmBlueprintAssociate.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Settings/fmDefParam.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Merge/fmMergeProject.h"
#include "Forms/Merge/fmMergeProjectGuide.h"
#include "Forms/Settings/fmPrjUnits.h"
#include "Forms/MainWindow/fmRedoUndoListForm.h"
#include "Forms/MainWindow/fmSelectDeductionHeight.h"
#include "Forms/Settings/fmTypeSetting.h"
#include "Forms/MainWindow/fmUpgradeInf.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/MainWindow/kvldMainActions.h"
#include "Forms/MainWindow/kvldProjectSteelRefresh.h"
#include "Forms/MainWindow/kvldRedoUndoList.h"
#include "Forms/MainWindow/kvldStopDrawingBeforeUndo.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/kvldRibbonBar.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDockWidget>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

// The main window's actions work on this undo space.
constexpr std::uint32_t kEditUndoSpace = 1;
constexpr std::string_view kRecalcQuestion = "该操作将全部重新计算工程，确定吗？";
constexpr std::string_view kRecalculated = "工程已全部重新计算！";

bool Confirm(std::string_view Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "询问");
}

// Every component of the list, as the calculation sees it.
template <class TList> void MarkNotCalculated(TList* List)
{
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i)
        if (auto* item = dynamic_cast<ICaCalculate*>(List->GetItem(i)))
            item->SetIsCalculated(false);
}

// The progress form is hidden and the forms take input again on every way out.
class TRecalcProgress {
public:
    explicit TRecalcProgress(std::string_view Text, bool DisableOthers) : FEnable(DisableOthers)
    {
        ::ShowProgress(Text, false, DisableOthers);
    }
    ~TRecalcProgress() { ::HideProgress(FEnable); }
    TRecalcProgress(const TRecalcProgress&) = delete;
    TRecalcProgress& operator=(const TRecalcProgress&) = delete;

private:
    bool FEnable;
};

} // namespace

bool TfrmMain::OpenWithShell(const std::string& Target) const
{
    return ShellOpen ? ShellOpen(Target) : kvld::OpenWithDefaultProgram(Target);
}

namespace {

// The chooser holds the merge engine, which checks the picked project; after
// OK the engine merges it through its guide.
bool RunChooser(QWidget* Owner, TCaMergeProject& Engine, TCaDocument& Source, TCaDocument& Current,
                const std::string& Folder)
{
    TfrmMergeProject chooser(Owner);
    chooser.SetEngine(&Engine);
    chooser.SetDocuments(&Source, &Current, Folder);
    return chooser.exec() == QDialog::Accepted;
}

// What a recalculation could not do (a strip without a section got no
// quantities) the user reads once, after it has ended.
void ShowCalcWarnings()
{
    if (const std::string warnings = kvld::CalcWarningsMessage(kvld::CalcWarnings()); !warnings.empty())
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, warnings, "提示");
}

// Undo or redo made another sheet current than the one the board shows (a
// sheet the step made went or came back): the board shows the current one,
// and the sheet panel its rows.
// Or it gave a drawing file its other picture: the board reads the shown
// sheet's file again.
void ShowRestoredPicture(TfrmMain& Main, std::uint64_t RestoredBefore)
{
    TfrmImage* board = Main.GetBoardForm();
    TCaProject* project = Main.GetProject();
    if (!board || !project || !project->GetBluePrintList())
        return;
    TCaBluePrint* shown = board->Board().GetMediator().GetBluePrint();
    TCaBluePrint* current = project->GetBluePrintList()->GetCurrentBluePrint();
    if (shown && current != shown) {
        board->ShowBluePrint(current);
        if (TfrmPages* pages = Main.GetPagesForm())
            pages->ShowRows();
    } else if (kvld::DrawingFilesRestored() != RestoredBefore) {
        board->ShowBluePrint(shown);
    }
}

} // namespace

void TfrmMain::actUndoExecute()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    if (TfrmImage* board = GetBoardForm()) {
        const TCaImageMediator& mediator = board->Board().GetMediator();
        if (mediator.GetDrawMode() != 0 || mediator.GetCurrentCommand()) {
            kvld::StopDrawingBeforeUndo(board->Board());
            QApplication::processEvents();
        }
    }
    if (QDockWidget* navigator = GetPane("NavigatorDock"))
        navigator->setFocus();
    const std::uint64_t restored = kvld::DrawingFilesRestored();
    if (TCaUndoRedoManager::GetInstance().Undo(kEditUndoSpace) != 0)
        return;
    kvld::ForgetCurrentsAfterUndoRedo(*GetProject(), nullptr);
    RefreshAxisNetPages();
    ShowRestoredPicture(*this, restored);
}

void TfrmMain::actRedoExecute()
{
    if (!GetProject())
        return;
    if (QDockWidget* navigator = GetPane("NavigatorDock"))
        navigator->setFocus();
    const std::uint64_t restored = kvld::DrawingFilesRestored();
    if (TCaUndoRedoManager::GetInstance().Redo(kEditUndoSpace) != 0)
        return;
    kvld::ForgetCurrentsAfterUndoRedo(*GetProject(), nullptr);
    RefreshAxisNetPages();
    ShowRestoredPicture(*this, restored);
}

void TfrmMain::actBatchUndoExecute() { ShowBatchList("撤消"); }

void TfrmMain::actBatchRedoExecute() { ShowBatchList("重做"); }

void TfrmMain::ShowBatchList(std::string_view Kind)
{
    if (!GetProject())
        return;
    std::optional<QRect> button;
    if (QToolBar* bar = GetRibbonBar()->QuickAccessBar())
        button = kvld::FindToolButtonRect(*bar, Kind);
    const QPoint at = kvld::BatchListPosition(button, QCursor::pos());
    auto* list = findChild<TfrmRedoUndoListForm*>();
    if (!list)
        list = new TfrmRedoUndoListForm(this);
    // A pop-up window: placed in screen coordinates.
    list->move(at);
    list->OnAfterBatch = [this, restored = kvld::DrawingFilesRestored()] {
        RefreshAxisNetPages();
        ShowRestoredPicture(*this, restored);
    };
    list->ShowList(GetProject(), Kind);
}

void TfrmMain::actPrjReCalcExecute()
{
    if (TCaProject* project = GetProject(); project && Confirm(kRecalcQuestion)) {
        QApplication::processEvents();
        {
            // What the calculation writes into the pages is a step; over a
            // calculated model it writes what they hold and leaves none, so
            // "撤消" and "重做" still take the user's own steps.
            const kvld::TTransactionScope step("重新计算", kvld::TTransactionScope::TUnchanged::Dropped);
            {
                const TRecalcProgress progress("正在计算工程，请稍候....", true);
                ClearQuantityPanels();
                const int placed =
                    project->GetBluePrintComponentList() ? project->GetBluePrintComponentList()->GetCount() : 0;
                const int components = project->GetComponentList() ? project->GetComponentList()->GetCount() : 0;
                ::SetProgressMax((placed + components) / 10);
                ::StepProgress(1);
                MarkNotCalculated(project->GetBluePrintComponentList());
                project->RecalculateAll();
                kvld::RefreshProjectSteel(*project);
            }
            project->NotifyObservers(nullptr);
        }
        kvld::ShowInformation(kRecalculated);
        ShowCalcWarnings();
    }
    // The input-component editor is told to refresh (window message 1230)
    // also when the recalculation was declined.
    if (OnInputCompEditorRefresh)
        OnInputCompEditorRefresh();
}

void TfrmMain::RecalculateProject()
{
    TCaProject* project = GetProject();
    {
        // What the calculation writes is a step as that of "重新计算"; over a
        // calculated model it leaves none.
        const kvld::TTransactionScope step("重新计算", kvld::TTransactionScope::TUnchanged::Dropped);
        project->NotifyRecalc();
        project->Calculate();
    }
    project->NotifyObservers(nullptr);
}

void TfrmMain::actPrjUnitsExecute()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    TfrmPrjUnits form(this);
    form.SetUnit(project->GetUnitsText());
    if (form.exec() != QDialog::Accepted || form.UnitText() == project->GetUnitsText() || !Confirm(kRecalcQuestion))
        return;
    project->SetUnitsText(form.UnitText());
    RecalculateProject();
    kvld::ShowInformation(kRecalculated);
    ShowCalcWarnings();
}

void TfrmMain::actSettingExecute()
{
    TfrmDefParam form(this);
    TCaDrawSetting& drawing = GetDrawSetting();
    const std::int32_t memoryShare = drawing.GraphicsSetting.ImageLoadMemoryPercent;
    if (!form.Setup(kvld::EditableProgramOptionsFilePath()))
        return;
    if (form.exec() == QDialog::Accepted) {
        drawing.LoadSysDef();
        TfrmImage* board = GetBoardForm();
        if (board && memoryShare != drawing.GraphicsSetting.ImageLoadMemoryPercent && GetProject())
            board->ShowBluePrint(GetProject()->GetCurBluePrint());
        if (board) {
            board->cbxIconZoom->setChecked(drawing.Zoom);
            board->chkPXHint->setChecked(drawing.ShowPxHint);
            board->chkSegmentDimensions->setChecked(drawing.ShowFDBZHint);
        }
        ApplyAutoCalcOption();
        if (form.NeedsRecalculation() && GetProject()) {
            {
                // As "重新计算": one step, the steel too, so that switching to
                // calculation as the user draws starts from calculated bars.
                const kvld::TTransactionScope step("重新计算", kvld::TTransactionScope::TUnchanged::Dropped);
                const TRecalcProgress progress("正在计算工程，请稍候...", false);
                GetProject()->RecalculateAll();
                kvld::RefreshProjectSteel(*GetProject());
            }
            ShowCalcWarnings();
        }
    }
    if (TCaProject* project = GetProject())
        project->NotifyObservers(nullptr);
}

void TfrmMain::actAboutExecute()
{
    TfrmAbout form(this, [this](const std::string& Address) { return OpenWithShell(Address); });
    form.exec();
}

void TfrmMain::actUpgradeExecute()
{
    TfrmUpgradeInf form(this, MakeUpdateService ? MakeUpdateService() : nullptr);
    switch (form.Status()) {
    case 1:
        form.exec();
        break;
    case 0:
        kvld::ShowInformation("您当前使用的已经是最新版本!");
        break;
    default:
        kvld::ShowInformation("网络连接失败,请检查您的网络连接情况！");
        break;
    }
}

void TfrmMain::actHelpExecute()
{
    const std::filesystem::path file = kvld::ProgramFolder() / kvld::HelpFileName();
    if (std::filesystem::exists(file))
        OpenWithShell(file.string());
    else
        kvld::ShowInformation("找不到帮助文件《" + kvld::HelpFileName() + "》，请确认安装正确或没有误删除！");
}

void TfrmMain::actOpenToolsExecute()
{
    const std::string name = "工程常用资料.exe";
    const std::filesystem::path file = kvld::ProgramFolder() / name;
    if (std::filesystem::exists(file))
        OpenWithShell(file.string());
    else
        kvld::ShowInformation("找不到文件“" + name + "”，请确认安装正确或没有误删除！");
}

void TfrmMain::actHideDockedWinExecute()
{
    for (const char* name : {"PagesDock", "BookmarksDock", "CompSetPropDock", "PrjQuantityDock",
                             "GirderInSituLabelDock", "SteelPrjQuantityDock"})
        if (QDockWidget* pane = GetPane(name))
            pane->hide();
}

void TfrmMain::actFeedBackExecute()
{
    if (const std::string address = kvld::FeedbackAddress(); !address.empty())
        OpenWithShell(address);
}

void TfrmMain::actDeductionHeightExecute()
{
    // Cancelled in the range dialog, nothing is run.
    if (TCaProject* project = GetProject())
        kvld::ExecuteDeductionHeight(project, this);
}

void TfrmMain::actBPAssociateExecute()
{
    TCaProject* project = GetProject();
    if (!project || !project->GetCurBluePrint())
        return;
    // The project is calculated again also when the dialog raised.
    struct TRecalculated {
        TfrmMain& FMain;
        ~TRecalculated() { FMain.RecalculateProject(); }
    } const recalculated{*this};
    TfrmBluePrintAssociate form(this);
    form.InitAssociation(project, [this, project] {
        if (TfrmImage* board = GetBoardForm())
            board->ShowBluePrint(project->GetCurBluePrint());
    });
    form.exec();
}

void TfrmMain::ProjectMajorActnExecute()
{
    TfrmTypeSetting form(this);
    if (form.SetProject(GetProject()))
        form.exec();
    if (form.Changed())
        RefreshEstimatingForm();
}

void TfrmMain::actMergeProjectExecute()
{
    TCaDocument* document = GetDocument();
    if (!document)
        return;
    const std::string folder = document->GetFolderPath();
    TCaProject* project = GetProject();
    if (project && project->Modified()) {
        constexpr std::string_view question = "当前工程尚未保存，是否保存对工程的修改？";
        const int answer = AskYesNoCancel ? AskYesNoCancel(question)
                                          : ShowMessageFormModal(question, kvld::TMsgDlgType::mtConfirmation,
                                                                 {kvld::TMsgDlgBtn::mbYes, kvld::TMsgDlgBtn::mbNo,
                                                                  kvld::TMsgDlgBtn::mbCancel},
                                                                 this);
        if (answer == kvld::mrCancel)
            return;
        if (answer == kvld::mrYes)
            SaveProject(false);
    }
    if (!project || !project->GetAxisNetList() || project->GetAxisNetList()->GetCount() == 0) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, "当前工程未定义轴网无法合并，请先定义轴网！",
                                     "信息");
        return;
    }
    // Another project is read, copied from and freed: no edit of the open
    // project that a step could take back, so the merge runs unrecorded, up to
    // the end of the second document, and the history ends with it.
    const TCaNonUndoableScope unrecorded;
    // The second document lives only as long as the merge.
    TCaDocument source;
    if (RunMergeChooser ? RunMergeChooser(source, *document, folder) : RunProjectMerge(source, *document, folder)) {
        project->NotifyObservers(nullptr);
        project->SetDirty(true);
        NavigatorSettingsMerged();
        // The floors and sheets the merge brought are there when the user
        // opens "楼层设置"; it does not come up by itself.
        SetUpFloorSettingForm();
    }
}

bool TfrmMain::RunProjectMerge(TCaDocument& Source, TCaDocument& Current, const std::string& Folder)
{
    TCaMergeProject engine(std::make_unique<TfrmMergeProjectGuide>());
    // The copied instances are drawn through the board's mediator.
    std::optional<kvld::TMergeMediator> mediator;
    if (TfrmImage* board = GetBoardForm()) {
        mediator.emplace(board->Board().GetMediator());
        engine.SetImageMediator(&*mediator);
    }
    const bool picked = PickMergeSource ? PickMergeSource(engine, Source, Current, Folder)
                                        : RunChooser(this, engine, Source, Current, Folder);
    return picked && engine.Execute();
}

TCaBluePrint* TfrmMain::GetDefineBluePrint(TCaProject* Project)
{
    TCaBluePrintList* sheets = Project ? Project->GetBluePrintList() : nullptr;
    if (!sheets)
        return nullptr;
    for (int i = 0; i < sheets->GetCount(); ++i)
        if (TCaBluePrint* sheet = sheets->EntryAt(i); sheet && sheet->HasAxisNet())
            return sheet;
    return nullptr;
}
