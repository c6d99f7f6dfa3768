// The main window's ribbon: the action list with its execute and update
// hooks, the tabs, groups, quick-access bar and application menu built from
// the layout tables, and the contextual tab "编辑".
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"
#include "Forms/MainWindow/fmRedoUndoListForm.h"
#include "Forms/MainWindow/kvldRibbonEccentricity.h"
#include "Forms/MainWindow/kvldRibbonIcons.h"
#include "Forms/MainWindow/kvldRibbonLayout.h"
#include "Forms/MainWindow/kvldRibbonRules.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/kvldActionList.h"
#include "Platform/Ui/kvldRibbonBar.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

constexpr const char* kTagProperty = "tag";
// The undo space of the project's editing.
constexpr std::uint32_t kEditUndoSpace = 1;
// How often the update hook runs while the program is idle.
constexpr int kActionUpdateInterval = 200;

int TagOf(const QAction& Action) { return Action.property(kTagProperty).toInt(); }

void PostToMainForm(std::uint32_t Message)
{
    TfrmMain* form = GetMainForm();
    if (form && Message == WM_PROJECT_CHANGED)
        QMetaObject::invokeMethod(form, [form] { form->UpdateEditRibbonTab(); }, Qt::QueuedConnection);
    if (form && Message == TfrmMain::kEndCommandMessage)
        QMetaObject::invokeMethod(form, [form] { form->EndCommandMessage(); }, Qt::QueuedConnection);
}

} // namespace

