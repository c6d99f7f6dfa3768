// The main window's drawing-board actions: each handler hands its action to
// the widget-free runner, which reaches the drawing board, its dispose-command
// manager and the open project through the target below.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Generation/unCaAutoExtendBrickWall.h"
#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/Sheets/fmBatchRenamePage.h"
#include "Forms/Sheets/fmBatchRotate.h"
#include "Forms/Placement/fmBrickWallSettings.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "Forms/BoardDialogs/fmLayers.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/SheetSplitter/fmSpliter.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/MainWindow/kvldMainBoardActions.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QLabel>

namespace kvld {

// The main window as the drawing-board actions see it.
class TMainBoardTarget : public IBoardActionTarget {
public:
    explicit TMainBoardTarget(TfrmMain& Main) : FMain(Main) {}

    bool HasProject() const override { return FMain.GetProject() != nullptr; }
    bool HasCurrentSheet() const override
    {
        const TImageBoard* board = Board();
        return board && board->GetMediator().GetBluePrint() != nullptr;
    }
    int SheetCount() const override
    {
        const TCaProject* project = FMain.GetProject();
        return project && project->GetBluePrintList() ? project->GetBluePrintList()->GetCount() : 0;
    }
    bool IsCadSheet() const override
    {
        const TImageBoard* board = Board();
        return board && dynamic_cast<TCaCadImage*>(board->GetProxy().GetImage()) != nullptr;
    }
    bool AutoSnapEnabled() const override
    {
        const TImageBoard* board = Board();
        return board && board->GetMediator().GetDrawSetting().AutoSnap.AnyEnabled();
    }
    bool SheetHasWorkArea() const override
    {
        const TImageBoard* board = Board();
        const TCaBluePrint* sheet = board ? board->GetMediator().GetBluePrint() : nullptr;
        return sheet && sheet->GetWorkspaceData().HasWorkspace;
    }
    int NavigatorPage() const override { return FMain.GetNavigatorPage(); }
    // An operation nothing here can run says so in the status bar.
    bool RunOperation(std::string_view Operation) override
    {
        if (RunKnownOperation(Operation))
            return true;
        FMain.ShowNotAvailable(kvld::NotAvailableText());
        return false;
    }
    bool StartDisposeCommand(std::string_view ClassName, bool Remember) override
    {
        TImageBoard* board = Board();
        return board && board->GetDisposeCommandManager().StartDisposeCommand(ClassName, Remember);
    }
    void StartOrdinaryDrawing() override
    {
        if (TImageBoard* board = Board())
            board->GetDisposeCommandManager().StopDispose(nullptr);
    }
    void SetDrawMode(int Mode) override
    {
        if (TImageBoard* board = Board())
            board->GetMediator().SetDrawMode(static_cast<std::uint8_t>(Mode));
    }
    // Only hiding is asked for: the windows come back through the board's
    // own show of those that apply.
    void ShowToolForms(bool Visible) override
    {
        if (TImageBoard* board = Board(); board && !Visible)
            board->GetRelatedForms().HideAll();
    }
    void FinishDrawing() override
    {
        if (TImageBoard* board = Board())
            board->FinishDrawing(true);
    }
    void CalculateProject() override
    {
        if (TCaProject* project = FMain.GetProject())
            project->Calculate();
    }
    void ClearCurrentDefinition() override
    {
        if (TCaProject* project = FMain.GetProject())
            if (TCaComponentSetList* definitions = project->GetComponentSetList())
                definitions->SetCurrentComponentSet(nullptr);
    }
    void ShowMessage(std::string_view Text) override
    {
        Notifier().ShowMessage(TMessageKind::Information, Text, "信息");
    }

private:
    bool RunKnownOperation(std::string_view Operation);
    TImageBoard* Board() const
    {
        TfrmImage* form = FMain.GetBoardForm();
        return form ? &form->Board() : nullptr;
    }

