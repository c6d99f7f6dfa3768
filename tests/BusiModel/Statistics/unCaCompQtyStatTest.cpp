/*
 * Follows a quantity from components through summaries and a secondary summary into a statistic,
 * and from there to the bill item or quota the statistic is linked to. A statistic picks a
 * condition by its sum code, multiplies by its adjusting coefficient, divides by the item's unit
 * coefficient and stores a value in the item under its own ID path. The scene builds that chain in
 * a fixed order: project and precision rules, then summaries with their conditions and components,
 * then the statistic, and linking last. Statistics also nest, with quotas below their bill item,
 * so calculation runs from the children up and a change is reported upward.
 */
#include "BusiModel/Statistics/unCaCompQtyStat.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldVariant.h"

#include "../../support/TestModel.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qtystattest {

// A component whose quantity expression with adjustments is its parameter's
// expression, as the remark texts of the summaries read it.
class TVolumeComponent : public TCaComponent {
    KVLD_CLASS(TVolumeComponent, TCaComponent)

public:
    std::string GetQtyExprWithAdjust(std::string_view Name) override { return TCaBaseComponent::GetQtyExprText(Name); }
};

} // namespace qtystattest

KVLD_DEFINE_CLASS_INLINE(qtystattest::TVolumeComponent, TCaComponent, nullptr, {})

namespace {

// A project with one secondary summary over component summaries of components
// whose quantity "体积" (m3) is given, and a bill item to tie statistics to.
struct TQtyScene {
    TQtyScene()
    {
        // Names the project and fills its lists. The precision rules are loaded before any
        // quantity is calculated, as the expected values below depend on the rounding.
        FProject->SetName("工程");
        // The shipped precision rules: quantities in m3 to two decimals.
        FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FFar = NewEntry<TCaFartherCompSummary>(*FProject->GetFarCompSummaryList());
        FListing = NewEntry<TCaListing>(*FProject->GetQDDEItemList());
        FListing->SetCode("010502001");
    }

    // Creates an entry, names its owner and hands it over, so the caller gets a borrowed pointer.
    // List can be anything that takes entries and can be an owner: passing *stat instead of a list
    // makes a child statistic.
    template <class T, class TList> T* NewEntry(TList& List)
    {
        T* entry = kvld::NewObject<T>();
        entry->SetOwner(&List);
        List.Add(entry);
        return entry;
    }

    // A component of the volume given by the expression.
    TCaComponent* Component(const char* Volume)
    {
        auto* component = FComponents->AddNew<qtystattest::TVolumeComponent>();
        component->SetName("矩形柱");
        // Lives until the function returns, so the whole set-up of the parameter runs with undo
        // suspended.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = component->GetParamList();
        TCaCompParam* param =
            params->Items(params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Volume));
        param->SetUnits("m3");
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        // Runs after the units and flags are set, so that the summaries the component joins later
        // find a calculated result and not just the expression text.
        params->CalculateParamList();
        return component;
    }

    // A component summary of the given volumes in the secondary summary.
    TCaCompSummary* Summary(std::initializer_list<const char*> Volumes)
    {
        // The condition goes in before the components, and the secondary summary takes the
        // finished summary last. Calling this twice gives the secondary summary two parts, whose
        // expressions it joins with a plus sign.
        auto* summary = NewEntry<TCaCompSummary>(*FProject->GetCompSummaryList());
        summary->AddSumCond("体积", "m3");
        for (const char* volume : Volumes)
            summary->AddRelatedComp(Component(volume));
        FFar->AddCompSummary(summary);
        return summary;
    }

    // An empty SumCode gives a statistic bound to no condition; the tests using one write its
    // quantity expression themselves or need none.
    TCaCompQtyStat* Stat(std::string_view SumCode)
    {
        auto* stat = NewEntry<TCaCompQtyStat>(FFar->GetQtyStatList());
        stat->SetSumCode(SumCode);
        return stat;
    }

    // The item keeps its values by the ID path of the statistic that pushed them, so this reads
    // the entry of Stat alone and not the item's total.
    double PushedValue(TCaStatItem& Item, TCaCompQtyStat& Stat) { return Item.GetQtySet().GetValue(Stat.GetIDPath()); }

    // Holds the lists that the raw pointers below refer to. They are borrowed and stay valid only
    // as long as the project and the entry itself live; deleting the last statistic of FListing,
    // for one, frees it.
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    TCaFartherCompSummary* FFar;
    TCaListing* FListing;
};

