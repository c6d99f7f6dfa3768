#include "Forms/MainWindow/kvldRibbonLayout.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

using A = TRibbonActionDef;
constexpr int P = kTagPlacement;
constexpr int O = kTagOperation;

// The action list in its order; the placement and operation groups of the
// contextual tab take their buttons in this order.
constexpr A kActions[] = {
    // Project, summary, panes, system and help.
    {"actProjectNew", "新建", ""},
    {"actProjectOpen", "打开", ""},
    {"actProjectSave", "保存", ""},
    {"actProjectSaveAs", "另存为", ""},
    {"actProjectClose", "关闭", ""},
    {"actZipJob", "压缩工程", ""},
    {"actUnZipJob", "解压工程", ""},
    {"actMergeProject", "合并工程", ""},
    {"actMergePrjs", "合并工程", ""},
    {"actImportIFC", "导入IFC数据", ""},
    {"actUndo", "撤消", ""},
    {"actRedo", "重做", ""},
    {"actBatchUndo", "批量撤消", ""},
    {"actBatchRedo", "批量重做", ""},
    {"actBluePrintSetting", "楼层设置", ""},
    {"actPrjReCalc", "重新计算", ""},
    {"actSummaryReport", "汇总报表", ""},
    {"actPrjQuantity", "查工程量", ""},
    {"actSteelPrjQuantity", "查钢筋量", ""},
    {"actShow3DModel", "三维模型", ""},
    {"actPillarSheet", "柱表", ""},
    {"actDoorWindowSheet", "门窗表", ""},
    {"actSetting", "设置", ""},
    {"actResetLayout", "恢复默认", ""},
    {"actAnswerSetAndExport", "标准答案设置与导出", "", 0, false},
    {"actTestExport", "交卷", "", 0, false},
    {"actExportCompValue", "构件结果导出", ""},
    {"actExImportCompSet", "构件类导入导出", ""},
    {"actLibExImportCompSet", "构件库导入导出", "", 0, false},
    {"actIndicatorList", "工程量指标", ""},
    {"actOverlapCheck", "重叠检查", ""},
    {"actCalcExpr", "工程量计算书", ""},
    {"actPartsLibrary", "系统构件库", ""},
    {"actUserPartsLibrary", "自定义构件库", ""},
    {"actSteelLib", "钢筋库", ""},
    {"actSysPrecision", "系统精度", ""},
    {"actSetComputeQDRule", "系统清单规则", ""},
    {"actSetComputeRule", "系统定额规则", ""},
    {"actColorList", "构件类色系设置", ""},
    {"actHelp", "帮助", ""},
    {"actAbout", "关于本系统", ""},
    {"actUpgrade", "在线升级", ""},
    {"actOpenTools", "工程常用资料", ""},
    {"actCADDistinguishSetting", "CAD识别选项", ""},
    {"actPrjUnits", "工程单位", ""},
    {"actUpgradeComp", "升级构件", ""},
    {"actFrmComponentSet", "工程构件", ""},
    {"actFrmSumCompList", "土建汇总", ""},
    {"actFrmSumSteelList", "钢筋汇总", ""},
    {"actSubTotal", "土建小计", ""},
    {"actSteelSubTotal", "钢筋小计", ""},
    {"actFrmPrjQDDE", "工程清单定额", ""},
    {"actFrmCompSetProp", "构件输入参数", ""},
    {"actRelativeBluePrint", "关联图纸窗体", ""},
    {"actPageForm", "图纸", ""},
    {"actBookmark", "书签", ""},
    {"actFeedBack", "意见反馈", ""},
    {"actProjectSummary", "工程概况", ""},
    {"actPicExport", "导出图纸", ""},
    {"actPicDimension", "尺寸", ""},
    // Sheet tools.
    {"actAddPic", "添加图纸", ""},
    {"actPicRename", "重命名", ""},
    {"actPicRenameBatch", "批重命名", ""},
    {"actPicRotateLeft", "左旋转", ""},
    {"actPicRotateRight", "右旋转", ""},
    {"actPicRotate180", "180度旋转", ""},
    {"actPicFlipHorz", "水平镜像", ""},
    {"actPicFlipVert", "垂直镜像", ""},
    {"actPicLevel", "水平校正", ""},
    {"actPicRotateBatch", "批量旋转", ""},
    {"actLayers", "图层", ""},
    {"actPicInvertBackgroud", "反转", ""},
    {"actPicCropAsNew", "抓取", ""},
    {"actNewWorkspace", "增加工作区域", ""},
    {"actWorkSpaceDistinguish", "工作区", ""},
    {"actPicScale", "比例尺", ""},
    {"actRuler", "测距", ""},
    {"actNote", "便签", ""},
    {"actCADTextTrans", "转换符号", ""},
    {"actSplitter", "拆分图纸", ""},
    // View.
    {"actPicZoom", "区域放大", ""},
    {"actPicZoomtoFit", "适合图板", ""},
    {"actPicZoomIn", "放大", ""},
    {"actPicZoomOut", "缩小", ""},
    {"actPicMove", "移动图板", ""},
    // Axis nets.
    {"actAxisNetDefine", "轴网定义", ""},
    {"actAxisNetDispose", "布置轴网", ""},
    {"actAxisnetDistinguish", "识轴网", ""},
    {"actNewOrthoAxisNet", "正交轴网", ""},
    {"actNewHeteroAxisNet", "斜交轴网", ""},
    {"actNewArcAxisNet", "圆弧轴网", ""},
    {"actNewTempAxisNet", "示例轴网", ""},
    {"actDelAxisNet", "删除轴网", ""},
    {"actChangeInSertPoint", "修改插入点", ""},
    {"actNewAssistantAxisNet", "新建辅轴", ""},
    {"actDelAssAxisNet", "删除辅轴", ""},
    {"actEditAssistantAxisNet", "编辑辅轴", ""},
    {"actAxisExtend", "轴线延长", ""},
    {"actAxisLineClip", "轴线修剪", ""},
    // Shape editing.
    {"actProperty", "属性", ""},
    {"actCompPXEdit", "偏心设置", ""},
    {"actMoveShapes", "精确移动", ""},
    {"actCopyContinuously", "连续复制", ""},
    {"actFlipCopyObjects", "镜像复制", ""},
    {"actCopyToOtherFloor", "复制到其他图纸", ""},
    {"actCopyBetweenFloors", "跨楼层复制工程构件", "", 0, false},
    {"actShapeRotateLeft", "左旋转", ""},
    {"actShapeRotateRight", "右旋转", ""},
    {"actShapeFlipVert", "垂直镜像", ""},
    {"actShapeFlipHorz", "水平镜像", ""},
    {"actRotateShapeByPoint", "随意旋转", ""},
    // Placement ways of the current definition.
    {"actUseDispose", "常规", "DisposeAll"},
    {"actbtnUseDispose", "连线画", "DisposeBoard", P},
    {"actSelAxisNetPoint", "轴交点", "DisposePoint", P},
    {"actDisposePoleInGirders", "梁交点", "DisposePoint", P},
    {"actDisposePoleInWalls", "墙交点", "DisposePoint", P},
    {"actDisposeWallInRound", "画圆布置", "Other", P},
    {"actSelAxisNetLine", "按轴段", "DisposeLine", P},
    {"actDisposeArcGirderByThreePoint", "三点弧形", "DisposeLine", P},
    {"actDisposeBroadInRound", "画圆布置", "DisposeBoard", P},
    {"actDisposeBroadInRectangle", "矩形布板", "DisposeBoard", P},
    {"actAutoGenBoard", "梁中线", "Other", P},
    {"actAutoGenBoardByWallOutLine", "墙外线", "Other", P},
    {"actAutoGenBoardByWallCenterLine", "墙中线", "Other", P},
    {"actAutoGenBoardByWallAxisLine", "墙轴线", "Other", P},
    {"actAutoGenBoardByGridAxisLine", "梁轴线", "Other", P},
    {"actAutoGenBoardByOutWallOutLineInWallCenterLine", "按外墙外边线,内墙中心线布置", "Other", P},
    {"actunAutoGenBoardByOutWallOutLineInWallAxisLine", "外墙外边线，内墙轴线布置", "Other", P},
    {"actunAutoGenBoardByOutGridOutLineInGridAxisLine", "按外梁外边线，内梁轴线布置", "Other", P},
    {"actAutoGenBoardByAllWallCenterLine", "按所有的墙的中心线生成板", "Other", P},
    {"actAutoGenBoardByMultiSelectGirders", "梁封闭区域生成", "DisposeBoard", P},
    {"actAutoGenBoardByAllGridCenterLine", "按梁中线生成", "DisposeBoard", P},
    {"actAutoGenBoardSupportSteelBySingleBoard", "单板布置", "DisposeBoardSteel1", P},
    {"actAutoGenBoardSupportSteelByMultiBoard", "多板布置", "DisposeBoardSteel1", P},
    {"actAutoGenBoardSupportSteelByUser", "自定义布置", "DisposeBoardSteel1", P},
    {"actAutoGenBoardSupportSteelBySingleBoardSteel", "按受力筋区域布置", "DisposeBoardSteel1", P},
    {"actApplySameNameBoard", "应用同名板", "DisposeBoardSteel1", P},
    {"actDisposeByLine", "按线布置", "DisposeBoardSteel2", P},
    {"actDisposeByGirder", "按梁布置", "DisposeBoardSteel2", P},
    {"actDisposeByBoard", "按板布置", "DisposeBoardSteel2", P},
    {"actDisposeBoardBearingSteelByAuto", "自动布置", "DisposeBoardSteel2", P},
    {"actDisposeGirderByWall", "按填充墙布置", "DisposeOther", P},
    {"actDisPoseGirderByJWall", "按砼墙布置", "DisposeOther", P},
    {"actDisposeGirderByWinDoor", "按门窗布置", "DisposeOther", P},
    {"actDisposeGirderInRectangle", "矩形布梁", "Other"},
    {"actDisposePillarByWallPoint", "按墙端布置柱", "DisposeWallPillar", P},
    {"actDisposePillarByAutoAdapter", "自适应布置柱", "DisposeWallPillar", P},
    {"actDisposeTopPressureByWall", "自动生成压顶(墙中线)", "DisposeOther", P},
    {"actAdaptiveLayoutRingBeam", "自动生成圈梁", "DisposeOther", P},
    {"actAutoGenConstructPillar", "自动生成构造柱", "DisposeOther", P},
    {"actGenWallCapByWinDoor", "按门窗生成压顶", "DisposeOther", P},
    {"actAutoDisposeGL", "自动生成过梁", "DisposeOther", P},
    // Operations on placed components.
    {"actAutoGenBasePillar", "延伸柱底", "OperPillar", O},
    {"actGirderInSituLabel", "原位标注", "OperGirder", O},
    {"actAutoDisposeHangSteel", "自动生成吊筋", "OperOther", O},
    {"actDelHangSteel", "删除吊筋", "OperOther", O},
    {"actDispOrUnDispHangSteel", "显示/隐藏吊筋", "OperOther", O},
    {"actChangeLeftRightLable", "交换左右标注", "OperBoardSteel2", O},
    {"actByThreePoints", "三点定义斜板", "OperCantBoard", O},
    {"actByUpLiftPoint", "抬起点定义斜板", "OperCantBoard", O},
    {"actBySlopeQuotiety", "坡度系数定义斜板", "OperCantBoard", O},
    {"actByBGBatchDef", "按标高批量定义斜板", "OperCantBoard", O},
    {"actBySlopeBatchDef", "按坡度系数批量定义斜板", "OperCantBoard", O},
    {"actAlignBySingleSide", "单边对齐", "OperGirder", O},
    {"actSpanOffSet", "梁跨偏移", "OperGirder", O},
    {"actMergeGirders", "梁合并", "OperGirder", O},
    {"actBreakGirder", "梁打断", "OperGirder", O},
    {"actApplySameNameGirder", "应用同名梁", "OperGirder", O},
    {"actExtendWallBottom", "延伸墙底", "OperOther", O},
    // CAD recognition and CAD editing.
    {"actAutoCADZCT", "识别桩承台", ""},
    {"actAutoCADDLJC", "识别独立基础", ""},
    {"actAutoCADPill", "识别柱", ""},
    {"actPillarSampleDistinguish", "柱大样", ""},
    {"actAutoCADGirder", "识别梁", ""},
    {"actWallDistinguish", "识别墙", ""},
    {"actDistinguishSupSteel", "板受力筋", ""},
    {"actDistinguishBoardBearing", "板负筋", ""},
    {"actAutoDistingguishWinDoor", "识门窗", ""},
    {"actAutoCADPillarSheet", "柱表", ""},
    {"actAutoCADWinDoorSheet", "门窗表", ""},
    {"actAutoCADWallSheet", "墙身表", ""},
    {"actAutoCADLGirderSheet", "连梁表", ""},
    {"actAutoCADAGirderSheet", "暗梁表", ""},
    {"actAutoCADDLJCSheet", "独基表", ""},
    {"actAddCADLine", "增加线", ""},
    {"actExtendCADLine", "延伸", ""},
    {"actPruneCADLine", "裁剪", ""},
    {"actMoveCADEntity", "移动", ""},
    {"actCopyCADEntity", "复制", ""},
    {"actDeleteCADEntity", "删除", ""},
    {"actModifyEntityLayer", "更改图层", ""},
    // The project component list and its levels.
    {"actEstimatingForm", "构件表", ""},
    {"actProjectStruAllo", "层次设置", ""},
};

