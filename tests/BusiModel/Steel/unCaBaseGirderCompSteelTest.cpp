/*
 * Checks what a bar gains by belonging to a beam: span texts and code prefixes, stored span data,
 * settings looked up for the beam's kind, and variables taken from spans and supports. GirderScene
 * supplies a beam and settings whose numbers a test sets directly and which record what the bar
 * asked them. A bar is added to the beam first and then reads its spans by the start and end span
 * IDs it carries. Other tests use a real component or no beam at all, to show the same questions
 * answered from other ground.
 */
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "GirderScene.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::GirderScene;

constexpr std::string_view kRequired = R"(CA="F" ID="7" NM="上部通长筋" CD="ZJ" SD="25" SL="C" SPN="2002" SF="[L]" )"
                                       R"(SFD="长度" SLE="6000" SP="3.85" SW="23.1" SR="4" SJT="绑扎" SJ="" )"
                                       R"(CompCategory="梁" CompSubClass="框架梁" SteelType="面筋")";

// Puts kRequired in front of the given attributes, so a test names only the ones it is about.
// These must not repeat a name from kRequired, because an XML element may hold each attribute only
// once.
bool ReadInto(TCaBaseGirderCompSteel& Bar, std::string_view Attributes)
{
    kvld::test::TElementHolder holder(Bar, "CompSteel");
    return holder.Read("<CompSteel " + std::string(kRequired) + " " + std::string(Attributes) + "></CompSteel>");
}

std::string SpanText(const TCaBaseGirderCompSteel& Bar)
{
    std::string text;
    Bar.GetSpanText(text);
    return text;
}

} // namespace

// FKind 1 makes the first span a left cantilever, which is named but not counted, so span "2"
// becomes "第1跨". Without it the numbers match the IDs, and a last span of kind 2 is the right
// cantilever. A span ID that is not a number gives an empty text.
TEST_F(GirderScene, SpanTextsCountSpansWithoutALeftCantilever)
{
    SetSpans({1500, 6000, 4500});
    FGirder->FSpans[0].FKind = 1;
    auto& bar = AddBar<TCaBaseGirderCompSteel>("1", "1");
    const struct {
        const char* Span;
        const char* Text;
    } leftCantilever[] = {{"1", "左悬挑"}, {"2", "第1跨"}, {"3", "第2跨"}, {"x", ""}};
    for (const auto& row : leftCantilever) {
        bar.SetStartSpanID(row.Span);
        EXPECT_EQ(SpanText(bar), row.Text) << row.Span;
    }

    FGirder->FSpans[0].FKind = 0;
    FGirder->FSpans[2].FKind = 2;
    bar.SetStartSpanID("3");
    EXPECT_EQ(SpanText(bar), "右悬挑");
    FGirder->FSpans[2].FKind = 0;
    EXPECT_EQ(SpanText(bar), "第3跨");

    // A beam without spans of its own.
    FGirder->FChildren = 0;
    // The bar still carries start span "3" here, but a beam without child spans is treated as one
    // span, so the ID no longer matters and the kind of the first entry decides the text.
    EXPECT_EQ(SpanText(bar), "第1跨");
    FGirder->FSpans[0].FKind = 2;
    EXPECT_EQ(SpanText(bar), "纯悬挑");

    // A new kind makes new steel data: the bars of the old kind are gone.
    FGirder->SetCompSubClass("圈梁");
    EXPECT_EQ(SpanText(AddBar<TCaBaseGirderCompSteel>("1", "1")), "");
}

// The prefix is written into the code itself, and the display code then appends the index:
// "第2跨.上部钢筋" with index 2 shows as "第2跨.上部钢筋2". Bars of the user keep their code and show no
// index, and a bar of a "过梁" gets no prefix either.
TEST_F(GirderScene, CalculatedCodesArePrefixedWithTheirSpan)
{
    SetSpans({6000, 4500});
    auto& bar = AddBar<TCaBaseGirderCompSteel>("2", "2");
    bar.SetCode("上部钢筋");
    bar.SetSteelIndex(2);
    bar.PrefixCodeWithSpan();
    EXPECT_EQ(bar.GetCode(), "第2跨.上部钢筋");
    EXPECT_EQ(bar.GetDispCode(), "第2跨.上部钢筋2");

    auto& user = AddBar<TCaBaseGirderCompSteel>("2", "2");
    user.SetSteelOwner(soUser);
    user.SetCode("手工筋");
    user.SetSteelIndex(4);
    user.PrefixCodeWithSpan();
    EXPECT_EQ(user.GetCode(), "手工筋");
    EXPECT_EQ(user.GetDispCode(), "手工筋");

    FGirder->SetCompSubClass("过梁");
    // A fresh bar is needed after the change of sub-class, since the beam's earlier bars do not
    // survive it.
    auto& lintelBar = AddBar<TCaBaseGirderCompSteel>("1", "1");
    lintelBar.SetCode("面筋");
    lintelBar.PrefixCodeWithSpan();
    EXPECT_EQ(lintelBar.GetCode(), "面筋");
}

