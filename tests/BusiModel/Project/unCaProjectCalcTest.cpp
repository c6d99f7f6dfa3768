#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaResvLenRulesIntf.h"
#include "../../support/StandInClass.h"
#include "../../support/BluePrintCompCalcStub.h"
#include "../../support/SuiteContext.h"
#include "../../support/TempFolder.h"
#include "../../support/UndoStoreFixture.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace kvld::test;

TEST(ProjectVariables, ElevationsInMillimetresAndBaseParametersOfTheCurrentSettings)
{
    TFreshAppContext context;
    TCaProject& project = *context.NewDocument().GetProject();
    project.Options().EavesHeight = 12.6;
    project.Options().DesignElevation = -0.45;
    double value = 0;
    std::string unit;
    ASSERT_TRUE(project.GetVarValue("檐高", value, unit));
    EXPECT_DOUBLE_EQ(value, 12600);
    ASSERT_TRUE(project.GetVarValue("室外设计地坪标高", value, unit));
    EXPECT_DOUBLE_EQ(value, -450);
    ASSERT_TRUE(project.GetVarValue("承台桩总数", value, unit));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(project.GetVarValue("无此变量", value, unit));
    // The piles of the project's pile caps: 4 + 5 (a footing's count is none).
    for (const auto& [subClass, piles] : {std::pair{"桩承台", "4"}, {"桩承台", "5"}, {"独立基础", "6"}}) {
        TCaComponent* component = AddToList(*project.GetComponentList(), subClass, "基础工程", subClass);
        AddParam(*component, "桩个数", piles, ptNumber);
        ASSERT_EQ(component->Calculate(), 0);
    }
    ASSERT_TRUE(project.GetVarValue("承台桩总数", value, unit));
    EXPECT_EQ(value, 9);

    // A base parameter without a row is 0; with one, its value.
    ASSERT_TRUE(project.GetVarValue("脚手架起算高度", value, unit));
    EXPECT_EQ(value, 0);
    TCaBaseParamSettingList* params = GetCurCalcSettingList()->GetBaseParamSettingList();
    const auto addRow = [params](const char* Name, const char* Value) {
        auto row = kvld::MakeObject<TCaBaseParamSettingItem>();
        row->SetOwner(params);
        row->SetBaseParamName(Name);
        row->SetBaseParamValue(Value);
        params->Add(row.release());
    };
    addRow("脚手架起算高度", "3600");
    ASSERT_TRUE(project.GetVarValue("脚手架起算高度", value, unit));
    EXPECT_DOUBLE_EQ(value, 3600);
    // The extra-high formwork's start: the settings of projects made before
    // hold it as "超高起算高度", which it is read under while the settings lack
    // a row of its own name; with one, that row.
    addRow("超高起算高度", "4.2");
    ASSERT_TRUE(project.GetVarValue("超高模板起算高度", value, unit));
    EXPECT_DOUBLE_EQ(value, 4.2);
    addRow("超高模板起算高度", "3.6");
    ASSERT_TRUE(project.GetVarValue("超高模板起算高度", value, unit));
    EXPECT_DOUBLE_EQ(value, 3.6);
}

TEST(ProjectVariables, ScopesAndDisplayTexts)
{
    TCaProject project;
    EXPECT_EQ(project.GetNamespaceObject("XM"), &project);
    EXPECT_EQ(project.GetNamespaceObject("xm"), &project);
    EXPECT_EQ(project.GetNamespaceObject("项目"), &project);
    EXPECT_EQ(project.GetNamespaceObject("项目 "), nullptr);
    EXPECT_EQ(project.GetNamespaceObject("构件"), nullptr);

    project.Options().EavesHeight = 12.6;
    std::string text, valueText;
    project.TranslateVar("檐高", 3, text, valueText, false, "", false);
    EXPECT_EQ(text, "12600");
    project.TranslateVar("无此", 3, text, valueText, false, "", false);
    EXPECT_EQ(text, "[无此]");
    project.TranslateVar("无此", 1, text, valueText, false, "", false);
    EXPECT_EQ(text, "无此");
}

TEST(ProjectVariables, PaperSizesInPixels)
{
    struct TCase {
        const char* FName;
        int FWidth, FHeight;
    };
    for (const TCase& c : {TCase{"A0+", 9933, 7022}, TCase{"A3", 1754, 2480}, TCase{"A5", 874, 1240},
                           TCase{"C0", 5415, 7553}}) {
        int width = 0, height = 0;
        TCaProject::MakePaperSize(c.FName, width, height);
        EXPECT_EQ(width, c.FWidth) << c.FName;
        EXPECT_EQ(height, c.FHeight) << c.FName;
    }
    int width = 7, height = 8;
    TCaProject::MakePaperSize("a3", width, height); // names are exact
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 8);
}