constexpr TRibbonTabDef kTabs[] = {
    {"开始", "开始"},          {"CAD操作", "CAD操作"}, {"工具", "工具", false}, {"审核", "审核", false},
    {"系统维护", "系统维护"}, {"帮助", "帮助"},       {kEditTab, "编辑", false},
};

using N = std::string_view;
constexpr N kFloor[] = {"actBluePrintSetting"};
constexpr N kAxisNetDispose[] = {"actAxisNetDispose"};
constexpr N kSummary[] = {"actPrjReCalc", "actSummaryReport"};
constexpr N kResult[] = {"actPrjQuantity", "actSteelPrjQuantity", "actShow3DModel"};
constexpr N kData[] = {"actPillarSheet", "actDoorWindowSheet"};
constexpr N kTools[] = {"actCADTextTrans", "actPicScale", "actRuler", "actNote", "actZipJob", "actUnZipJob",
                        "actResetLayout"};
constexpr N kSetting[] = {"actSetting"};
constexpr N kExam[] = {"actAnswerSetAndExport", "actTestExport"};
constexpr N kAutoTest[] = {"actExportCompValue"};
constexpr N kCompDistinguish[] = {"actAutoCADZCT",         "actAutoCADDLJC",         "actAutoCADPill",
                                  "actPillarSampleDistinguish", "actAutoCADGirder",  "actWallDistinguish",
                                  "actDistinguishSupSteel", "actDistinguishBoardBearing", "actAutoDistingguishWinDoor"};