    TfrmMain& FMain;
};

bool TMainBoardTarget::RunKnownOperation(std::string_view Operation)
{
    if (FMain.RunComponentSetOperation(Operation))
        return true;
    if (Operation == "TfrmPages.actPageAdd" || Operation == "TfrmPages.RenameBluePrint") {
        // The sheet panel, wherever the layout shows it (its pane or the
        // navigator's "图纸管理").
        TfrmPages* pages = FMain.GetPagesForm();
        if (!pages)
            return false;
        if (Operation == "TfrmPages.actPageAdd")
            pages->Operations().AddPages(pages->AddPagesDialog);
        else
            pages->Operations().EditPageProperty(pages->RenameDialog);
        // Its list shows the rows as the panel's own buttons leave them.
        pages->ShowRows();
        return true;
    }
    if (FMain.RunNavigatorOperation(Operation))
        return true;
    if (Operation == "TfrmImage.OpenComponentsGroup") {
        // The navigator's group "工程构件", which puts the board in the work area.
        if (TfrmNavigator* navigator = FMain.GetNavigator())
            navigator->OpenGroup(TNavigatorGroup::Components);
        return true;
    }
    if (Operation == "TfrmImage.OpenAxisNetGroup") {
        // The navigator's group "轴网定义", which puts the definition in the work area.
        if (TfrmNavigator* navigator = FMain.GetNavigator())
            navigator->OpenGroup(TNavigatorGroup::AxisNets);
        return true;
    }
    if (Operation == "TfrmBatchRenamePage.ShowModal") {
        TfrmBatchRenamePage dialog(&FMain);
        dialog.SetProject(FMain.GetProject());
        dialog.exec();
        return true;
    }
    TImageBoard* board = Board();
    constexpr std::string_view kBoard = "TfrmImage.";
    if (!board || Operation.substr(0, kBoard.size()) != kBoard)
        return false;
    const std::string_view name = Operation.substr(kBoard.size());
    if (name == "ZoomToFit")
        board->ZoomToFit();
    else if (name == "ZoomIn")
        board->ZoomInStep();
    else if (name == "ZoomOut")
        board->ZoomOutStep();
    else if (name == "ZoomWindow")
        board->StartZoomWindow();
    else if (name == "StartPan")
        board->StartPan();
    else if (name == "RefreshView")
        board->RefreshView();
    else if (name == "ShowEccentricityEditor")
        board->EccentricityEdit();
    else if (name == "NewNote")
        board->StartNewNote();
    else if (name == "StartWorkspaceRecognition")
        return board->ExecuteAction("actDistinguishWorkSpace");
    else if (name == "StartAxisNetPlacement")
        return board->ExecuteAction("actDisposeAxisNet");
    else if (board->ExecuteAction(name)) {
        // An operation the board's owners installed under its own name.
    } else {
        // "actXxxExecute" runs the board's action "actXxx" (the batch slope
        // handlers carry a "Board" the action names leave out).
        constexpr std::string_view kExecute = "Execute";
        if (name.size() <= kExecute.size() || name.substr(name.size() - kExecute.size()) != kExecute)
            return false;
        std::string action(name.substr(0, name.size() - kExecute.size()));
        if (board->ExecuteAction(action))
            return true;
        constexpr std::string_view kBoardSuffix = "Board";
        if (action.size() > kBoardSuffix.size() && action.ends_with(kBoardSuffix))
            return board->ExecuteAction(action.substr(0, action.size() - kBoardSuffix.size()));
        return false;
    }
    return true;
}

} // namespace kvld

void TfrmMain::SetBoardForm(TfrmImage* Form)
{
    FBoardForm = Form;
    if (!Form)
        return;
    // The board's window-mode entries choose the layouts.
    const QList<QAction*> modes = Form->pmWinMode->actions();
    if (modes.size() >= 2) {
        connect(modes.at(0), &QAction::triggered, this, [this] { SwitchToNormalLayout(); });
        connect(modes.at(1), &QAction::triggered, this, [this] { SwitchToModellingLayout(); });
    }
}

TfrmImage* TfrmMain::GetBoardForm() const { return qobject_cast<TfrmImage*>(FBoardForm.data()); }