const std::vector<std::pair<std::string_view, TfrmMain::TActionHandler>>& TfrmMain::ActionHandlers()
{
    static const std::vector<std::pair<std::string_view, TActionHandler>> kHandlers{
        {"actAdaptiveLayoutRingBeam", &TfrmMain::actAdaptiveLayoutRingBeamExecute},
        {"actAddCADLine", &TfrmMain::actAddCADLineExecute},
        {"actAddPic", &TfrmMain::actAddPicExecute},
        {"actAlignBySingleSide", &TfrmMain::actAlignBySingleSideExecute},
        {"actApplySameNameBoard", &TfrmMain::actApplySameNameBoardExecute},
        {"actApplySameNameGirder", &TfrmMain::actApplySameNameGirderExecute},
        {"actAutoCADAGirderSheet", &TfrmMain::actAutoCADAGirderSheetExecute},
        {"actAutoCADDLJC", &TfrmMain::actAutoCADDLJCExecute},
        {"actAutoCADDLJCSheet", &TfrmMain::actAutoCADDLJCSheetExecute},
        {"actAutoCADGirder", &TfrmMain::actAutoCADGirderExecute},
        {"actAutoCADLGirderSheet", &TfrmMain::actAutoCADLGirderSheetExecute},
        {"actAutoCADPill", &TfrmMain::actAutoCADPillExecute},
        {"actAutoCADPillarSheet", &TfrmMain::actAutoCADPillarSheetExecute},
        {"actAutoCADWallSheet", &TfrmMain::actAutoCADWallSheetExecute},
        {"actAutoCADWinDoorSheet", &TfrmMain::actAutoCADWinDoorSheetExecute},
        {"actAutoCADZCT", &TfrmMain::actAutoCADZCTExecute},
        {"actAutoDisposeGL", &TfrmMain::actAutoDisposeGLExecute},
        {"actAutoDisposeHangSteel", &TfrmMain::actAutoDisposeHangSteelExecute},
        {"actAutoDistingguishWinDoor", &TfrmMain::actAutoDistingguishWinDoorExecute},
        {"actAutoGenBasePillar", &TfrmMain::actAutoGenBasePillarExecute},
        {"actAutoGenBoard", &TfrmMain::actAutoGenBoardExecute},
        {"actAutoGenBoardByAllGridCenterLine", &TfrmMain::actAutoGenBoardByAllGridCenterLineExecute},
        {"actAutoGenBoardByAllWallCenterLine", &TfrmMain::actAutoGenBoardByAllWallCenterLineExecute},
        {"actAutoGenBoardByGridAxisLine", &TfrmMain::actAutoGenBoardByGridAxisLineExecute},
        {"actAutoGenBoardByMultiSelectGirders", &TfrmMain::actAutoGenBoardByMultiSelectGirdersExecute},
        {"actAutoGenBoardByOutWallOutLineInWallCenterLine", &TfrmMain::actAutoGenBoardByOutWallOutLineInWallCenterLineExecute},
        {"actAutoGenBoardByWallAxisLine", &TfrmMain::actAutoGenBoardByWallAxisLineExecute},
        {"actAutoGenBoardByWallCenterLine", &TfrmMain::actAutoGenBoardByWallCenterLineExecute},
        {"actAutoGenBoardByWallOutLine", &TfrmMain::actAutoGenBoardByWallOutLineExecute},
        {"actAutoGenBoardSupportSteelByMultiBoard", &TfrmMain::actAutoGenBoardSupportSteelByMultiBoardExecute},
        {"actAutoGenBoardSupportSteelBySingleBoard", &TfrmMain::actAutoGenBoardSupportSteelBySingleBoardExecute},
        {"actAutoGenBoardSupportSteelBySingleBoardSteel", &TfrmMain::actAutoGenBoardSupportSteelBySingleBoardSteelExecute},
        {"actAutoGenBoardSupportSteelByUser", &TfrmMain::actAutoGenBoardSupportSteelByUserExecute},
        {"actAutoGenConstructPillar", &TfrmMain::actAutoGenConstructPillarExecute},
        {"actAxisExtend", &TfrmMain::actAxisExtendExecute},
        {"actAxisLineClip", &TfrmMain::actAxisLineClipExecute},
        {"actAxisNetDefine", &TfrmMain::actAxisNetDefineExecute},
        {"actAxisNetDispose", &TfrmMain::actAxisNetDisposeExecute},
        {"actAxisnetDistinguish", &TfrmMain::actAxisnetDistinguishExecute},
        {"actBookmark", &TfrmMain::actBookmarkExecute},
        {"actBreakGirder", &TfrmMain::actBreakGirderExecute},
        {"actByBGBatchDef", &TfrmMain::actByBGBatchDefExecute},
        {"actBySlopeBatchDef", &TfrmMain::actBySlopeBatchDefExecute},
        {"actBySlopeQuotiety", &TfrmMain::actBySlopeQuotietyExecute},
        {"actByThreePoints", &TfrmMain::actByThreePointsExecute},
        {"actByUpLiftPoint", &TfrmMain::actByUpLiftPointExecute},
        {"actCADDistinguishSetting", &TfrmMain::actCADDistinguishSettingExecute},
        {"actCADTextTrans", &TfrmMain::actCADTextTransExecute},
        {"actChangeInSertPoint", &TfrmMain::actChangeInSertPointExecute},
        {"actChangeLeftRightLable", &TfrmMain::actChangeLeftRightLableExecute},
        {"actCompPXEdit", &TfrmMain::actCompPXEditExecute},
        {"actCopyBetweenFloors", &TfrmMain::actCopyBetweenFloorsExecute},
        {"actCopyCADEntity", &TfrmMain::actCopyCADEntityExecute},
        {"actCopyContinuously", &TfrmMain::actCopyContinuouslyExecute},
        {"actCopyToOtherFloor", &TfrmMain::actCopyToOtherFloorExecute},
        {"actDelAssAxisNet", &TfrmMain::actDelAssAxisNetExecute},
        {"actDelAxisNet", &TfrmMain::actDelAxisNetExecute},
        {"actDelHangSteel", &TfrmMain::actDelHangSteelExecute},
        {"actDeleteCADEntity", &TfrmMain::actDeleteCADEntityExecute},
        {"actDisPoseGirderByJWall", &TfrmMain::actDisPoseGirderByJWallExecute},
        {"actDispOrUnDispHangSteel", &TfrmMain::actDispOrUnDispHangSteelExecute},
        {"actDisposeArcGirderByThreePoint", &TfrmMain::actDisposeArcGirderByThreePointExecute},
        {"actDisposeBoardBearingSteelByAuto", &TfrmMain::actDisposeBoardBearingSteelByAutoExecute},
        {"actDisposeBroadInRectangle", &TfrmMain::actDisposeBroadInRectangleExecute},
        {"actDisposeBroadInRound", &TfrmMain::actDisposeBroadInRoundExecute},
        {"actDisposeByBoard", &TfrmMain::actDisposeByBoardExecute},
        {"actDisposeByGirder", &TfrmMain::actDisposeByGirderExecute},
        {"actDisposeByLine", &TfrmMain::actDisposeByLineExecute},
        {"actDisposeGirderByWall", &TfrmMain::actDisposeGirderByWallExecute},
        {"actDisposeGirderByWinDoor", &TfrmMain::actDisposeGirderByWinDoorExecute},
        {"actDisposeGirderInRectangle", &TfrmMain::actDisposeGirderInRectangleExecute},
        {"actDisposePillarByAutoAdapter", &TfrmMain::actDisposePillarByAutoAdapterExecute},
        {"actDisposePillarByWallPoint", &TfrmMain::actDisposePillarByWallPointExecute},
        {"actDisposePoleInGirders", &TfrmMain::actDisposePoleInGirdersExecute},
        {"actDisposePoleInWalls", &TfrmMain::actDisposePoleInWallsExecute},
        {"actDisposeTopPressureByWall", &TfrmMain::actDisposeTopPressureByWallExecute},
        {"actDisposeWallInRound", &TfrmMain::actDisposeWallInRoundExecute},
        {"actDistinguishBoardBearing", &TfrmMain::actDistinguishBoardBearingExecute},
        {"actDistinguishSupSteel", &TfrmMain::actDistinguishSupSteelExecute},
        {"actEditAssistantAxisNet", &TfrmMain::actEditAssistantAxisNetExecute},
        {"actExportCompValue", &TfrmMain::actExportCompValueExecute},
        {"actExtendCADLine", &TfrmMain::actExtendCADLineExecute},
        {"actExtendWallBottom", &TfrmMain::actExtendWallBottomExecute},
        {"actFlipCopyObjects", &TfrmMain::actFlipCopyObjectsExecute},
        {"actFrmCompSetProp", &TfrmMain::actFrmCompSetPropExecute},
        {"actGenWallCapByWinDoor", &TfrmMain::actGenWallCapByWinDoorExecute},
        {"actGirderInSituLabel", &TfrmMain::actGirderInSituLabelExecute},
        {"actLayers", &TfrmMain::actLayersExecute},
        {"actLibExImportCompSet", &TfrmMain::actLibExImportCompSetExecute},
        {"actMergeGirders", &TfrmMain::actMergeGirdersExecute},
        {"actModifyEntityLayer", &TfrmMain::actModifyEntityLayerExecute},
        {"actMoveCADEntity", &TfrmMain::actMoveCADEntityExecute},
        {"actMoveShapes", &TfrmMain::actMoveShapesExecute},
        {"actNewArcAxisNet", &TfrmMain::actNewArcAxisNetExecute},
        {"actNewAssistantAxisNet", &TfrmMain::actNewAssistantAxisNetExecute},
        {"actNewHeteroAxisNet", &TfrmMain::actNewHeteroAxisNetExecute},
        {"actNewOrthoAxisNet", &TfrmMain::actNewOrthoAxisNetExecute},
        {"actNewTempAxisNet", &TfrmMain::actNewTempAxisNetExecute},
        {"actNewWorkspace", &TfrmMain::actNewWorkspaceExecute},
        {"actNote", &TfrmMain::actNoteExecute},
        {"actPageForm", &TfrmMain::actPageFormExecute},
        {"actPicCropAsNew", &TfrmMain::actPicCropAsNewExecute},
        {"actPicFlipHorz", &TfrmMain::actPicFlipHorzExecute},
        {"actPicFlipVert", &TfrmMain::actPicFlipVertExecute},
        {"actPicInvertBackgroud", &TfrmMain::actPicInvertBackgroudExecute},
        {"actPicLevel", &TfrmMain::actPicLevelExecute},
        {"actPicMove", &TfrmMain::actPicMoveExecute},
        {"actPicRename", &TfrmMain::actPicRenameExecute},
        {"actPicRenameBatch", &TfrmMain::actPicRenameBatchExecute},
        {"actPicRotate180", &TfrmMain::actPicRotate180Execute},
        {"actPicRotateBatch", &TfrmMain::actPicRotateBatchExecute},
        {"actPicRotateLeft", &TfrmMain::actPicRotateLeftExecute},
        {"actPicRotateRight", &TfrmMain::actPicRotateRightExecute},
        {"actPicScale", &TfrmMain::actPicScaleExecute},
        {"actPicZoom", &TfrmMain::actPicZoomExecute},
        {"actPicZoomIn", &TfrmMain::actPicZoomInExecute},
        {"actPicZoomOut", &TfrmMain::actPicZoomOutExecute},
        {"actPicZoomtoFit", &TfrmMain::actPicZoomtoFitExecute},
        {"actPillarSampleDistinguish", &TfrmMain::actPillarSampleDistinguishExecute},
        {"actPrjQuantity", &TfrmMain::actPrjQuantityExecute},
        {"actProjectClose", &TfrmMain::actProjectCloseExecute},
        {"actProjectNew", &TfrmMain::actProjectNewExecute},
        {"actImportIFC", &TfrmMain::actImportIFCExecute},
        {"actProjectOpen", &TfrmMain::actProjectOpenExecute},
        {"actProjectSave", &TfrmMain::actProjectSaveExecute},
        {"actShow3DModel", &TfrmMain::actShow3DModelExecute},
        {"actUnZipJob", &TfrmMain::actUnZipJobExecute},
        {"actZipJob", &TfrmMain::actZipJobExecute},
        {"actProjectSaveAs", &TfrmMain::actProjectSaveAsExecute},
        {"actProperty", &TfrmMain::actPropertyExecute},
        {"actPruneCADLine", &TfrmMain::actPruneCADLineExecute},
        {"actRelativeBluePrint", &TfrmMain::actRelativeBluePrintExecute},
        {"actResetLayout", &TfrmMain::actResetLayoutExecute},
        {"actRotateShapeByPoint", &TfrmMain::actRotateShapeByPointExecute},
        {"actRuler", &TfrmMain::actRulerExecute},
        {"actSelAxisNetLine", &TfrmMain::actSelAxisNetLineExecute},
        {"actSelAxisNetPoint", &TfrmMain::actSelAxisNetPointExecute},
        {"actShapeFlipHorz", &TfrmMain::actShapeFlipHorzExecute},
        {"actShapeFlipVert", &TfrmMain::actShapeFlipVertExecute},
        {"actShapeRotateLeft", &TfrmMain::actShapeRotateLeftExecute},
        {"actShapeRotateRight", &TfrmMain::actShapeRotateRightExecute},
        {"actSpanOffSet", &TfrmMain::actSpanOffSetExecute},
        {"actSplitter", &TfrmMain::actSplitterExecute},
        {"actSteelPrjQuantity", &TfrmMain::actSteelPrjQuantityExecute},
        {"actTestExport", &TfrmMain::actTestExportExecute},
        {"actUseDispose", &TfrmMain::actUseDisposeExecute},
        {"actWallDistinguish", &TfrmMain::actWallDistinguishExecute},
        {"actWorkSpaceDistinguish", &TfrmMain::actWorkSpaceDistinguishExecute},
        {"actbtnUseDispose", &TfrmMain::actbtnUseDisposeExecute},
        {"actunAutoGenBoardByOutGridOutLineInGridAxisLine", &TfrmMain::actunAutoGenBoardByOutGridOutLineInGridAxisLineExecute},
        {"actunAutoGenBoardByOutWallOutLineInWallAxisLine", &TfrmMain::actunAutoGenBoardByOutWallOutLineInWallAxisLineExecute},
        // Exam answers.
        {"actAnswerSetAndExport", &TfrmMain::actAnswerSetAndExportExecute},
        // Project, view and system actions.
        {"actUndo", &TfrmMain::actUndoExecute},
        {"actRedo", &TfrmMain::actRedoExecute},
        {"actBatchUndo", &TfrmMain::actBatchUndoExecute},
        {"actBatchRedo", &TfrmMain::actBatchRedoExecute},
        {"actPrjReCalc", &TfrmMain::actPrjReCalcExecute},
        {"actPrjUnits", &TfrmMain::actPrjUnitsExecute},
        {"actSetting", &TfrmMain::actSettingExecute},
        {"actAbout", &TfrmMain::actAboutExecute},
        {"actUpgrade", &TfrmMain::actUpgradeExecute},
        {"actHelp", &TfrmMain::actHelpExecute},
        {"actOpenTools", &TfrmMain::actOpenToolsExecute},
        {"actFeedBack", &TfrmMain::actFeedBackExecute},
        {"actMergeProject", &TfrmMain::actMergeProjectExecute},
        {"actMergePrjs", &TfrmMain::actMergeProjectExecute},
        {"actFrmComponentSet", &TfrmMain::actFrmComponentSetExecute},
        {"actFrmSumCompList", &TfrmMain::actFrmSumCompListExecute},
        {"actUpgradeComp", &TfrmMain::actUpgradeCompExecute},
        {"actSubTotal", &TfrmMain::actSubTotalExecute},
        {"actFrmPrjQDDE", &TfrmMain::actFrmPrjQDDEExecute},
        {"actSummaryReport", &TfrmMain::actSummaryReportExecute},
        {"actSteelSubTotal", &TfrmMain::actSteelSubTotalExecute},
        {"actFrmSumSteelList", &TfrmMain::actFrmSumSteelListExecute},
        {"actBluePrintSetting", &TfrmMain::actBluePrintSettingExecute},
        {"actIndicatorList", &TfrmMain::actIndicatorListExecute},
        {"actCalcExpr", &TfrmMain::actCalcExprExecute},
        {"actOverlapCheck", &TfrmMain::actOverlapCheckExecute},
        {"actSteelLib", &TfrmMain::actSteelLibExecute},
        {"actPillarSheet", &TfrmMain::actPillarSheetExecute},
        {"actDoorWindowSheet", &TfrmMain::actDoorWindowSheetExecute},
        {"actSysPrecision", &TfrmMain::actSysPrecisionExecute},
        {"actColorList", &TfrmMain::actColorListExecute},
        {"actExImportCompSet", &TfrmMain::actExImportCompSetExecute},
        {"actPartsLibrary", &TfrmMain::actPartsLibraryExecute},
        {"actUserPartsLibrary", &TfrmMain::actUserPartsLibraryExecute},
        {"actEstimatingForm", &TfrmMain::actEstimatingFormExecute},
        {"actProjectStruAllo", &TfrmMain::actProjectStruAlloExecute},
        {"actSetComputeRule", &TfrmMain::actSetComputeRuleExecute},
        {"actSetComputeQDRule", &TfrmMain::actSetComputeQDRuleExecute},
    };
    return kHandlers;
}

