/*
 * Exercises a component bar on its own: how it is read from and written to XML, what it copies,
 * the texts and numbers it derives, and the variables and formulas it answers. Most tests make a
 * bare bar with NewBar, and those concerned with stored data feed it an attribute string through
 * ReadInto. That string is kRequired, either extended with optional attributes or with one piece
 * cut out or replaced, so its spelling, spacing and order matter to the tests that edit it. Only
 * the summary test places a bar in a project's list; the others also show what a bar without an
 * owner or component answers.
 */
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The attributes a bar's element cannot do without.
constexpr std::string_view kRequired = R"(CA="F" ID="7" NM="上部通长筋" CD="ZJ" SD="25" SL="C" SPN="2002" SF="[L]" )"
                                       R"(SFD="长度" SLE="6000" SP="3.85" SW="23.1" SR="4" SJT="绑扎" SJ="" )"
                                       R"(CompCategory="梁" CompSubClass="框架梁" SteelType="面筋")";

std::unique_ptr<TCaBaseCompSteel> NewBar() { return kvld::MakeObject<TCaBaseCompSteel>(); }

// Wraps the attributes in an element without children and returns whether the bar accepted it. The
// text is inserted as it stands, so special characters must already be escaped. Reading into a bar
// that was read before is allowed, and several tests use it to see what a second read replaces.
bool ReadInto(TCaBaseCompSteel& Bar, std::string_view Attributes)
{
    kvld::test::TElementHolder holder(Bar, "CompSteel");
    return holder.Read("<CompSteel " + std::string(Attributes) + "></CompSteel>");
}

} // namespace

TEST(BaseCompSteel, OptionalAttributesReadAsTheirDefaults)
{
    auto bar = NewBar();
    // The serial number is set beforehand because it behaves differently from the other optional
    // attributes: when SSNO is absent, the earlier value stays instead of falling back to a
    // default.
    bar->SetSteelSerialNo("kept");
    ASSERT_TRUE(ReadInto(*bar, kRequired));
    EXPECT_EQ(bar->GetSteelOwner(), soSystem);
    EXPECT_EQ(bar->GetSteelJoinCount(), 0);
    EXPECT_EQ(bar->GetSteelAnchorCount(), 0);
    EXPECT_EQ(bar->GetSteelAnchorType(), "穿孔塞焊锚板");
    EXPECT_EQ(bar->GetSteelMathFormula(), "");
    EXPECT_EQ(bar->GetMathExprWithoutNote(), "");
    EXPECT_EQ(bar->GetSteelIndex(), 0);
    EXPECT_EQ(bar->GetSteelType(), sstLong);
    EXPECT_EQ(bar->GetSummaryIDPath(), "");
    EXPECT_EQ(bar->GetSteelSerialNo(), "kept");
    EXPECT_EQ(bar->GetCompSteelType(), "面筋");

    // Optional numbers that do not read take their defaults too.
    ASSERT_TRUE(ReadInto(*bar, std::string(kRequired) + R"( SO="x" SI="y" SST="9")"));
    // SO and SI hold no number at all, whereas SST="9" is a number, yet the type still reads as
    // sstLong. None of the three makes the read fail, unlike a required attribute.
    EXPECT_EQ(bar->GetSteelOwner(), soSystem);
    EXPECT_EQ(bar->GetSteelIndex(), 0);
    EXPECT_EQ(bar->GetSteelType(), sstLong);
}

// A missing required attribute or a required number that does not parse makes the whole read fail.
// The built flag is more lenient: a text that does not mean true reads as false and the element is
// still accepted, as "1" shows.
TEST(BaseCompSteel, RequiredAttributesAndTheBuiltFlag)
{
    auto bar = NewBar();
    std::string withoutDiameter(kRequired);
    // The count 8 covers the attribute and its trailing space. If the diameter in kRequired were
    // changed, find would return npos and erase would throw std::out_of_range.
    withoutDiameter.erase(withoutDiameter.find(R"(SD="25" )"), 8);
    EXPECT_FALSE(ReadInto(*bar, withoutDiameter));
    std::string badLength(kRequired);
    // The 10 characters are the whole attribute SLE="6000", so name and quotes are put back
    // together with the unreadable number.
    badLength.replace(badLength.find(R"(SLE="6000")"), 10, R"(SLE="六米")");
    EXPECT_FALSE(ReadInto(*bar, badLength));

    const struct {
        const char* Text;
        bool Built;
    } cases[] = {{"T", true}, {"true", true}, {"TRUE", true}, {"1", false}, {"F", false}};
    for (const auto& c : cases) {
        std::string attributes(kRequired);
        // Replaces the first six characters, CA="F", which works only while that attribute opens
        // kRequired.
        attributes.replace(0, 6, std::string("CA=\"") + c.Text + "\"");
        ASSERT_TRUE(ReadInto(*bar, attributes)) << c.Text;
        EXPECT_EQ(bar->GetShapesBuilt(), c.Built) << c.Text;
    }
}