bool TfrmMain::RunBoardAction(std::string_view Action)
{
    if (!FBoardTarget)
        FBoardTarget = {new kvld::TMainBoardTarget(*this), [](kvld::TMainBoardTarget* Target) { delete Target; }};
    kvld::TBoardActionRunner runner(*FBoardTarget);
    return runner.Execute(Action);
}

void TfrmMain::actSelAxisNetPointExecute() { RunBoardAction("actSelAxisNetPoint"); }
void TfrmMain::actDisposePoleInGirdersExecute() { RunBoardAction("actDisposePoleInGirders"); }
void TfrmMain::actDisposePoleInWallsExecute() { RunBoardAction("actDisposePoleInWalls"); }
void TfrmMain::actDisposeWallInRoundExecute() { RunBoardAction("actDisposeWallInRound"); }
void TfrmMain::actSelAxisNetLineExecute() { RunBoardAction("actSelAxisNetLine"); }
void TfrmMain::actDisposeArcGirderByThreePointExecute() { RunBoardAction("actDisposeArcGirderByThreePoint"); }
void TfrmMain::actDisposeBroadInRoundExecute() { RunBoardAction("actDisposeBroadInRound"); }
void TfrmMain::actDisposeBroadInRectangleExecute() { RunBoardAction("actDisposeBroadInRectangle"); }
void TfrmMain::actAutoGenBoardExecute() { RunBoardAction("actAutoGenBoard"); }
void TfrmMain::actAutoGenBoardByWallOutLineExecute() { RunBoardAction("actAutoGenBoardByWallOutLine"); }
void TfrmMain::actAutoGenBoardByWallCenterLineExecute() { RunBoardAction("actAutoGenBoardByWallCenterLine"); }
void TfrmMain::actAutoGenBoardByWallAxisLineExecute() { RunBoardAction("actAutoGenBoardByWallAxisLine"); }
void TfrmMain::actAutoGenBoardByGridAxisLineExecute() { RunBoardAction("actAutoGenBoardByGridAxisLine"); }
void TfrmMain::actAutoGenBoardByOutWallOutLineInWallCenterLineExecute() { RunBoardAction("actAutoGenBoardByOutWallOutLineInWallCenterLine"); }
void TfrmMain::actunAutoGenBoardByOutWallOutLineInWallAxisLineExecute() { RunBoardAction("actunAutoGenBoardByOutWallOutLineInWallAxisLine"); }
void TfrmMain::actunAutoGenBoardByOutGridOutLineInGridAxisLineExecute() { RunBoardAction("actunAutoGenBoardByOutGridOutLineInGridAxisLine"); }
void TfrmMain::actAutoGenBoardByAllWallCenterLineExecute() { RunBoardAction("actAutoGenBoardByAllWallCenterLine"); }
void TfrmMain::actAutoGenBoardByMultiSelectGirdersExecute() { RunBoardAction("actAutoGenBoardByMultiSelectGirders"); }
void TfrmMain::actAutoGenBoardByAllGridCenterLineExecute() { RunBoardAction("actAutoGenBoardByAllGridCenterLine"); }
void TfrmMain::actAutoGenBoardSupportSteelBySingleBoardExecute() { RunBoardAction("actAutoGenBoardSupportSteelBySingleBoard"); }
void TfrmMain::actAutoGenBoardSupportSteelByMultiBoardExecute() { RunBoardAction("actAutoGenBoardSupportSteelByMultiBoard"); }
void TfrmMain::actAutoGenBoardSupportSteelByUserExecute() { RunBoardAction("actAutoGenBoardSupportSteelByUser"); }
void TfrmMain::actAutoGenBoardSupportSteelBySingleBoardSteelExecute() { RunBoardAction("actAutoGenBoardSupportSteelBySingleBoardSteel"); }
void TfrmMain::actApplySameNameBoardExecute() { RunBoardAction("actApplySameNameBoard"); }
void TfrmMain::actDisposeBoardBearingSteelByAutoExecute() { RunBoardAction("actDisposeBoardBearingSteelByAuto"); }
void TfrmMain::actDisposeGirderByWallExecute() { RunBoardAction("actDisposeGirderByWall"); }
void TfrmMain::actDisPoseGirderByJWallExecute() { RunBoardAction("actDisPoseGirderByJWall"); }
void TfrmMain::actDisposeGirderByWinDoorExecute() { RunBoardAction("actDisposeGirderByWinDoor"); }
void TfrmMain::actDisposeGirderInRectangleExecute() { RunBoardAction("actDisposeGirderInRectangle"); }
void TfrmMain::actDisposePillarByWallPointExecute() { RunBoardAction("actDisposePillarByWallPoint"); }
void TfrmMain::actDisposePillarByAutoAdapterExecute() { RunBoardAction("actDisposePillarByAutoAdapter"); }
void TfrmMain::actDisposeTopPressureByWallExecute() { RunBoardAction("actDisposeTopPressureByWall"); }
void TfrmMain::actAdaptiveLayoutRingBeamExecute() { RunBoardAction("actAdaptiveLayoutRingBeam"); }
void TfrmMain::actAutoGenConstructPillarExecute() { RunBoardAction("actAutoGenConstructPillar"); }
void TfrmMain::actGenWallCapByWinDoorExecute() { RunBoardAction("actGenWallCapByWinDoor"); }
void TfrmMain::actApplySameNameGirderExecute() { RunBoardAction("actApplySameNameGirder"); }
void TfrmMain::actPicRotateLeftExecute() { RunBoardAction("actPicRotateLeft"); }
void TfrmMain::actPicRotateRightExecute() { RunBoardAction("actPicRotateRight"); }
void TfrmMain::actPicRotate180Execute() { RunBoardAction("actPicRotate180"); }
void TfrmMain::actPicFlipHorzExecute() { RunBoardAction("actPicFlipHorz"); }
void TfrmMain::actPicFlipVertExecute() { RunBoardAction("actPicFlipVert"); }
void TfrmMain::actPicInvertBackgroudExecute() { RunBoardAction("actPicInvertBackgroud"); }
void TfrmMain::actPicCropAsNewExecute() { RunBoardAction("actPicCropAsNew"); }
void TfrmMain::actWorkSpaceDistinguishExecute() { RunBoardAction("actWorkSpaceDistinguish"); }
void TfrmMain::actNoteExecute() { RunBoardAction("actNote"); }
void TfrmMain::actCADTextTransExecute() { RunBoardAction("actCADTextTrans"); }
void TfrmMain::actPicZoomExecute() { RunBoardAction("actPicZoom"); }
void TfrmMain::actPicZoomtoFitExecute() { RunBoardAction("actPicZoomtoFit"); }
void TfrmMain::actPicZoomInExecute() { RunBoardAction("actPicZoomIn"); }
void TfrmMain::actPicZoomOutExecute() { RunBoardAction("actPicZoomOut"); }
void TfrmMain::actPicMoveExecute() { RunBoardAction("actPicMove"); }
void TfrmMain::actPropertyExecute() { RunBoardAction("actProperty"); }
void TfrmMain::actCompPXEditExecute() { RunBoardAction("actCompPXEdit"); }
void TfrmMain::actCopyContinuouslyExecute() { RunBoardAction("actCopyContinuously"); }
void TfrmMain::actFlipCopyObjectsExecute() { RunBoardAction("actFlipCopyObjects"); }
void TfrmMain::actCopyToOtherFloorExecute() { RunBoardAction("actCopyToOtherFloor"); }
void TfrmMain::actCopyBetweenFloorsExecute() { RunBoardAction("actCopyBetweenFloors"); }
void TfrmMain::actShapeRotateLeftExecute() { RunBoardAction("actShapeRotateLeft"); }
void TfrmMain::actShapeRotateRightExecute() { RunBoardAction("actShapeRotateRight"); }
void TfrmMain::actShapeFlipVertExecute() { RunBoardAction("actShapeFlipVert"); }
void TfrmMain::actShapeFlipHorzExecute() { RunBoardAction("actShapeFlipHorz"); }
void TfrmMain::actRotateShapeByPointExecute() { RunBoardAction("actRotateShapeByPoint"); }
void TfrmMain::actAutoGenBasePillarExecute() { RunBoardAction("actAutoGenBasePillar"); }
void TfrmMain::actAutoDisposeHangSteelExecute() { RunBoardAction("actAutoDisposeHangSteel"); }
void TfrmMain::actDelHangSteelExecute() { RunBoardAction("actDelHangSteel"); }
void TfrmMain::actDispOrUnDispHangSteelExecute() { RunBoardAction("actDispOrUnDispHangSteel"); }
void TfrmMain::actChangeLeftRightLableExecute() { RunBoardAction("actChangeLeftRightLable"); }
void TfrmMain::actByThreePointsExecute() { RunBoardAction("actByThreePoints"); }
void TfrmMain::actByUpLiftPointExecute() { RunBoardAction("actByUpLiftPoint"); }
void TfrmMain::actBySlopeQuotietyExecute() { RunBoardAction("actBySlopeQuotiety"); }
void TfrmMain::actByBGBatchDefExecute() { RunBoardAction("actByBGBatchDef"); }
void TfrmMain::actBySlopeBatchDefExecute() { RunBoardAction("actBySlopeBatchDef"); }
void TfrmMain::actAlignBySingleSideExecute() { RunBoardAction("actAlignBySingleSide"); }
void TfrmMain::actSpanOffSetExecute() { RunBoardAction("actSpanOffSet"); }
void TfrmMain::actMergeGirdersExecute() { RunBoardAction("actMergeGirders"); }
void TfrmMain::actBreakGirderExecute() { RunBoardAction("actBreakGirder"); }
void TfrmMain::actAutoCADZCTExecute() { RunBoardAction("actAutoCADZCT"); }
void TfrmMain::actAutoCADDLJCExecute() { RunBoardAction("actAutoCADDLJC"); }
void TfrmMain::actAutoCADPillExecute() { RunBoardAction("actAutoCADPill"); }
void TfrmMain::actPillarSampleDistinguishExecute() { RunBoardAction("actPillarSampleDistinguish"); }
void TfrmMain::actAutoCADGirderExecute() { RunBoardAction("actAutoCADGirder"); }
void TfrmMain::actWallDistinguishExecute() { RunBoardAction("actWallDistinguish"); }
void TfrmMain::actDistinguishSupSteelExecute() { RunBoardAction("actDistinguishSupSteel"); }
void TfrmMain::actDistinguishBoardBearingExecute() { RunBoardAction("actDistinguishBoardBearing"); }
void TfrmMain::actAutoDistingguishWinDoorExecute() { RunBoardAction("actAutoDistingguishWinDoor"); }
void TfrmMain::actAutoCADPillarSheetExecute() { RunBoardAction("actAutoCADPillarSheet"); }
void TfrmMain::actAutoCADWinDoorSheetExecute() { RunBoardAction("actAutoCADWinDoorSheet"); }
void TfrmMain::actAutoCADWallSheetExecute() { RunBoardAction("actAutoCADWallSheet"); }
void TfrmMain::actAutoCADLGirderSheetExecute() { RunBoardAction("actAutoCADLGirderSheet"); }
void TfrmMain::actAutoCADAGirderSheetExecute() { RunBoardAction("actAutoCADAGirderSheet"); }
void TfrmMain::actAutoCADDLJCSheetExecute() { RunBoardAction("actAutoCADDLJCSheet"); }
void TfrmMain::actAddCADLineExecute() { RunBoardAction("actAddCADLine"); }
void TfrmMain::actExtendCADLineExecute() { RunBoardAction("actExtendCADLine"); }
void TfrmMain::actPruneCADLineExecute() { RunBoardAction("actPruneCADLine"); }
void TfrmMain::actMoveCADEntityExecute() { RunBoardAction("actMoveCADEntity"); }
void TfrmMain::actCopyCADEntityExecute() { RunBoardAction("actCopyCADEntity"); }
void TfrmMain::actDeleteCADEntityExecute() { RunBoardAction("actDeleteCADEntity"); }
void TfrmMain::actModifyEntityLayerExecute() { RunBoardAction("actModifyEntityLayer"); }
void TfrmMain::actNewShapeSegmentExecute() { RunBoardAction("actNewShapeSegment"); }
void TfrmMain::actMoveShapesExecute() { RunBoardAction("actMoveShapes"); }
void TfrmMain::actDisposeByLineExecute() { RunBoardAction("actDisposeByLine"); }
void TfrmMain::actDisposeByGirderExecute() { RunBoardAction("actDisposeByGirder"); }
void TfrmMain::actDisposeByBoardExecute() { RunBoardAction("actDisposeByBoard"); }
void TfrmMain::actNewOrthoAxisNetExecute() { RunBoardAction("actNewOrthoAxisNet"); }
void TfrmMain::actNewHeteroAxisNetExecute() { RunBoardAction("actNewHeteroAxisNet"); }
void TfrmMain::actNewArcAxisNetExecute() { RunBoardAction("actNewArcAxisNet"); }
void TfrmMain::actNewTempAxisNetExecute() { RunBoardAction("actNewTempAxisNet"); }
void TfrmMain::actDelAxisNetExecute() { RunBoardAction("actDelAxisNet"); }
void TfrmMain::actChangeInSertPointExecute() { RunBoardAction("actChangeInSertPoint"); }
void TfrmMain::actNewAssistantAxisNetExecute() { RunBoardAction("actNewAssistantAxisNet"); }
void TfrmMain::actDelAssAxisNetExecute() { RunBoardAction("actDelAssAxisNet"); }
void TfrmMain::actEditAssistantAxisNetExecute() { RunBoardAction("actEditAssistantAxisNet"); }
void TfrmMain::actAxisExtendExecute() { RunBoardAction("actAxisExtend"); }
void TfrmMain::actAxisLineClipExecute() { RunBoardAction("actAxisLineClip"); }
void TfrmMain::actUseDisposeExecute() { RunBoardAction("actUseDispose"); }
void TfrmMain::actbtnUseDisposeExecute() { RunBoardAction("actbtnUseDispose"); }
void TfrmMain::actDisposeLineExecute() { RunBoardAction("actDisposeLine"); }
void TfrmMain::actAutoDisposeGLExecute() { RunBoardAction("actAutoDisposeGL"); }
void TfrmMain::actAddPicExecute() { RunBoardAction("actAddPic"); }
void TfrmMain::actPicRenameExecute() { RunBoardAction("actPicRename"); }
void TfrmMain::actPicRenameBatchExecute() { RunBoardAction("actPicRenameBatch"); }
void TfrmMain::actNewWorkspaceExecute() { RunBoardAction("actNewWorkspace"); }
void TfrmMain::actPicScaleExecute() { RunBoardAction("actPicScale"); }
void TfrmMain::actRulerExecute() { RunBoardAction("actRuler"); }
void TfrmMain::actAxisNetDefineExecute() { RunBoardAction("actAxisNetDefine"); }
void TfrmMain::actAxisNetDisposeExecute() { RunBoardAction("actAxisNetDispose"); }
void TfrmMain::actAxisnetDistinguishExecute() { RunBoardAction("actAxisnetDistinguish"); }

