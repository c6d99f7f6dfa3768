/*
 * Tests single axis nets: placing them through an owning list, searching their crossings and axes,
 * laying them out again after an edit, and saving them in a memento. TFakeNetList plays the owner
 * with fixed scales and a fixed reference point and counts the SyncBaseNet calls, while Net builds
 * a net without an owner from lists of spacings. Placing a net from image coordinates needs the
 * owner's scales and reference point, so the owner must be set before such a call.
 */
#include "BusiModel/AxisNet/unCaBaseAxisNetMemento.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr const char* kAxis = "TCaBeeLineAxis";

// An axis-net list of a sheet with scale 2 and reference point (100, 50).
class TFakeNetList : public TCaBaseItemNotify, public ICaAxisNetListIntf {
public:
    void MoveBaseNetBy(TCaBaseAxisNet*, double, double) override {}
    // Hands the same net back, so the list has no influence on the net; the counter alone records
    // that the net reported a change.
    TCaBaseAxisNet* SyncBaseNet(TCaBaseAxisNet* Item) override
    {
        ++FSyncs;
        return Item;
    }
    void GetRefPoint(double& X, double& Y) override
    {
        X = 100;
        Y = 50;
    }
    double GetScaleX() override { return 2; }
    double GetScaleY() override { return 2; }
    bool GetLocked() override { return false; }
    bool GetVisible() override { return true; }
    void GetViewPolygon(TArrayGPointF& Points) override { Points.clear(); }
    // Repeats the scales and the reference point given above; if one of them changes, this formula
    // must follow, or the two directions of conversion disagree.
    void ModelToImage(double& X, double& Y, double MX, double MY) override
    {
        X = MX / 2 + 100;
        Y = MY / 2 + 50;
    }
    bool GetUseGlobalDrawSetting() override { return false; }
    std::vector<TCaBaseAxisNet*> GetAxisNets() override { return {}; }

    int FSyncs = 0;
};

// The axes number one more than the spacings in each direction: {"3000", "3000"} and {"6000"} give
// 3 x 2 = 6 crossings.
std::unique_ptr<TCaOrthoAxisNet> Net(std::initializer_list<const char*> Down, std::initializer_list<const char*> Left)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    net->BeginUpdate();
    for (const char* spacing : Down)
        net->GetDownAxisList().AddAxis(kAxis, spacing, "", -1);
    for (const char* spacing : Left)
        net->GetLeftAxisList().AddAxis(kAxis, spacing, "", -1);
    net->EndUpdate();
    return net;
}

TEST(BaseAxisNet, TheListsScalesAndReferencePointPlaceTheNetOnTheSheet)
{
    TFakeNetList list;
    auto net = Net({"3000"}, {"3000"});
    net->SetOwner(&list);
    // model = (image - reference) * scale: (150 - 100) * 2 = 100 and (60 - 50) * 2 = 20.
    net->SetInsertPointFromImage(150, 60);
    EXPECT_EQ(net->GetDX(), 100);
    EXPECT_EQ(net->GetDY(), 20);
    TCaAxisPoint* begin = net->GetDownAxisList().AxisAt(1)->GetBeginPoint();
    EXPECT_NEAR(begin->GetX(), 3100, 1e-9);
    EXPECT_NEAR(begin->GetScaledX(), 3100 / 2.0 + 100, 1e-9) << "image = model / scale + reference";

    // MoveBy takes image units, so the 5 becomes 5 * 2 = 10 model units on top of 20.
    net->MoveBy(0, 5);
    EXPECT_EQ(net->GetDX(), 100) << "no horizontal offset";
    EXPECT_EQ(net->GetDY(), 30);
    const int syncs = list.FSyncs;
    net->SetRotateAngle(15);
    EXPECT_GT(list.FSyncs, syncs) << "the list learns of the change";
    net->SetOwner(nullptr);

    auto alone = kvld::MakeObject<TCaOrthoAxisNet>();
    alone->SetInsertPointFromImage(150, 60);
    EXPECT_EQ(alone->GetDX(), 0) << "without a list nothing changes";
}