void TfrmMain::BuildRibbon()
{
    auto* ribbon = new kvld::TRibbonBar(this);
    ribbon->setObjectName("rbnMain");
    QFont font = ribbon->font();
    font.setFamily(kvld::ToQString("宋体"));
    ribbon->setFont(font);
    rbnMain = ribbon;
    ActionManager1 = std::make_unique<kvld::TActionList>(this);
    for (const kvld::TRibbonActionDef& def : kvld::RibbonActions()) {
        QAction* action = ActionManager1->Add({def.Name, def.Category, def.Caption, {}});
        action->setProperty(kTagProperty, def.Tag);
        action->setVisible(def.Visible);
        action->setIcon(kvld::RibbonIcon(def.Name, def.Caption));
        // The execute hook checks the action last run.
        action->setCheckable(true);
        BindAction(action);
    }
    for (const kvld::TRibbonTabDef& tab : kvld::RibbonTabs()) {
        ribbon->AddTab(tab.Name, tab.Caption);
        ribbon->SetTabShown(tab.Name, tab.Visible);
    }
    for (const kvld::TRibbonGroupDef& def : kvld::RibbonGroups()) {
        kvld::TRibbonGroup* group = ribbon->AddGroup(def.Tab, def.Name, def.Caption);
        for (std::string_view name : def.Actions)
            group->AddAction(FindAction(name));
        group->setVisible(def.Visible);
    }
    for (std::string_view name : kvld::QuickAccessActions())
        ribbon->QuickAccessBar()->addAction(FindAction(name));
    for (std::string_view name : kvld::ApplicationMenuActions()) {
        if (name.empty())
            ribbon->ApplicationMenu()->addSeparator();
        else
            ribbon->ApplicationMenu()->addAction(FindAction(name));
    }
    // The recent projects are listed here by the working folders' reader.
    ribbon->ApplicationMenu()->addMenu(kvld::ToQString("最近打开"))->setObjectName("RecentProjects");
    BuildHeldMenus();
    BuildComponentBars();

    FActionUpdateTimer = new QTimer(this);
    FActionUpdateTimer->setInterval(kActionUpdateInterval);
    connect(FActionUpdateTimer, &QTimer::timeout, this, [this] { ActionManager1Update(); });
    FActionUpdateTimer->start();
    kvld::SetMainFormPoster(&PostToMainForm);
}