void TfrmMain::actGirderInSituLabelExecute()
{
    if (QDockWidget* pane = GetPane("GirderInSituLabelDock")) {
        pane->setVisible(pane->isHidden());
        FInSituLabelWanted = !pane->isHidden();
        if (FInSituLabelWanted) {
            GetDockController().DockBelow(pane);
            resizeDocks({pane}, {200}, Qt::Vertical);
        }
    }
    if (TfrmImage* form = GetBoardForm())
        form->Board().ExecuteAction("actGirderLabelInput");
}

void TfrmMain::actLayersExecute()
{
    TfrmImage* form = GetBoardForm();
    if (!form || !form->Board().GetMediator().GetBluePrint())
        return;
    TCaImageProxy& proxy = form->Board().GetProxy();
    TfmLayers layers(this);
    if (!dynamic_cast<TCaCadImage*>(proxy.GetImage()) || !layers.InitLayers(&proxy))
        return;
    if (layers.exec() == QDialog::Accepted)
        form->RefreshAll();
}

void TfrmMain::actSplitterExecute()
{
    TfrmSpliter dialog(GetWorkDirReader().GetUserFile(), this);
    dialog.exec();
}

void TfrmMain::actPicRotateBatchExecute()
{
    TfrmPages* pages = GetPagesForm();
    if (!pages)
        return;
    TfrmBatchRotate dialog(this);
    if (!dialog.SetPageView(&pages->Logic().GetPageView()) || dialog.exec() != QDialog::Accepted)
        return;
    if (TfrmImage* form = GetBoardForm())
        form->ShowBluePrint(form->Board().GetMediator().GetBluePrint());
}