TEST(BaseAxisNet, SearchesAndPolygonTests)
{
    auto net = Net({"3000", "3000"}, {"6000"});
    double distance = 10;
    double x = 0;
    double y = 0;
    std::string snap;
    // The probe's coordinates stand between the outputs x and y in the argument list. The probe
    // (3020, -20) is about 28.3 from the crossing (3000, 0): beyond a limit of 10, within one of
    // 100.
    EXPECT_FALSE(net->FindNearIntersection(distance, x, 3020, -20, y, snap));
    EXPECT_EQ(distance, 10);
    distance = 100;
    EXPECT_TRUE(net->FindNearIntersection(distance, x, 3020, -20, y, snap));
    EXPECT_NEAR(x, 3000, 1e-6);
    EXPECT_EQ(snap, "TCaSnapDrawingfork");
    EXPECT_NEAR(distance, std::hypot(20, 20), 1e-6);

    EXPECT_TRUE(net->ContainsPolygon({{100, -100}, {200, -100}, {200, -200}}));
    EXPECT_FALSE(net->ContainsPolygon({{100, 100}, {200, 100}, {200, 200}}));
    EXPECT_TRUE(net->HasIntersectionInPolygon({{-10, 10}, {10, 10}, {10, -10}, {-10, -10}}));
    // The outline cuts the axis at x = 3000, yet the distance is not 0: it is the 3000 up to the
    // crossing at (3000, 0) or down to the one at (3000, -6000).
    EXPECT_NEAR(net->GetOutlineDistance({{2900, -3000}, {3100, -3000}}), 3000, 1e-6);
    // A net without axes answers with a value near the top of the double range, so it cannot win a
    // search for the smallest distance.
    EXPECT_EQ(kvld::MakeObject<TCaOrthoAxisNet>()->GetOutlineDistance({{0, 0}}), 1.7e308);

    std::string path;
    EXPECT_TRUE(net->FindAxisOfSegment({{3000, -100}, {3000, -200}}, path));
    EXPECT_EQ(net->FindAxisAt(3005, -3000, 1), net->GetDownAxisList().AxisAt(1));
    TCaAxisNetRect outline;
    net->GetOutline(outline);
    EXPECT_NEAR(outline.Right, 6000, 1e-3);
    EXPECT_NEAR(outline.Top, -6000, 1e-3);
}

TEST(OrthoAxisNet, ATrimmedEndIsAnIntersectionAndObliqueAxesLean)
{
    auto net = Net({"3000"}, {"6000"});
    TCaAxisPoint* end = net->GetDownAxisList().AxisAt(0)->GetEndPoint();
    end->SetXY(0, -2500);
    end->SetChanged(true);
    net->Relayout();
    EXPECT_NE(net->GetIntersections().FindRounded(0, -2500), nullptr);
    // Of the 2 x 2 = 4 crossings the shortened axis loses (0, -6000), and its new end adds (0,
    // -2500), so the count is 4 again.
    EXPECT_EQ(net->GetIntersections().GetCount(), 4) << "the trimmed axis no longer reaches the far left axis";

    auto oblique = kvld::MakeObject<TCaHeteroAxisNet>();
    oblique->SetAxisAngle(60);
    oblique->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
    oblique->GetLeftAxisList().AddAxis(kAxis, "3000", "", -1);
    TCaBaseAxis* leaning = oblique->GetDownAxisList().AxisAt(1);
    EXPECT_NEAR(leaning->GetDirectionAngle(), 60, 1e-9);
    EXPECT_EQ(oblique->GetIntersections().GetCount(), 4);
    // 240 is 60 + 180: the opposite direction along the leaning axes still matches.
    EXPECT_EQ(oblique->MatchesAxisAngle(240), 2);
}

TEST(BaseAxisNetMemento, KeepsASnapshotOfTheNet)
{
    auto net = Net({"3000"}, {"3000"});
    net->SetInsertPoint(10, 20);
    TCaBaseAxisNetMemenTo memento;
    memento.SaveState(net.get());
    net->SetInsertPoint(0, 0);
    memento.RestoreState(net.get());
    EXPECT_EQ(net->GetDX(), 0) << "restoring leaves the net's geometry";
    EXPECT_EQ(memento.GetDX(), 10);
    EXPECT_EQ(memento.GetIntersections().size(), 4u);
    EXPECT_EQ(memento.GetGUID(), net->GetGUID());
    EXPECT_EQ(memento.GetShowNoSet(), kAllAxisTypes);
    // The memento points at the net's own insertion point object, so this pointer is good only
    // while the net lives; GetDX above gives the saved value.
    EXPECT_EQ(memento.GetInsertPoint(), &net->GetInsertPointItem());
}

} // namespace
