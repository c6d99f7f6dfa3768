/*
 * Exercises a single steel item: its defaults, count rounding, weight, formulas, XML form and
 * copying. Tests make fresh items, set texts or numbers on them and read the derived values back.
 * The weight test opens a project because unit weights come from that project's proportion list.
 * The XML tests write an item out or build an element by hand, then feed it to ReadInto.
 */
#include "BusiModel/Steel/unCaBaseSteel.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "support/ElementHolder.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<TCaBaseSteel> NewSteel() { return kvld::MakeObject<TCaBaseSteel>(); }

// The attributes a steel item's element cannot do without.
constexpr std::string_view kRequired = R"(CA="F" ID="3" NM="纵筋" CD="纵筋" SPN="0001" SL="C" SLE="0" SF="" SW="0" )"
                                       R"(SFD="" SI="")";

// Hands the reader's success back instead of asserting it, because one test expects the read to
// fail.
bool ReadInto(TCaBaseSteel& Steel, const std::string& Xml)
{
    kvld::test::TElementHolder holder(Steel, "BaseSteel");
    return holder.Read(Xml);
}

} // namespace

TEST(BaseSteel, ANewItemIsAStraightLongBarWithNoCount)
{
    auto steel = NewSteel();
    EXPECT_EQ(steel->GetSteelJoinType(), "直螺纹连接");
    EXPECT_EQ(steel->GetSteelBelong(), "直筋");
    EXPECT_EQ(steel->GetSteelType(), sstLong);
    EXPECT_EQ(steel->GetSteelOwner(), soSystem);
    EXPECT_EQ(steel->GetSteelRadical(), "0");
    // The parameter list points back to its item; a changed parameter can clear the item's
    // calculated state through such a link.
    EXPECT_EQ(steel->GetSteelParamList().GetOwner(), steel.get());
    EXPECT_NE(steel->GetFileName().find("钢筋库.xml"), std::string::npos);
}

TEST(BaseSteel, CountsRiseToTheNextWholeBarAndTotalsNeverRaise)
{
    struct TCase {
        const char* Radical;
        const char* Count;
        double Total; // with a single weight of 1.5
    };
    // 2.3 counts as 3 bars, so the total is 3 * 1.5 = 4.5. A whole number keeps its text, as 2.0
    // shows. For -1.5 the count text stays, while the total of -1.5 matches a count raised to -1.
    // An empty count reads as 0, and an unknown parameter gives the error word and no weight.
    const TCase cases[] = {{"2.3", "3", 4.5},        {"4", "4", 6}, {"2.0", "2.0", 3},
                           {"-1.5", "-1.5", -1.5}, {"", "0", 0},  {"[无此参数]", "错误", 0}};
    for (const TCase& c : cases) {
        auto steel = NewSteel();
        steel->SetSteelRadical(c.Radical);
        steel->SetSteelWeight(1.5);
        EXPECT_EQ(steel->GetSteelRadical(), c.Count) << c.Radical;
        EXPECT_DOUBLE_EQ(steel->GetTotalSteelWeight(), c.Total) << c.Radical;
    }
}

TEST(BaseSteel, WeighsByTheProjectsUnitWeightOfTheDiameterText)
{
    auto steel = NewSteel();
    steel->SetSteelDiameter("20");
    steel->SetSteelFormula("2*3");
    EXPECT_EQ(steel->GetSteelWeight(), 0) << "no open project";

    // The item is older than this project and gets no new setting before it is weighed again, so
    // the unit weight is looked up when the weight is asked for.
    kvld::test::TFreshAppContext context;
    TCaProjectSettingsMngrs* settings = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    settings->GetSteelProportionList()->AddProportion("20", "2.47", "2.47", "普通钢筋");
    EXPECT_DOUBLE_EQ(steel->GetSteelLength(), 6);
    // The formula gives a length of 6, and 6 * 2.47 = 14.82.
    EXPECT_DOUBLE_EQ(steel->GetSteelWeight(), 14.82);
    // The proportion is found by the text of the diameter and not by its number: 20.0 does not
    // match the entry 20, and the weight falls back to 0.
    steel->SetSteelDiameter("20.0");
    EXPECT_EQ(steel->GetSteelWeight(), 0);
}

TEST(BaseSteel, FormulasReferToTheOtherParametersOfTheItem)
{
    auto steel = NewSteel();
    steel->SetLValue("1000");
    steel->SetLwValue(250);
    steel->SetSteelFormula("[L]+2*[Lw]");
    // 1000 + 2 * 250 = 1500; L was given as text and Lw as a number, and both resolve in the
    // formula.
    EXPECT_DOUBLE_EQ(steel->GetSteelLength(), 1500);
    // Zero means success here. The calculated flag is set by this call, and the change of L below
    // clears it again.
    EXPECT_EQ(steel->Calculate(), 0);
    EXPECT_TRUE(steel->GetIsCalculated());
    double value = 0;
    std::string unit;
    EXPECT_TRUE(steel->GetVarValue("TOTALLENGTH", value, unit));
    EXPECT_DOUBLE_EQ(value, 1500);
    EXPECT_FALSE(steel->GetVarValue("H", value, unit));

    steel->SetLValue("2000");
    EXPECT_FALSE(steel->GetIsCalculated()) << "a changed parameter reaches the item";
    EXPECT_FALSE(steel->GetSteelParamList().GetCalculated());
    // The length is evaluated from the new value, 2000 + 500, without another call to Calculate.
    EXPECT_DOUBLE_EQ(steel->GetSteelLength(), 2500);
}