// A reserved-length rule list as the rule subsystem will give it.
class TRuleList : public TCaBaseItem, public ICaResvLenRules, public kvld::ISettingsFile {
    KVLD_CLASS(TRuleList, TCaBaseItem)

public:
    static inline std::string WallRule, PillarRule;
    static inline bool MainBeam = false;
    bool GetMainBeamSeparate() override { return MainBeam; }
    std::string GetWallThickRule() override { return WallRule; }
    std::string GetPillarSectionHeightRule() override { return PillarRule; }
    void LoadSettings(const std::filesystem::path&) override {}
    void SaveSettings(const std::filesystem::path&) override {}
};

} // namespace

KVLD_DEFINE_CLASS(TRuleList, TCaBaseItem, nullptr, {})

namespace {

TEST(ProjectRules, AnswersFromTheBillAndQuotaRuleLists)
{
    {
        // Rule lists that have read no file answer no rule: the main beam is not
        // counted apart and both sizes take their reduced forms.
        TCaProject project;
        std::string text;
        ASSERT_TRUE(project.GetRuleText("主梁单计", text));
        EXPECT_EQ(text, "否");
        ASSERT_TRUE(project.GetRuleText("定额墙厚规则", text));
        EXPECT_EQ(text, "折算厚度");
        ASSERT_TRUE(project.GetRuleText("清单构造柱截面高规则", text));
        EXPECT_EQ(text, "折算柱截面高");
        EXPECT_FALSE(project.GetRuleText("无此规则", text));
    }
    TFreshAppContext context;
    for (const char* name : {"TCaResvLenQDRuleList", "TCaResvLenRuleList"})
        kvld::TClassRegistry::Instance().Register(StandInClassInfo<TRuleList, TCaBaseItem>(name));
    TCaProject project;
    struct TCase {
        const char* FQuestion;
        std::string FWall, FPillar;
        const char* FAnswer;
    };
    for (const TCase& c : {TCase{"清单墙厚规则", "墙厚", "", "墙厚"}, TCase{"清单墙厚规则", "折算厚度", "", "折算厚度"},
                           TCase{"清单墙厚规则", "", "", "折算厚度"}, TCase{"清单墙厚规则", "墙厚 ", "", "折算厚度"},
                           TCase{"定额墙厚规则", "墙厚", "", "墙厚"}, TCase{"清单构造柱截面高规则", "", "柱截面高", "柱截面高"},
                           TCase{"定额构造柱截面高规则", "", "其它", "折算柱截面高"}}) {
        TRuleList::WallRule = c.FWall;
        TRuleList::PillarRule = c.FPillar;
        std::string text;
        ASSERT_TRUE(project.GetRuleText(c.FQuestion, text)) << c.FQuestion;
        EXPECT_EQ(text, c.FAnswer) << c.FQuestion << " " << c.FWall << c.FPillar;
    }
    std::string text;
    TRuleList::MainBeam = true;
    ASSERT_TRUE(project.GetRuleText("主梁单计", text));
    EXPECT_EQ(text, "是");
    TRuleList::MainBeam = false;
    ASSERT_TRUE(project.GetRuleText("主梁单计", text));
    EXPECT_EQ(text, "否");
}

TEST(ProjectCalculation, ACalculatedProjectOnlyRefreshes)
{
    TCaProject project;
    std::vector<std::string> log;
    auto* sheet = AddSheet<TRecordingBluePrint>(project, "图1", "1");
    sheet->FLog = &log;
    project.GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    int afterCalc = 0;
    project.OnAfterBluePrintCalc = [&](TCaProject*) { ++afterCalc; };

    project.SetCalculated(true);
    EXPECT_EQ(project.Calculate(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(afterCalc, 0);

    // Incremental: the sheets are not asked.
    project.SetCalculated(false);
    project.Calculate();
    EXPECT_TRUE(project.GetCalculated());
    EXPECT_FALSE(project.GetBeingCalced());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(afterCalc, 0);
    EXPECT_TRUE(project.GetComponentList()->GetCalculated());

    // In full while the option is on.
    kvld::SetAutoCalcEnabled(true);
    project.SetCalculated(false);
    project.Calculate();
    kvld::SetAutoCalcEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"图1.shapes"}));
    EXPECT_EQ(afterCalc, 1);

