#include "Forms/MainWindow/kvldMainBoardActions.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <iterator>

namespace kvld {

namespace {

constexpr TPlacementWay kPlacementWays[] = {
    {"actSelAxisNetPoint", "轴交点", "TCaSelectAxisNetPointCommand"},
    {"actDisposePoleInGirders", "梁交点", "TCaDisposePoleInGirdersCommand"},
    {"actDisposePoleInWalls", "墙交点", "TCaDisposePoleInWallsCommand"},
    {"actDisposeWallInRound", "画圆布置", "TCaDisposeWallInRoundCommand"},
    {"actSelAxisNetLine", "按轴段", "TCaSelectAxisNetLineCommand"},
    {"actDisposeArcGirderByThreePoint", "三点弧形", "TCaDisposeArcLineAreaCommand"},
    {"actDisposeBroadInRound", "画圆布置", "TCaDisposeBoardInRoundCommand"},
    {"actDisposeBroadInRectangle", "矩形布板", "TCaDisposeBoardInRectangleCommand"},
    {"actAutoGenBoard", "梁中线", "TCaAutoGenBoardCommand"},
    {"actAutoGenBoardByWallOutLine", "墙外线", "TCaAutoGenBoardByWallOutLineCommand"},
    {"actAutoGenBoardByWallCenterLine", "墙中线", "TCaAutoGenBoardByWallCenterLineCommand"},
    {"actAutoGenBoardByWallAxisLine", "墙轴线", "TCaAutoGenBoardByWallAxisLineCommand"},
    {"actAutoGenBoardByGridAxisLine", "梁轴线", "TCaAutoGenBoardByGridAxisLineCommand"},
    {"actAutoGenBoardByOutWallOutLineInWallCenterLine", "按外墙外边线,内墙中心线布置",
     "TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand"},
    {"actunAutoGenBoardByOutWallOutLineInWallAxisLine", "外墙外边线，内墙轴线布置",
     "TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand"},
    {"actunAutoGenBoardByOutGridOutLineInGridAxisLine", "按外梁外边线，内梁轴线布置",
     "TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand"},
    {"actAutoGenBoardByAllWallCenterLine", "按所有的墙的中心线生成板", "TCaAutoGenBoardByAllWallCenterLineCommand"},
    {"actAutoGenBoardByMultiSelectGirders", "梁封闭区域生成", "TCaAutoGenBoardByMultiSelectGirdersCommand"},
    {"actAutoGenBoardByAllGridCenterLine", "按梁中线生成", "TCaAutoGenBoardByAllGridCenterLineCommand"},
    {"actAutoGenBoardSupportSteelBySingleBoard", "单板布置", "TCaDisposeSupportSteelBySingleBoardCommand"},
    {"actAutoGenBoardSupportSteelByMultiBoard", "多板布置", "TCaDisposeSupportSteelByMultiBoardCommand"},
    {"actAutoGenBoardSupportSteelByUser", "自定义布置", "TCaDisposeSupportSteelByUserCommand"},
    {"actAutoGenBoardSupportSteelBySingleBoardSteel", "按受力筋区域布置",
     "TCaDisposeSupportSteelBySingleBoardSteelCommand"},
    {"actApplySameNameBoard", "应用同名板", "TCaDisposeSupportSteelBySameNameBoardCommand"},
    {"actDisposeBoardBearingSteelByAuto", "自动布置", "TCaDisposeBoardBearingSteelByAutoCommand", false},
    {"actDisposeGirderByWall", "按填充墙布置", "TCaDisposeGirderByWallCommand"},
    {"actDisPoseGirderByJWall", "按砼墙布置", "TCaDisposeGirderByWallCommand"},
    {"actDisposeGirderByWinDoor", "按门窗布置", "TCaDisposeGirderByWinDoorCommand"},
    {"actDisposeGirderInRectangle", "矩形布梁", "TCaDisposeGirderInRectangleCommand"},
    {"actDisposePillarByWallPoint", "按墙端布置柱", "TCaCovertPillarDisposeByWallCommand", true, false, true},
    {"actDisposePillarByAutoAdapter", "自适应布置柱", "TCaCovertPillarDisposeByAutoAdapterCommand", true, false, true},
    {"actDisposeTopPressureByWall", "自动生成压顶(墙中线)", "TCaDisposeTopPressureByWallCommand", false},
    {"actAdaptiveLayoutRingBeam", "自动生成圈梁", "TCaAdaptiveLayoutRingBeamCommand", false, true},
    {"actAutoGenConstructPillar", "自动生成构造柱", "TCaAutoGenConstructPillarCommand", false, true},
    {"actGenWallCapByWinDoor", "按门窗生成压顶", "TCaCopingDispositionCommand", false, true},
    {"actApplySameNameGirder", "应用同名梁", "TCaApplyInfoBySameNameGirderCommand", false},
    // Slabs in the closed loops of wall or girder centre lines.
    {"actDisposeBroadInWall", "按墙中线生成板", "TCaDisposeBoardInWallSubCommand"},
    {"actDisposeBroadInGirder", "按梁中线生成板", "TCaDisposeBoardInGirderCommand"},
};

// Actions that only run one operation of a form.
struct TForward {
    std::string_view Action;
    std::string_view Operation;
    bool Calculate = false;  // the project calculation runs afterwards
};

constexpr TForward kForwards[] = {
    {"actPicRotateLeft", "TfrmImage.RotateBluePrintLeft", true},
    {"actPicRotateRight", "TfrmImage.RotateBluePrintRight", true},
    {"actPicRotate180", "TfrmImage.RotateBluePrint180"},
    {"actPicFlipHorz", "TfrmImage.FlipBluePrintHorz", true},
    {"actPicFlipVert", "TfrmImage.FlipBluePrintVert", true},
    {"actPicLevel", "TfrmImage.LevelBluePrint"},
    {"actPicInvertBackgroud", "TfrmImage.InvertBackground"},
    {"actPicCropAsNew", "TfrmImage.CropAsNewBluePrint"},
    {"actWorkSpaceDistinguish", "TfrmImage.StartWorkspaceRecognition"},
    {"actNote", "TfrmImage.NewNote"},
    {"actCADTextTrans", "TfrmImage.actCADTextTransExecute"},
    {"actPicZoom", "TfrmImage.ZoomWindow"},
    {"actPicZoomtoFit", "TfrmImage.ZoomToFit"},
    {"actPicZoomIn", "TfrmImage.ZoomIn"},
    {"actPicZoomOut", "TfrmImage.ZoomOut"},
    {"actPicMove", "TfrmImage.StartPan"},
    {"actProperty", "TfrmImage.actPropertyExecute"},
    {"actCompPXEdit", "TfrmImage.ShowEccentricityEditor"},
    {"actCopyContinuously", "TfrmImage.actCopyContinuouslyExecute"},
    {"actFlipCopyObjects", "TfrmImage.actFlipCopyObjectsExecute"},
    {"actCopyToOtherFloor", "TfrmImage.actCopyToOtherFloorExecute"},
    {"actCopyBetweenFloors", "TfrmComponentSet.CopyBetweenFloors"},
    {"actShapeRotateLeft", "TfrmImage.RotateShapesLeft"},
    {"actShapeRotateRight", "TfrmImage.RotateShapesRight"},
    {"actShapeFlipVert", "TfrmImage.FlipShapesVert"},
    {"actShapeFlipHorz", "TfrmImage.FlipShapesHorz"},
    {"actRotateShapeByPoint", "TfrmImage.RotateShapesByAngle"},
    {"actAutoGenBasePillar", "TfrmComponentSet.ExtendBasePillars"},
    {"actAutoDisposeHangSteel", "TfrmImage.actAutoDisposeHangSteelExecute"},
    {"actDelHangSteel", "TfrmImage.actDelHangSteelExecute"},
    {"actDispOrUnDispHangSteel", "TfrmImage.ToggleHangSteelDisplay"},
    {"actChangeLeftRightLable", "TfrmImage.actChangeLeftRightLableExecute"},
    {"actByThreePoints", "TfrmImage.actByThreePointsExecute"},
    {"actByUpLiftPoint", "TfrmImage.actByUpLiftPointExecute"},
    {"actBySlopeQuotiety", "TfrmImage.actBySlopeQuoetityExecute"},
    {"actByBGBatchDef", "TfrmImage.actByBGBatchDefBoardExecute"},
    {"actBySlopeBatchDef", "TfrmImage.actBySlopeBatchDefBoardExecute"},
    {"actAlignBySingleSide", "TfrmImage.actAlignBySingleSideExecute"},
    {"actSpanOffSet", "TfrmImage.actSpanOffSetExecute"},
    {"actMergeGirders", "TfrmImage.actMergeGirdersExecute"},
    {"actBreakGirder", "TfrmImage.actBreakGirderExecute"},
    {"actAutoCADZCT", "TfrmImage.actAutoCADZCTCompExecute"},
    {"actAutoCADDLJC", "TfrmImage.actAutoCADDLJCCompExecute"},
    {"actAutoCADPill", "TfrmImage.actAutoPillCompExecute"},
    {"actPillarSampleDistinguish", "TfrmImage.actPillarSampleDistinguishExecute"},
    {"actAutoCADGirder", "TfrmImage.actAutoCADGirderExecute"},
    {"actWallDistinguish", "TfrmImage.actWallDistinguishExecute"},
    {"actDistinguishSupSteel", "TfrmImage.actDistinguishBoardSupSteelExecute"},
    {"actDistinguishBoardBearing", "TfrmImage.actDistinguishBoardBearingExecute"},
    {"actAutoDistingguishWinDoor", "TfrmImage.actAutoDistingguishWinDoorExecute"},
    {"actAutoCADPillarSheet", "TfrmImage.actAutoCADPillarSheetExecute"},
    {"actAutoCADWinDoorSheet", "TfrmImage.actAutoCADWinDoorSheetExecute"},
    {"actAutoCADWallSheet", "TfrmImage.actAutoCADWallSheetExecute"},
    {"actAutoCADLGirderSheet", "TfrmImage.actAutoCADLGirderSheetExecute"},
    {"actAutoCADAGirderSheet", "TfrmImage.actAutoCADAGirderSheetExecute"},
    {"actAutoCADDLJCSheet", "TfrmImage.actAutoCADDLJCSheetExecute"},
    {"actAddCADLine", "TfrmImage.actAddCadLineExecute"},
    {"actExtendCADLine", "TfrmImage.actExtendCADLineExecute"},
    {"actPruneCADLine", "TfrmImage.actPruneCADLineExecute"},
    {"actMoveCADEntity", "TfrmImage.actMoveCADEntityExecute"},
    {"actCopyCADEntity", "TfrmImage.actCopyCADEntityExecute"},
    {"actDeleteCADEntity", "TfrmImage.actDeleteCADEntityExecute"},
    {"actModifyEntityLayer", "TfrmImage.actModifyEntityLayerExecute"},
    {"actNewShapeSegment", "TfrmImage.NewDigitizerShape3"},
};

// The axis-net form's own actions, reached with the same name.
constexpr std::string_view kAxisNetActions[] = {
    "actNewOrthoAxisNet", "actNewHeteroAxisNet",    "actNewArcAxisNet",        "actNewTempAxisNet",
    "actDelAxisNet",      "actChangeInSertPoint",   "actNewAssistantAxisNet",  "actDelAssAxisNet",
    "actEditAssistantAxisNet", "actAxisExtend",     "actAxisLineClip"};

struct TSnapRequired {
    std::string_view Action;
    std::string_view Operation;
    std::string_view Message;
};

constexpr TSnapRequired kSnapRequired[] = {
    {"actMoveShapes", "TfrmImage.actMoveShapesExecute", "精确移动前请先开启自动捕捉吸附点功能！"},
    {"actDisposeByLine", "TfrmImage.actDisposeByLineExecute", "请先开启自动捕捉吸附点功能！"},
    {"actDisposeByGirder", "TfrmImage.actDisposeByGirderExecute", "请先开启自动捕捉吸附点功能！"},
    {"actDisposeByBoard", "TfrmImage.actDisposeByBoardExecute", "请先开启自动捕捉吸附点功能！"},
};

constexpr int kOrdinaryDrawMode = 13;
constexpr int kAxisNetPage = 3;

template <class TRow, std::size_t N>
const TRow* FindRow(const TRow (&Rows)[N], std::string_view Action)
{
    const auto found = std::find_if(std::begin(Rows), std::end(Rows), [&](const TRow& R) { return R.Action == Action; });
    return found == std::end(Rows) ? nullptr : found;
}

std::string WithPercent(double Value) { return FloatToStr(Value) + "%"; }

} // namespace

const TPlacementWay* FindPlacementWay(std::string_view Action) { return FindRow(kPlacementWays, Action); }

bool TBoardActionRunner::Execute(std::string_view Action)
{
    if (const TPlacementWay* way = FindPlacementWay(Action))
        return RunPlacement(*way);
    if (Action == "actUseDispose") {
        FTarget.SetDrawMode(kOrdinaryDrawMode);
        FTarget.StartOrdinaryDrawing();
        return true;
    }
    if (Action == "actbtnUseDispose" || Action == "actDisposeLine") {
        FTarget.StartOrdinaryDrawing();
        FTarget.SetDrawMode(kOrdinaryDrawMode);
        return true;
    }
    if (Action == "actAutoDisposeGL") {
        FTarget.ShowToolForms(false);
        const bool started = FTarget.RunOperation("TCaDisposeCommandManager.StartLintelDisposition");
        FTarget.ShowToolForms(false);
        return started;
    }
    if (FindRow(kSnapRequired, Action))
        return RunSnapRequired(Action);
    if (RunSheetTool(Action) || RunAxisNet(Action))
        return true;
    return RunForwarded(Action);
}

bool TBoardActionRunner::RunPlacement(const TPlacementWay& Way)
{
    if (Way.HideAround)
        FTarget.ShowToolForms(false);
    const bool started = FTarget.StartDisposeCommand(Way.ClassName, Way.Remember);
    if (Way.HideAround || Way.HideAfter)
        FTarget.ShowToolForms(false);
    return started;
}

bool TBoardActionRunner::RunSnapRequired(std::string_view Action)
{
    const TSnapRequired& row = *FindRow(kSnapRequired, Action);
    if (!FTarget.AutoSnapEnabled()) {
        FTarget.ShowMessage(row.Message);
        return false;
    }
    return FTarget.RunOperation(row.Operation);
}

bool TBoardActionRunner::RunSheetTool(std::string_view Action)
{
    if (Action == "actAddPic") {
        if (FTarget.HasProject())
            FTarget.RunOperation("TfrmPages.actPageAdd");
        else
            FTarget.ShowMessage("无法添加图纸，请先打开工程或新建工程！");
        return true;
    }
    if (Action == "actPicRename") {
        if (FTarget.HasProject() && FTarget.HasCurrentSheet())
            FTarget.RunOperation("TfrmPages.RenameBluePrint");
        return true;
    }
    if (Action == "actPicRenameBatch") {
        if (FTarget.HasProject() && FTarget.SheetCount() > 0)
            FTarget.RunOperation("TfrmBatchRenamePage.ShowModal");
        return true;
    }
    if (Action == "actNewWorkspace") {
        FTarget.FinishDrawing();
        if (FTarget.IsCadSheet())
            FTarget.RunOperation("TfrmImage.StartNewWorkspace");
        else
            FTarget.ShowMessage("您好,增加工作区域只能在CAD图纸上进行操作！");
        return true;
    }
    if (Action == "actPicScale" || Action == "actRuler") {
        if (FTarget.HasProject())
            FTarget.ClearCurrentDefinition();
        FTarget.RunOperation(Action == "actPicScale" ? "TfrmImage.SetBluePrintScale" : "TfrmImage.MeasureDistance");
        return true;
    }
    return false;
}

bool TBoardActionRunner::RunAxisNet(std::string_view Action)
{
    if (Action == "actAxisNetDefine") {
        if (!FTarget.HasProject())
            return true;
        FTarget.FinishDrawing();
        FTarget.RunOperation("TfrmImage.OpenAxisNetGroup");
        FTarget.RunOperation("TfrmImage.RefreshView");
        FTarget.RunOperation("TfrmCreateAxisNet.ShowInPane");
        return true;
    }
    const bool onAxisNetPage = FTarget.NavigatorPage() == kAxisNetPage;
    if (Action == "actAxisNetDispose")
        return FTarget.RunOperation(onAxisNetPage ? "TfrmCreateAxisNet.actAxisNetDisposeExecute"
                                                  : "TfrmImage.StartAxisNetPlacement");
    if (Action == "actAxisnetDistinguish") {
        // Axes are recognised inside a work area, which only the board can
        // frame: without one the board comes back, says so and starts it.
        if (onAxisNetPage && FTarget.IsCadSheet() && !FTarget.SheetHasWorkArea()) {
            FTarget.RunOperation("TfrmImage.OpenComponentsGroup");
            return FTarget.RunOperation("TfrmImage.actAutoAxisNetDistinguishExecute");
        }
        return FTarget.RunOperation(onAxisNetPage ? "TfrmCreateAxisNet.actAutoAxisNetDistinguishExecute"
                                                  : "TfrmImage.actAutoAxisNetDistinguishExecute");
    }
    if (std::find(std::begin(kAxisNetActions), std::end(kAxisNetActions), Action) != std::end(kAxisNetActions))
        return FTarget.RunOperation("TfrmCreateAxisNet." + std::string(Action) + "Execute");
    return false;
}

bool TBoardActionRunner::RunForwarded(std::string_view Action)
{
    const TForward* row = FindRow(kForwards, Action);
    if (!row)
        return false;
    const bool ran = FTarget.RunOperation(row->Operation);
    if (ran && row->Calculate)
        FTarget.CalculateProject();
    return ran;
}

namespace {

// Steps 2 of the zoom combo: the typed percentage, or the message and the
// current percentage restored.
std::optional<double> ReadPercent(std::string_view Text, const TZoomState& State, TZoomComboAnswer& Answer)
{
    std::string digits;
    std::copy_if(Text.begin(), Text.end(), std::back_inserter(digits), [](char C) { return C != '%'; });
    double number = 0;
    if (TryStrToFloat(digits, number))
        return number;
    Answer.Message = "你好，自定义输入应为数字！";
    Answer.ComboText = WithPercent(State.Scale * 100);
    return std::nullopt;
}

void SetPercent(double Number, const TZoomState& State, TZoomComboAnswer& Answer)
{
    Answer.Zoom = (State.DisplayScale != 0 ? State.Scale / State.DisplayScale : 1) * Number / 100;
    Answer.ComboText = WithPercent(Number);
}

} // namespace

TZoomComboAnswer ZoomComboChange(std::string_view Text, std::string_view ScaleLabel, const TZoomState& State)
{
    TZoomComboAnswer answer;
    if (Text == ScaleLabel)
        return answer;
    const std::optional<double> read = ReadPercent(Text, State, answer);
    if (!read)
        return answer;
    const double number = *read;
    if (number <= 0) {
        answer.Message = "你好，自定义输入不能小于等于0！";
        return answer;
    }
    const double factor = State.Scale != 0 ? State.DisplayScale / State.Scale : 1;
    if (number / 100 > RoundToDigit(State.MaxScale * factor, -3) || number / 100 < RoundToDigit(State.MinScale * factor, -3)) {
        answer.Message = "你好，自定义输入超出范围！";
        return answer;
    }
    SetPercent(number, State, answer);
    return answer;
}

TZoomComboAnswer ZoomPresetChange(std::string_view Text, const TZoomState& State, const std::function<double(int)>& Zoom)
{
    TZoomComboAnswer answer;
    if (Text == "放大" || Text == "缩小") {
        answer.ComboText = WithPercent(Zoom(Text == "放大" ? 1 : -1) * 100);
        return answer;
    }
    if (Text == "适合图版") {
        answer.ComboText = WithPercent(RoundToDigit(Zoom(0) * 100, -1));
        return answer;
    }
    if (const std::optional<double> number = ReadPercent(Text, State, answer))
        SetPercent(*number, State, answer);
    return answer;
}

} // namespace kvld