TEST(BaseSteel, RoundTripsItsElementAndReadsOldCountsAndOrdinals)
{
    auto steel = NewSteel();
    steel->SetCode("纵筋");
    steel->SetName("纵筋");
    steel->SetSteelPicNum("0001");
    steel->SetSteelLevel("C");
    steel->SetSteelDiameter("25");
    steel->SetSteelOwner(soOther);
    steel->SetSteelType(sstHoop);
    steel->SetBSideFormula("b");
    const std::string xml = kvld::test::Written(*steel);
    // Cuts the text after the first closing bracket, so only the attributes and their order are
    // compared here; the full text is compared after the read below.
    EXPECT_EQ(xml.substr(0, xml.find('>') + 1),
              R"(<BaseSteel CA="F" ID="0" NM="纵筋" CD="纵筋" SPN="0001" OC="" SL="C" SLE="0" SR="" BSF="b" HSF="")"
              R"( SMI="1" SMA="1" SF="" SW="0" SFD="" SO="2" SST="1" SI="" SJT="直螺纹连接" SJ="" SB="直筋" SWS="")"
              R"( SMT="" NT="">)");
    auto read = NewSteel();
    ASSERT_TRUE(ReadInto(*read, xml));
    // The diameter has no attribute in the opening tag above, so it has to come back from the
    // element's content.
    EXPECT_EQ(read->GetSteelDiameter(), "25");
    EXPECT_EQ(read->GetSteelOwner(), soOther);
    EXPECT_EQ(read->GetSteelType(), sstHoop);
    EXPECT_EQ(read->GetBSideFormula(), "b");
    EXPECT_EQ(kvld::test::Written(*read), xml);

    struct TCase {
        const char* Extra;
        TSteelOwner Owner;
        TSingleSteelType Type;
        const char* OrgCode;
    };
    // The first row gives the count as SN in place of SR and leaves out SST, which then reads as a
    // long bar. Ordinals outside their range, such as 9 and 7, and text that is no number fall
    // back to the system owner and the long bar. Without OC the original code becomes the text
    // that NM and CD share.
    const TCase cases[] = {{R"(SN="2" SO="3" OC="x")", soUser, sstLong, "x"},
                           {R"(SR="2" SO="9" SST="7")", soSystem, sstLong, "纵筋"},
                           {R"(SR="2" SO="a" SST="1")", soSystem, sstHoop, "纵筋"}};
    for (const TCase& c : cases) {
        auto old = NewSteel();
        ASSERT_TRUE(ReadInto(*old, "<BaseSteel " + std::string(kRequired) + " " + c.Extra + "/>")) << c.Extra;
        EXPECT_EQ(old->GetSteelOwner(), c.Owner) << c.Extra;
        EXPECT_EQ(old->GetSteelType(), c.Type) << c.Extra;
        EXPECT_EQ(old->GetOrgCode(), c.OrgCode) << c.Extra;
        // None of the rows has SMI, so this is the value a missing minimum gets.
        EXPECT_EQ(old->GetSteelMin(), 1.0);
    }
    // One of the two count attributes has to be present, as no default stands in for the count.
    auto missing = NewSteel();
    EXPECT_FALSE(ReadInto(*missing, "<BaseSteel " + std::string(kRequired) + "/>")) << "neither SR nor SN";
}

TEST(BaseSteel, AssignTakesTheBarsDefinitionButNotItsKeptValues)
{
    auto source = NewSteel();
    source->SetOrgCode("纵筋");
    source->SetSteelPicNum("0001");
    source->SetSteelDiameter("18");
    source->SetBSideFormula("b");
    source->SetSteelWeight(2);
    source->SetSteelJoin("焊接");
    auto copy = NewSteel();
    copy->Assign(source.get());
    EXPECT_EQ(copy->GetOrgCode(), "纵筋");
    EXPECT_EQ(copy->GetSteelPicNum(), "0001");
    EXPECT_EQ(copy->GetSteelDiameter(), "18");
    EXPECT_EQ(copy->GetSteelJoin(), "焊接");
    EXPECT_EQ(copy->GetBSideFormula(), "") << "the field is not copied";
    EXPECT_EQ(copy->GetTotalSteelWeight(), 0) << "nor the kept weight";
    EXPECT_TRUE(copy->CopyAndCompareParams(source.get()));
    // The comparison covers the diameter, so changing it on the source alone makes the two items
    // differ.
    source->SetSteelDiameter("20");
    EXPECT_FALSE(copy->CopyAndCompareParams(source.get()));
}