// The written order is fixed by the bar and differs from the order read: SI, SO, SSNO and SSP
// arrive last but are written right after CD. Writing the copy again must give the identical text,
// so nothing is lost or escaped twice on the way.
TEST(BaseCompSteel, WritesEveryAttributeInOrderAndReadsItBack)
{
    auto bar = NewBar();
    ASSERT_TRUE(ReadInto(*bar, std::string(kRequired) +
                                   R"( SI="3" SO="0" SSNO="2" SSP="左" SJC="1" SAC="2" SAT="锚板" SST="1" )"
                                   R"(STMF="6000+&lt;a&gt;" MEWN="6000" SUMID="0\5")"));
    // The name is set directly, in its plain form, so the escapes in the expected text come from
    // writing alone. The "<" of STMF takes the other route: it is unescaped on reading and escaped
    // again on writing.
    bar->SetName(R"(a<b&"c")");
    const std::string written = kvld::test::Written(*bar);
    EXPECT_EQ(written,
              R"(<CompSteel CA="F" ID="7" NM="a&lt;b&amp;&quot;c&quot;" CD="ZJ" SI="3" SO="0" SSNO="2" SSP="左" SD="25" )"
              R"(SPN="2002" SL="C" SLE="6000" SR="4" SF="[L]" SW="23.1" SJC="1" SAC="2" SAT="锚板" SP="3.85" )"
              R"(SFD="长度" SST="1" SJT="绑扎" SJ="" CompCategory="梁" CompSubClass="框架梁" SteelType="面筋" )"
              R"(STMF="6000+&lt;a&gt;" MEWN="6000" SUMID="0\5"><SSLIST ID="0"></SSLIST></CompSteel>)");

    auto copy = NewBar();
    // The written text is a complete element with its own child list, so it goes to the holder
    // directly; ReadInto would wrap it in a second element.
    kvld::test::TElementHolder holder(*copy, "CompSteel");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(kvld::test::Written(*copy), written);
    EXPECT_EQ(copy->GetName(), R"(a<b&"c")");
    // The units, material type, belonging and left picture number have no attribute in the written
    // text, so the copy answers with the values it was created with.
    EXPECT_EQ(copy->GetSteelLengthUnit(), "mm");
    EXPECT_EQ(copy->GetSteelWeightUnit(), "kg");
    EXPECT_EQ(copy->GetSteelMaterialType(), "普通钢筋");
    EXPECT_EQ(copy->GetSteelBelong(), "");
    EXPECT_EQ(copy->GetLeftPicNo(), "");
}

// The index is appended to the code for a system bar only, so "ZJ" with index 3 shows as "ZJ3"
// until the owner becomes soUser.
TEST(BaseCompSteel, DisplayCodesAndGradeNames)
{
    auto bar = NewBar();
    bar->SetCode("ZJ");
    bar->SetSteelIndex(3);
    EXPECT_EQ(bar->GetDispCode(), "ZJ3");
    bar->SetSteelOwner(soUser);
    EXPECT_EQ(bar->GetDispCode(), "ZJ");
    bar->SetSteelMathFormula("2*3");
    EXPECT_EQ(bar->GetMathExprWithoutNote(), "2*3") << "a user bar's numeric formula is its math formula";

    const struct {
        const char* Level;
        const char* Text;
    } cases[] = {{"C", "HRB400(C)(20)"}, {"EF", "HRBF500(EF)(20)"}, {"A", "HPB300(A)(20)"}, {"X", "(20)"}};
    // A known level letter adds the grade name and the letter in front of the diameter. An unknown
    // one such as "X" adds neither, and only "(20)" remains.
    for (const auto& c : cases) {
        bar->SetSteelLevel(c.Level);
        bar->SetSteelDiameter("20");
        EXPECT_EQ(bar->GetTypeAndDiameterText(), c.Text);
    }
}

