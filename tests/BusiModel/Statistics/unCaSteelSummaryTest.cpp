/*
 * Checks how reinforcement bars are grouped into steel summaries by a key made of slant, grade,
 * diameter band and pile flag. Adding a bar to the list derives its key, finds or makes the
 * summary for it and writes that summary's path back to the bar; the summary keeps the bar's path
 * in return. Totals are worked out from the bars, while saving and reading carry the key and the
 * paths. The scene's project owns both the bars and the summary list, so paths can be resolved
 * between them.
 */
#include "BusiModel/Statistics/unCaSteelSummary.h"

#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"
#include "BusiModel/Statistics/unCaCompSteelSummaryCondFactory.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Platform/Core/kvldNumText.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace steeltest {

// A bar item as the steel engine computes it.
class TTestBar : public TCaBaseItem, public ICaSteelSummaryItem {
    KVLD_CLASS(TTestBar, TCaBaseItem)

public:
    // The defaults alone give a full key: grade C with diameter 25. The summary path is written
    // from outside when the bar is put into a summary.
    std::string Level = "C", DiameterText = "25", Radical = "1", SummaryPath;
    bool Slant = false, Peg = false;
    double Length = 0, Weight = 0;
    // Multiplies the bar's weight in the totals, as the count in Radical does.
    int Floors = 1;

    std::string GetSteelLevel() const override { return Level; }
    std::string GetSteelDiameter() const override { return DiameterText; }
    bool GetIsSlant() const override { return Slant; }
    bool GetIsPegSteel() const override { return Peg; }
    double GetSteelLength() const override { return Length; }
    double GetSteelWeight() const override { return Weight; }
    std::string GetSteelRadical() const override { return Radical; }
    void SetSteelRadical(std::string_view Value) override { Radical = Value; }
    std::string GetSteelLengthUnit() const override { return "m"; }
    std::string GetSteelWeightUnit() const override { return "kg"; }
    std::string GetSummaryIDPath() const override { return SummaryPath; }
    void SetSummaryIDPath(std::string_view Value) override { SummaryPath = Value; }
    int GetComponentFloorNum() override { return Floors; }
};

} // namespace steeltest

KVLD_DEFINE_CLASS_INLINE(steeltest::TTestBar, TCaBaseItem, nullptr, {})

namespace {

using steeltest::TTestBar;

struct TSteelScene {
    TSteelScene()
    {
        FProject->SetName("工程");
        FBars = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    }