TEST(CompQtyStat, QuantityCarriesTheCoefficientsAndTheItemReceivesTheRawValueAfterCalculating)
{
    TQtyScene scene;
    scene.Summary({"5", "7.5"});
    TCaCompQtyStat* stat = scene.Stat("体积");
    EXPECT_EQ(scene.FFar->GetCondQtyValue("体积"), 12.5);
    stat->SetAdjCoefExprText("2");
    // The coefficient is calculated by itself here because the link below already needs its value,
    // before the statistic's own Calculate has run.
    stat->GetAdjCoefExpr().Calculate(nullptr, {});
    scene.FListing->SetUnits("100m3");
    scene.FListing->SetUnitCoef(100);

    stat->LinkItem(scene.FListing);
    EXPECT_EQ(stat->GetItemPath(), scene.FListing->GetIDPathInItemList());
    // The sum 5 + 7.5 = 12.5 is multiplied by the coefficient 2 and divided by the unit
    // coefficient 100, giving 0.25.
    EXPECT_DOUBLE_EQ(stat->GetQty(), 0.25);
    EXPECT_DOUBLE_EQ(scene.PushedValue(*scene.FListing, *stat), 0.25) << "linking pushes the quantity";
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 0.25);

    EXPECT_EQ(stat->Calculate(), 0);
    EXPECT_EQ(stat->GetCalcState(), 0);
    EXPECT_TRUE(stat->GetIsCalculated());
    // The raw value is 12.5 * 2 = 25, without the division by 100. The same entry held 0.25 after
    // linking, so what it means depends on which step wrote last.
    EXPECT_DOUBLE_EQ(scene.PushedValue(*scene.FListing, *stat), 25) << "calculating pushes the raw value";
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 0.25) << "the item sums the statistics' quantities";
    // The leading number counts only if the rest is the condition's unit: "100m3" gives 100, a
    // bare "m3" has no number and gives 0, and "100m2" falls back to 1 because m2 is not m3.
    EXPECT_EQ(stat->GetUnitCoefFromUnits("100m3"), 100);
    EXPECT_EQ(stat->GetUnitCoefFromUnits("m3"), 0) << "no leading number (the setter makes it 1)";
    EXPECT_EQ(stat->GetUnitCoefFromUnits("100m2"), 1) << "not the condition's unit";

    kvld::TVariant qty, allFloor, chs, chsAllFloor;
    stat->GetProp("Qty", qty);
    stat->GetProp("QtyAllFloor", allFloor);
    stat->GetProp("ChsExpr", chs);
    stat->GetProp("ChsExprAllFloor", chsAllFloor);
    EXPECT_EQ(qty.AsDouble(), allFloor.AsDouble());
    EXPECT_EQ(chs.AsString(), chsAllFloor.AsString());
    EXPECT_EQ(stat->GetDisPlayQty(), "0.25");
}

TEST(CompQtyStat, ExpressionTextsBracketSumsBeforeTheCoefficients)
{
    TQtyScene scene;
    // Two summaries of one component each, so that the base expression is a sum and the brackets
    // matter.
    scene.Summary({"5"});
    scene.Summary({"7.5"});
    TCaCompQtyStat* stat = scene.Stat("体积");
    stat->LinkItem(scene.FListing);
    const std::string base = scene.FFar->GetCondQtyExpr("体积");
    EXPECT_EQ(base, "5+7.5");
    // With no coefficient set yet the text stays the bare sum, without brackets or factors.
    EXPECT_EQ(stat->GetQtyExprWithCoef(), base);

    stat->SetAdjCoefExprText("2");
    stat->Calculate();
    scene.FListing->SetUnitCoef(100);
    // Without the brackets only 7.5 would be scaled: 5 + 7.5 * 2 / 100 is 5.15, while the
    // statistic means 12.5 * 2 / 100 = 0.25.
    EXPECT_EQ(stat->GetQtyExprWithCoef(), "(5+7.5)*2/100");
    // The Chinese form has the same structure but uses the full-width plus and the signs × and ÷.
    EXPECT_EQ(stat->GetChsExpr(), "(5＋7.5)×2÷100");
    EXPECT_EQ(stat->GetQtyExpr(), "5+7.5") << "the sum code set the summary's expression";

    // A statistic in no list has no secondary summary to ask. Its texts and quantity fall back to
    // zero, and the summary count is -1 rather than 0.
    auto outside = kvld::MakeObject<TCaCompQtyStat>();
    EXPECT_EQ(outside->GetQtyExprWithCoef(), "0");
    EXPECT_EQ(outside->GetQty(), 0);
    EXPECT_EQ(outside->GetCompSummaryCount(), -1);
}

