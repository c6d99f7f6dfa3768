/*
 * Checks how project indicators are calculated from formulas, stored as XML and fed with figures
 * from a project. A formula may name other indicators as [code] or a project figure as
 * [项目指标!code]; CalculateAll first orders the indicators by these references and refuses cycles.
 * The figures come from a parameter list, which CalculateFrom fills from the project's secondary
 * summaries. Tests that use the program-wide parameter list must therefore fill it before
 * calculating and empty it afterwards.
 */
#include "BusiModel/Statistics/unCaIndicatorList.h"

#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorParam.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"

#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"

#include "../../support/TestComponent.h"
#include "../../support/TestModel.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// The code also serves as the name, which matters for the XML test, as the II element has no name
// attribute.
TCaIndicatorItem* AddIndicator(TCaIndicatorList& List, const char* Code, const char* Expr)
{
    auto* item = kvld::NewObject<TCaIndicatorItem>();
    item->SetOwner(&List);
    item->SetCode(Code);
    item->SetName(Code);
    item->SetParamExpr(Expr);
    List.Add(item);
    return item;
}

TEST(IndicatorList, IndicatorsAreCalculatedAfterThoseTheirFormulasName)
{
    auto list = kvld::MakeObject<TCaIndicatorList>();
    // A stands before the B it needs, so calculating in list order would not give 10. The right
    // order is B = 5, A = 5*2 = 10, C = 10+5 = 15.
    TCaIndicatorItem* a = AddIndicator(*list, "A", "[B]*2");
    TCaIndicatorItem* b = AddIndicator(*list, "B", "5");
    TCaIndicatorItem* c = AddIndicator(*list, "C", "[A]+[B]");
    EXPECT_EQ(list->CalculateAll(), 0);
    EXPECT_EQ(b->GetParamValue(), 5);
    EXPECT_EQ(a->GetParamValue(), 10);
    EXPECT_EQ(a->GetParamResult(), "10");
    EXPECT_EQ(c->GetParamValue(), 15);
    // Codes are found in any letter case, and the result is the place in the list, not in the
    // order of calculation.
    EXPECT_EQ(list->IndexOfCode("b"), 1);
    EXPECT_EQ(list->IndexOfCode("D"), -1);
}

TEST(IndicatorList, ARecursiveReferenceCalculatesNothing)
{
    auto list = kvld::MakeObject<TCaIndicatorList>();
    TCaIndicatorItem* a = AddIndicator(*list, "A", "[B]");
    TCaIndicatorItem* b = AddIndicator(*list, "B", "[A]");
    // C refers to nothing, yet it must stay at 0, because a cycle anywhere stops the run before
    // the first calculation.
    AddIndicator(*list, "C", "3");
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { list->CalculateAll(); }), "表达式递归引用错误：[B]");
    EXPECT_FALSE(a->GetExpr().GetCalculated());
    EXPECT_FALSE(b->GetExpr().GetCalculated());
    EXPECT_EQ(list->GetIndicator(2)->GetParamValue(), 0) << "nothing is calculated";

    auto self = kvld::MakeObject<TCaIndicatorList>();
    AddIndicator(*self, "S", "[S]+1");
    // The message ends with the whole formula at which the cycle was found, not just with the
    // reference in it.
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { self->CalculateAll(); }), "表达式递归引用错误：[S]+1");
}

TEST(IndicatorItem, ErrorTypesOfTheCalculation)
{
    struct TCase {
        const char* Expr;
        std::uint8_t ErrorType;
        const char* Result;
    };
    // Type 1 stands for a formula that cannot be parsed, type 2 for a result that is no usable
    // number. Ten digits still pass while eleven give type 2, and 1/3 is shown with three
    // decimals. Any type but 0 also sets the value to 0 and names ParamExpr as the faulty
    // property.
    const TCase cases[] = {
        {"12345678901", 2, "错误"},
        {"9999999999", 0, "9999999999"},
        {"1/3", 0, "0.333"},
        {"1+", 1, "错误"},
        {"abc", 2, "错误"}, // a text that is no number
    };
    for (const TCase& c : cases) {
        auto list = kvld::MakeObject<TCaIndicatorList>();
        TCaIndicatorItem* item = AddIndicator(*list, "A", c.Expr);
        item->Calculate();
        EXPECT_EQ(item->GetErrorType(), c.ErrorType) << c.Expr;
        EXPECT_EQ(item->GetParamResult(), c.Result) << c.Expr;
        EXPECT_EQ(item->GetErrorProp(), c.ErrorType ? "ParamExpr" : "") << c.Expr;
        if (c.ErrorType) {
            EXPECT_EQ(item->GetParamValue(), 0) << c.Expr;
        }
    }
}