void TfrmMain::BuildHeldMenus()
{
    // Menus and buttons the ribbon holds but shows nowhere: the placement ways
    // "智能布置" of pillars and the hidden one of slabs, the slab generation
    // ways "智能布板", the two buttons "隐藏窗口", the zoom sub-menu "缩放" and
    // the drawing board's buttons of the view and digitizing.
    const auto heldMenu = [this](const char* Name, const char* Caption, const auto& Takes) {
        auto* menu = new QMenu(kvld::ToQString(Caption), rbnMain);
        menu->setObjectName(Name);
        for (const kvld::TRibbonActionDef& def : kvld::RibbonActions())
            if (def.Tag == kvld::kTagPlacement && Takes(def))
                menu->addAction(FindAction(def.Name));
        return menu;
    };
    const auto generates = [](const kvld::TRibbonActionDef& Def) {
        return Def.Name.find("AutoGenBoard") != std::string_view::npos
            && Def.Name.find("SupportSteel") == std::string_view::npos;
    };
    const auto slabWay = [](const kvld::TRibbonActionDef& Def) { return Def.Category == "DisposeBoard"; };
    heldMenu("dxBPillar", "智能布置", [&](const kvld::TRibbonActionDef& Def) {
        return !generates(Def) && !slabWay(Def) && !Def.Category.starts_with("DisposeBoardSteel");
    });
    heldMenu("dxBBoard", "智能布置", slabWay)->menuAction()->setVisible(false);
    heldMenu("dxbrsbtm4", "智能布板", generates);
    for (const char* name : {"btnHideDockedWin", "btnHideDockedWin2"}) {
        auto* button = new QAction(kvld::ToQString("隐藏窗口"), rbnMain);
        button->setObjectName(name);
        connect(button, &QAction::triggered, this, &TfrmMain::actHideDockedWinExecute);
    }

    // The zoom sub-menu "缩放" with the combo "比例"; its text is the board's
    // scale when the menu opens.
    auto* zoom = new QMenu(kvld::ToQString("缩放"), rbnMain);
    zoom->setObjectName("dxBarZoom");
    for (const char* name : {"actPicZoom", "actPicZoomtoFit", "actPicZoomIn", "actPicZoomOut"})
        zoom->addAction(FindAction(name));
    auto* combo = new QComboBox(zoom);
    combo->setObjectName("scaleBarCombo1");
    combo->setToolTip(kvld::ToQString("比例"));
    combo->setEditable(true);
    for (const char* item : {"500%", "200%", "150%", "100%", "75%", "50%", "25%"})
        combo->addItem(kvld::ToQString(item));
    if (FZoomComboText.empty())
        FZoomComboText = "100%";
    const auto showZoomText = [this, combo] {
        const QSignalBlocker blocker(combo);
        combo->setEditText(kvld::ToQString(FZoomComboText));
    };
    showZoomText();
    auto* comboAction = new QWidgetAction(zoom);
    comboAction->setDefaultWidget(combo);
    zoom->addAction(comboAction);
    connect(zoom, &QMenu::aboutToShow, this, [this, showZoomText] {
        dxBarZoomClick();
        showZoomText();
    });
    connect(combo, &QComboBox::textActivated, this, [this, showZoomText](const QString& Text) {
        scaleBarCombo1Change(Text.toStdString());
        showZoomText();
    });

    // The buttons of the view and digitizing: regions, digitizing, new shapes.
    const auto onBoard = [this](auto Run) {
        return [this, Run] {
            if (TfrmImage* form = GetBoardForm())
                Run(form->Board());
        };
    };
    const std::pair<const char*, const char*> kButtons[] = {
        {"btnNewRegion", "新区域"},          {"btnShowRegions", "显示"},       {"btnHideRegions", "隐藏"},
        {"btnStartDigitizing", "开始"},      {"btnPauseDigitizing", "暂停"},   {"btnContinueDigitizing", "继续"},
        {"btnStopDigitizing", "停止"},       {"btnNewPointShape", "增加点"},   {"btnNewLineShape", "增加线"},
        {"btnNewAreaShape", "增加面积"},
    };
    const std::function<void()> clicks[] = {
        [this] { btnNewRegionClick(); },
        onBoard([](kvld::TImageBoard& Board) { Board.SetRegionShapesVisible(true); }),
        onBoard([](kvld::TImageBoard& Board) { Board.SetRegionShapesVisible(false); }),
        [this] { btnStartDigitizingClick(); },
        onBoard([](kvld::TImageBoard& Board) { Board.PauseDigitizing(true); }),
        onBoard([](kvld::TImageBoard& Board) { Board.ContinueDigitizing(); }),
        [this] { btnStopDigitizingClick(); },
        [this] { btnNewDigitizerShapeClick(1); },
        [this] { btnNewDigitizerShapeClick(2); },
        [this] { btnNewDigitizerShapeClick(4); },
    };
    static_assert(std::size(kButtons) == std::size(clicks));
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        auto* button = new QAction(kvld::ToQString(kButtons[i].second), rbnMain);
        button->setObjectName(kButtons[i].first);
        connect(button, &QAction::triggered, this, clicks[i]);
    }
}