// The target gets a kind and a summary path of its own first, so that values surviving the copy
// can be told from copied ones. Index, length, weight and code come from the source, while the
// path "0\1" stays and the source's "面筋" is not taken over.
TEST(BaseCompSteel, AssignCopiesTheBarButNotItsKindOrSummary)
{
    auto source = NewBar();
    ASSERT_TRUE(ReadInto(*source, std::string(kRequired) + R"( SI="4" SUMID="0\9")"));
    auto target = NewBar();
    target->SetCompCategory("柱");
    target->SetCompSubClass("砼柱");
    target->SetSummaryIDPath("0\\1");
    target->Assign(source.get());
    EXPECT_EQ(target->GetSteelIndex(), 4);
    EXPECT_EQ(target->GetSteelLength(), 6000);
    EXPECT_EQ(target->GetSteelWeight(), 23.1);
    EXPECT_EQ(target->GetCode(), "ZJ");
    EXPECT_EQ(target->GetCompCategory(), "柱");
    EXPECT_EQ(target->GetCompSubClass(), "砼柱");
    EXPECT_EQ(target->GetCompSteelType(), "");
    EXPECT_EQ(target->GetSummaryIDPath(), "0\\1");
}

TEST(BaseCompSteel, LengthAndWeightAreRoundedToTwoDecimals)
{
    auto bar = NewBar();
    bar->SetSteelLength(123.4567);
    // 0.125 has an exact binary form, so this is a true tie: -12.5 hundredths become -13, not -12.
    bar->SetSteelWeight(-0.125);
    EXPECT_DOUBLE_EQ(bar->GetSteelLength(), 123.46);
    EXPECT_DOUBLE_EQ(bar->GetSteelWeight(), -0.13) << "halves away from zero";
}

// The bar has no owner, so every answer comes from its own diameter, count and length. The weld
// laps are 10 x 25 = 250 and 5 x 25 = 125.
TEST(BaseCompSteel, VariablesOfTheBar)
{
    auto bar = NewBar();
    bar->SetSteelDiameter("25");
    bar->SetSteelRadical("4");
    bar->SetSteelLength(6000);
    const struct {
        const char* JoinType;
        double Lap;
    } laps[] = {{"单面焊", 250}, {"双面焊", 125}};
    for (const auto& c : laps) {
        bar->SetSteelJoinType(c.JoinType);
        double value = 0;
        std::string unit;
        ASSERT_TRUE(bar->GetVariableValue("搭接长度", value, unit));
        EXPECT_EQ(value, c.Lap) << c.JoinType << ": the 300 minimum is not for welds";
    }

    // The 125 in the "搭接长度" row relies on the loop above having left the join type at "双面焊". That
    // row also shows that the value and the text can disagree: the number is found, but kind 3
    // shows "错误". A name that is not found leaves the value at 0.
    const struct {
        const char* Name;
        bool Found;
        double Value;
        const char* Shown;
    } cases[] = {
        {"D", true, 25, "25"},          {"直径", true, 25, "25"},    {"根数", true, 4, "4"},
        {"长度", true, 6000, "6000"},   {"分批截断长度", true, 0, "0"}, {"搭接长度", true, 125, "错误"},
        {"左d", false, 0, "错误"},      {"未知", false, 0, "错误"},
    };
    for (const auto& c : cases) {
        double value = 0;
        std::string unit;
        EXPECT_EQ(bar->GetVariableValue(c.Name, value, unit), c.Found) << c.Name;
        EXPECT_EQ(value, c.Value) << c.Name;
        EXPECT_EQ(bar->GetVariableText(c.Name, 3), c.Shown) << c.Name;
        EXPECT_EQ(bar->GetVariableText(c.Name, 1), c.Name) << "other kinds show the name";
    }
    EXPECT_EQ(bar->GetScopeIntf("单筋"), bar.get());
    EXPECT_EQ(bar->GetScopeIntf("本层单筋"), bar.get());
    EXPECT_EQ(bar->GetScopeIntf("别的"), nullptr) << "no owner";
}