constexpr N kTableDistinguish[] = {"actAutoCADPillarSheet",  "actAutoCADWinDoorSheet", "actAutoCADWallSheet",
                                   "actAutoCADLGirderSheet", "actAutoCADAGirderSheet", "actAutoCADDLJCSheet"};
constexpr N kCadDistinguish[] = {
    "actAutoCADZCT",          "actAutoCADDLJC",         "actAutoCADPill",        "actPillarSampleDistinguish",
    "actAutoCADGirder",       "actWallDistinguish",     "actDistinguishSupSteel", "actDistinguishBoardBearing",
    "actAutoDistingguishWinDoor", "actAutoCADPillarSheet", "actAutoCADWinDoorSheet", "actAutoCADWallSheet",
    "actAutoCADLGirderSheet", "actAutoCADAGirderSheet", "actAutoCADDLJCSheet"};
constexpr N kCadEdit[] = {"actAddCADLine",     "actExtendCADLine",   "actPruneCADLine",     "actMoveCADEntity",
                          "actCopyCADEntity", "actDeleteCADEntity", "actModifyEntityLayer"};
constexpr N kCadSetting[] = {"actCADDistinguishSetting"};
constexpr N kExImport[] = {"actExImportCompSet", "actLibExImportCompSet"};
constexpr N kAudit[] = {"actIndicatorList", "actOverlapCheck", "actCalcExpr"};
constexpr N kMaintain[] = {"actPartsLibrary",     "actUserPartsLibrary", "actSteelLib", "actSysPrecision",
                           "actSetComputeQDRule", "actSetComputeRule",   "actColorList"};