TEST(IndicatorItem, FlagsFollowChangedTexts)
{
    auto item = kvld::MakeObject<TCaIndicatorItem>();
    // A new item has an empty formula, so setting an empty one is no change and must not raise the
    // flag.
    item->SetParamExpr("");
    EXPECT_FALSE(item->GetIsParamChanged()) << "the same text";
    item->SetParamExpr("1");
    EXPECT_TRUE(item->GetIsParamChanged());
    item->SetUnits("kg/m2");
    EXPECT_TRUE(item->GetIsUnitsChanged());
}

TEST(IndicatorListXml, IndicatorsRoundTripAndAMissingAreaIsAHundred)
{
    auto list = kvld::MakeObject<TCaIndicatorList>();
    list->SetBuildingArea(250.5);
    // The eleven-digit formula fails on purpose, so that the error type and property are not at
    // their defaults and have to survive the file.
    TCaIndicatorItem* item = AddIndicator(*list, "含钢量", "12345678901");
    item->SetUnits("kg/m2");
    item->Calculate();
    const std::string xml = kvld::test::Written(*list);
    // rfind with position 0 matches only at the start of the text, so the area and the item's
    // attributes are fixed here and the contents of EXPR are left open.
    EXPECT_EQ(xml.rfind(R"(<INDICATORLIST BUA="250.5"><II CD="含钢量" UT="kg/m2" IT="0" IPC="T" IUC="T" ET="2" EP="ParamExpr"><EXPR )", 0),
              0u)
        << xml;

    auto read = kvld::MakeObject<TCaIndicatorList>();
    kvld::test::TElementHolder holder(*read, "INDICATORLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_TRUE(read->Equals(list.get()));
    // The name is not in the file; on reading it is taken from the code.
    EXPECT_EQ(read->GetIndicator(0)->GetName(), "含钢量");
    EXPECT_EQ(read->GetIndicator(0)->GetErrorProp(), "ParamExpr");
    EXPECT_EQ(kvld::test::Written(*read), xml);

    auto bare = kvld::MakeObject<TCaIndicatorList>();
    kvld::test::TElementHolder bareHolder(*bare, "INDICATORLIST");
    ASSERT_TRUE(bareHolder.Read("<INDICATORLIST></INDICATORLIST>", &error)) << error;
    // An element without BUA gives an area of 100, not 0.
    EXPECT_EQ(bare->GetBuildingArea(), 100);
}

TEST(IndicatorListXml, TheDefaultsFileIsReadThroughTheStorageOperator)
{
    kvld::test::TTempFolder dir;
    const std::filesystem::path file = dir.Write("工程量指标.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<INDICATORLIST BUA="120"><II CD="含钢量" UT="kg" IT="0" IPC="F" IUC="F" ET="0" EP=""><EXPR EX="350" VL="350" CA="T"></EXPR></II></INDICATORLIST>)");
    auto list = kvld::MakeObject<TCaIndicatorList>();
    ASSERT_EQ(TCaStorageOper(list.get()).LoadFromFile(file), 0);
    EXPECT_EQ(list->GetBuildingArea(), 120);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetIndicator(0)->GetCode(), "含钢量");
    // A missing file gives -1, where a successful load gives 0.
    EXPECT_EQ(TCaStorageOper(list.get()).LoadFromFile(dir.Path() / "无.xml"), -1);
}