    // The drawing settings' switch leaves the plan-shape data alone; the rest
    // of the full calculation runs.
    log.clear();
    GetDrawSetting().SkipShapeDataUpdate = true;
    kvld::SetAutoCalcEnabled(true);
    project.SetCalculated(false);
    project.Calculate();
    kvld::SetAutoCalcEnabled(false);
    GetDrawSetting().SkipShapeDataUpdate = false;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(afterCalc, 2);
}

// A placed line-area instance that logs the steps of the sheet component
// list's passes it takes part in; its quantity pass calculates it.
class TLoggedPassComponent : public TFakeBluePrintComponent, public TBluePrintCompCalcStub {
    KVLD_CLASS(TLoggedPassComponent, TFakeBluePrintComponent)

public:
    std::vector<std::string>* FLog = nullptr;
    bool FQtyCalculated = false;

    void SetCalculated(bool Value) override { TFakeBluePrintComponent::SetCalculated(Value); }
    int RecalcParams() override { return Log("params"); }
    int RecalcFloorParams() override { return Log("floor params"); }
    int CalcBreakDeduction() override { return Log("break"); }
    int CalculateComponent() override
    {
        FQtyCalculated = true;
        return Log("quantities");
    }
    bool GetComponentCalculated() override { return FQtyCalculated; }
    bool IsLineArea() override { return true; }
    void RefreshLineAreaGraphic() override { Log("joins"); }
    void RefreshSpanShapes() override { Log("spans"); }

private:
    int Log(const char* Step)
    {
        FLog->push_back(Step);
        return 0;
    }
};

TEST(ProjectCalculation, PlacedInstancesFollowTheFirstOrLaterCalculationOrder)
{
    const auto run = [](bool Full) {
        TCaProject project;
        std::vector<std::string> log;
        auto made = kvld::MakeObject<TLoggedPassComponent>();
        made->FLog = &log;
        made->SetOwner(project.GetBluePrintComponentList());
        project.GetBluePrintComponentList()->Add(made.release());
        kvld::SetAutoCalcEnabled(Full);
        project.Calculate();
        kvld::SetAutoCalcEnabled(false);
        EXPECT_TRUE(project.GetBluePrintComponentList()->GetCalculated());
        return log;
    };
    // The deduction passes, then the quantity pass (its second run finds the
    // list calculated).
    EXPECT_EQ(run(true), (std::vector<std::string>{"spans", "params", "joins", "params", "floor params", "quantities"}));
    // Spans, floor parameters and joints brought up to date, then the finish:
    // spans again and the break deductions, without a quantity pass.
    EXPECT_EQ(run(false), (std::vector<std::string>{"spans", "floor params", "joins", "spans", "break"}));
}

TEST(ProjectCalculation, PillarsKeepTheirClearHeightWithoutASteelCalculation)
{
    TCaProject project;
    TCaComponentList& components = *project.GetComponentList();
    TCaComponent* pillar = AddToList(components, "KZ1", "柱", "框架柱");
    TCaComponent* hidden = AddToList(components, "AZ1", "墙", "暗柱");
    TCaComponent* wall = AddToList(components, "Q1", "墙", "砼墙");
    for (TCaComponent* component : {pillar, hidden, wall}) {
        AddParam(*component, "顶标高", "3000", ptNumber);
        AddParam(*component, "底标高", "0", ptNumber);
        component->Calculate();
    }

    project.Calculate();
    // No beam or slab stands on them: the clear height is the whole height.
    EXPECT_DOUBLE_EQ(pillar->GetPillarClearHeight(), 3000);
    EXPECT_DOUBLE_EQ(hidden->GetPillarClearHeight(), 3000);
    EXPECT_EQ(wall->GetPillarClearHeight(), 0) << "a wall keeps none";
    double value = 0;
    std::string unit = "mm";
    ASSERT_TRUE(pillar->GetVariableValue("柱净高", value, unit));
    EXPECT_DOUBLE_EQ(value, 3000);
}