TEST(BaseGirderCompSteel, StoredSpanRangeRowAndSectionChanges)
{
    auto bar = kvld::MakeObject<TCaBaseGirderCompSteel>();
    bar->SetRowNo(2);
    bar->SetStartSpanID("1");
    bar->SetEndSpanID("3&");
    bar->SetRowGroupNo(5);
    // The two changes are stored as the list "0,2" and held as one bit each, so reading them back
    // gives 0b0101.
    bar->IncludeEndSectionChange(scStartPrevLower);
    bar->IncludeEndSectionChange(scEndNextLower);
    const std::string written = bar->GetXmlAttributes();
    EXPECT_NE(written.find(R"( OD="2" SSPID="1" ESPID="3&amp;" SIWO="5" EDT="0,2")"), std::string::npos) << written;

    auto copy = kvld::MakeObject<TCaBaseGirderCompSteel>();
    // Only the part from " OD=" on is read back. The attributes before it belong to the base bar
    // and would clash with those ReadInto adds.
    ASSERT_TRUE(ReadInto(*copy, written.substr(written.find(" OD="))));
    EXPECT_EQ(copy->GetRowNo(), 2);
    EXPECT_EQ(copy->GetEndSpanID(), "3&");
    EXPECT_EQ(copy->GetRowGroupNo(), 5);
    EXPECT_EQ(copy->GetEndSectionChanges(), 0b0101);

    // Each number in the list sets the bit of that position, and blanks around the text are
    // ignored. A part that is no number ends the reading, so "1,x,3" keeps only bit 1, whereas a
    // number out of range is merely skipped, so "9,0" still sets bit 0. The same bar is read each
    // time, which shows that a new list replaces the old set.
    const struct {
        const char* Text;
        std::uint8_t Bits;
    } sets[] = {{"", 0}, {"1,3", 0b1010}, {" 2,3 ", 0b1100}, {"1,x,3", 0b0010}, {"9,0", 0b0001}, {"7", 0b10000000}};
    for (const auto& row : sets) {
        ASSERT_TRUE(ReadInto(*copy, std::string(R"(EDT=")") + row.Text + "\""));
        EXPECT_EQ(copy->GetEndSectionChanges(), row.Bits) << row.Text;
    }

    // A bad row keeps the row, a bad group reads as 0.
    ASSERT_TRUE(ReadInto(*copy, R"(OD="x" SIWO="y")"));
    // The row has stayed 2 since the first read, through the reads without OD as well as this one
    // with an unreadable OD.
    EXPECT_EQ(copy->GetRowNo(), 2);
    EXPECT_EQ(copy->GetRowGroupNo(), 0);

    // The copy takes the span range and group, not the row or the changes.
    auto assigned = kvld::MakeObject<TCaBaseGirderCompSteel>();
    assigned->Assign(bar.get());
    EXPECT_EQ(assigned->GetStartSpanID(), "1");
    EXPECT_EQ(assigned->GetEndSpanID(), "3&");
    EXPECT_EQ(assigned->GetRowGroupNo(), 5);
    EXPECT_EQ(assigned->GetRowNo(), 0);
    EXPECT_EQ(assigned->GetEndSectionChanges(), 0);
}