// A project whose secondary summaries sum the quantities of test components.
struct TParamScene {
    TParamScene()
    {
        // The project adopts the component list, and FComponents just points to it. The project
        // and parameter members have initialisers, so they exist before this body runs.
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        AddFixedParams(*FParams);
    }

    // The four fixed parameters, each at 99 until calculated.
    static void AddFixedParams(TCaIndicatorParamList& Params)
    {
        for (const char* code : {"门窗", "模板", "商品砼", "钢筋"}) {
            auto* param = kvld::NewObject<TCaIndicatorParam>();
            param->SetOwner(&Params);
            param->SetCode(code);
            // The value 99 can't result from any sum here, so a later 0 proves that the
            // calculation wrote to the parameter.
            param->SetValue(99);
            Params.Add(param);
        }
    }

    // A secondary summary over one component with these quantities.
    TCaFartherCompSummary* Far(std::initializer_list<std::pair<const char*, double>> Quantities, bool Concrete)
    {
        // Builds the chain the calculation walks: a secondary summary holds a summary, which
        // relates to one component with the quantities. Each call adds a new chain to the project,
        // so several calls give several amounts to sum.
        TCaFartherCompSummaryList& fars = *FProject->GetFarCompSummaryList();
        auto* far = kvld::NewObject<TCaFartherCompSummary>();
        far->SetOwner(&fars);
        fars.Add(far);
        TCaCompSummaryList& summaries = *FProject->GetCompSummaryList();
        auto* summary = kvld::NewObject<TCaCompSummary>();
        summary->SetOwner(&summaries);
        summaries.Add(summary);
        auto* component = FComponents->AddNew<kvld::test::TTestComponent>();
        for (const auto& [name, value] : Quantities) {
            // Both steps are needed: the summary gets the name as a condition to sum, and the
            // component gets the number to be summed under it.
            summary->AddSumCond(name);
            component->Quantities[name] = value;
        }
        summary->AddRelatedComp(component);
        far->AddCompSummary(summary);
        // This condition decides whether the summary counts as concrete for 商品砼; its presence
        // matters to the tests.
        if (Concrete) {
            auto* cond = kvld::NewObject<TCaInputParamCond>();
            cond->SetOwner(&far->GetFarInputParamConds());
            cond->SetName("砼强度等级");
            cond->SetValue("C30");
            far->GetFarInputParamConds().Add(cond);
        }
        return far;
    }

    // The code must be in the list, as the parameter found is used without a check.
    double Value(const char* Code) { return FParams->FindByCode(Code)->GetValue(); }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    std::unique_ptr<TCaIndicatorParamList> FParams = kvld::MakeObject<TCaIndicatorParamList>();
};

TEST(IndicatorParamList, TheParameterFileIsWrittenAndReadThroughTheStorageOperator)
{
    kvld::test::TTempFolder dir;
    const auto add = [](TCaIndicatorParamList& List, const char* Code, const char* Units, double Value) {
        auto* param = kvld::NewObject<TCaIndicatorParam>();
        param->SetOwner(&List);
        param->SetCode(Code);
        param->SetUnits(Units);
        param->SetValue(Value);
        List.Add(param);
    };
    auto list = kvld::MakeObject<TCaIndicatorParamList>();
    add(*list, "钢筋", "t", 35.5);
    add(*list, "门窗", "樘", 12);
    const std::string xml = kvld::test::Written(*list);
    // Whole numbers are written without decimals, so 12 stays "12" while 35.5 keeps its fraction.
    EXPECT_EQ(xml, R"(<INDICATORPARAMLIST><IP CD="钢筋" UT="t" PV="35.5"></IP><IP CD="门窗" UT="樘" PV="12"></IP>)"
                   "</INDICATORPARAMLIST>");
    // A file read replaces what the list held.
    const std::filesystem::path file =
        dir.Write("指标参数.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xml);
    auto read = kvld::MakeObject<TCaIndicatorParamList>();
    // This entry is not in the file and must be gone after the load.
    add(*read, "模板", "m2", 1);
    ASSERT_EQ(TCaStorageOper(read.get()).LoadFromFile(file), 0);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->FindByCode("钢筋")->GetValue(), 35.5);
    EXPECT_EQ(read->FindByCode("门窗")->GetUnits(), "樘");
    EXPECT_EQ(read->FindByCode("模板"), nullptr);
}