TEST(ProjectCalculation, TheClearHeightFollowsEditedElevationsInEitherKindOfRun)
{
    // A pillar never calculated before, then its top raised: what the
    // quantities read as "柱净高" is the same after an incremental run as
    // after a full one.
    const auto run = [](bool Full) {
        TCaProject project;
        TCaComponentList& components = *project.GetComponentList();
        TCaComponent* pillar = AddToList(components, "KZ1", "柱", "框架柱");
        TCaCompParam* top = AddParam(*pillar, "顶标高", "3000", ptNumber);
        AddParam(*pillar, "底标高", "0", ptNumber);
        const auto clearHeight = [&] {
            double value = -1;
            std::string unit = "mm";
            EXPECT_TRUE(pillar->GetVariableValue("柱净高", value, unit));
            return value;
        };
        project.Calculate();
        EXPECT_DOUBLE_EQ(clearHeight(), 3000) << (Full ? "full" : "incremental") << ": the first run";
        top->SetParamExpr("3600");
        kvld::SetAutoCalcEnabled(Full);
        project.SetCalculated(false);
        project.Calculate();
        kvld::SetAutoCalcEnabled(false);
        return clearHeight();
    };
    const double incremental = run(false);
    EXPECT_DOUBLE_EQ(incremental, 3600);
    EXPECT_DOUBLE_EQ(incremental, run(true));
}

// A quantity parameter of a pillar reads the clear height through the
// component's scope after the project's calculation.
TEST(ProjectCalculation, AParameterReadsTheClearHeightThroughTheComponentScope)
{
    TCaProject project;
    TCaComponent* pillar = AddToList(*project.GetComponentList(), "KZ1", "柱", "框架柱");
    AddParam(*pillar, "顶标高", "3000", ptNumber);
    AddParam(*pillar, "底标高", "0", ptNumber);
    TCaCompParam* clear = AddParam(*pillar, "净高", "[构件!柱净高]/1000", ptNumber);
    project.Calculate();
    ASSERT_DOUBLE_EQ(pillar->GetPillarClearHeight(), 3000);
    EXPECT_EQ(clear->GetParamResult(), "3");
}

class ProjectRecalculateAll : public PagesTest {};

TEST_F(ProjectRecalculateAll, RecalculatesEverySheetAndClearsTheHistoryItOpened)
{
    auto project = kvld::MakeObject<TCaProject>();
    std::vector<std::string> log;
    auto* sheet = AddSheet<TRecordingBluePrint>(*project, "图1", "1");
    sheet->FLog = &log;
    TFakeBluePrintComponent* placed = AddBluePrintComponent(*project, "KZ1");
    placed->FCalculated = true;

    // Something the user could undo.
    Store().BeginNonUndoable();
    auto* list = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    Store().EndNonUndoable();
    ASSERT_EQ(Store().BeginTransaction("新建", 1), 0);
    auto* item = kvld::NewObject<TCaBaseItemList>();
    item->SetOwner(list);
    list->Add(item);
    ASSERT_EQ(Store().CommitTransaction(1), 0);
    ASSERT_TRUE(Store().CanUndo(1));

    EXPECT_EQ(project->RecalculateAll(), 0);
    EXPECT_FALSE(placed->FCalculated);
    EXPECT_EQ(log, (std::vector<std::string>{"图1.shapes", "图1.recalc"}));
    EXPECT_TRUE(project->GetCalculated());
    EXPECT_FALSE(Store().CanUndo(1));
    // Freeing the model is a change outside any transaction.
    TCaNonUndoableScope scope;
    project.reset();
}

// A placed instance that offers no calculation is named in the calculation's
// messages; the next calculation starts them afresh.
TEST_F(ProjectRecalculateAll, AnEntryThatCannotCalculateIsNamedInTheMessages)
{
    auto project = kvld::MakeObject<TCaProject>();
    AddBluePrintComponent(*project, "KZ1");
    kvld::CalcWarnings().Add("旧", "上次的");

    EXPECT_EQ(project->RecalculateAll(), 0);
    ASSERT_EQ(kvld::CalcWarnings().Items().size(), 1u);
    EXPECT_EQ(kvld::CalcWarnings().Items().front().Text(), "构件[KZ1]：不能计算，已跳过");
    kvld::CalcWarnings().Clear();
    TCaNonUndoableScope scope;
    project.reset();
}

TEST(ProjectCalculation, RecalculatingASheetMarksItsRelatedInstancesAndCalculates)
{
    TCaProject project;
    std::vector<std::string> log;
    auto* sheet = AddSheet<TRecordingBluePrint>(project, "图1", "1");
    sheet->FLog = &log;
    TFakeBluePrintComponent* placed = AddBluePrintComponent(project, "KZ1");
    sheet->FRelated = {placed};
    project.SetCalculated(true);

    project.RecalculateCurrentBluePrint(false); // no current sheet, no option, no force
    EXPECT_TRUE(log.empty());
    project.GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    project.RecalculateCurrentBluePrint(false);
    EXPECT_TRUE(log.empty());
    project.RecalculateCurrentBluePrint(true);
    EXPECT_EQ(log, (std::vector<std::string>{"图1.recalc"}));
    EXPECT_FALSE(placed->FCalculated);
    EXPECT_TRUE(project.GetCalculated());
    EXPECT_FALSE(project.GetBluePrintRecalculating());
}