constexpr N kHelp[] = {"actHelp", "actAbout", "actUpgrade"};
constexpr N kMaterial[] = {"actOpenTools"};
constexpr N kPage[] = {"actAddPic", "actPicRename"};
constexpr N kRotation[] = {"actPicRotateLeft", "actPicRotateRight", "actPicRotate180", "actPicLevel",
                           "actPicRotateBatch"};
constexpr N kMirror[] = {"actPicFlipVert", "actPicFlipHorz"};
constexpr N kPageTools[] = {"actLayers", "actPicInvertBackgroud", "actPicCropAsNew"};
constexpr N kWorkspace[] = {"actNewWorkspace", "actWorkSpaceDistinguish"};
constexpr N kAxisNetDistinguish[] = {"actAxisnetDistinguish"};
constexpr N kAxisNetAdd[] = {"actNewOrthoAxisNet", "actNewHeteroAxisNet", "actNewArcAxisNet", "actNewTempAxisNet",
                             "actDelAxisNet"};
constexpr N kAxisNetEdit[] = {"actChangeInSertPoint",    "actNewAssistantAxisNet", "actDelAssAxisNet",
                              "actEditAssistantAxisNet", "actAxisExtend",          "actAxisLineClip"};
constexpr N kCommonUse[] = {"actPrjReCalc", "actPrjQuantity", "actSteelPrjQuantity",
                            "actCompPXEdit", "actRuler",      "actFlipCopyObjects"};