// Not a drawing command: the current one is ended first, and the extender
// lives for this one run.
void TfrmMain::actExtendWallBottomExecute()
{
    TfrmImage* form = GetBoardForm();
    if (!form)
        return;
    TCaImageMediator& mediator = form->Board().GetMediator();
    mediator.EndCurrentCommand();
    TCaAutoExtendBrickWall extend(std::make_unique<TfrmBrickWallSettings>(this));
    extend.Execute(&mediator);
}
void TfrmMain::AcOrthogonalAxisExecute() {}
void TfrmMain::actPicLevelExecute() { RunBoardAction("actPicLevel"); }

void TfrmMain::scaleBarCombo1Change(const std::string& Text)
{
    TfrmImage* form = GetBoardForm();
    if (!form)
        return;
    const TCaImageProxy& proxy = form->Board().GetProxy();
    const kvld::TZoomState state{proxy.GetScale(), proxy.GetDisplayScale(), proxy.GetMaxScale(), proxy.GetMinScale()};
    const kvld::TZoomComboAnswer answer =
        kvld::ZoomComboChange(Text, form->lblScaleStatusBar->text().toStdString(), state);
    if (!answer.Message.empty())
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, answer.Message, "");
    if (answer.Zoom)
        form->Board().ZoomToValue(*answer.Zoom);
    FZoomComboText = answer.ComboText.value_or(Text);
}

