/*
 * Tests a project's list of axis nets: its base and current nets, the names it makes, and how
 * clicks, outlines and segments are matched to nets and axes. The fixture's AddNet builds a net,
 * makes the list its owner and adds it, and insertion order matters where several nets could
 * answer. The list's base point is tied to the base net: it is taken from the first net added
 * while idle, moves with that net, and serves to find the base net again when the XML element is
 * read. A memento of the list is covered last.
 */
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNetListMemento.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAxis = "TCaBeeLineAxis";

class AxisNetList : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterAxisNetClasses();
        FProject->SetName("工程");
    }
    void TearDown() override { kvld::UnregisterAxisNetClasses(); }

    TCaAxisNetList& Nets() { return *FProject->GetAxisNetList(); }
    // A 2 × 1 bay net at (X, Y), added to the project's list.
    template <class Net = TCaOrthoAxisNet> Net* AddNet(std::string_view Name, double X = 0, double Y = 0)
    {
        auto* net = kvld::NewObject<Net>();
        net->SetOwner(&Nets());
        net->SetName(Name);
        net->BeginUpdate();
        // The insertion point has to be set before Add, because the first net added while idle
        // passes it on as the list's base point.
        net->SetInsertPoint(X, Y);
        // Each spacing adds one axis beyond the first, which runs through the insertion point. At
        // the origin the down axes stand at x = 0, 3000 and 6000 and the left axes at y = 0 and
        // -6000, which makes 3 x 2 = 6 intersections.
        net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
        net->GetDownAxisList().AddAxis(kAxis, "3000", "", -1);
        net->GetLeftAxisList().AddAxis(kAxis, "6000", "", -1);
        net->EndUpdate();
        EXPECT_GE(Nets().Add(net), 0);
        return net;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
};

TEST_F(AxisNetList, TheFirstNetAddedWhileIdleBecomesTheBaseNet)
{
    EXPECT_EQ(Nets().Add(nullptr), -1);
    // A refused item is not taken over, so the unique_ptr here still frees it.
    auto stranger = kvld::MakeObject<TCaAxisPoint>();
    EXPECT_EQ(Nets().Add(stranger.get()), -1) << "only nets are taken";

    TCaOrthoAxisNet* first = AddNet("轴网1", 500, 700);
    TCaOrthoAxisNet* second = AddNet("轴网2", 9000, 0);
    EXPECT_EQ(Nets().GetBaseAxisNet(), first);
    EXPECT_EQ(Nets().GetDipX(), 500);
    EXPECT_EQ(Nets().GetDipY(), 700);

    // Removing the base net promotes the first remaining net and its point.
    Nets().Remove(first);
    EXPECT_EQ(Nets().GetBaseAxisNet(), second);
    EXPECT_EQ(Nets().GetDipX(), 9000);
    EXPECT_EQ(Nets().GetDipY(), 0);
    // The last net is made current before it is deleted, to check that neither the base nor the
    // current pointer goes on pointing at it. The base point falls back to 0 with them.
    Nets().SetCurrentAxisNet(second);
    Nets().Delete(0);
    EXPECT_EQ(Nets().GetBaseAxisNet(), nullptr);
    EXPECT_EQ(Nets().GetCurrentAxisNet(), nullptr);
    EXPECT_EQ(Nets().GetDipX(), 0);
    EXPECT_EQ(Nets().GetDipPoint().GetX(), 0);
}

TEST_F(AxisNetList, WhileLoadingTheFirstNetIsNotTheBaseNet)
{
    FProject->SetOperState(posLoadingOrCalculating);
    AddNet("轴网1", 500, 700);
    // The base net is chosen at the moment of Add; going idle afterwards does not choose one for
    // nets already in the list.
    FProject->SetOperState(posIdle);
    EXPECT_EQ(Nets().GetBaseAxisNet(), nullptr);
    EXPECT_EQ(Nets().GetDipX(), 0);
}

