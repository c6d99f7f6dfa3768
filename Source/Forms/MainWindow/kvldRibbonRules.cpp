#include "Forms/MainWindow/kvldRibbonRules.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>

namespace kvld {

namespace {

using N = std::string_view;

constexpr N kProjectGroup[] = {"actProjectSave", "actMergeProject",     "actZipJob",      "actProjectClose",
                               "actProjectSaveAs", "actBluePrintSetting", "actPrjReCalc",   "actSummaryReport",
                               "actPrjQuantity", "actSteelPrjQuantity", "actShow3DModel", "actPillarSheet",
                               "actDoorWindowSheet", "actPicScale",     "actRuler",       "actNote"};
constexpr N kCadGroup[] = {"actAutoCADZCT",          "actAutoCADDLJC",         "actAutoCADPill",
                           "actPillarSampleDistinguish", "actAutoCADGirder",   "actAutoCADWinDoorSheet",
                           "actAutoCADDLJCSheet",    "actAutoDistingguishWinDoor", "actWallDistinguish",
                           "actDistinguishSupSteel", "actDistinguishBoardBearing", "actAutoCADWallSheet",
                           "actAutoCADLGirderSheet", "actAutoCADAGirderSheet", "actAutoCADPillarSheet",
                           "actAddCADLine",          "actExtendCADLine",       "actPruneCADLine",
                           "actMoveCADEntity",       "actCopyCADEntity",       "actDeleteCADEntity",
                           "actModifyEntityLayer"};
constexpr N kAuditGroup[] = {"actIndicatorList", "actCalcExpr", "actOverlapCheck"};
constexpr N kBoardMirrored[] = {"actProperty", "actCopyToOtherFloor", "actMoveShapes", "actCopyContinuously",
                                "actFlipCopyObjects"};
constexpr N kSummaryGroup[] = {"actSubTotal", "actFrmSumCompList", "actSteelSubTotal", "actFrmSumSteelList",
                               "actFrmPrjQDDE"};
constexpr N kAxisNetMirrored[] = {"actNewAssistantAxisNet", "actEditAssistantAxisNet", "actNewHeteroAxisNet",
                                  "actNewArcAxisNet",       "actNewTempAxisNet",       "actNewOrthoAxisNet",
                                  "actDelAssAxisNet",       "actDelAxisNet",           "actChangeInSertPoint",
                                  "actAxisLineClip",        "actAxisExtend"};
constexpr N kMaintenanceActions[] = {"actPartsLibrary", "actUserPartsLibrary", "actSteelLib"};
constexpr N kLabelSwapSubClasses[] = {"跨板受力筋", "跨筏板主筋", "板负筋", "筏板负筋"};

constexpr N kSheetBars[] = {"dxbrPage", "dxbrPageTools", "dxbrWorkspace"};
constexpr N kAxisNetBars[] = {"dxbrAxisNetAdd", "dxbrAxisNetDistinguish", "dxbrAssistAxisNetEdit"};
constexpr N kComponentBars[] = {"dxbrCompDistinguish", "dxbrTableDistinguish"};
constexpr N kDefinitionBars[] = {"dxbrCommonUse", "dxbrCompDispose", "dxbrCompOper"};
// Rotation and mirroring are hidden for every kind.
constexpr N kKindBars[] = {"dxbrPage",          "dxbrPageTools",          "dxbrWorkspace",
                           "dxbrRotation",      "dxbrMirror",             "dxbrAxisNetAdd",
                           "dxbrAxisNetDistinguish", "dxbrAssistAxisNetEdit", "dxbrCompDistinguish",
                           "dxbrTableDistinguish", "dxbrCommonUse",       "dxbrCompDispose",
                           "dxbrCompOper"};


bool IsOneOf(N Text, std::initializer_list<N> Words) { return std::find(Words.begin(), Words.end(), Text) != Words.end(); }

// Sub-classes are compared ignoring ASCII case.
bool IsSubClassOf(N SubClass, std::initializer_list<N> Words)
{
    return std::any_of(Words.begin(), Words.end(), [&](N W) { return SameText(SubClass, W); });
}

void SetAll(std::vector<TActionRule>& Rules, std::span<const N> Names, std::optional<bool> Enabled,
            std::optional<bool> Visible = std::nullopt)
{
    for (N name : Names)
        Rules.push_back({name, Enabled, Visible});
}

} // namespace

std::vector<TActionRule> ActionRules(const TRibbonFacts& Facts)
{
    std::vector<TActionRule> rules;
    const bool p = Facts.Project;
    const bool undoPage = Facts.Page == kPageSheets || Facts.Page == kPageAxisNets || Facts.Page == kPageComponents;
    const bool redo = p && Facts.CanRedo && undoPage;
    const bool undo = p && Facts.CanUndo && undoPage;
    rules.push_back({"actRedo", redo, {}});
    rules.push_back({"actUndo", undo, {}});
    rules.push_back({"actBatchUndo", undo, {}});
    rules.push_back({"actBatchRedo", redo, {}});

    const auto axisNetEnabled = [&](N Name) {
        const std::optional<bool> enabled =
            Facts.AxisNetActionEnabled ? Facts.AxisNetActionEnabled(Name) : std::optional<bool>();
        // Without the axis-net form there is nothing for the action to run.
        return enabled.value_or(false);
    };
    rules.push_back({"actAxisNetDispose",
                     (!Facts.HasNet && Facts.Nets && Facts.Page == kPageComponents)
                         || (Facts.Page == kPageAxisNets && axisNetEnabled("actAxisNetDispose")),
                     {}});
    SetAll(rules, kProjectGroup, p);
    SetAll(rules, kCadGroup, Facts.Page == kPageComponents && Facts.Cad);
    rules.push_back({"actCADTextTrans", Facts.Loaded && Facts.Cad, {}});
    rules.push_back({"actLayers", Facts.Loaded && Facts.Cad, {}});
    rules.push_back({"actPicInvertBackgroud", p && Facts.Loaded && !Facts.Cad, {}});
    rules.push_back({"actPicCropAsNew", Facts.Loaded, {}});
    for (N name : {N("actNewWorkspace"), N("actWorkSpaceDistinguish"), N("actAxisnetDistinguish")})
        rules.push_back({name, Facts.Cad, {}});
    if (Facts.AuditTabShown)
        SetAll(rules, kAuditGroup, p);
    for (N name : kBoardMirrored)
        rules.push_back(
            {name, Facts.BoardExists && Facts.BoardActionVisible && Facts.BoardActionVisible(name), {}});
    rules.push_back({"actCompPXEdit", Facts.Loaded && Facts.EccentricityEditable, {}});
    SetAll(rules, kSummaryGroup, p);
    for (N name : kAxisNetMirrored)
        rules.push_back({name, axisNetEnabled(name), {}});
    const bool labelSwap =
        Facts.BoardExists
        && std::find(std::begin(kLabelSwapSubClasses), std::end(kLabelSwapSubClasses), Facts.BoardSubClass)
               != std::end(kLabelSwapSubClasses);
    rules.push_back({"actChangeLeftRightLable", {}, labelSwap});
    SetAll(rules, kMaintenanceActions, std::nullopt, Facts.Maintenance);
    return rules;
}

TEditTabChoice ChooseEditTab(bool Project, int Page, const std::optional<TCurrentDefinition>& Definition)
{
    if (!Project)
        return {};
    switch (Page) {
    case kPageSheets: return {true, "编辑 | 图纸", TEditTabKind::Sheets};
    case kPageAxisNets: return {true, "编辑 | 轴网", TEditTabKind::AxisNets};
    case kPageComponents:
        if (Definition)
            return {true, "编辑 | " + Definition->SubClass, TEditTabKind::Definition};
        return {true, "编辑 | 构件", TEditTabKind::Components};
    default: return {};
    }
}

bool EditTabCaptionChanged(std::string_view Old, std::string_view New) { return !SameText(Old, New); }

std::span<const std::string_view> EditTabBarsOf(TEditTabKind Kind)
{
    switch (Kind) {
    case TEditTabKind::Sheets: return kSheetBars;
    case TEditTabKind::AxisNets: return kAxisNetBars;
    case TEditTabKind::Components: return kComponentBars;
    case TEditTabKind::Definition: break;
    }
    return kDefinitionBars;
}

std::span<const std::string_view> EditTabKindBars() { return kKindBars; }

bool CategoryShowsAction(N Category, N SubClass, N ActionName, N ActionCategory)
{
    const N c = ActionCategory;
    if (Category == "基础工程") {
        if (SubClass == "基础梁")
            return IsOneOf(c, {"DisposeLine", "OperGirder"}) && ActionName != "actAlignBySingleSide";
        if (SubClass == "筏板")
            return c == "DisposeBoard";
        if (SubClass == "筏板主筋" || SubClass == "跨筏板主筋")
            return c == "DisposeBoardSteel1" || (SubClass == "跨筏板主筋" && c == "OperBoardSteel2");
        if (SubClass == "筏板负筋")
            return IsOneOf(c, {"DisposeBoardSteel2", "OperBoardSteel2"});
        return false;
    }
    if (Category == "柱")
        return SubClass != "构造柱" && IsOneOf(c, {"DisposePoint", "OperPillar"});
    if (Category == "梁")
        return !IsSubClassOf(SubClass, {"圈梁", "过梁", "压顶"}) && IsOneOf(c, {"DisposeLine", "OperGirder"});
    if (Category == "板") {
        if (SubClass == "现浇板")
            return IsOneOf(c, {"DisposeBoard", "OperCantBoard"});
        if (SubClass == "板受力筋" || SubClass == "跨板受力筋")
            return c == "DisposeBoardSteel1" || (SubClass == "跨板受力筋" && c == "OperBoardSteel2");
        if (SubClass == "板负筋")
            return IsOneOf(c, {"DisposeBoardSteel2", "OperBoardSteel2"});
        return false;
    }
    if (Category == "墙") {
        if (SubClass == "暗柱" || SubClass == "端柱")
            return IsOneOf(c, {"DisposePoint", "DisposeWallPillar"});
        return c == "DisposeLine" || (SubClass == "砼墙" && c == "DisposeWallPillar");
    }
    return false;
}

std::optional<bool> SingleActionShown(N ActionName, N Category, N SubClass)
{
    const auto is = [&](std::initializer_list<N> Words) { return IsSubClassOf(SubClass, Words); };
    const N a = ActionName;
    if (a == "actUseDispose")
        return Category != "板" && !is({"筏板", "筏板主筋", "筏板负筋", "跨筏板主筋"});
    if (a == "actDisposeGirderByWall" || a == "actDisposeGirderByWinDoor")
        return is({"连梁"});
    if (a == "actDisPoseGirderByJWall")
        return is({"暗梁"});
    if (a == "actDisposeTopPressureByWall")
        return is({"压顶"});
    if (a == "actAutoGenConstructPillar")
        return is({"构造柱", "砖墙", "砖墙基础", "填充墙"});
    if (a == "actAutoDisposeHangSteel" || a == "actDelHangSteel" || a == "actDispOrUnDispHangSteel")
        return is({"框架梁", "非框架梁", "屋面框架梁"});
    if (a == "actAdaptiveLayoutRingBeam")
        return is({"圈梁", "砖墙", "填充墙"});
    if (a == "actAutoDisposeGL")
        return is({"过梁", "砖墙", "填充墙", "窗", "连窗门", "门"});
    if (a == "actExtendWallBottom")
        return is({"砖墙"});
    if (a == "actGenWallCapByWinDoor")
        return is({"压顶", "砖墙", "填充墙", "窗", "连窗门", "门"});
    if (a == "actGirderInSituLabel" || a == "actApplySameNameGirder") {
        if (is({"连梁", "圈梁", "过梁"}))
            return false;
        return std::nullopt;
    }
    if (a == "actMergeGirders" || a == "actBreakGirder")
        return is({"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁"});
    if (a == "actSpanOffSet")
        return is({"框架梁", "非框架梁", "屋面框架梁", "独立梁"});
    return std::nullopt;
}

} // namespace kvld