void TfrmMain::scaleBarCombo2Change(const std::string& Text)
{
    TfrmImage* form = GetBoardForm();
    if (!form)
        return;
    kvld::TImageBoard& board = form->Board();
    const TCaImageProxy& proxy = board.GetProxy();
    const kvld::TZoomState state{proxy.GetScale(), proxy.GetDisplayScale(), proxy.GetMaxScale(), proxy.GetMinScale()};
    const kvld::TZoomComboAnswer answer = kvld::ZoomPresetChange(Text, state, [&](int Preset) {
        if (Preset > 0)
            board.ZoomInStep();
        else if (Preset < 0)
            board.ZoomOutStep();
        else
            board.ZoomToFit();
        return proxy.GetScale();
    });
    if (!answer.Message.empty())
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, answer.Message, "");
    if (answer.Zoom)
        board.ZoomToValue(*answer.Zoom);
    FZoomComboText = answer.ComboText.value_or(Text);
}

void TfrmMain::dxBarZoomClick()
{
    if (TfrmImage* form = GetBoardForm())
        FZoomComboText = form->lblScaleStatusBar->text().toStdString();
}

void TfrmMain::btnNewRegionClick()
{
    if (TfrmImage* form = GetBoardForm())
        form->Board().ExecuteAction("actNewRegionShape");
}

// "开始" places the current definition again the way last chosen for it, so
// a remembered placement way (its command class) starts once more.
void TfrmMain::btnStartDigitizingClick()
{
    if (TfrmImage* form = GetBoardForm())
        form->Board().StartDrawingCurrentSet(true);
}

void TfrmMain::btnStopDigitizingClick()
{
    if (TfrmImage* form = GetBoardForm())
        form->Board().ExecuteAction("actStop");
}

void TfrmMain::btnNewDigitizerShapeClick(int Kind)
{
    if (TfrmImage* form = GetBoardForm())
        form->Board().NewShapeWizard(Kind);
}