void TfrmMain::BindAction(QAction* Action)
{
    const std::string name = kvld::TActionList::NameOf(*Action);
    const auto& handlers = ActionHandlers();
    const auto found = std::find_if(handlers.begin(), handlers.end(), [&](const auto& H) { return H.first == name; });
    const TActionHandler handler = found == handlers.end() ? nullptr : found->second;
    connect(Action, &QAction::triggered, this, [this, Action, handler] {
        // A notice that an action waits for a feature belongs to that action alone.
        if (ToolStatus && kvld::IsNotAvailableText(ToolStatus->text().toStdString()))
            ToolStatus->clear();
        ActionManager1Execute(Action);
        if (handler)
            (this->*handler)();
    });
}

QAction* TfrmMain::FindAction(std::string_view Name) const { return ActionManager1->Find(Name); }

kvld::TRibbonBar* TfrmMain::GetRibbonBar() const { return static_cast<kvld::TRibbonBar*>(rbnMain); }

void TfrmMain::ActionManager1Execute(QAction* Action)
{
    if (auto* list = findChild<TfrmRedoUndoListForm*>(); list && list->isVisible())
        list->hide();
    for (QAction* action : ActionManager1->Actions())
        action->setChecked(action == Action);
}

int TfrmMain::GetNavigatorPage() const
{
    if (!GetProject())
        return 0;
    return OnNavigatorPage ? OnNavigatorPage() : 1;
}