TEST(IndicatorParamList, ParametersAreSummedFromTheSecondarySummaries)
{
    TParamScene scene;
    EXPECT_EQ(scene.FParams->CalculateFrom(scene.FProject->GetFarCompSummaryList(), scene.FProject->GetSteelSummaryList(),
                                           nullptr),
              0);
    for (const char* code : {"门窗", "模板", "商品砼", "钢筋"})
        EXPECT_EQ(scene.Value(code), 0) << code << ": nothing to sum";

    // For 门窗 this summary gives its 2 doors and leaves out the 5 windows; the next has no doors
    // and gives its 4 windows, hence 6. 模板 adds 10 and 1.5 to 11.5. 商品砼 takes just the 3 from
    // here, as the second summary lacks the concrete condition.
    scene.Far({{"清单门数量", 2}, {"清单窗数量", 5}, {"定额模板", 10}, {"定额实体", 3}}, true);
    scene.Far({{"清单窗数量", 4}, {"砼墙定额模板", 1.5}, {"定额工程量", 7}}, false);
    scene.FParams->CalculateFrom(scene.FProject->GetFarCompSummaryList(), scene.FProject->GetSteelSummaryList(), nullptr);
    EXPECT_EQ(scene.Value("门窗"), 6) << "doors only where there are doors";
    EXPECT_EQ(scene.Value("模板"), 11.5);
    EXPECT_EQ(scene.Value("商品砼"), 3) << "only with the concrete grade condition";
    // Null lists are accepted and return 0, but the parameters keep their last values instead of
    // falling to 0.
    EXPECT_EQ(scene.FParams->CalculateFrom(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(scene.Value("模板"), 11.5) << "nothing without the lists";
}

// A project's indicator list has no owner to answer "项目指标"; its formulas
// still read the figures of the project from the program's parameter list.
TEST(IndicatorParamList, AProjectsIndicatorFormulaReadsTheProjectsFigures)
{
    TParamScene scene;
    // This list is shared by the whole program, so what is added here would be visible to other
    // tests until it is cleared.
    TCaIndicatorParamList& params = kvld::DefaultIndicatorParamList();
    TParamScene::AddFixedParams(params);
    scene.Far({{"清单门数量", 3}, {"定额模板", 10}}, false);
    params.CalculateFrom(scene.FProject->GetFarCompSummaryList(), scene.FProject->GetSteelSummaryList(), nullptr);

    TCaIndicatorList& list = *scene.FProject->GetIndicatorList();
    // The project has 10 of 模板 and 3 of 门窗. This gives 10/4 = 2.5, and the next formula gives
    // 2.5+3 = 5.5, so it also depends on this indicator being calculated first.
    TCaIndicatorItem* formwork = AddIndicator(list, "模板含量", "[项目指标!模板]/4");
    TCaIndicatorItem* sum = AddIndicator(list, "合计", "[模板含量]+[项目指标!门窗]");
    // The scope 指标 is not known. The indicator ends at 0, and the others are still calculated.
    TCaIndicatorItem* unknown = AddIndicator(list, "未知", "[指标!模板]");
    EXPECT_EQ(list.GetNamespaceObject("项目指标"), static_cast<ICaScript*>(&params));
    EXPECT_EQ(list.GetNamespaceObject("指标"), nullptr);
    list.CalculateAll();
    // The shared list can be emptied before the checks, because each indicator keeps its own
    // calculated value.
    params.Clear();
    EXPECT_EQ(formwork->GetParamValue(), 2.5);
    EXPECT_EQ(formwork->GetParamResult(), "2.5");
    EXPECT_EQ(sum->GetParamValue(), 5.5) << "an indicator and a project figure together";
    EXPECT_EQ(unknown->GetParamValue(), 0) << "another scope is not found";
}

} // namespace
