// The main window's hosted forms: the drawing board in the work area's pane,
// the sheet panel in its pane and the navigator's sheet list, linked to each
// other and to the window, and the service objects of a project's life that
// the window owns (the automatic backup, the project data updates).
#include "Forms/MainWindow/fmMain.h"
#include "BusiModel/Project/unCaClipBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaAutoBackupPrj.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Forms/AssociateImage/fmAssociateImage.h"
#include "Forms/Bookmarks/fmBookmark.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/DrawingBoard/fmOverview.h"
#include "Forms/DrawingBoard/fmRotateAngleSet.h"
#include "Forms/Sheets/fmModPageFloor.h"
#include "Forms/Placement/fmChooseBluePrint.h"
#include "Forms/Project/fmAddPage.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Summaries/fmCustomShowSubtotal.h"
#include "Forms/MainWindow/kvldMainLookupText.h"
#include "Forms/MainWindow/kvldMainWorkspaceList.h"
#include "Forms/MainWindow/kvldMainWindowRules.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Forms/Sheets/unCaBluePrintPageView.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Ui/kvldQtTimerDriver.h"

#include <QApplication>
#include <QDockWidget>
#include <QProgressBar>

namespace kvld {

struct TMainHostParts {
    // The driver outlives the backup whose timer it runs.
    TQtTimerDriver FTimerDriver;
    TCaAutoBackupPrj FAutoBackup{&FTimerDriver};
    TCaProjectDataUpdateMngr FUpdateManager;
    QPointer<TfrmImage> FImage;
    QPointer<TfrmPages> FPages;
    QPointer<TfrmPrjPages> FPrjPages;
    QPointer<TfrmCompSetPropShow> FCompSetProp;
    // The overview "缩略图" floats beside the board.
    QPointer<TfrmOverview> FOverview;
    // "修改图纸楼层" and "旋转角度设置", lent to the board.
    QPointer<TfrmModPageFloor> FModPageFloor;
    QPointer<TfrmRotateAngleSet> FRotateAngle;
    // The sheet panels reach the board through it.
    std::unique_ptr<TBoardSheetPanelHost> FSheetHost;
};

} // namespace kvld

namespace {

// A pane's form: no border or caption of its own, the whole pane's client area.
void DockInto(QDockWidget* Pane, QWidget* Form)
{
    if (!Pane || !Form)
        return;
    Form->setWindowFlags(Qt::Widget);
    QWidget* placeholder = Pane->widget();
    Pane->setWidget(Form);
    if (placeholder && placeholder != Form)
        placeholder->deleteLater();
    Form->show();
}

} // namespace

void TfrmMain::CreateHostServices()
{
    if (!FHostParts)
        FHostParts = {new kvld::TMainHostParts, [](kvld::TMainHostParts* Parts) { delete Parts; }};
}

TfrmImage* TfrmMain::GetImageForm() const { return FHostParts ? FHostParts->FImage.data() : nullptr; }
TfrmPages* TfrmMain::GetPagesForm() const { return FHostParts ? FHostParts->FPages.data() : nullptr; }
TfrmPrjPages* TfrmMain::GetPrjPagesForm() const { return FHostParts ? FHostParts->FPrjPages.data() : nullptr; }
TfrmCompSetPropShow* TfrmMain::GetCompSetPropForm() const
{
    return FHostParts ? FHostParts->FCompSetProp.data() : nullptr;
}

TCaAutoBackupPrj& TfrmMain::GetAutoBackup() const { return FHostParts->FAutoBackup; }
TCaProjectDataUpdateMngr& TfrmMain::GetUpdateManager() const { return FHostParts->FUpdateManager; }