TEST(CompQtyStat, AFailedQuantityShowsItsCoefficientsWhileCalculatingAutomatically)
{
    TQtyScene scene;
    TCaCompSummary* summary = scene.Summary({"5"});
    // A component whose quantity is a text whose condition fails.
    TCaComponent* broken = scene.Component("1");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParam* volume = broken->GetParamList()->FindParamByCode("体积");
        // The condition refers to a parameter that does not exist, so evaluating the text fails
        // and leaves "错误" as the result.
        volume->SetParamType(ptText);
        volume->SetParamExpr("_IF([未知]>1,1,2)");
        // The component helper has already calculated this parameter as "1". Clearing the flag
        // marks that result as outdated before the new expression is evaluated.
        volume->SetIsCalculated(false);
        volume->Calculate();
        ASSERT_EQ(volume->GetParamResult(), "错误");
    }
    // The summary now holds a good 5 and a failed quantity. One failure is enough to make the
    // whole condition show "错误".
    summary->AddRelatedComp(broken);
    TCaCompQtyStat* stat = scene.Stat("体积");
    stat->LinkItem(scene.FListing);
    stat->SetAdjCoefExprText("2");
    stat->Calculate();
    // The setting is global to the process, so it is saved here and put back at the end; otherwise
    // later tests would run with whatever the last case left.
    const bool automatic = kvld::AutoCalcEnabled();
    const struct {
        bool FAutomatic;
        int FUnitCoef;
        const char* FShown;
    } cases[] = {{true, 1, "错误*2"}, {true, 100, "错误*2/100"}, {false, 100, "0"}};
    for (const auto& c : cases) {
        kvld::SetAutoCalcEnabled(c.FAutomatic);
        scene.FListing->SetUnitCoef(c.FUnitCoef);
        EXPECT_EQ(stat->GetDisPlayMathExpr(), c.FShown) << c.FAutomatic << c.FUnitCoef;
    }
    // The last case turned the setting off, and the error text is expected with it on.
    kvld::SetAutoCalcEnabled(true);
    EXPECT_EQ(stat->GetDisPlayQty(), "错误");
    kvld::SetAutoCalcEnabled(automatic);
}

TEST(CompQtyStat, WritingTheExpressionEmptiesTheSumCodeUnlessOnlyTheCaseDiffers)
{
    TQtyScene scene;
    TCaCompQtyStat* stat = scene.Stat("体积");
    // An expression written by hand no longer follows from the condition, so the sum code is
    // dropped to keep the two from contradicting each other.
    stat->SetQtyExpr("1+a");
    EXPECT_EQ(stat->GetSumCode(), "");
    // InitStat binds the statistic to the condition again. Writing its expression back in upper
    // case then counts as no change, since the comparison ignores case.
    stat->InitStat("体积");
    EXPECT_EQ(stat->GetSumCode(), "体积");
    const std::string expr = stat->GetQtyExpr();
    stat->SetQtyExpr(kvld::UpperCase(expr));
    EXPECT_EQ(stat->GetSumCode(), "体积") << "the same text in other case changes nothing";
}

TEST(CompQtyStat, CalculationStates)
{
    // State 0 means calculated, 2 a failed expression and 3 a failed script. Prop is the property
    // blamed for the failure and is empty on success.
    struct TCase {
        const char* Script;
        const char* Expr;
        std::uint8_t State;
        const char* Prop;
    };
    const TCase cases[] = {
        {"", "1+2", 0, ""},
        {"", "1/0", 2, "QtyExpr"},
        {"Result := 1;", "1", 3, "CalcScript"}, // no owner runs scripts
    };
    for (const TCase& c : cases) {
        // A fresh scene for each case, so no state or error name carries over from the one before.
        TQtyScene scene;
        TCaCompQtyStat* stat = scene.Stat("");
        stat->SetCalcScript(c.Script);
        stat->SetQtyExpr(c.Expr);
        stat->Calculate();
        EXPECT_EQ(stat->GetCalcState(), c.State) << c.Expr << " " << c.Script;
        EXPECT_EQ(stat->GetErrorPropName(), c.Prop) << c.Expr;
    }
    TQtyScene scene;
    TCaCompQtyStat* stat = scene.Stat("");
    stat->SetQtyExpr("1/0");
    stat->Calculate();
    EXPECT_EQ(stat->GetCalcStateText(), "除数为零");
}