// AddSteel links both sides: the summary counts the bar, and the bar stores the summary's path,
// through which GetSummary finds it again. The level, diameter and weights are therefore filled in
// before the call.
TEST(BaseCompSteel, AnsweredToTheSteelSummaryAndTakenOutWhenDeleted)
{
    auto project = kvld::MakeObject<TCaProject>();
    auto* list = static_cast<TCaCompSingleSteelList*>(project->AdoptList(kvld::NewObject<TCaCompSingleSteelList>()));
    auto* bar = kvld::NewObject<TCaBaseCompSteel>();
    bar->SetOwner(list);
    list->Add(bar);
    bar->SetSteelLevel("C");
    bar->SetSteelDiameter("25");
    bar->SetSteelLength(120);
    bar->SetSteelWeight(250);
    bar->SetSteelRadical("1");

    TCaSteelSummaryList& summaries = *project->GetSteelSummaryList();
    ASSERT_TRUE(summaries.AddSteel(bar));
    TCaSteelSummary* summary = summaries.GetSummary(0);
    EXPECT_EQ(bar->GetSummaryIDPath(), summary->GetIDPath());
    EXPECT_EQ(bar->GetSummary(), summary);
    EXPECT_EQ(summary->GetSteelCount(), 1);
    EXPECT_EQ(bar->GetComponentFloorNum(), 1) << "no component";
    EXPECT_FALSE(bar->GetIsPegSteel());
    EXPECT_EQ(bar->GetFloorNumStr(), "");

    // The list owns the bar, so deleting the entry destroys it and removes it from the summary.
    // The bar pointer is invalid from here on, and only the summary may still be asked.
    list->Delete(0);
    EXPECT_EQ(summary->GetSteelCount(), 0);
}

TEST(BaseCompSteel, PublishedPropertiesAreReadAndSetByName)
{
    auto bar = NewBar();
    bar->SetSteelLength(6000.126);
    kvld::TVariant value;
    ASSERT_EQ(bar->GetProp("SteelLength", value), 0);
    EXPECT_EQ(value.AsString(), "6000.13");
    // Property names are matched without regard to case, and a text is accepted as the value.
    // Reading a property goes through the same rounding as the getter, so 6000.126 came back as
    // "6000.13".
    ASSERT_EQ(bar->SetProp("steeldiameter", kvld::TVariant(std::string("22"))), 0);
    EXPECT_EQ(bar->GetSteelDiameter(), "22");
    EXPECT_TRUE(bar->HasProp("IsPegSteel"));
    EXPECT_TRUE(bar->HasProp("SteelSidePositon"));
}

TEST(BaseCompSteel, FormulasAreEvaluatedWithTheBarAsScope)
{
    // Replaces the source of the bend text, so GetBendLength can be given texts directly, without
    // settings or a foundation.
    class TBentBar : public TCaBaseCompSteel {
    public:
        std::string FBend;
        std::string GetBendLengthText() override { return FBend; }
    };
    kvld::test::TProgramSeparator separator;
    auto bar = kvld::MakeObject<TBentBar>();
    bar->SetSteelDiameter("20");
    bar->SetSteelRadical("3");
    const struct {
        const char* Formula;
        int Code;
        const char* Value;
    } cases[] = {{"[d]*[根数]", 0, "60"}, {"[单筋!d]+1", 0, "21"}, {"[无此变量]", 1, "出错"}, {"2*(", 1, "出错"}};
    // Names in brackets are answered by the bar, with or without the "单筋!" scope: 20 x 3 = 60 and
    // 20 + 1 = 21. An unknown name and a broken expression both return code 1 and put "出错" in the
    // value, so the code must be checked before the value is used.
    for (const auto& c : cases) {
        kvld::TVariant value;
        EXPECT_EQ(bar->Evaluate(c.Formula, value), c.Code) << c.Formula;
        EXPECT_EQ(value.AsString(), c.Value) << c.Formula;
    }

    const struct {
        const char* Bend;
        double Length;
    } bends[] = {{"15D", 300}, {"15d+100", 400}, {"", 0}, {"10*LAE", 0}};
    // The diameter may be written in either case and directly after its multiple: "15D" is 15 x 20
    // = 300, and "15d+100" is 400. An empty text gives 0.
    for (const auto& b : bends) {
        bar->FBend = b.Bend;
        EXPECT_EQ(bar->GetBendLength(), b.Length) << b.Bend;
    }
}