TEST_F(AxisNetList, NamesForNewNets)
{
    EXPECT_EQ(Nets().NewAxisNetName(), "轴网1");
    AddNet("轴网1");
    // The name comes from the last net that is not an assistant net, with the number at its end
    // raised by one: 轴网1 gives 轴网2, and A09 gives A10 with the number of digits kept.
    EXPECT_EQ(Nets().NewAxisNetName(), "轴网2");
    AddNet("A09");
    EXPECT_EQ(Nets().NewAxisNetName(), "A10");
    AddNet<TCaAssistantAxisNet>("辅轴");
    EXPECT_EQ(Nets().NewAxisNetName(), "A10") << "an assistant net is passed over";

    EXPECT_EQ(Nets().UniqueName("X"), "X");
    AddNet("X");
    EXPECT_EQ(Nets().UniqueName("X"), "X[1]");
    AddNet("X[1]");
    // The suffix is appended again and not counted up: X and X[1] are both taken, so the result is
    // X[1][1] and not X[2].
    EXPECT_EQ(Nets().UniqueName("X"), "X[1][1]");
    EXPECT_EQ(Nets().FindNetIndexByName("A09"), 1);
    // The net passed in is left out of the search, so a net that keeps its own name does not count
    // as its own duplicate.
    EXPECT_EQ(Nets().FindOtherNetByName(Nets().EntryAt(1), "A09"), -1);
}

TEST_F(AxisNetList, ALockedListDoesNotMoveItsSelectedNets)
{
    TCaOrthoAxisNet* net = AddNet("轴网1", 100, 200);
    net->SetSelected(true);
    Nets().SetLocked(true);
    // A locked list ignores the move without an error: the net stays selected, but neither it nor
    // the base point changes.
    Nets().MoveSelectedBy(50, 60);
    EXPECT_EQ(net->GetDX(), 100);
    EXPECT_EQ(Nets().GetDipX(), 100);

    Nets().SetLocked(false);
    Nets().MoveSelectedBy(50, 60);
    EXPECT_EQ(net->GetDX(), 150);
    EXPECT_EQ(net->GetDY(), 260);
    EXPECT_EQ(Nets().GetDipX(), 150) << "the base point follows the base net";
    EXPECT_EQ(Nets().GetDipY(), 260);

    // A copied list is locked.
    auto copy = kvld::MakeObject<TCaAxisNetList>();
    // The source list was unlocked above, so the copy's lock comes from Assign itself and is not a
    // copied value.
    copy->Assign(&Nets());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_TRUE(copy->GetLocked());
    EXPECT_EQ(copy->GetDipX(), 150);
    copy->EntryAt(0)->SetSelected(true);
    copy->MoveSelectedBy(10, 10);
    EXPECT_EQ(copy->EntryAt(0)->GetDX(), 150);
}

TEST_F(AxisNetList, CurrentNetEventsSurroundTheChange)
{
    TCaOrthoAxisNet* a = AddNet("轴网1");
    TCaOrthoAxisNet* b = AddNet("轴网2");
    Nets().SetCurrentAxisNet(a);
    std::vector<std::pair<char, TCaBaseAxisNet*>> calls;
    // The handlers are set after the first net became current, so just the switch to the second
    // one is recorded.
    Nets().SetOnCurrentAxisNetChanging([&](TCaBaseAxisNet* Net) { calls.emplace_back('-', Net); });
    Nets().SetOnCurrentAxisNetChanged([&](TCaBaseAxisNet* Net) {
        // The changing event carries the net being left, the changed event the new one. By the
        // second event the list already answers with the new net, so a handler may ask it.
        EXPECT_EQ(Nets().GetCurrentAxisNet(), b);
        calls.emplace_back('+', Net);
    });
    Nets().SetCurrentAxisNet(b);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair('-', static_cast<TCaBaseAxisNet*>(a)));
    EXPECT_EQ(calls[1], std::make_pair('+', static_cast<TCaBaseAxisNet*>(b)));
}