TEST(ProjectOverlaps, OneFindingPerPairKeptInOverlapInfo)
{
    TTempFolder folder;
    TCaProject project;
    project.SetName("工程");
    TFakeBluePrintComponent* a = AddBluePrintComponent(project, "KZ1");
    TFakeBluePrintComponent* b = AddBluePrintComponent(project, "KZ2");
    TFakeBluePrintComponent* c = AddBluePrintComponent(project, "QL1");
    a->FSheetName = "图1";
    a->FFloorName = "1层";
    a->FOverlaps = {b};
    b->FOverlaps = {a, c};
    project.CheckOverlaps();
    TCaOverlapList& findings = *project.GetOverlapList();
    ASSERT_EQ(findings.GetCount(), 2);
    const TCaOverlapItem& first = *findings.EntryAt(0);
    EXPECT_EQ(first.GetProbDesc(), "KZ1与KZ2重叠");
    EXPECT_EQ(first.GetAIDPath(), a->GetIDPath());
    EXPECT_EQ(first.GetConvLocate(), a->GetIDPath());
    EXPECT_EQ(first.GetBIDPath(), b->GetIDPath());
    EXPECT_EQ(first.GetBluePrintName(), "图1");
    EXPECT_EQ(first.GetFloorName(), "1层");
    EXPECT_EQ(findings.EntryAt(1)->GetProbDesc(), "KZ2与QL1重叠");

    // Kept in the folder and read back by another project.
    const std::filesystem::path file = folder.Path() / findings.GetFileName();
    EXPECT_EQ(file.filename(), "OverlapInfo.xml");
    ASSERT_EQ(findings.SaveToFile(file), 0);
    TCaProject other;
    ASSERT_EQ(other.GetOverlapList()->LoadFromFile(file), 0);
    ASSERT_EQ(other.GetOverlapList()->GetCount(), 2);
    EXPECT_EQ(other.GetOverlapList()->EntryAt(0)->GetProbDesc(), "KZ1与KZ2重叠");
    EXPECT_EQ(other.GetOverlapList()->EntryAt(0)->GetBIDPath(), b->GetIDPath());

    // A new check starts afresh.
    a->FOverlaps.clear();
    b->FOverlaps.clear();
    project.CheckOverlaps();
    EXPECT_EQ(findings.GetCount(), 0);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TLoggedPassComponent, kvld::test::TFakeBluePrintComponent, nullptr, {})

namespace {

// After a whole recalculation the floors are in storey order with bottoms
// worked out from the first storey (bottom 0) and the heights: the foundation
// floor, 3000 high, lies at 0 - 3000 = -3000 mm, whatever it read before. The
// settings' record of what changed is emptied by that recalculation only: an
// incremental one keeps it for the question that asks for the recalculation.
TEST(ProjectCalculation, RecalculatingAllRefreshesTheFloorsAndTakesUpTheChangedSettings)
{
    TFreshAppContext context;
    TCaProject& project = *context.NewDocument().GetProject();
    project.CreateDefaultFloors();
    TCaFloorList& floors = *project.GetFloorList();
    TCaBaseFloor* foundation = floors.FindByFloorNo("0");
    ASSERT_NE(foundation, nullptr);
    foundation->SetBotElevation(1234);
    TCaProjectSettingsMngrs& settings = *project.GetProjectSettingsMngrs();
    settings.ReportSettingChanged(2);
    ASSERT_EQ(settings.GetChangedKindsText(), "2,");

    project.SetCalculated(false);
    EXPECT_EQ(project.Calculate(), 0);
    EXPECT_EQ(settings.GetChangedKindsText(), "2,") << "an incremental calculation keeps the record";
    EXPECT_EQ(foundation->GetBotElevation(), 1234);

    EXPECT_EQ(project.RecalculateAll(), 0);
    EXPECT_EQ(settings.GetChangedKindsText(), "");
    EXPECT_DOUBLE_EQ(foundation->GetBotElevation(), -3000);
    EXPECT_DOUBLE_EQ(floors.FindByFloorNo("1")->GetBotElevation(), 0);
}

} // namespace
