// The tie, hoop and radial hoop notations of ring beams, lintels and copings:
// their checks, the hoops laid out from the component's parameters, and the
// definition's tie item.
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysis.h"

#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "RingBeamNotationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RingBeamHoopNotations : public kvld::test::RingBeamNotationScene {
protected:
    // Casts by index into the scene's bar list, so a test asserts the list's count before it reads
    // a hoop here.
    TCaGirderCompHoopSteel& Hoop(int Index) { return BarAt<TCaGirderCompHoopSteel>(Index); }
};

} // namespace

// Both ends of the spacing range are pinned: 5000 passes while 0 and 5001 fail. A7 has a sound
// format but no such diameter, so it gets the diameter message, whereas a second spacing or a
// leading count gets the format message.
TEST_F(RingBeamHoopNotations, TiesAreCheckedForDiameterAndSpacing)
{
    // Ring beams and lintels share one table, so a rule changed for one of them alone fails here.
    for (const char* subClass : {"圈梁", "过梁"})
        ExpectChecks("拉筋", {
            {"a8", true, ""},
            {"A8@200", true, ""},
            {"BF10@5000", true, ""},
            {"A7", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重表"},
            {"A8@0", false, "拉筋间距有误，有效值为(0,5000]之间的整数，格式为A6@200"},
            {"A8@5001", false, "拉筋间距有误，有效值为(0,5000]之间的整数，格式为A6@200"},
            {"A8@200/400", false, "拉筋输入格式有误，正确格式如A6或A6@200"},
            {"2A8", false, "拉筋输入格式有误，正确格式如A6或A6@200"},
        }, subClass);
}

TEST_F(RingBeamHoopNotations, HoopsAreCheckedForDiameterSpacingAndLimbs)
{
    // Held in a named list because three calls read it; the array behind the list lives as long as
    // the name. Limbs are bounded at both ends: 10 passes, 0 and 11 fail.
    const std::initializer_list<TCheckCase> cases{
        {"A10@200", true, ""},
        {"A10@200(2)", true, ""},
        {"bf10@200(10)", true, ""},
        {"A7@200(2)", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重表"},
        {"A10@0(2)", false, "箍筋间距有误，有效值为(0,5000]之间的整数，格式为A10@200"},
        {"A10@200(11)", false, "箍筋肢数有误，有效值为[1,10]之间的整数，格式为A10@200(2)"},
        {"A10@200(0)", false, "箍筋肢数有误，有效值为[1,10]之间的整数，格式为A10@200(2)"},
        {"A10@200(2", false, "箍筋输入格式有误，正确格式如:A10@200(2)"},
        {"A10@100/200(2)", false, "箍筋输入格式有误，正确格式如:A10@200(2)"},
    };
    ExpectChecks("箍筋", cases, "圈梁");
    ExpectChecks("箍筋", cases, "过梁");
    // Copings belong to another component kind, passed last. The flag before it is the one that,
    // when true, changes the message for an unclosed limb count.
    ExpectChecks("箍筋", cases, "压顶", false, "零星构件");
    // A limb count without its closing parenthesis fails the limb rule alone.
    ExpectChecks("箍筋", {{"A10@200(2", false, "箍筋肢数有误，有效值为[1,10]之间的整数，格式为A10@200(2)"}},
                 "圈梁", true);
}

TEST_F(RingBeamHoopNotations, RadialHoopsAreCheckedItemByItem)
{
    // "4A10+2C12/3B8" shows that both "+" and "/" part the items. Each item needs its count, so a
    // bare "A10" fails on format, and a count of 40000 fails on range.
    ExpectChecks("L形放射箍筋", {
        {"4A10", true, ""},
        {"4A10+2C12/3B8", true, ""},
        {"4A10.5", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"40000A10", false, "钢筋输入格式有误，根数的范围是[1,30000]之间的整数"},
        {"A10", false, "箍筋输入格式有误，正确格式如:4A10"},
    }, "圈梁");
    // The pattern is anchored at its end only: a prefix passes it.
    ExpectChecks("L形放射箍筋", {{"X4A10", false, "钢筋输入格式有误，根数的范围是[1,30000]之间的整数"}}, "圈梁");
}

TEST_F(RingBeamHoopNotations, HoopsTakeTheNotationsLimbsAndTheComponentsShape)
{
    // Four limbs make two hoops: with shape 1, an outer one and "2#".
    SetSteelParams({{"箍筋", "A10@200(4)"}, {"B", "1"}});
    // The result is false even though hoops are made, so it can't be used to tell whether the
    // notation was handled; the list's count shows that.
    EXPECT_FALSE(Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo())) << "other analysers are asked too";
    ASSERT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(Hoop(0).GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(Hoop(1).GetHoopSteelNo(), "2#");
    for (int i = 0; i < 2; ++i) {
        // Steel indexes count from 1, list positions from 0.
        EXPECT_EQ(Hoop(i).GetSteelIndex(), i + 1);
        EXPECT_EQ(Hoop(i).GetSteelLevel(), "A");
        EXPECT_EQ(Hoop(i).GetSteelDiameter(), "10");
        EXPECT_EQ(Hoop(i).GetSteelMin(), 200);
        EXPECT_EQ(Hoop(i).GetCode(), "箍筋");
        EXPECT_EQ(Hoop(i).GetSteelJoinType(), "绑扎");
    }
    EXPECT_EQ(FConnect.FColumn, "圈梁");
}

TEST_F(RingBeamHoopNotations, HoopShapeNumberAndTwoLetterGrades)
{
    // Four limbs of shape 2 are two inner hoops "1#"; a shape that is no number counts as 1.
    SetSteelParams({{"箍筋", "BF12@150(4)"}, {"B", "2"}});
    Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
    ASSERT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(Hoop(0).GetHoopSteelNo(), "1#");
    // The index still tells the hoops apart where their numbers are the same.
    EXPECT_EQ(Hoop(1).GetSteelIndex(), 2);
    EXPECT_EQ(Hoop(0).GetSteelLevel(), "BF");
    EXPECT_EQ(Hoop(0).GetSteelDiameter(), "12");

    // Without clearing, the two hoops of the first run could satisfy the count below.
    List()->Clear();
    SetSteelParams({{"箍筋", "A10@200(4)"}, {"B", "x"}});
    Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(Hoop(0).GetHoopSteelNo(), "外侧箍筋(1#)");
}

TEST_F(RingBeamHoopNotations, NotationsThatDoNotFitMakeNoHoops)
{
    // Making hoops is stricter about case than the check: "bf10@200(10)" passes the check, yet
    // "a10@200(2)" lays out nothing.
    for (const char* text : {"", "A10@100/200(2)", "a10@200(2)"}) {
        SetSteelParams({{"箍筋", text}});
        Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
        EXPECT_EQ(List()->GetCount(), 0) << text;
    }
    // Without a limb count the layout has no pieces.
    SetSteelParams({{"箍筋", "A10@200"}});
    Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 0);
    // This notation is a fitting one, so the zero below comes from the code asked for, not from
    // the text.
    SetSteelParams({{"箍筋", "A10@200(2)"}});
    Make("面筋", TCaGirderCompHoopSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 0) << "only the hoop kind";
}

TEST_F(RingBeamHoopNotations, LintelAndCopingHoopsJoinByTheirOwnSubClass)
{
    SetKind("零星构件", "压顶");
    // Two limbs make a single hoop, hence the counts of 1 here.
    SetSteelParams({{"箍筋", "A8@200(2)"}});
    Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
    ASSERT_EQ(List()->GetCount(), 1);
    EXPECT_EQ(FConnect.FColumn, "压顶");
    SetKind("梁", "过梁");
    Make("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
    // The list wasn't cleared after the coping's run; a shared list would hold 2.
    EXPECT_EQ(List()->GetCount(), 1) << "the lintel's own steel";
    EXPECT_EQ(FConnect.FColumn, "过梁");
}

TEST_F(RingBeamHoopNotations, RadialHoopsTakeTheLastItemAndTheComponentsLimbs)
{
    // The last item, "4A10", gives count 4, grade A and diameter 10. The limbs come from the
    // parameter instead: 3 is an outer hoop of two and a single-limb one.
    SetSteelParams({{"L形放射箍筋", "2C12/4A10"}, {"肢数", "3"}});
    // The lower-case "l" still matches, and the hoops carry the code with the capital letter.
    EXPECT_FALSE(Make("l形放射箍筋", TCaRingGirderCompHoopSteel::StaticClassInfo()));
    ASSERT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(Hoop(0).GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(Hoop(0).GetSteelIndex(), 1);
    EXPECT_EQ(Hoop(1).GetHoopSteelNo(), "单肢箍(2#)");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Hoop(i).GetSteelRadical(), "4");
        EXPECT_EQ(Hoop(i).GetSteelLevel(), "A");
        EXPECT_EQ(Hoop(i).GetSteelDiameter(), "10");
        // A radial notation has no spacing, and the hoops hold 1 in its place.
        EXPECT_EQ(Hoop(i).GetSteelMin(), 1);
        EXPECT_EQ(Hoop(i).GetCode(), "L形放射箍筋");
    }
    // Lintels have no radial hoops.
    List()->Clear();
    SetKind("梁", "过梁");
    Make("L形放射箍筋", TCaRingGirderCompHoopSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 0);
}

TEST_F(RingBeamHoopNotations, TheDefinitionTieFollowsTheHoopItem)
{
    auto items = kvld::MakeObject<TCaSysSteelList>();
    TCaQuanGirderSteelAnalysis1 ties;
    // The tie depends on two other items: the hoop item supplies the spacings and the side bar
    // item must exist, so the same list is tried before and after adding the latter.
    items->AddSteel("箍筋", "箍筋", soSystem);
    items->Items(0)->SetSteelMin(100);
    items->Items(0)->SetSteelMax(200);
    EXPECT_FALSE(ties.ApplyToSteelList("拉筋", "A6@300", items.get())) << "no side bars";
    items->AddSteel("侧面纵筋", "侧面纵筋", soSystem);
    EXPECT_FALSE(ties.ApplyToSteelList("拉筋", "2A6", items.get()));
    // The code passed in doesn't choose the item: with "任意" the result still lands on "拉筋", which
    // the test never added itself.
    ASSERT_TRUE(ties.ApplyToSteelList("任意", "BF6@300", items.get()));
    const TCaSysSteel& tie = *items->Items(items->IndexOfCode("拉筋"));
    EXPECT_EQ(tie.GetSteelLevel(), "BF");
    EXPECT_EQ(tie.GetSteelDiameter(), "6");
    // Twice the hoop's spacings, 2 x 100 and 2 x 200; the notation's own 300 isn't used.
    EXPECT_EQ(tie.GetSteelMin(), 200);
    EXPECT_EQ(tie.GetSteelMax(), 400);
}

TEST(RingBeamGrades, GradeLettersAndDiameterAreReadFromTheFront)
{
    struct TCase {
        const char* Text;
        const char* Grade;
        const char* Diameter;
        bool Numeric;
    };
    // At most two letters are taken as the grade, so "ABC" leaves "C" as the diameter. "AX" yields
    // neither part. A filled grade therefore doesn't prove a usable diameter; Numeric does.
    for (const TCase& c : {TCase{"A10", "A", "10", true}, TCase{"BF12.5", "BF", "12.5", true},
                           TCase{"C8", "C", "8", true}, TCase{"AX", "", "", false}, TCase{"ABC", "AB", "C", false}}) {
        const kvld::TLeadingGrade read = kvld::ReadLeadingGrade(c.Text);
        EXPECT_EQ(read.Grade, c.Grade) << c.Text;
        EXPECT_EQ(read.Diameter, c.Diameter) << c.Text;
        EXPECT_EQ(read.Numeric, c.Numeric) << c.Text;
    }
}