TEST_F(AxisNetList, TheElementRoundTripsAndFindsTheBaseNetByIntersection)
{
    AddNet("轴网1", 0, 0);
    AddNet("轴网2", 20000, 0);
    Nets().SetDipPoint(3000, 0); // an intersection of the first net only
    const std::string xml = kvld::test::WriteElement(Nets());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; what follows the net's class name is not compared.
    EXPECT_EQ(xml.rfind("<AxisNetList ID=\"" + Nets().GetID() + "\" BPIDPath=\"\" DipX=\"3000\" DipY=\"0\" LK=\"F\" "
                        "Visible=\"T\"><AxisNet ClassName=\"TCaOrthoAxisNet\"",
                        0),
              0u)
        << xml;

    auto read = kvld::MakeObject<TCaAxisNetList>();
    ASSERT_TRUE(kvld::test::ReadElement(xml, *read));
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->EntryAt(1)->GetName(), "轴网2");
    // The reader takes the net that has an intersection at the base point. (3000, 0) is a crossing
    // of the first net, while the second one starts at x = 20000.
    EXPECT_EQ(read->GetBaseAxisNet(), read->EntryAt(0));
    EXPECT_EQ(read->EntryAt(0)->GetIntersections().GetCount(), 6);

    // A base point on no intersection leaves no base net; unknown classes and
    // other elements are skipped.
    auto other = kvld::MakeObject<TCaAxisNetList>();
    // Reading succeeds although neither child yields a net: one names an axis class, the other
    // names no class. The list's own attributes are applied all the same.
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNetList ID="3" BPIDPath="" DipX="1" DipY="1" LK="T" Visible="F">)"
                                        R"(<AxisNet ClassName="TCaBeeLineAxis" ID="4"/><AxisNet ID="5"/>)"
                                        R"(<Other/></AxisNetList>)",
                                        *other));
    EXPECT_EQ(other->GetCount(), 0);
    EXPECT_EQ(other->GetBaseAxisNet(), nullptr);
    EXPECT_TRUE(other->GetLocked());
    EXPECT_FALSE(other->GetVisible());
}

TEST_F(AxisNetList, AClickSelectsTheSelectedNetsFirstThenAnyNet)
{
    TCaOrthoAxisNet* a = AddNet("轴网1", 0, 0);
    TCaOrthoAxisNet* b = AddNet("轴网2", 0, 0);
    TCaOrthoAxisNet* far = AddNet("轴网3", 50000, 0);

    // Both nets share the insertion point: the selected one wins over order.
    b->SetSelected(true);
    // Without the selection the first net would answer, as it was added earlier and has the same
    // insertion point.
    EXPECT_EQ(Nets().SelectAt(0, 0, 1), b);
    EXPECT_EQ(Nets().GetCurrentAxisNet(), b);

    // A click on the far net drops the earlier selection.
    EXPECT_EQ(Nets().SelectAt(50000, 0, 1), far);
    EXPECT_TRUE(far->GetSelected());
    EXPECT_FALSE(b->GetSelected());
    EXPECT_EQ(Nets().GetCurrentAxisNet(), far);

    // Nothing under the cursor: all unselected, the current net kept.
    EXPECT_EQ(Nets().SelectAt(30000, 30000, 1), nullptr);
    EXPECT_EQ(Nets().SelectedCount(), 0);
    EXPECT_EQ(Nets().GetCurrentAxisNet(), far);
    EXPECT_FALSE(a->GetSelected());
}

TEST_F(AxisNetList, AxisClicksPassOverNetsWhoseInsertionPointIsHit)
{
    AddNet("轴网1", 0, 0);
    TCaOrthoAxisNet* b = AddNet("轴网2", 50000, 0);
    EXPECT_EQ(Nets().SelectAxisAt(0, 0, 1), nullptr) << "the insertion point, not an axis";
    // (50000, -3000) is halfway along the second net's down axis at x = 50000 and 3000 away from
    // its insertion point, so this net is not passed over.
    TCaBaseAxis* axis = Nets().SelectAxisAt(50000, -3000, 1);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->GetOwner(), &b->GetDownAxisList()) << "the first down axis of the second net";
    EXPECT_TRUE(axis->GetSelected());

    EXPECT_FALSE(Nets().HitDipPoint(100, 0, 1));
    // (10, -10) is about 14.1 away in a straight line and still hits, so the limit of 12 holds for
    // x and y separately.
    EXPECT_TRUE(Nets().HitDipPoint(10, -10, 1)) << "within 12 pixels of the base point";
    EXPECT_TRUE(Nets().GetDipPoint().GetSelected());
    // HitDipPoint is not a pure query: each call writes the selected state of the base point, so a
    // miss clears what an earlier hit has set.
    EXPECT_FALSE(Nets().HitDipPoint(13, 0, 1));
    EXPECT_FALSE(Nets().GetDipPoint().GetSelected());
}