kvld::TRibbonFacts TfrmMain::RibbonFacts() const
{
    kvld::TRibbonFacts facts;
    TCaProject* project = FProjectInWizard ? nullptr : GetProject();
    facts.Project = project != nullptr;
    facts.Page = GetNavigatorPage();
    if (project) {
        if (TCaBluePrint* sheet = project->GetCurBluePrint()) {
            // Image kind 3 is a CAD drawing.
            facts.Cad = sheet->GetImageKind() == 3;
            facts.Loaded = sheet->Loaded;
            facts.HasNet = sheet->HasAxisNet();
        }
        facts.Nets = project->GetAxisNetList() && project->GetAxisNetList()->GetCount() > 0;
        const TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
        facts.CanUndo = undo.CanUndo(kEditUndoSpace);
        facts.CanRedo = undo.CanRedo(kEditUndoSpace);
    }
    if (const TfrmImage* board = findChild<TfrmImage*>()) {
        facts.BoardExists = true;
        facts.BoardActionVisible = [board](std::string_view Name) {
            const QAction* action = board->Actions().Find(Name);
            return action && action->isVisible();
        };
        if (const TCaComponentSet* set = board->Board().GetMediator().GetCurrentComponentSet())
            facts.BoardSubClass = set->GetCompSubClass();
    }
    if (const TfrmCreateAxisNet* definition = GetAxisNetDefinition())
        facts.AxisNetActionEnabled = [definition](std::string_view Name) { return definition->ActionEnabled(Name); };
    facts.AuditTabShown = GetRibbonBar()->TabShown(kvld::kAuditTab);
    facts.Maintenance = FMaintenance;
    facts.EccentricityEditable = facts.Loaded && CanEditEccentricity();
    return facts;
}