void TfrmMain::CreateChildForms()
{
    CreateHostServices();
    kvld::TMainHostParts& parts = *FHostParts;
    if (parts.FImage)
        return;
    parts.FImage = new TfrmImage(this);
    parts.FPages = new TfrmPages(this);
    parts.FPrjPages = new TfrmPrjPages(this);
    parts.FPrjPages->hide();

    TfrmImage& image = *parts.FImage;
    kvld::TImageBoard& board = image.Board();
    parts.FSheetHost = std::make_unique<kvld::TBoardSheetPanelHost>(
        std::dynamic_pointer_cast<kvld::TImageBoard>(image.ImageForm()));
    parts.FSheetHost->OnShowFloorStatus = [this] { ShowFloorStatus(nullptr); };
    parts.FSheetHost->OnHideParameterEditor = HideMainWindowEditorPopup;
    parts.FPages->SetHost(parts.FSheetHost.get());
    parts.FPrjPages->SetHost(parts.FSheetHost.get());
    const auto addPages = [this](const std::string& FloorText) {
        TfrmAddPages wizard(this, GetProject());
        wizard.SetFloorText(FloorText);
        wizard.exec();
        return kvld::TSheetOperations::TAddResult{wizard.PagesAdded(), wizard.FileReplaced()};
    };
    parts.FPages->AddPagesDialog = addPages;
    parts.FPrjPages->AddPagesDialog = addPages;
    const auto runBoardAction = [&board](std::string_view Action) { return board.ExecuteAction(Action); };
    parts.FPages->RunBoardAction = runBoardAction;
    parts.FPrjPages->RunBoardAction = runBoardAction;

    // The board's CAD switches are refused while the window is busy, and set
    // the flag while they rebuild.
    board.CadFloorHooks.IsMainBusy = [this] { return GetBusy() != 0; };
    board.CadFloorHooks.SetMainBusy = [this](bool Busy) { SetBusy(Busy ? 1 : 0); };
    board.CadFloorHooks.ShowDoorWindowSheet = [this](TCaProject& Project) { return ShowDoorWindowSheet(Project); };
    // Sheets made of work areas are listed in the sheet panels at once.
    board.CadFloorHooks.RefreshFloorSettingsPanel = [this] {
        for (TfrmPages* pages : {GetPagesForm(), static_cast<TfrmPages*>(GetPrjPagesForm())})
            if (pages) {
                pages->Logic().RebuildList(true);
                pages->ShowRows();
            }
    };
    SetBoardForm(&image);
    parts.FOverview = new TfrmOverview(this);
    parts.FOverview->setWindowFlags(Qt::Tool);
    parts.FOverview->resize(240, 180);
    parts.FOverview->hide();
    image.SetOverviewForm(parts.FOverview);
    image.SetStatusBar(statusBar());
    parts.FModPageFloor = new TfrmModPageFloor(this);
    parts.FModPageFloor->hide();
    image.SetModPageFloorForm(parts.FModPageFloor);
    parts.FRotateAngle = new TfrmRotateAngleSet(this);
    parts.FRotateAngle->hide();
    image.SetRotateAngleForm(parts.FRotateAngle);
    // Slabs generated from girders on one of several sheets ask which.
    kvld::SetChooseSheetDialog([this](const std::vector<TCaBluePrint*>& Sheets) {
        TfrmChooseBluePrint dialog(this);
        dialog.FillSheets(Sheets);
        dialog.exec();
        return dialog.ChosenName();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) { ActiveFormChanged(Now); });

    // The order in which the hosted forms hear of the project's changes.
    FProjectObservers.push_back(&board);
    FProjectObservers.push_back(&parts.FPages->Logic());
    FProjectObservers.push_back(&parts.FPrjPages->Logic());
    FProjectObservers.push_back(&parts.FModPageFloor->Logic());

    // The parameter panel follows the selection; its caption names the dock.
    parts.FCompSetProp = new TfrmCompSetPropShow(this);
    kvld::TCompSetPropPanel& props = parts.FCompSetProp->Logic();
    props.OnDockCaption = [this](TObject* Shown) { SetCompSetPropCaption(Shown); };
    props.Editor().OnClearQuantityPanels = [this] { ClearQuantityPanels(); };
    props.OnStopCommand = [this] { EndCommandMessage(); };
    FProjectObservers.push_back(&props);
    CreateComponentSetPanel();
    CreateNavigator();
    CreateFarCompSummaryList();
    ConnectWaitingNotices();
    CreateCompSubtotalForm();
    CreateCalcExprForm();
    CreateOverlapCheckForm();
    CreatePrjQDDEForm();
    LinkFarCompSummaryList();
    CreatePrjQuantityForm();
    CreateInSituLabelForm();
    CreateBoardDialogForms();
    kvld::CreateLookupTextForm(*this, image);
    kvld::CreateWorkspaceListForm(*this, image);
    BindFloorStatus();
    CreateNewShapeWizardActions();
    CreateCompInputParamForm();
    CreateFastAddForm();
    CreateSteelSummaryForms();
    CreateFloorSettingForm();
    CreateEstimatingForm();
    CreateBookmarkForm();
    CreateAssociateImageForm();
    CreateCompRuleActions();
    CreatePillarRecognitionForms();
}