TEST(CompQtyStat, AChangeInvalidatesTheStatisticAndItsCalculatedOwners)
{
    TQtyScene scene;
    TCaCompQtyStatList& list = scene.FFar->GetQtyStatList();
    TCaCompQtyStat* stat = scene.Stat("");
    // Passing the statistic as the list puts the new one beneath it, giving three levels: list,
    // stat and child.
    auto* child = scene.NewEntry<TCaCompQtyStat>(*stat);
    EXPECT_EQ(list.Calculate(), 0);
    EXPECT_TRUE(list.GetIsCalculated());
    EXPECT_TRUE(stat->GetIsCalculated());
    EXPECT_TRUE(child->GetIsCalculated()) << "children first";

    // The change is made at the lowest level and has to clear the flag on stat and on the list
    // too. Otherwise they would go on reporting results based on the old coefficient.
    child->SetAdjCoefExprText("3");
    EXPECT_FALSE(child->GetIsCalculated());
    EXPECT_FALSE(stat->GetIsCalculated());
    EXPECT_FALSE(list.GetIsCalculated());
}

TEST(CompQtyStatList, AddsABillItemWithItsQuotasOnceAndCalculatesOnlyInASecondarySummary)
{
    TQtyScene scene;
    scene.Summary({"3"});
    // The quotas join the bill item before it is listed, because AddListing makes the child
    // statistics from the quotas it finds then.
    for (const char* code : {"A4-1", "A4-2"}) {
        auto* quota = kvld::NewObject<TCaQuota>();
        quota->SetOwner(scene.FListing);
        quota->SetCode(code);
        scene.FListing->Add(quota);
    }
    TCaCompQtyStatList& list = scene.FFar->GetQtyStatList();
    // Makes one top statistic for the bill item and beneath it one for each of its two quotas, in
    // the same order.
    TCaCompQtyStat* stat = list.AddListing(scene.FListing);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(list.AddListing(scene.FListing), nullptr) << "its display code is listed already";
    EXPECT_EQ(list.GetCount(), 1);
    ASSERT_EQ(stat->GetCount(), 2);
    EXPECT_EQ(stat->EntryAt(1)->GetItem(), scene.FListing->GetQuota(1));
    EXPECT_EQ(stat->EntryAt(0)->GetListingOfStat(), scene.FListing);
    EXPECT_TRUE(stat->IsTopStat());
    EXPECT_FALSE(stat->EntryAt(0)->IsTopStat());
    EXPECT_EQ(list.IndexOfItemCode("010502001"), 0);
    // The search covers the top statistics only. A4-1 is listed, but as a child, so it is not
    // found.
    EXPECT_EQ(list.IndexOfItemCode("A4-1"), -1);
    // A count of 1 is what makes the deletion below take the quota along.
    EXPECT_EQ(scene.FListing->GetQuota(0)->GetStatCount(), 1);

    // The only statistic of a quota goes: the quota goes with it.
    stat->Delete(0);
    // A4-1 is gone and A4-2 has moved up to index 0.
    EXPECT_EQ(scene.FListing->GetCount(), 1);
    EXPECT_EQ(scene.FListing->GetQuota(0)->GetCode(), "A4-2");
    // So does the bill item with its last statistic.
    list.Delete(0);
    EXPECT_EQ(scene.FProject->GetQDDEItemList()->GetCount(), 0);

    auto loose = kvld::MakeObject<TCaCompQtyStatList>();
    auto* looseStat = scene.NewEntry<TCaCompQtyStat>(*loose);
    // The answer is 0 here as well, so the return value does not tell whether anything was
    // calculated; the flags do.
    EXPECT_EQ(loose->Calculate(), 0);
    EXPECT_FALSE(looseStat->GetIsCalculated()) << "not in a secondary summary";
    EXPECT_FALSE(loose->GetIsCalculated());
}

TEST(CompQtyStat, WrongChildrenAndCreatorsAreRefused)
{
    TQtyScene scene;
    TCaCompQtyStat* stat = scene.Stat("");
    // The test keeps owning the quota. Had the statistic taken it in, it would have two owners.
    auto quota = kvld::MakeObject<TCaQuota>();
    EXPECT_EQ(stat->Add(quota.get()), -1);
    // Add reports a wrong child by -1, but Remove and Extract throw, so callers have to handle
    // both ways.
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { stat->Remove(quota.get()); }), "TCaCompQtyStat的子项必须是TCaCompQtyStat!");
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { stat->Extract(quota.get()); }),
              "TCaCompQtyStat的子项必须是TCaCompQtyStat或其派生类!");
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { stat->SetCreator(nullptr); }), "不支持设置Creator");
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { scene.FFar->GetQtyStatList().SetCreator(nullptr); }), "不支持设置Creator");
    // Still empty: the refused calls stored nothing, and an index beyond the end answers null.
    EXPECT_EQ(stat->EntryAt(0), nullptr);
}