void TfrmMain::ActionManager1Update()
{
    for (const kvld::TActionRule& rule : kvld::ActionRules(RibbonFacts())) {
        QAction* action = FindAction(rule.Name);
        if (!action)
            continue;
        if (rule.Enabled)
            action->setEnabled(*rule.Enabled);
        if (rule.Visible)
            action->setVisible(*rule.Visible);
    }
    if (TfrmCreateAxisNet* definition = GetAxisNetDefinition())
        definition->UpdateEditControls();
    if (auto* figures = statusBar()->findChild<QLabel*>("FiguresStatus")) {
        // The project the wizard is making is no project yet: it has nothing to recalculate.
        const TCaProject* project = FProjectInWizard ? nullptr : GetProject();
        const std::string_view text =
            project && kvld::FiguresOutOfDate(*project) ? kvld::kFiguresOutOfDateText : std::string_view();
        figures->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // The checked action shows its button pressed only while what it started
    // runs: once the board has no command (the action ran at once, or Esc
    // ended it), no button stays pressed.
    const TfrmImage* board = findChild<TfrmImage*>();
    if (!board || !board->Board().GetMediator().GetCurrentCommand())
        for (QAction* action : ActionManager1->Actions())
            if (action->isChecked())
                action->setChecked(false);
}

void TfrmMain::UpdateEditRibbonTab()
{
    // A dimension being drawn keeps the tab as it is.
    if (const TfrmImage* board = findChild<TfrmImage*>()) {
        TCaBaseShape* shape = board->Board().GetMediator().GetCurrentShape();
        if (TCaImageMediator::IsAssistantShape(shape) && TCaImageMediator::IsDimensionShape(shape))
            return;
    }
    kvld::TRibbonBar* ribbon = GetRibbonBar();
    const std::string oldCaption = ribbon->TabCaption(kvld::kEditTab);
    std::optional<kvld::TCurrentDefinition> definition;
    TCaProject* project = GetProject();
    if (project)
        if (auto* set = dynamic_cast<TCaComponentSet*>(project->GetCurrentComponentSetItem()))
            definition = kvld::TCurrentDefinition{set->GetCompCategory(), set->GetCompSubClass()};
    const kvld::TEditTabChoice choice = kvld::ChooseEditTab(project != nullptr, GetNavigatorPage(), definition);
    if (!choice.Shown) {
        ribbon->SetTabShown(kvld::kEditTab, false);
        ribbon->SetTabCaption(kvld::kEditTab, choice.Caption);
        ribbon->ActivateTab(kvld::kStartTab);
        return;
    }
    if (!kvld::EditTabCaptionChanged(oldCaption, choice.Caption))
        return;
    ConfigureEditTab(choice.Kind, definition ? definition->Category : std::string(),
                     definition ? definition->SubClass : std::string());
    ribbon->SetTabCaption(kvld::kEditTab, choice.Caption);
    ribbon->ActivateTab(kvld::kEditTab);
}

void TfrmMain::ConfigureEditTab(kvld::TEditTabKind Kind, std::string_view Category, std::string_view SubClass)
{
    kvld::TRibbonBar* ribbon = GetRibbonBar();
    ribbon->setUpdatesEnabled(false);
    if (Kind == kvld::TEditTabKind::Definition)
        ShowComponentActions(Category, SubClass);
    const auto kindBars = kvld::EditTabKindBars();
    const auto shownBars = kvld::EditTabBarsOf(Kind);
    const auto holds = [](std::span<const std::string_view> Bars, std::string_view Name) {
        return std::find(Bars.begin(), Bars.end(), Name) != Bars.end();
    };
    // The bars of the kind, each only while it links a visible action; the
    // bars of no kind follow their actions alone.
    for (const kvld::TRibbonGroupDef& def : kvld::RibbonGroups()) {
        if (def.Tab != kvld::kEditTab)
            continue;
        kvld::TRibbonGroup* group = ribbon->FindGroup(def.Name);
        const bool wanted = !holds(kindBars, def.Name) || holds(shownBars, def.Name);
        group->setVisible(wanted && group->HasVisibleAction());
    }
    ribbon->setUpdatesEnabled(true);
}

void TfrmMain::ShowComponentActions(std::string_view Category, std::string_view SubClass)
{
    for (QAction* action : ActionManager1->Actions()) {
        const int tag = TagOf(*action);
        const std::string name = kvld::TActionList::NameOf(*action);
        bool shown = action->isVisible();
        if (tag == kvld::kTagPlacement || tag == kvld::kTagOperation)
            shown = kvld::CategoryShowsAction(Category, SubClass, name, kvld::TActionList::CategoryOf(*action));
        shown = kvld::SingleActionShown(name, Category, SubClass).value_or(shown);
        action->setVisible(shown);
    }
}

void TfrmMain::BuildComponentBars()
{
    kvld::TRibbonBar* ribbon = GetRibbonBar();
    kvld::TRibbonGroup* placement = ribbon->FindGroup(kvld::kPlacementBar);
    kvld::TRibbonGroup* operation = ribbon->FindGroup(kvld::kOperationBar);
    for (QAction* action : ActionManager1->Actions()) {
        const int tag = TagOf(*action);
        if (tag == kvld::kTagPlacement)
            placement->AddAction(action);
        else if (tag == kvld::kTagOperation)
            operation->AddAction(action);
    }
}

bool TfrmMain::TogglePane(std::string_view Name, int Height)
{
    QDockWidget* pane = GetPane(Name);
    if (!pane)
        return false;
    const bool shown = pane->isHidden();
    pane->setVisible(shown);
    if (shown && Height > 0) {
        if (QDockWidget* board = GetPane("ImageDock"); board && board != pane)
            splitDockWidget(board, pane, Qt::Vertical);
        resizeDocks({pane}, {Height}, Qt::Vertical);
    }
    return shown;
}

void TfrmMain::actPrjQuantityExecute() { TogglePane("PrjQuantityDock", 215); }

void TfrmMain::actSteelPrjQuantityExecute() { FSteelQuantityPaneWanted = TogglePane("SteelPrjQuantityDock", 200); }

void TfrmMain::actFrmCompSetPropExecute() { TogglePane("CompSetPropDock"); }

void TfrmMain::actRelativeBluePrintExecute() { TogglePane("AssociateImageDock"); }

void TfrmMain::actPageFormExecute() { TogglePane("PagesDock"); }

void TfrmMain::actBookmarkExecute() { TogglePane("BookmarksDock"); }

bool TfrmMain::CanEditEccentricity() const
{
    TCaProject* project = GetProject();
    return project && kvld::SelectionAllowsEccentricity(project->GetCurBluePrint());
}
