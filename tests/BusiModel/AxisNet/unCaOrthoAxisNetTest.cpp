/*
 * Checks how an orthogonal net lays out its axes and crossings from spacings, how that work is
 * held back during a batch of changes, and how the net is written to and read from XML. Changes
 * between BeginUpdate and EndUpdate are laid out once, by EndUpdate. Whole nets are compared by
 * turning their crossings and axes into texts. The last test needs no net and works on single axis
 * points and on the two kinds of list that hold them.
 */
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "IntersectionTexts.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kAxis = "TCaBeeLineAxis";

// Spacings count from a first axis at 0 that the list supplies itself. Two down spacings of 3000
// give axes at x = 0, 3000 and 6000, and one left spacing of 6000 gives axes at y = 0 and -6000,
// hence 3 × 2 = 6 crossings.
std::unique_ptr<TCaOrthoAxisNet> ExampleNet()
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    net->BeginUpdate();
    net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
    net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
    net->GetLeftAxisList().AddAxis(kAxis, "6000", "", -1);
    net->EndUpdate();
    return net;
}

TEST(OrthoAxisNet, AnEmptyNetHasItsInsertionPointAsOnlyPoint)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    net->Relayout();
    EXPECT_FALSE(net->HasAxes());
    ASSERT_EQ(net->GetIntersections().GetCount(), 1);
    // Kind 0 tells the lone insertion point from the crossings of axes, which have kind 1.
    EXPECT_EQ(net->GetIntersections().GetPoint(0)->GetKind(), 0);
    // Both start at a value that is not expected, so an angle left unset would show.
    double rotate = -1;
    double between = -1;
    net->GetAngles(rotate, between);
    EXPECT_EQ(rotate, 0);
    EXPECT_EQ(between, 90);
    EXPECT_EQ(net->GetOwnShowNoSet(), kAllAxisTypes);
}

TEST(OrthoAxisNet, TheExampleLaysOutSixIntersections)
{
    auto net = ExampleNet();
    TCaBaseAxis* down = net->GetDownAxisList().AxisAt(1);
    EXPECT_NEAR(down->GetBeginPoint()->GetX(), 3000, 1e-6);
    EXPECT_NEAR(down->GetBeginPoint()->GetY(), 0, 1e-6);
    EXPECT_NEAR(down->GetEndPoint()->GetY(), -6000, 1e-6) << "up on the sheet";
    TCaBaseAxis* left = net->GetLeftAxisList().AxisAt(1);
    EXPECT_NEAR(left->GetBeginPoint()->GetY(), -6000, 1e-6);
    EXPECT_NEAR(left->GetEndPoint()->GetX(), 6000, 1e-6);
    ASSERT_EQ(net->GetIntersections().GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(net->GetIntersections().GetPoint(i)->GetKind(), 1);

    // 180 degrees counts as the same direction as 0 and gives 1, the direction across it gives 2,
    // and an angle along neither gives 0.
    EXPECT_EQ(net->MatchesAxisAngle(180), 1);
    EXPECT_EQ(net->MatchesAxisAngle(90), 2);
    EXPECT_EQ(net->MatchesAxisAngle(45), 0);

    // 50 from the axis at x = 3000 at one end, 300 at the other.
    EXPECT_NEAR(net->GetNearestAxisDistance(2, 3050, -1000, 3300, -2000, 100), -50, 1e-9);
}

TEST(OrthoAxisNet, OnlyDownSpacingsGiveLongAxesAndTrimmedEndsAreKept)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
    TCaBaseAxis* axis = net->GetDownAxisList().AxisAt(1);
    // Without left axes no crossing limits the length, and the axis runs 100000 up the sheet.
    EXPECT_NEAR(axis->GetEndPoint()->GetY(), -100000, 1e-6);
    axis->GetEndPoint()->SetXY(3000, -500);
    // The end is moved from -100000 to -500 and marked as changed. It must still be at -500 after
    // the insertion point is set, and not back at the full length.
    axis->GetEndPoint()->SetChanged(true);
    net->SetInsertPoint(10, 0);
    EXPECT_NEAR(axis->GetBeginPoint()->GetX(), 3000, 1e-6) << "a net without a list keeps its own insertion point";
    EXPECT_EQ(axis->GetEndPoint()->GetY(), -500);
}