    // Puts the bar into the project, which gives it an ID path, but into no summary yet; that
    // takes a call of AddSteel.
    TTestBar* Bar(const char* Level, const char* Diameter, double Length = 0, double Weight = 0)
    {
        auto* bar = FBars->AddNew<TTestBar>();
        bar->Level = Level;
        bar->DiameterText = Diameter;
        bar->Length = Length;
        bar->Weight = Weight;
        return bar;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Refers into the project, so FProject has to be declared, and thereby initialised, first.
    TCaSteelSummaryList& List = *FProject->GetSteelSummaryList();
    kvld::test::TPlainList* FBars;
};

std::string CondText(TTestBar& Bar)
{
    TCaDefaultSteelSumCond cond;
    // A fresh condition for each call, so that no value from an earlier bar can remain in the
    // text.
    cond.FillFromSteel(&Bar);
    return cond.GetCondList().GetCommaText();
}

TEST(SteelSummaryCond, KeysOfBars)
{
    TTestBar bar;
    EXPECT_EQ(CondText(bar), "倾斜构件=F,钢筋级别=HRB400(C),钢筋直径=20以外,桩构件=F");
    // Grade A splits at 10 while B and C split at 20, and the limit itself counts as within: C
    // with 20 gives 20以内. C-14 is read as 14. A diameter of 0, letters without a number or an
    // unknown grade give an empty band.
    const struct {
        const char* FLevel;
        const char* FDiameter;
        const char* FBand;
    } cases[] = {{"A", "8", "10以内"}, {"A", "12", "10以外"}, {"C", "20", "20以内"}, {"C", "C-14", "20以内"},
                 {"C", "14", "20以内"}, {"B", "菱", "20以内"}, {"C", "0", ""},       {"X", "25", ""},
                 {"C", "abc", ""}};
    for (const auto& c : cases) {
        bar.Level = c.FLevel;
        bar.DiameterText = c.FDiameter;
        TCaDefaultSteelSumCond cond;
        cond.FillFromSteel(&bar);
        std::string band;
        // Index 1 is the diameter band, although the band stands third in the comma text.
        ASSERT_TRUE(cond.GetCondValue(1, band));
        EXPECT_EQ(band, c.FBand) << c.FLevel << " " << c.FDiameter;
    }
    bar.Level = "X";
    bar.Slant = true;
    EXPECT_EQ(CondText(bar), "倾斜构件=T,钢筋级别=,钢筋直径=,桩构件=F");
    TCaDefaultSteelSumCond cond;
    cond.FillFromSteel(&bar);
    // Filled beforehand to show that index 4 succeeds and overwrites the text with an empty one,
    // while index 5 is past the end and fails.
    std::string text = "x";
    EXPECT_TRUE(cond.GetCondValue(4, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(cond.GetCondValue(5, text));
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { cond.SaveToFolder("x"); }), "方法未实现！");
}

TEST(SteelSummaryCond, FactoryKeepsOneClassPerUpperCasedName)
{
    TCaCompSteelSummaryCondFactory factory;
    // A new factory already knows the default condition class, so registering that class again is
    // refused with -1.
    EXPECT_EQ(factory.GetCount(), 1);
    EXPECT_EQ(factory.Register(TCaDefaultSteelSumCond::StaticClassInfo()), -1);
    EXPECT_EQ(factory.GetCount(), 1);
    EXPECT_EQ(factory.IndexOf("tcadefaultsteelsumcond"), 0);
    // The caller owns the object that the factory makes. Names match whatever their case.
    std::unique_ptr<TCaBaseSteelSumCond> made(factory.CreateByName("TCADEFAULTSTEELSUMCOND"));
    EXPECT_TRUE(made && made->Is<TCaDefaultSteelSumCond>());
    EXPECT_EQ(factory.CreateByName("TCaOtherCond"), nullptr);
    factory.Unregister(TCaDefaultSteelSumCond::StaticClassInfo());
    EXPECT_EQ(factory.IndexOf("TCaDefaultSteelSumCond"), -1);
    // The default class was the one entry, so index 0 is now past the end and gives null.
    EXPECT_EQ(factory.GetClass(0), nullptr);
}

TEST(SteelSummary, BarsOfOneKeyShareASummaryAndMoveWhenTheirGradeChanges)
{
    TSteelScene scene;
    // Diameters 25 and 28 are both above 20 and share a key; 12 falls in the other band and gets a
    // summary of its own.
    TTestBar* first = scene.Bar("C", "25", 70, 100);
    TTestBar* second = scene.Bar("C", "28", 50, 150);
    TTestBar* thin = scene.Bar("C", "12");
    for (TTestBar* bar : {first, second, thin})
        EXPECT_TRUE(scene.List.AddSteel(bar));
    EXPECT_FALSE(scene.List.AddSteel(nullptr));
    ASSERT_EQ(scene.List.GetCount(), 2);
    TCaSteelSummary* thick = scene.List.GetSummary(0);
    EXPECT_EQ(thick->GetSteelCount(), 2);
    EXPECT_EQ(first->SummaryPath, thick->GetIDPath());
    EXPECT_EQ(thick->GetDisplayName(), "HRB400(C)(20以外)");
    // Lengths 70 + 50 = 120, weights 100 + 150 = 250.
    EXPECT_EQ(thick->GetSteelAllQty(), "总长：120总重：250");

    // Changing the grade alone moves nothing. The bar has to be added again, which files it under
    // the new key and takes it out of the old summary.
    thin->Level = "A";
    scene.List.AddSteel(thin);
    ASSERT_EQ(scene.List.GetCount(), 3);
    // The old summary stays in the list with no bars until the empty ones are removed, after which
    // the new one moves up to index 1.
    EXPECT_EQ(scene.List.GetSummary(1)->GetSteelCount(), 0);
    scene.List.RemoveEmptySummaries();
    ASSERT_EQ(scene.List.GetCount(), 2);
    EXPECT_EQ(scene.List.GetSummary(1)->GetDisplayName(), "HPB300(A)(10以外)");
}

TEST(SteelSummary, WeightInOtherUnitsCountsFloorsAndEmptyCountsAsZero)
{
    TSteelScene scene;
    TTestBar* bar = scene.Bar("C", "25", 10, 1234.5);
    bar->Radical = "2";
    bar->Floors = 3;
    TTestBar* uncounted = scene.Bar("C", "25", 10, 99);
    // An empty count is taken as 0, so the 99 kg add nothing, and the bar itself then reads "0".
    uncounted->Radical = "";
    scene.List.AddSteel(bar);
    scene.List.AddSteel(uncounted);
    TCaSteelSummary* summary = scene.List.GetSummary(0);
    // 1234.5 kg times 2 bars times 3 floors = 7407 kg.
    EXPECT_EQ(summary->GetWeightIn("kg", nullptr), "7407");
    EXPECT_EQ(uncounted->Radical, "0");

    TCaStbFile file;
    // The unit table comes from the system data; the tonne figures below cannot be checked without
    // it.
    ASSERT_EQ(file.LoadFromFile(std::string(KVLD_RESOURCES) + "/系统数据/SysData.stb"), 0);
    TCaUnitExchanger units;
    units.LoadFromStbFile(&file);
    // Converted by the unit table, rounded as the project rounds tonnes.
    const int digits = summary->GetPrecision("ParamValue", "t");
    EXPECT_EQ(summary->GetWeightIn("t", &units), kvld::FloatToStr(RoundToDigit(7.407, static_cast<std::int8_t>(digits))));
    // Without an exchanger the tonne value is not converted, so the two results must differ.
    EXPECT_NE(summary->GetWeightIn("t", &units), summary->GetWeightIn("t", nullptr));
}

TEST(SteelSummary, ReadingDropsThePathsOfBarsThatAreGone)
{
    TSteelScene scene;
    TTestBar* kept = scene.Bar("C", "25", 5, 2);
    TTestBar* gone = scene.Bar("C", "25", 5, 2);
    scene.List.AddSteel(kept);
    scene.List.AddSteel(gone);
    const std::string keptPath = kept->GetIDPath();
    // Written while both bars exist, so the saved path list still names the one that is removed
    // below.
    const std::string xml = kvld::test::Written(scene.List);
    EXPECT_NE(xml.find("<STEELSUMMARY ID=\"" + scene.List.GetSummary(0)->GetID() + "\" NM=\"\" FU=\"m\" WU=\"kg\" IPL=\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find(R"(<SC CData="倾斜构件=F,钢筋级别=HRB400(C),钢筋直径=20以外,桩构件=F" SCType="TCaDefaultSteelSumCond">)"),
              std::string::npos)
        << xml;
    // The bar has to be gone before reading, because its path is then looked up in the project and
    // dropped. Clearing the list makes sure that the one summary found later comes from the text.
    scene.FBars->Remove(gone);
    scene.List.Clear();
    kvld::test::TElementHolder holder(scene.List, "COMPSTEELSUMLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(scene.List.GetCount(), 1);
    TCaSteelSummary* read = scene.List.GetSummary(0);
    EXPECT_EQ(read->GetIDPathList().GetCommaText(), keptPath);
    EXPECT_EQ(read->GetDiameter(), "20以外");
    // The key that was read back must still fit the bar, or the next addition would open a second
    // summary for it.
    EXPECT_TRUE(read->Matches(kept));
}

} // namespace

namespace {

// Bars come in a scrambled order, some twice, with the list read (or saved,
// or a bar taken out) between: at every read the summary lists the paths a
// sorted list that ignores repeats lists after taking them one by one.
TEST(SteelSummary, PathsReadBetweenAdditionsAreThoseOfASortedListTakingThemOneByOne)
{
    struct TCase {
        int Bars;
        // Number of additions between two reads. With 300 bars there are 600 additions, so 1000
        // leaves the closing check as the single read.
        int ReadEvery;
        bool Save;
        bool Remove;
    };
    for (const TCase& c : {TCase{6, 4, false, false}, TCase{300, 1000, false, false}, TCase{300, 37, true, false},
                           TCase{300, 101, false, true}, TCase{300, 7, false, true}}) {
        // Names the case in a failure: 300 bars read every 37 additions give 3000037.
        SCOPED_TRACE(c.Bars * 10000 + c.ReadEvery);
        // As in a project calculation, where new paths wait to be sorted in.
        const kvld::TDeferredFilingScope batched;
        TSteelScene scene;
        std::vector<TTestBar*> bars;
        for (int i = 0; i < c.Bars; ++i)
            bars.push_back(scene.Bar("C", "25", 1, 1));
        std::vector<TTestBar*> order;
        // 7919 shares no factor with 6 or 300, so the first half visits each bar once and the
        // second half repeats that order. Six bars come as 0, 5, 4, 3, 2, 1; of 300 the first are
        // 0, 119, 238, 57.
        for (int i = 0; i < 2 * c.Bars; ++i)
            order.push_back(bars[static_cast<std::size_t>((i * 7919) % c.Bars)]);
        TStringList expected;
        // Has to be set before the first addition, so that each path is sorted in and repeats are
        // dropped.
        expected.SetSorted(true);
        int step = 0;
        const auto check = [&] {
            TCaSteelSummary* summary = scene.List.GetSummary(0);
            // Saving goes before the reads below, so that the writer itself meets paths that are
            // still waiting to be sorted in.
            if (c.Save) {
                const std::string xml = kvld::test::Written(scene.List);
                EXPECT_NE(xml.find("IPL=\"" + expected.GetCommaText() + "\""), std::string::npos);
            }
            EXPECT_EQ(summary->GetIDPathList().GetCommaText(), expected.GetCommaText());
            EXPECT_EQ(summary->GetSteelCount(), expected.GetCount());
        };
        for (TTestBar* bar : order) {
            ASSERT_TRUE(scene.List.AddSteel(bar));
            expected.Add(bar->GetIDPath());
            if (++step % c.ReadEvery == 0) {
                check();
                // Takes out the bar added last, which both lists must hold at this point. If it
                // was removed in the first half, it comes round again in the second and has to be
                // filed anew.
                if (c.Remove) {
                    scene.List.GetSummary(0)->RemoveSteel(bar);
                    expected.Delete(expected.IndexOf(bar->GetIDPath()));
                }
            }
        }
        // Covers the additions since the last read: with 37 that is 600 - 16 * 37 = 8.
        check();
    }
}

} // namespace