void TfrmMain::DockHostedForms()
{
    if (!FHostParts)
        return;
    // The work area's pane holds its forms one at a time; the board is the first.
    if (TfrmImage* image = FHostParts->FImage) {
        if (image->objectName().isEmpty())
            image->setObjectName("frmImage");
        GetDockController().ShowFormInPane(image);
        // The board's tool windows come and go with its pane.
        if (QDockWidget* pane = GetPane("ImageDock"))
            connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
                if (TfrmImage* board = GetImageForm())
                    Visible ? board->Board().GetRelatedForms().ShowApplicable()
                            : board->Board().GetRelatedForms().HideAll();
            });
    }
    DockInto(GetPane("PagesDock"), FHostParts->FPages);
    if (QDockWidget* pane = GetPane("CompSetPropDock"); pane && FHostParts->FCompSetProp) {
        DockInto(pane, FHostParts->FCompSetProp);
        // A change heard while the pane was hidden is caught up when it shows.
        connect(pane, &QDockWidget::visibilityChanged, this, [this, pane](bool Visible) {
            TfrmCompSetPropShow* props = GetCompSetPropForm();
            // The component page lends the panel to the sheet pane; shown on
            // its own, the pane takes it back.
            if (Visible && props && pane->widget() != props)
                DockInto(pane, props);
            if (Visible && props && props->Logic().IsStale())
                props->Logic().Update();
        });
    }
    DockComponentSetPanel();
    DockInto(GetPane("NavigatorDock"), GetNavigatorForm());
    DockPrjQuantityForm();
    DockSteelPrjQuantityForm();
    DockInSituLabelForm();
    DockInto(GetPane("BookmarksDock"), GetBookmarkForm());
    DockInto(GetPane("AssociateImageDock"), GetAssociateImageForm());
}

void TfrmMain::FreeChildForms()
{
    if (!FHostParts)
        return;
    kvld::TMainHostParts& parts = *FHostParts;
    DetachProjectObservers();
    FProjectObservers.clear();
    if (parts.FPages)
        parts.FPages->SetHost(nullptr);
    if (parts.FPrjPages)
        parts.FPrjPages->SetHost(nullptr);
    delete parts.FCompSetProp.data();
    delete parts.FPrjPages.data();
    delete parts.FPages.data();
    SetBoardForm(nullptr);
    FreeCompSubtotalForm();
    FreeCalcExprForm();
    FreeOverlapCheckForm();
    FreeComponentSetPanel();
    FreeNavigator();
    FreeFarCompSummaryList();
    FreePrjQDDEForm();
    kvld::SetChooseSheetDialog(nullptr);
    if (parts.FImage)
        parts.FImage->SetOverviewForm(nullptr);
    delete parts.FOverview.data();
    delete parts.FModPageFloor.data();
    delete parts.FRotateAngle.data();
    // The drawing board last: the others may still ask it while they go.
    delete parts.FImage.data();
    parts.FSheetHost.reset();
    FreePrjQuantityForm();
    FreeInSituLabelForm();
    FreeBoardDialogForms();
    FreeCompInputParamForm();
    FreeFastAddForm();
    FreeSteelSummaryForms();
    FreeFloorSettingForm();
    FreeEstimatingForm();
    FreeBookmarkForm();
    FreeAssociateImageForm();
}

TCaBluePrint* TfrmMain::GetCurrentBluePrint() const
{
    TCaProject* project = GetProject();
    return project && project->GetBluePrintList() ? project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
}

void TfrmMain::ShowBoardInWorkArea()
{
    if (TfrmImage* image = GetImageForm()) {
        GetDockController().ShowFormInPane(image);
        image->ActivateBoard(image);
    }
}

bool TfrmMain::IsLayoutLoading() const { return GetLayoutManager().IsLoading(); }

void TfrmMain::SelectFirstSheet()
{
    TfrmPages* pages = GetPagesForm();
    TCaProject* project = GetProject();
    if (!pages || !project)
        return;
    kvld::TSheetPanel& panel = pages->Logic();
    panel.RebuildList(true);
    TCaPageViewItem* first = panel.GetRow(0);
    if (!dynamic_cast<TCaBluePrintPageViewItem*>(first))
        return;
    TCaBluePrint* sheet = first->GetBluePrint();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    sheets.SetCurrentBluePrintID(sheet->GetID());
    sheets.UnselectAll();
    sheet->SetSelected(true);
    panel.CollapseAll();
    panel.RebuildList(true);
    pages->ShowRows();
    // A sheet the list has just tried and failed to show, or shown without
    // its missing drawing, is not tried again: its message would come twice.
    if (TfrmImage* board = GetImageForm(); board && board->Board().GetMediator().GetBluePrint() == sheet &&
        (!board->Board().IsImageLoaded() || board->Board().GetProxy().ShowsStandIn()))
        return;
    panel.ShowBluePrint(sheet);
}