// Settings are stored under their name and the type "KJL", the one a frame beam's bar asks for.
// The reference in braces is replaced by the setting's text, with its short names turned into
// scoped variables and the rest of the formula left in place. "L/4" thus becomes "[单筋!悬挑跨长]/4"
// between "0.85*" and "+100".
TEST_F(GirderScene, SettingsAreReadForTheBeamKind)
{
    FSettings.FTyped[{"悬挑跨上部第二排钢筋伸入跨内的长度", "KJL"}] = "L/4";
    FSettings.FTyped[{"悬挑跨下部钢筋锚入支座的长度", "KJL"}] = " 12*d ";
    FSettings.FTyped[{"悬挑端梁高", "KJL"}] = "h-2*bhc";
    SetSpans({6000});
    auto& bar = AddBar<TCaBaseGirderCompSteel>("1", "1");

    std::string result;
    ExpandCalcSettingReference(bar, "0.85*{单筋计算设置!悬挑跨上部第二排钢筋伸入跨内的长度}+100", result);
    EXPECT_EQ(result, "0.85*[单筋!悬挑跨长]/4+100");
    EXPECT_EQ(bar.GetSteelPicNum(), "True!1000");

    // The first reference changed the picture number as a side effect. Setting a different one
    // here shows that this second setting leaves it alone.
    bar.SetSteelPicNum("2002");
    ExpandCalcSettingReference(bar, "{单筋计算设置!悬挑跨下部钢筋锚入支座的长度}", result);
    EXPECT_EQ(result, "12*[单筋!d]");
    EXPECT_EQ(bar.GetSteelPicNum(), "2002");
    // The names are replaced as whole words: the "h" inside "bhc" must not be taken for the beam
    // height.
    ExpandCalcSettingReference(bar, "{单筋计算设置!悬挑端梁高}+5", result);
    EXPECT_EQ(result, "[单筋!悬挑梁高]-2*[构件!保护层]+5");

    // Without the settings word, or without "!", the formula stays.
    ExpandCalcSettingReference(bar, "{悬挑跨下部钢筋锚入支座的长度}", result);
    EXPECT_EQ(result, "{悬挑跨下部钢筋锚入支座的长度}");
    ExpandCalcSettingReference(bar, "{单筋计算设置}", result);
    EXPECT_EQ(result, "{单筋计算设置}");

    FGirder->SetCompSubClass("独立梁");
    EXPECT_EQ(AddBar<TCaBaseGirderCompSteel>("1", "1").GetCalcSetting("悬挑跨下部钢筋锚入支座的长度"), "");
}

// The bar runs from span 1 to span 2, so left-hand names read the first span and right-hand names
// the second, as the heights 700 and 500 show. Clear length and cantilever length come from the
// start span, 6000.
TEST_F(GirderScene, BeamVariablesOfTheBar)
{
    SetSpans({6000, 4500});
    FGirder->FSpans[0].FHeight = 700;
    FGirder->FSpans[1].FHeight = 500;
    FGirder->FBottomStep = 300;
    TObject drawn;
    // The start support and the drawn support are the same object, which is how the left end gets
    // the drawn width 450. The right end has no such match.
    FGirder->FStartSupport = &drawn;
    FGirder->FDrawnSupport = &drawn;
    FGirder->FDrawnWidth = 450;
    FSettings.FBendAngle = 45;
    auto& bar = AddBar<TCaBaseGirderCompSteel>("1", "2");
    double value = 0;
    std::string unit;

    ASSERT_TRUE(bar.GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 6000);
    EXPECT_EQ(unit, "mm");
    EXPECT_EQ(bar.GetVariableText("净跨长", 3), "6000");
    EXPECT_EQ(bar.GetVariableText("左支座宽", 3), "450");
    // Not a drawn support: the wall along the beam at that end.
    EXPECT_EQ(bar.GetVariableText("右支座宽", 3), "2200");
    EXPECT_EQ(bar.GetVariableText("左悬挑梁高", 3), "700");
    EXPECT_EQ(bar.GetVariableText("右外伸端梁高", 3), "500");
    EXPECT_EQ(bar.GetVariableText("左悬挑跨长", 3), "6000");

    // √2 × |300 − 25|, whole.
    EXPECT_EQ(bar.GetVariableText("左斜长", 3), "389");
    // The step at an end is asked for between the end span and its outer neighbour: "0" and "1" at
    // the left, "2" and "3" at the right, even though spans 0 and 3 do not exist.
    EXPECT_EQ(FGirder->FAskedSteps, (std::pair<std::string, std::string>{"0", "1"}));
    EXPECT_EQ(bar.GetVariableText("右放坡宽度", 3), "300");
    EXPECT_EQ(FGirder->FAskedSteps, (std::pair<std::string, std::string>{"2", "3"}));

    // (700 − 2 × 25) / sin 45°.
    ASSERT_TRUE(bar.GetVariableValue("吊筋斜长", value, unit));
    // 650 / sin 45° is 919.2, given as a whole number. The settings are asked for the angle with
    // the height already reduced by both covers, 650 and not 700.
    EXPECT_DOUBLE_EQ(value, 919);
    EXPECT_EQ(FSettings.FAskedBend, (std::pair<std::string, double>{"KJL", 650}));
    // The sine of 0 cannot be a divisor, so the variable reports that it has no value.
    FSettings.FBendAngle = 0;
    EXPECT_FALSE(bar.GetVariableValue("吊筋斜长", value, unit));

    // A supported first span has no cantilever support width.
    EXPECT_FALSE(bar.GetVariableValue("支座宽", value, unit));
    // Here the text is "0" although the value was refused, unlike an unknown name, which shows
    // "错误".
    EXPECT_EQ(bar.GetVariableText("支座宽", 3), "0");
    FGirder->FSpans[0].FKind = 2;
    EXPECT_EQ(bar.GetVariableText("支座宽", 3), "450");

    // Other names go to the bar itself; other kinds answer the name.
    EXPECT_EQ(bar.GetVariableText("d", 3), "25");
    EXPECT_EQ(bar.GetVariableText("没有的名字", 3), "错误");
    EXPECT_EQ(bar.GetVariableText("净长", 1), "净长");
}