TEST(OrthoAxisNet, BeginAndEndUpdateLayOutOnce)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    // Later counts are compared with this one, so the test does not depend on layouts done while
    // the net was created.
    const int before = net->GetLayoutCount();
    net->BeginUpdate();
    for (int i = 0; i < 5; ++i)
        net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
    EXPECT_EQ(net->GetLayoutCount(), before);
    // While held back the net has no points at all, not even the insertion point that an empty net
    // shows once laid out.
    EXPECT_EQ(net->GetIntersections().GetCount(), 0);
    net->EndUpdate();
    EXPECT_EQ(net->GetLayoutCount(), before + 1);

    const int layouts = net->GetLayoutCount();
    net->SetRotateAngle(0);
    EXPECT_EQ(net->GetLayoutCount(), layouts) << "the same angle does nothing";
    net->SetRotateAngle(30);
    EXPECT_EQ(net->GetLayoutCount(), layouts + 1);
}

// Each point of the net as text: where it lies, its kind and angle, and the
// numbers of its axes in their order.
std::vector<std::string> NetPoints(TCaOrthoAxisNet& Net)
{
    std::vector<std::string> points = kvld::test::IntersectionTexts(Net.GetIntersections());
    // The axes follow the crossings, so two nets with equal crossings but different axis ends or
    // numbers still compare as different.
    for (TCaAxisList* list : {&Net.GetDownAxisList(), &Net.GetLeftAxisList()})
        for (int i = 0; i < list->GetCount(); ++i) {
            TCaBaseAxis* axis = list->AxisAt(i);
            std::ostringstream text;
            // 17 significant digits tell any two different doubles apart, so equal texts mean
            // equal coordinates and not merely close ones.
            text.precision(17);
            text << axis->GetAxisNo() << ' ' << axis->GetBeginPoint()->GetX() << ' ' << axis->GetBeginPoint()->GetY()
                 << ' ' << axis->GetEndPoint()->GetX() << ' ' << axis->GetEndPoint()->GetY();
            points.push_back(text.str());
        }
    return points;
}

TEST(OrthoAxisNet, AxesAppendedWhileHeldBackGiveTheNetOfAxesAppendedOneByOne)
{
    // Spacings of 0.05 and 0.1 put crossings within the points' tolerance of
    // each other, so the order of insertion and merging shows.
    const std::vector<std::pair<std::string, std::string>> down = {
        {"3000", "1"}, {"0.05", "2"}, {"2999.95", "3"}, {"0.1", "4"}, {"4500", "5"}};
    // Added up from the zero axis, the down axes lie at 0, 3000, 3000.05, 6000, 6000.1 and
    // 10500.1, and the left ones at 0, 6000, 6000.05 and 9300.05.
    const std::vector<std::pair<std::string, std::string>> left = {{"6000", "A"}, {"0.05", "B"}, {"3300", "C"}};
    auto build = [&](bool HeldBack, double Rotate) {
        auto net = kvld::MakeObject<TCaOrthoAxisNet>();
        net->SetInsertPoint(120, -40);
        net->SetRotateAngle(Rotate);
        if (HeldBack)
            net->BeginUpdate();
        for (auto [list, spacings] : {std::pair{&net->GetDownAxisList(), &down}, std::pair{&net->GetLeftAxisList(), &left}}) {
            // The axis at 0 is appended explicitly here with its own number, and the spacings that
            // follow count from it.
            list->AppendZeroAxis(kAxis, "0");
            for (const auto& [spacing, number] : *spacings)
                list->AppendAxis(kAxis, spacing, number);
        }
        if (HeldBack)
            net->EndUpdate();
        return net;
    };
    for (double rotate : {0.0, 30.0, -60.0}) {
        auto oneByOne = build(false, rotate);
        auto heldBack = build(true, rotate);
        const std::vector<std::string> expected = NetPoints(*oneByOne);
        // Keeps the comparison from passing on nearly empty nets. 6 + 4 = 10 of the texts are
        // axes, so more than 10 must be crossings, out of 6 × 4 = 24 before merging.
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(NetPoints(*heldBack), expected) << rotate;
    }
}