// The component groups get their tagged actions when the ribbon is built.
constexpr N kCompDispose[] = {"actUseDispose"};

constexpr TRibbonGroupDef kGroups[] = {
    {"开始", "dxbrFloor", "楼层", kFloor},
    {"开始", "dxbrAxisNetDisposeStart", "轴网布置", kAxisNetDispose},
    {"开始", "dxbrSummary", "汇总", kSummary},
    {"开始", "dxbrResult", "结果", kResult},
    {"开始", "dxbrData", "数据", kData},
    {"开始", "dxbrTools", "工具", kTools},
    {"开始", "dxbrSetting", "设置", kSetting},
    {"开始", "dxbrExam", "考试相关", kExam, false},
    {"开始", "dxbrAutoTest", "自动测试", kAutoTest, false},
    {"CAD操作", "dxbrCADDistinguish", "CAD识别", kCadDistinguish},
    {"CAD操作", "dxbrCADEdit", "CAD编辑", kCadEdit},
    {"CAD操作", "dxbrCADSetting", "CAD设置", kCadSetting},
    {"工具", "dxbrExImport", "导入导出", kExImport},
    {"审核", "dxbrAudit", "审核", kAudit},
    {"系统维护", "dxbrMaintain", "维护", kMaintain},
    {"帮助", "dxbrHelp", "帮助", kHelp},
    {"帮助", "dxbrMaterial", "资料", kMaterial},
    {kEditTab, "dxbrEditFloor", "楼层", kFloor},
    {kEditTab, "dxbrEditAxisNetDispose", "轴网布置", kAxisNetDispose},
    {kEditTab, "dxbrPage", "图纸", kPage},
    {kEditTab, "dxbrRotation", "旋转", kRotation},
    {kEditTab, "dxbrMirror", "镜像", kMirror},
    {kEditTab, "dxbrPageTools", "图纸工具", kPageTools},
    {kEditTab, "dxbrWorkspace", "工作区域", kWorkspace},
    {kEditTab, "dxbrAxisNetDistinguish", "轴网识别", kAxisNetDistinguish},
    {kEditTab, "dxbrAxisNetAdd", "轴网新建", kAxisNetAdd},
    {kEditTab, "dxbrAssistAxisNetEdit", "轴网编辑", kAxisNetEdit},
    {kEditTab, "dxbrCompDistinguish", "构件识别", kCompDistinguish},
    {kEditTab, "dxbrTableDistinguish", "表格识别", kTableDistinguish},
    {kEditTab, "dxbrCommonUse", "常用", kCommonUse},
    {kEditTab, kPlacementBar, "构件布置", kCompDispose},
    {kEditTab, kOperationBar, "构件操作", {}},
};

constexpr N kQuickAccess[] = {"actProjectNew", "actProjectOpen", "actImportIFC", "actMergeProject", "actProjectSave",
                              "actUndo",       "actBatchUndo",   "actRedo",      "actBatchRedo"};
constexpr N kApplicationMenu[] = {"actProjectNew",    "actProjectOpen", "actImportIFC", "actMergeProject",
                                  "actZipJob",        "actProjectSaveAs", "",           "actSummaryReport",
                                  "",                 "actProjectClose"};

} // namespace

std::span<const TRibbonActionDef> RibbonActions() { return kActions; }

const TRibbonActionDef* FindRibbonAction(std::string_view Name)
{
    const auto found = std::find_if(std::begin(kActions), std::end(kActions), [&](const A& D) { return D.Name == Name; });
    return found == std::end(kActions) ? nullptr : found;
}

std::span<const TRibbonTabDef> RibbonTabs() { return kTabs; }
std::span<const TRibbonGroupDef> RibbonGroups() { return kGroups; }
std::span<const std::string_view> QuickAccessActions() { return kQuickAccess; }
std::span<const std::string_view> ApplicationMenuActions() { return kApplicationMenu; }

} // namespace kvld
