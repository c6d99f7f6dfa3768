/*
 * Checks the rules that turn the state of the program into the state of the ribbon. Each test
 * fills a TRibbonFacts, has ActionRules work out its rules, and reads the outcome through
 * TApplied, which plays them in order. The later tests call the plain functions that choose the
 * edit tab and decide which component actions a definition shows. The facts are set by hand, so no
 * window or real project is involved.
 */
#include "Forms/MainWindow/kvldRibbonRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kvld;

namespace {

// The last Enabled and Visible each action gets from the rules.
struct TApplied {
    // An action without an entry was given no such setting by the rules, which differs from an
    // entry of false.
    std::map<std::string, bool> Enabled, Visible;
    explicit TApplied(const TRibbonFacts& Facts)
    {
        // Order matters: a later rule for the same action overwrites an earlier one. A rule may
        // set just one of the two values, and the unset one leaves the earlier result as it was.
        for (const TActionRule& rule : ActionRules(Facts)) {
            if (rule.Enabled)
                Enabled[std::string(rule.Name)] = *rule.Enabled;
            if (rule.Visible)
                Visible[std::string(rule.Name)] = *rule.Visible;
        }
    }
    // at() throws for an action that got no Enabled value, so a missing rule fails the test
    // instead of passing as disabled.
    bool On(const std::string& Name) const { return Enabled.at(Name); }
};

// Starts from the default facts, so a test sets only what it is about.
TRibbonFacts OpenProject(int Page)
{
    TRibbonFacts facts;
    facts.Project = true;
    facts.Page = Page;
    return facts;
}

} // namespace

TEST(RibbonRules, UndoAndRedoNeedAProjectAStepAndAnEditablePage)
{
    struct TCase {
        bool Project;
        int Page;
        bool CanUndo, CanRedo;
        bool Undo, Redo;
    };
    // Pages 1, 3 and 4 let the steps through; on 2 and 5 both actions stay off although steps
    // exist. The first row has steps but no project, which is enough to turn them off.
    const TCase cases[] = {
        {false, 0, true, true, false, false}, {true, 1, true, false, true, false}, {true, 3, false, true, false, true},
        {true, 4, true, true, true, true},    {true, 2, true, true, false, false}, {true, 5, true, true, false, false},
    };
    for (const TCase& c : cases) {
        TRibbonFacts facts = OpenProject(c.Page);
        facts.Project = c.Project;
        facts.CanUndo = c.CanUndo;
        facts.CanRedo = c.CanRedo;
        const TApplied applied(facts);
        EXPECT_EQ(applied.On("actUndo"), c.Undo) << c.Page;
        EXPECT_EQ(applied.On("actBatchUndo"), c.Undo) << c.Page;
        EXPECT_EQ(applied.On("actRedo"), c.Redo) << c.Page;
        EXPECT_EQ(applied.On("actBatchRedo"), c.Redo) << c.Page;
    }
}

TEST(RibbonRules, AxisNetPlacementOnTheComponentsPageNeedsNetsButNoneOnTheSheet)
{
    struct TCase {
        int Page;
        bool HasNet, Nets;
        std::optional<bool> FormEnabled;
        bool Enabled;
    };
    // On page 4 the action needs nets in the project (Nets) and none on the sheet yet (HasNet
    // false). On page 3 the answer of AxisNetActionEnabled is taken as it is, so the action is on
    // even with HasNet true, and no answer counts as off. Page 1 turns it off whatever the nets.
    const TCase cases[] = {
        {4, false, true, std::nullopt, true}, {4, true, true, std::nullopt, false},
        {4, false, false, std::nullopt, false}, {1, false, true, std::nullopt, false},
        {3, true, true, true, true},          {3, false, true, false, false},
        {3, false, true, std::nullopt, false},
    };
    for (const TCase& c : cases) {
        TRibbonFacts facts = OpenProject(c.Page);
        facts.HasNet = c.HasNet;
        facts.Nets = c.Nets;
        // Captures the row by reference, which holds because the facts are used up within the same
        // turn of the loop.
        facts.AxisNetActionEnabled = [&](std::string_view) { return c.FormEnabled; };
        EXPECT_EQ(TApplied(facts).On("actAxisNetDispose"), c.Enabled) << c.Page << c.HasNet << c.Nets;
    }
}

TEST(RibbonRules, WithoutAProjectOnlyTheAlwaysEnabledActionsWork)
{
    // Default facts have no project, and the callbacks are left unset, so the rules must also cope
    // without them.
    const TApplied applied{TRibbonFacts{}};
    for (const char* name : {"actProjectSave", "actProjectClose", "actPrjReCalc", "actSummaryReport", "actNote",
                             "actFrmSumCompList", "actAutoCADGirder", "actPicInvertBackgroud", "actDelAxisNet"})
        EXPECT_FALSE(applied.On(name)) << name;
    // The always-enabled actions have no rule.
    for (const char* name : {"actProjectNew", "actProjectOpen", "actSetting", "actAbout", "actImportIFC"})
        EXPECT_EQ(applied.Enabled.count(name), 0U) << name;
    // The audit actions are left alone while their tab is hidden.
    EXPECT_EQ(applied.Enabled.count("actIndicatorList"), 0U);
}

