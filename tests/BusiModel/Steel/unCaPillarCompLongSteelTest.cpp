// A pillar's long bars: stagger and lap lengths, the matching bar of another
// pillar, their element and their registration by kind word.
#include "BarProjectScene.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

using kvld::test::Variable;
constexpr auto ReadInto = &kvld::test::ReadBarElement;
using PillarLongBar = kvld::test::TBarProjectScene;

namespace {

// Lacks the three attributes SPIC, IMS and IWS, so reading it alone shows their defaults.
constexpr std::string_view kRequired = R"(CA="F" ID="7" NM="纵筋" CD="B" SD="25" SL="C" SPN="1" SF="[L]" )"
                                       R"(SFD="" SLE="6000" SP="3.85" SW="23.1" SR="4" SJT="绑扎" SJ="" )"
                                       R"(CompCategory="柱" CompSubClass="砼柱" SteelType="纵筋")";

} // namespace

TEST_F(PillarLongBar, StaggerLengthByDiameterAndJoint)
{
    auto& bar = BarOf<TCaPillarCompLongSteel>("柱", "砼柱", "12");
    // The lengths fit 35 diameters: 35 x 12 = 420 and 35 x 16 = 560. The lapped bar of 12 gives
    // 500 instead of 420, while the two mechanical joints stay at 420, so the lower limit shows
    // for lapped bars.
    const struct {
        const char *Diameter, *Joint;
        double Length;
    } cases[] = {{"12", "直螺纹连接", 420}, {"12", "绑扎", 500}, {"16", "绑扎", 560}, {"12", "套管挤压", 420}};
    for (const auto& c : cases) {
        // One bar serves all rows, so both the diameter and the joint are set anew each time and
        // nothing carries over from the row before.
        bar.SetSteelDiameter(c.Diameter);
        bar.SetSteelJoinType(c.Joint);
        EXPECT_EQ(Variable(bar, "错开长度"), c.Length) << c.Diameter << c.Joint;
    }
}

TEST_F(PillarLongBar, LapOfTheTablesRuleFromTheAnchorage)
{
    // Chooses the method under which the lap is worked out from the anchorage. It is cleared
    // further down to see what the bar gives without one.
    FSettings->FindByCode("暗柱/端柱垂直钢筋搭接长度")->SetValue("按平法图集计算");
    FProject->FGrade = "二级抗震";
    auto& bar = BarOf<TCaPillarCompLongSteel>("墙", "暗柱", "20");
    // 660 / 20 = 33 diameters, times 1.2 is 39.6, rounded up to 40, and 40 x 20 = 800. The
    // rounding is done in whole diameters; without it the lap would be 792.
    FProject->FLa = 660;
    EXPECT_EQ(Variable(bar, "搭接长度"), 800) << "Ceil(39.6) d";
    // Here 13.8 is rounded up to 14 diameters, or 280, and the result is still 300, so 300 acts as
    // the lower limit.
    FProject->FLa = 180;
    EXPECT_EQ(bar.GetPillarLapLength({}), 300) << "230 / 20 x 1.2 is 14 d, 280";
    FSettings->FindByCode("暗柱/端柱垂直钢筋搭接长度")->SetValue("");
    EXPECT_EQ(bar.GetPillarLapLength({}), 300) << "no method";
    // In mode 3 the lap above is "0" because the pillar has no pillar over it. Mode 1 gives back
    // the name and needs no pillar.
    EXPECT_EQ(bar.GetVariableText("上搭接长度", 3), "0") << "nothing above";
    EXPECT_EQ(bar.GetVariableText("上搭接长度", 1), "上搭接长度");
}

TEST_F(PillarLongBar, MatchingBarsOfAnotherPillar)
{
    // The other pillar holds one bar of each class, with different serial numbers and diameters,
    // so a wrong match would show.
    TCaComponent& other = NewComponent("柱", "砼柱");
    auto& corner = AddBar<TCaPillarCompCornerLongSteel>(other, "22");
    corner.SetSteelSerialNo("1");
    auto& side = AddBar<TCaPillarCompLongSteel>(other, "18");
    side.SetSteelSerialNo("2");
    side.SetSteelSidePositon("B");
    // The list is fetched after both bars were added and is the one the matching searches.
    TCaCompSingleSteelList* list = dynamic_cast<TCaSteel&>(*other.GetCaSteel()->GetSteelItem()).GetCompSteelList();

    auto& mine = BarOf<TCaPillarCompCornerLongSteel>("柱", "砼柱", "25");
    mine.SetSteelSerialNo("1");
    // The bars are 25 and 22 thick, so a match does not ask for the same diameter. No side was set
    // on either corner bar.
    EXPECT_EQ(mine.FindSameSteel(list), &corner) << "corner bars by serial number";
    auto& long1 = BarOf<TCaPillarCompLongSteel>("柱", "砼柱", "20");
    long1.SetSteelSerialNo("2");
    EXPECT_EQ(long1.FindSameSteel(list), nullptr) << "another side";
    // The serial number "2" already agreed. Giving the bar side B as well is what makes it match,
    // so a long bar needs both.
    long1.SetSteelSidePositon("B");
    EXPECT_EQ(long1.FindSameSteel(list), &side);
    EXPECT_EQ(long1.FindSameSteel(nullptr), nullptr);

    // The matching bar in the other pillar is 18 thick and this one 20, so the answer is 18. The
    // corner bar of 22 plays no part.
    EXPECT_EQ(long1.GetMinDiameterWith(&other), 18);
    EXPECT_EQ(long1.GetSideDiameterText(), "18");
    EXPECT_EQ(long1.GetSideDiameter(-1), "18") << "the smaller one for every side";
    // A pillar without bars has no match: the answer is 0, and the bar's text for a side stays its
    // own diameter, 25.
    EXPECT_EQ(mine.GetMinDiameterWith(&NewComponent("柱", "砼柱")), 0);
    EXPECT_EQ(mine.GetSideDiameter(1), "25");
}