TEST(OrthoAxisNet, TheElementRoundTrips)
{
    auto net = ExampleNet();
    net->SetName("轴网-1");
    const std::string xml = kvld::test::WriteElement(*net);
    EXPECT_NE(xml.find("ShowNoSet=\"0,1,2,3\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<LeftAxisList"), std::string::npos);
    EXPECT_EQ(xml.find("<UpAxisList"), std::string::npos) << "empty lists are not written";

    auto read = kvld::MakeObject<TCaOrthoAxisNet>();
    ASSERT_TRUE(kvld::test::ReadElement(xml, *read));
    EXPECT_EQ(read->GetName(), "轴网-1");
    EXPECT_EQ(read->GetGUID(), net->GetGUID());
    // Two spacings were added, but the axis at 0 is stored and read as well.
    EXPECT_EQ(read->GetDownAxisList().GetCount(), 3);
    EXPECT_EQ(read->GetIntersections().GetCount(), 6) << "laid out at the end of the element";
}

TEST(OrthoAxisNet, ANetWithoutGuidKeepsAFreshOneAndAMissingSpacingFails)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    // Taken before reading, because the element below has no GUID and must leave this one in
    // place.
    const std::string fresh = net->GetGUID();
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNet ClassName="TCaOrthoAxisNet" ID="7" Name="A" RotateAngle="0" )"
                                        R"(AxisRotateAngle="90" DX="0" DY="0" ShowNoSet="" Visible="F"></AxisNet>)",
                                        *net));
    EXPECT_EQ(net->GetGUID(), fresh);
    EXPECT_FALSE(fresh.empty());
    // An empty ShowNoSet replaces the full set a new net starts with; it is not treated as
    // missing.
    EXPECT_EQ(net->GetOwnShowNoSet(), 0);

    auto broken = kvld::MakeObject<TCaOrthoAxisNet>();
    // The fault sits in a nested axis, yet reading the whole net reports failure.
    EXPECT_FALSE(kvld::test::ReadElement(
        R"(<AxisNet ClassName="TCaOrthoAxisNet" ID="7" Name="A" RotateAngle="0" AxisRotateAngle="90" DX="0" DY="0" )"
        R"(ShowNoSet="" Visible="F"><DownAxisList ID="1"><Axis ClassName="TCaBeeLineAxis" ID="3" AxisNo="1" )"
        R"(IsShowAxisNo="T"></Axis></DownAxisList></AxisNet>)",
        *broken));
}

TEST(AxisPoint, AnglesListsAndHitTests)
{
    auto point = kvld::MakeObject<TCaAxisPoint>();
    point->SetAngle(-30);
    // The negative angle is turned by 90 degrees, -30 + 90 = 60, while 200 is kept and not brought
    // into a smaller range.
    EXPECT_EQ(point->GetAngle(), 60);
    point->SetAngle(200);
    EXPECT_EQ(point->GetAngle(), 200);
    point->SetXY(100, 100);
    // The hit area is a square reaching 12 to each side at scale 1, so this corner hits although
    // it is about 17 away from the point.
    EXPECT_TRUE(point->HitTest(112, 88, 1)) << "bounds included";
    EXPECT_FALSE(point->HitTest(112.5, 100, 1));
    EXPECT_EQ(point->ScaleX(250), 250) << "no list: scale 1, reference (0, 0)";

    TCaAxisPointList list;
    auto* first = kvld::NewObject<TCaAxisPoint>();
    first->SetXY(1, 1);
    EXPECT_EQ(list.Add(first), 0);
    auto* near = kvld::NewObject<TCaAxisPoint>();
    near->SetXY(1.00005, 1.00005);
    // The list owns what it is given and deletes a point it turns down, so near must not be used
    // after this call.
    EXPECT_EQ(list.Add(near), -1) << "freed";
    EXPECT_EQ(list.GetCount(), 1);

    TCaInterSectAxisPointList sorted;
    sorted.AddPoint(1, 0, 5, 0);
    sorted.AddPoint(1, 0, 0, 0);
    sorted.AddPoint(1, 0, 0, 10);
    EXPECT_EQ(sorted.AddPoint(1, 0, 5.05, 0.05), -1) << "merged";
    ASSERT_EQ(sorted.GetCount(), 3);
    // The order is by rising X and, at equal X, by falling Y: (0, 10), (0, 0), (5, 0). It does not
    // follow the order of insertion.
    EXPECT_EQ(sorted.GetPoint(0)->GetY(), 10);
    EXPECT_EQ(sorted.GetPoint(1)->GetY(), 0);
    EXPECT_EQ(sorted.GetPoint(2)->GetX(), 5);
}

} // namespace