TEST(RibbonRules, CadActionsFollowTheCurrentSheet)
{
    struct TCase {
        int Page;
        bool Cad, Loaded;
        bool Recognise, TextTrans, Invert, Crop, Workspace;
    };
    // Recognition goes by Cad and page 4, even while the sheet is not loaded. Text conversion and
    // layers need Cad and Loaded on either page, inverting needs a loaded sheet that is not Cad,
    // cropping needs only Loaded, and the workspace action only Cad. The last row, neither Cad nor
    // loaded, turns everything off.
    const TCase cases[] = {
        {4, true, true, true, true, false, true, true},   {4, true, false, true, false, false, false, true},
        {1, true, true, false, true, false, true, true},  {4, false, true, false, false, true, true, false},
        {4, false, false, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TRibbonFacts facts = OpenProject(c.Page);
        facts.Cad = c.Cad;
        facts.Loaded = c.Loaded;
        const TApplied applied(facts);
        for (const char* name : {"actAutoCADZCT", "actAutoCADPillarSheet", "actModifyEntityLayer"})
            EXPECT_EQ(applied.On(name), c.Recognise) << name << c.Page << c.Cad << c.Loaded;
        EXPECT_EQ(applied.On("actCADTextTrans"), c.TextTrans);
        EXPECT_EQ(applied.On("actLayers"), c.TextTrans);
        EXPECT_EQ(applied.On("actPicInvertBackgroud"), c.Invert);
        EXPECT_EQ(applied.On("actPicCropAsNew"), c.Crop);
        EXPECT_EQ(applied.On("actAxisnetDistinguish"), c.Workspace);
    }
}

TEST(RibbonRules, MirroredBoardAndMaintenanceActions)
{
    // The first round has a board but no maintenance mode, so the library actions are hidden.
    TRibbonFacts facts = OpenProject(4);
    facts.BoardExists = true;
    // The board's visible actions become the ribbon's enabled ones: only actProperty is reported
    // visible, so actMoveShapes ends up disabled.
    facts.BoardActionVisible = [](std::string_view Name) { return Name == "actProperty"; };
    facts.BoardSubClass = "板负筋";
    facts.AuditTabShown = true;
    TApplied applied(facts);
    EXPECT_TRUE(applied.On("actProperty"));
    EXPECT_FALSE(applied.On("actMoveShapes"));
    EXPECT_TRUE(applied.Visible.at("actChangeLeftRightLable"));
    // With the audit tab shown the action does get a rule, unlike in the test without a project,
    // where it has no entry.
    EXPECT_TRUE(applied.On("actIndicatorList"));
    EXPECT_FALSE(applied.Visible.at("actPartsLibrary"));
    EXPECT_FALSE(applied.On("actCompPXEdit"));

    facts.BoardSubClass = "框架梁";
    facts.Maintenance = true;
    facts.Loaded = true;
    facts.EccentricityEditable = true;
    // TApplied works out its maps once, in the constructor, so changed facts need a new one.
    applied = TApplied(facts);
    EXPECT_FALSE(applied.Visible.at("actChangeLeftRightLable"));
    for (const char* name : {"actPartsLibrary", "actUserPartsLibrary", "actSteelLib"})
        EXPECT_TRUE(applied.Visible.at(name)) << name;
    EXPECT_TRUE(applied.On("actCompPXEdit"));
}

TEST(RibbonRules, TheEditTabFollowsThePageAndTheCurrentDefinition)
{
    const TCurrentDefinition girder{"梁", "框架梁"};
    struct TCase {
        bool Project;
        int Page;
        std::optional<TCurrentDefinition> Definition;
        bool Shown;
        std::string Caption;
        TEditTabKind Kind;
    };
    // The definition counts only on page 4, where its subclass becomes the caption and the kind
    // turns to Definition; without one the caption falls back to "构件". On page 1 the same girder
    // changes nothing. Without a project, or on page 2, the tab is hidden and the caption is the
    // bare "编辑".
    const TCase cases[] = {
        {false, 4, girder, false, "编辑", TEditTabKind::Components},
        {true, 1, girder, true, "编辑 | 图纸", TEditTabKind::Sheets},
        {true, 3, std::nullopt, true, "编辑 | 轴网", TEditTabKind::AxisNets},
        {true, 4, std::nullopt, true, "编辑 | 构件", TEditTabKind::Components},
        {true, 4, girder, true, "编辑 | 框架梁", TEditTabKind::Definition},
        {true, 2, girder, false, "编辑", TEditTabKind::Components},
    };
    for (const TCase& c : cases) {
        const TEditTabChoice choice = ChooseEditTab(c.Project, c.Page, c.Definition);
        EXPECT_EQ(choice.Shown, c.Shown) << c.Page;
        EXPECT_EQ(choice.Caption, c.Caption) << c.Page;
        // Kind has no meaning while the tab is hidden, so those rows do not pin it.
        if (c.Shown) {
            EXPECT_EQ(choice.Kind, c.Kind) << c.Page;
        }
    }
    // Captions that differ only in letter case count as unchanged.
    EXPECT_FALSE(EditTabCaptionChanged("编辑 | ab", "编辑 | AB"));
    EXPECT_TRUE(EditTabCaptionChanged("编辑 | 图纸", "编辑 | 轴网"));
}

TEST(RibbonRules, CategoryRulesOfTheComponentActions)
{
    struct TCase {
        std::string_view Category, SubClass, Action, ActionCategory;
        bool Shown;
    };
    // The action's category alone does not settle the answer. For "基础梁" both girder actions are in
    // OperGirder, yet actSpanOffSet is shown and actAlignBySingleSide is not. The subclass can
    // turn it too: actChangeLeftRightLable is shown for "跨筏板主筋" but not for "筏板主筋".
    const TCase cases[] = {
        {"梁", "框架梁", "actSelAxisNetLine", "DisposeLine", true},
        {"梁", "框架梁", "actMergeGirders", "OperGirder", true},
        {"梁", "框架梁", "actSelAxisNetPoint", "DisposePoint", false},
        {"梁", "圈梁", "actSelAxisNetLine", "DisposeLine", false},
        {"基础工程", "基础梁", "actSpanOffSet", "OperGirder", true},
        {"基础工程", "基础梁", "actAlignBySingleSide", "OperGirder", false},
        {"基础工程", "筏板", "actDisposeBroadInRound", "DisposeBoard", true},
        {"基础工程", "跨筏板主筋", "actChangeLeftRightLable", "OperBoardSteel2", true},
        {"基础工程", "筏板主筋", "actChangeLeftRightLable", "OperBoardSteel2", false},
        {"基础工程", "筏板负筋", "actDisposeByLine", "DisposeBoardSteel2", true},
        {"基础工程", "独立基础", "actSelAxisNetPoint", "DisposePoint", false},
        {"柱", "框架柱", "actAutoGenBasePillar", "OperPillar", true},
        {"柱", "构造柱", "actSelAxisNetPoint", "DisposePoint", false},
        {"板", "现浇板", "actByThreePoints", "OperCantBoard", true},
        {"板", "跨板受力筋", "actChangeLeftRightLable", "OperBoardSteel2", true},
        {"板", "板受力筋", "actAutoGenBoardSupportSteelByUser", "DisposeBoardSteel1", true},
        {"板", "板负筋", "actDisposeByBoard", "DisposeBoardSteel2", true},
        {"板", "现浇板", "actAutoGenBoard", "Other", false},
        {"墙", "暗柱", "actDisposePillarByWallPoint", "DisposeWallPillar", true},
        {"墙", "砼墙", "actDisposePillarByWallPoint", "DisposeWallPillar", true},
        {"墙", "砖墙", "actDisposePillarByWallPoint", "DisposeWallPillar", false},
        {"墙", "砖墙", "actSelAxisNetLine", "DisposeLine", true},
        {"零星构件", "雨篷", "actSelAxisNetPoint", "DisposePoint", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CategoryShowsAction(c.Category, c.SubClass, c.Action, c.ActionCategory), c.Shown)
            << c.Category << " " << c.SubClass << " " << c.Action;
}

TEST(RibbonRules, SingleActionRulesGoBySubClass)
{
    struct TCase {
        std::string_view Action, Category, SubClass;
        // Three answers are possible: shown, hidden, or nullopt when no single rule covers the
        // action. An optional holding false is not equal to nullopt, so the comparison keeps the
        // last two apart.
        std::optional<bool> Shown;
    };
    // These answers may differ from the category rules for the same definition: actSpanOffSet on
    // "基础梁" is false here but true in the table of the test above. actDisPoseGirderByJWall shows
    // how narrow a rule can be, true for "暗梁" and false for "连梁".
    const TCase cases[] = {
        {"actUseDispose", "梁", "框架梁", true},
        {"actUseDispose", "板", "现浇板", false},
        {"actUseDispose", "基础工程", "筏板负筋", false},
        {"actDisposeGirderByWall", "梁", "连梁", true},
        {"actDisPoseGirderByJWall", "梁", "暗梁", true},
        {"actDisPoseGirderByJWall", "梁", "连梁", false},
        {"actAutoDisposeHangSteel", "梁", "屋面框架梁", true},
        {"actDispOrUnDispHangSteel", "梁", "圈梁", false},
        {"actAdaptiveLayoutRingBeam", "梁", "圈梁", true},
        {"actAutoDisposeGL", "门窗", "连窗门", true},
        {"actExtendWallBottom", "墙", "砼墙", false},
        {"actGirderInSituLabel", "梁", "圈梁", false},
        {"actApplySameNameGirder", "梁", "框架梁", std::nullopt},
        {"actMergeGirders", "基础工程", "基础梁", true},
        {"actSpanOffSet", "基础工程", "基础梁", false},
        {"actSelAxisNetLine", "梁", "框架梁", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SingleActionShown(c.Action, c.Category, c.SubClass), c.Shown) << c.Action << " " << c.SubClass;
}