TEST(PillarLongBarElement, ExtraAttributesWrittenAfterTheItemsAndReadWithDefaults)
{
    for (const bool corner : {false, true}) {
        // Both classes go through the same checks, since a corner bar must store and read these
        // attributes exactly as a plain long bar does.
        std::unique_ptr<TCaPillarCompLongSteel> bar = corner ? kvld::MakeObject<TCaPillarCompCornerLongSteel>()
                                                             : kvld::MakeObject<TCaPillarCompLongSteel>();
        ASSERT_TRUE(ReadInto(*bar, kRequired));
        EXPECT_EQ(bar->GetPositionInSection(), "内侧钢筋");
        EXPECT_TRUE(bar->GetMadeByNotation());
        EXPECT_FALSE(bar->GetWithStar());
        // Reading takes the words "true" and "false", but writing below uses "T" and "F", so the
        // written text differs from what was read.
        ASSERT_TRUE(ReadInto(*bar, std::string(kRequired) + R"( SPIC="外侧钢筋" IMS="false" IWS="true")"));
        EXPECT_EQ(bar->GetPositionInSection(), "外侧钢筋");
        EXPECT_FALSE(bar->GetNotationFlag());
        EXPECT_TRUE(bar->GetWithStar());
        const std::string attributes = bar->GetXmlAttributes();
        EXPECT_TRUE(attributes.ends_with(R"( SUMID="" SPIC="外侧钢筋" IMS="F" IWS="T")")) << attributes;
        EXPECT_EQ(bar->GetSteelTypeChs(), "纵筋");
    }
}

TEST(PillarLongBarElement, SteelPositionWrittenAfterTheSectionShapesAndReadBack)
{
    // A required element is read first, so that the bar is complete before its position is set and
    // the whole of it written.
    auto bar = kvld::MakeObject<TCaPillarCompLongSteel>();
    ASSERT_TRUE(ReadInto(*bar, kRequired));
    bar->GetSteelPosition().SetDX(12.5);
    bar->GetSteelPosition().SetDY(-3);
    const std::string written = kvld::test::Written(*bar);
    // The position is a child element after the section shapes and directly before the closing
    // tag; -3 shows that the sign is kept.
    EXPECT_TRUE(written.ends_with(
        R"(<SSLIST ID="0"></SSLIST><SteelPosition DX="12.5" DY="-3"></SteelPosition></CompSteel>)"))
        << written;

    // The element is read into the corner class although a plain long bar wrote it. The same text
    // must come out again, so the class leaves no trace in the element.
    auto copy = kvld::MakeObject<TCaPillarCompCornerLongSteel>();
    kvld::test::TElementHolder holder(*copy, "CompSteel");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(copy->GetSteelPosition().GetDX(), 12.5);
    EXPECT_EQ(copy->GetSteelPosition().GetDY(), -3);
    EXPECT_EQ(kvld::test::Written(*copy), written) << "read back whole";
}

TEST(PillarSteelFactory, KindWordsGiveThePillarBars)
{
    // The factory knows the kind words just after this call, so it has to come before the first
    // CreateSteel.
    RegisterPillarSteelClasses();
    TCaPillarCompSteelFactory& factory = TCaPillarCompSteelFactory::GetInstance();
    std::unique_ptr<TCaBaseCompSteel> bar = factory.CreateSteel("纵筋");
    ASSERT_NE(dynamic_cast<TCaPillarCompLongSteel*>(bar.get()), nullptr);
    EXPECT_EQ(bar->GetCompCategory(), "柱");
    EXPECT_EQ(bar->GetCompSubClass(), "砼柱");
    EXPECT_EQ(bar->GetSteelBelong(), "直筋");
    // "角筋" gives the corner class, which is itself a long bar, so the cast below asks for the
    // derived class to tell the two apart.
    bar = factory.CreateSteel("角筋");
    ASSERT_NE(dynamic_cast<TCaPillarCompCornerLongSteel*>(bar.get()), nullptr);
    EXPECT_EQ(bar->GetCompSteelType(), "角筋");
    bar = factory.CreateSteel("箍筋");
    ASSERT_NE(dynamic_cast<TCaPillarCompHoopSteel*>(bar.get()), nullptr);
    EXPECT_EQ(bar->GetSteelType(), sstHoop);
}