// The same variables work on a real component, whose parameters have to be calculated before the
// bar reads them. The length is entered in metres, so 6.25 becomes 6250.
TEST_F(GirderScene, ABarOfAProjectBeamReadsTheBeamItself)
{
    auto beam = kvld::MakeObject<TCaComponent>();
    beam->SetCompCategory("梁");
    beam->SetCompSubClass("框架梁");
    kvld::test::AddNumber(*beam, "梁长", "6.25");
    kvld::test::AddNumber(*beam, "保护层厚度", "25");
    beam->Calculate();
    auto& bar = AddBarTo<TCaBaseGirderCompSteel>(*beam, "1", "1");
    ASSERT_NE(bar.GetCompIntf(), nullptr);

    // The span length is the beam's "梁长" in mm.
    double value = 0;
    std::string unit;
    ASSERT_TRUE(bar.GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 6250);
    EXPECT_EQ(unit, "mm");
    EXPECT_EQ(bar.GetVariableText("左悬挑跨长", 3), "6250");
    // A beam that is not drawn has no span supports or steps.
    EXPECT_EQ(bar.GetStartSpanSupportKind(), 0);
    EXPECT_EQ(bar.GetLeftSupportWidth(), 0);
    // √2 × |0 − 25| with its cover, whole.
    EXPECT_EQ(bar.GetVariableText("左斜长", 3), "35");
}

// A start span alone is not enough: without an owner there is no beam to look it up in. Variables
// report not found, widths and support kind are 0, and texts are empty.
TEST(BaseGirderCompSteel, WithoutABeamEveryQuestionAnswersNothing)
{
    auto bar = kvld::MakeObject<TCaBaseGirderCompSteel>();
    bar->SetStartSpanID("1");
    double value = 0;
    std::string unit;
    EXPECT_FALSE(bar->GetVariableValue("净长", value, unit));
    EXPECT_FALSE(bar->GetHangingBarSlantLength(value));
    EXPECT_EQ(bar->GetLeftSupportWidth(), 0);
    EXPECT_EQ(bar->GetStartSpanSupportKind(), 0);
    EXPECT_EQ(bar->GetCalcSetting("悬挑跨下部钢筋锚入支座的长度"), "");
    EXPECT_EQ(SpanText(*bar), "");
}

// Blanks after the slash are accepted, so "Ln/ 4.5" gives 4.5. The fallback of 1 means that a
// caller may divide by the result without testing it for 0.
TEST(BaseGirderCompSteel, TheSpanDivisorIsTheNumberAfterTheSlashAndOneWhenItIsNoPositiveNumber)
{
    const struct {
        const char* Value;
        double Divisor;
    } cases[] = {{"ln/3", 3}, {"Ln/ 4.5", 4.5}, {"ln/-3", 1}, {"ln/0", 1}, {"ln/x", 1}, {"1500", 1}, {"", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TCaBaseGirderCompSteel::SpanDivisorOf(c.Value), c.Divisor) << c.Value;
}