TEST_F(AxisNetList, OutlinesFindTheFirstNetContainingOrTouchingThem)
{
    TCaOrthoAxisNet* a = AddNet("轴网1", 0, 0);
    TCaOrthoAxisNet* b = AddNet("轴网2", 20000, 0);
    // Net b covers x from 20000 to 26000 and y from 0 to -6000, so this outline lies wholly inside
    // it and clear of net a, which ends at x = 6000.
    const TArrayGPointF insideB{{21000, -1000}, {22000, -1000}, {22000, -1240}, {21000, -1240}};
    const TArrayGPointF nowhere{{90000, 90000}, {91000, 90000}, {91000, 90240}, {90000, 90240}};
    EXPECT_EQ(Nets().FindNetContaining(insideB), b);
    EXPECT_EQ(Nets().FindNetContaining(nowhere), nullptr);
    EXPECT_EQ(Nets().FindNetTouching(nowhere), nullptr);
    // Most of this square lies outside net a, but holding the crossing at (0, 0) is enough for
    // touching.
    const TArrayGPointF overA{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
    EXPECT_EQ(Nets().FindNetTouching(overA), a) << "an intersection lies inside";

    std::string path;
    // The segment is on the line y = 0, as is one left axis of each net, but far beyond both nets;
    // sharing the line is not enough for a match.
    EXPECT_FALSE(Nets().FindAxisOfSegment(GLineSeg{{90000, 0}, {91000, 0}}, path));
}

TEST_F(AxisNetList, TheNearestNetsAxesPassOverAssistantNets)
{
    // An empty list has no nearest net, so callers must be ready for null.
    EXPECT_EQ(Nets().FindLeftRightAxisOfNearestNet(GLineSeg{{0, 0}, {1, 0}}), nullptr);
    TCaOrthoAxisNet* far = AddNet("轴网1", 50000, 0);
    // The assistant net stands at the origin, right beside the segment, and would win by distance
    // over the net at x = 50000 if it were considered.
    auto* helper = AddNet<TCaAssistantAxisNet>("辅轴", 0, 0);
    ASSERT_NE(helper, nullptr);
    const GLineSeg segment{{100, 100}, {200, 100}};
    TCaBaseAxis* leftRight = Nets().FindLeftRightAxisOfNearestNet(segment);
    TCaBaseAxis* downUp = Nets().FindDownUpAxisOfNearestNet(segment);
    ASSERT_NE(leftRight, nullptr);
    ASSERT_NE(downUp, nullptr);
    EXPECT_EQ(leftRight->GetOwner(), &far->GetLeftAxisList());
    EXPECT_EQ(downUp->GetOwner(), &far->GetDownAxisList());
}

TEST_F(AxisNetList, TheMementoKeepsOneNetMementoPerNetAndFindsThemByID)
{
    TCaOrthoAxisNet* a = AddNet("轴网1", 100, 0);
    TCaOrthoAxisNet* b = AddNet("轴网2", 9000, 0);
    Nets().SetName("轴网表");
    TCaBaseAxisNetListMemenTo memento;
    memento.SaveState(&Nets());
    memento.SaveState(&Nets());
    ASSERT_EQ(memento.GetCount(), 2) << "a second save replaces the first";
    auto* second = memento.FindByID(b->GetID());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDX(), 9000);
    // An ID with one more digit must find nothing: the lookup compares whole IDs, not their
    // beginnings.
    EXPECT_EQ(memento.FindByID(a->GetID() + "0"), nullptr);
    // Two entries have the indexes 0 and 1, so 2 is the first one out of range and gives null.
    EXPECT_EQ(memento.GetItem(2), nullptr);

    // Only net mementos are taken; a refused one stays with the caller.
    TCaBaseItemMemoTo stranger;
    EXPECT_EQ(memento.Add(&stranger), -1);
    memento.Insert(0, &stranger);
    EXPECT_EQ(memento.GetCount(), 2);

    // Restoring writes back the list's own fields and leaves the nets alone.
    Nets().SetName("改名");
    a->SetInsertPoint(5, 5);
    // The net was at x = 100 when saved and stays at 5 here, while the list's name goes back.
    // Restoring does not use up the memento either.
    memento.RestoreState(&Nets());
    EXPECT_EQ(Nets().GetName(), "轴网表");
    EXPECT_EQ(a->GetDX(), 5);
    EXPECT_EQ(memento.GetCount(), 2);
}

} // namespace