TEST(CompQtyStatXml, AStatisticWithItsChildrenRoundTrips)
{
    TQtyScene scene;
    scene.Summary({"3"});
    TCaCompQtyStatList& list = scene.FFar->GetQtyStatList();
    TCaCompQtyStat* stat = scene.Stat("体积");
    stat->LinkItem(scene.FListing);
    stat->SetNotes("说明, 两句");
    // The line break is stored as a comma, as the CS attribute below shows, and becomes a line
    // break again when read.
    stat->SetCalcScript("a\nb");
    stat->SetAdjCoefExprText("1.1");
    stat->SetIsListingSubCodeChanged(true);
    scene.NewEntry<TCaCompQtyStat>(*stat)->SetQtyExpr("2");

    const std::string xml = kvld::test::Written(list);
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix. The order of the attributes is checked along with their values.
    EXPECT_EQ(xml.rfind("<QSL ID=\"" + list.GetID() + "\" CA=\"F\"><QS ID=\"" + stat->GetID() + "\" CA=\"F\" CD=\"\" NM=\"\" ", 0),
              0u)
        << xml;
    EXPECT_NE(xml.find("NT=\"说明, 两句\" NTM=\"T\" SID=\"" + stat->GetItemPath() + "\" CS=\"a,b\" ET=\"0\" EP=\"\" ILSCC=\"T\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<ACOEF"), std::string::npos) << xml;

    // This list belongs to no project, so the item's path is compared below and not the item
    // itself.
    auto read = kvld::MakeObject<TCaCompQtyStatList>();
    kvld::test::TElementHolder holder(*read, "QSL");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetCount(), 1);
    TCaCompQtyStat* back = read->EntryAt(0);
    EXPECT_EQ(back->GetItemPath(), stat->GetItemPath());
    EXPECT_EQ(back->GetCalcScript(), stat->GetCalcScript());
    EXPECT_EQ(back->GetAdjCoefExprText(), "1.1");
    ASSERT_EQ(back->GetCount(), 1);
    EXPECT_EQ(back->EntryAt(0)->GetQtyExpr(), "2");
    // Writing the list again must give the same text, which includes the IDs: reading takes them
    // over and does not assign new ones.
    EXPECT_EQ(kvld::test::Written(*read), xml);

    // SC and NT are present but empty, which is accepted; SID and CS are absent, which is not.
    const std::string missing = R"(<QSL ID="7" CA="F"><QS ID="8" CA="F" CD="" NM="" SC="" NT=""/></QSL>)";
    auto failing = kvld::MakeObject<TCaCompQtyStatList>();
    kvld::test::TElementHolder failingHolder(*failing, "QSL");
    EXPECT_FALSE(failingHolder.Read(missing, &error)) << "SID and CS are required";
}

TEST(CompQtyStat, CopiesKeepTheNoteAndPathAndCopyTheChildren)
{
    TQtyScene scene;
    TCaCompQtyStat* stat = scene.Stat("");
    stat->LinkItem(scene.FListing);
    stat->SetNotes("n");
    scene.NewEntry<TCaCompQtyStat>(*stat);
    auto copy = kvld::MakeObject<TCaCompQtyStat>();
    copy->Assign(stat);
    EXPECT_EQ(copy->GetNotes(), "n");
    EXPECT_EQ(copy->GetItemPath(), stat->GetItemPath());
    // The path is copied as text, but the copy, which has no owner, does not have the item.
    EXPECT_EQ(copy->GetItem(), nullptr);
    EXPECT_EQ(copy->GetCount(), 1);
    // The expression is set by hand, so the comparison does not depend on Assign having carried it
    // over.
    copy->SetQtyExpr(stat->GetQtyExpr());
    EXPECT_TRUE(copy->Equals(stat));
    // The adjusting coefficient counts in the comparison, so changing it alone makes the two
    // differ.
    copy->SetAdjCoefExprText("2");
    EXPECT_FALSE(copy->Equals(stat));
}

} // namespace