void TfrmMain::ClearHostedViews()
{
    if (!FHostParts)
        return;
    kvld::TMainHostParts& parts = *FHostParts;
    parts.FAutoBackup.GetTimer().SetEnabled(false);
    if (parts.FImage) {
        kvld::TImageBoard& board = parts.FImage->Board();
        board.FinishDrawing(false);
        // Nothing of the closing project stays on the board, nor in its
        // clipboard; the reset also hides the sheet's tool bar.
        board.ResetView(true, true, true);
        board.ShowBluePrint(nullptr);
        board.GetProxy().MakeCurrentSheet(nullptr);
        parts.FImage->RefreshView();
        if (TfrmCustomShowSubtotal* quantities = parts.FImage->QuantityWindow())
            quantities->ResetView();
    }
    for (TfrmPages* pages : {static_cast<TfrmPages*>(parts.FPages.data()), static_cast<TfrmPages*>(parts.FPrjPages.data())})
        if (pages) {
            pages->Logic().ClearView();
            pages->ShowRows();
        }
    if (parts.FCompSetProp) {
        parts.FCompSetProp->Logic().Clear();
        parts.FCompSetProp->setEnabled(false);
        SetCompSetPropCaption(nullptr);
    }
    ClearComponentSetPanel();
    CloseFarCompSummaryList();
    CloseCompSubtotalProject();
    CloseCalcExprProject();
    CloseOverlapCheckProject();
    ClosePrjQDDEProject();
    ClearPrjQuantityForm();
    EnableInSituLabelForm(false);
    CloseBoardDialogsProject();
    kvld::CloseLookupTextForm(*this);
    kvld::CloseWorkspaceListForm(*this);
    ShowOpenProjectCaption(nullptr);
    CloseCompInputParamProject();
    ResetFastAddForm();
    CloseSteelSummaryForms();
    CloseFloorSettingProject();
    CloseEstimatingProject();
    CloseBookmarkProject();
    CloseAssociateImageProject();
    CloseBoardSteelInfo();
}

void TfrmMain::ProjectProgressStep(std::string_view Text, int Step)
{
    StepProgressText(Text, Step);
}

void TfrmMain::ConnectProjectEvents(TCaProject& Project)
{
    Project.OnStepSysBar = [this](TCaProject*, std::string_view Text, int Step) { ProjectProgressStep(Text, Step); };
    if (TCaBluePrintList* sheets = Project.GetBluePrintList()) {
        sheets->OnBeforeCurrentBluePrintChanged = [this](TCaBluePrintList*, TCaBluePrint*) {
            // What is being drawn ends with the sheet it is drawn on.
            if (TfrmImage* image = GetImageForm())
                image->FinishDrawing(false);
        };
        sheets->OnAfterCurrentBluePrintChanged = [this](TCaBluePrintList* List, TCaBluePrint*) {
            TCaProject* project = GetProject();
            if (!project)
                return;
            TCaBluePrint* current = List->GetCurrentBluePrint();
            if (TCaComponentSetList* sets = project->GetComponentSetList()) {
                const TCaComponentSet* set = sets->GetCurrentComponentSet();
                if (set && (!current || set->GetFloorIDPath() != current->GetFloorIDPath()))
                    sets->SetCurrentComponentSet(nullptr);
            }
            if (TCaComponentList* components = project->GetComponentList())
                components->SetCurrentComponent(nullptr);
            if (TCaBluePrintComponentList* placed = project->GetBluePrintComponentList())
                placed->SetCurrentComponent(nullptr);
        };
    }
    Project.OnBeforeFarCompSumCompatible = [](TCaProject*) {
        ShowProgress("正在处理汇总兼容性问题，请稍候....", false, true);
        SetProgressMax(10);
        StepProgress(1);
    };
    Project.OnAfterFarCompSumCompatible = [this](TCaProject*) {
        ProgressBar1->hide();
        HideProgress(true);
    };
}

void TfrmMain::ApplyAutoBackupOptions()
{
    CreateHostServices();
    GetAutoBackup().LoadSettings();
}

void TfrmMain::ApplyGoogleDrawOption()
{
    std::string value;
    TfrmImage* image = GetImageForm();
    if (image && kvld::ProgramOptionValue("IsGoogleDrawCAD", value))
        image->Board().ShowGoogleControls(value == "是");
}

// Message 1224 of the board, sent while it is hidden and must show a
// component: the main window shows it in the work area.
void TfrmImage::PostMainWindowMessage(int Message)
{
    TfrmMain* main = GetMainForm();
    if (main && Message == kvld::kDrawAgainMessage && main->GetImageForm() == this)
        main->ShowBoardInWorkArea();
}
