/*
 * Exercises the point list through XML, membership, geometry, mementos and undo. Lists are mostly
 * filled through ListOf or AddXY and compared as bare coordinates with PointsOf; SavedText serves
 * where the class and Z of the points matter too. The XML tests use a fixture that registers
 * TPegPoint, because reading creates points from the class name in PointType. The paged tests
 * change a list inside Commit and compare its saved text after Undo and Redo, once per undo
 * backend.
 */
#include "BusiModel/Geometry/unCaPointList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "GeometerTestSupport.h"
#include "PointTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

using kvld::test::PointsOf;
using kvld::test::SavedText;
using kvld::test::SheetOnRoot;

namespace {

// A registered point class of its own, to follow classes through the XML.
class TPegPoint : public TCaPoint {
    KVLD_CLASS(TPegPoint, TCaPoint)
};

KVLD_DEFINE_CLASS(TPegPoint, TCaPoint, kvld::NewModelObject<TPegPoint>, {})

class PointListXml : public kvld::test::PointClassesTest {
protected:
    // The constructor runs after the base fixture's and the destructor before it, so the
    // registration stays within the base's lifetime. Both calls must stay paired: one registration
    // is added here and one is taken off below.
    PointListXml() { GetPointFactory().RegisterPointClass(TPegPoint::StaticClassInfo(), nullptr); }
    ~PointListXml() override { GetPointFactory().UnregisterPointClass(TPegPoint::StaticClassInfo()); }
};

// Adds the points in the order given. The null class stands for a plain TCaPoint, and Z stays 0
// until a test sets it.
std::unique_ptr<TCaPointList> ListOf(std::initializer_list<GPointF> Points)
{
    auto list = kvld::MakeObject<TCaPointList>();
    for (const GPointF& p : Points)
        list->AddXY(nullptr, p.X, p.Y);
    return list;
}

} // namespace

// ---- XML --------------------------------------------------------------------

TEST_F(PointListXml, SavesAndReadsUnderEveryOwnersTag)
{
    // The reading list below gets no tag before it parses, so it has to accept these root names
    // without being told which one to expect.
    for (const char* tag :
         {"PointList", "CPointList", "PegPointList", "RSPointList", "LSPointList", "FUPointList", "DPL", "PLFSS"}) {
        SCOPED_TRACE(tag);
        auto list = ListOf({{1, 2}});
        list->AddXY(&TPegPoint::StaticClassInfo(), -3.5, 4);
        list->GetLast()->SetZ(7);
        list->SetXmlTag(tag);
        const std::string text = SavedText(*list);
        EXPECT_EQ(text, std::string("<") + tag + R"(><Point PointType="TCaPoint" X="1" Y="2" Z="0"></Point>)" +
                            R"(<Point PointType="TPegPoint" X="-3.5" Y="4" Z="7"></Point></)" + tag + ">");

        // The list's own end tag pops it: the stack is empty at the end.
        auto read = kvld::MakeObject<TCaPointList>();
        TCaSAXHandler handler(read.get());
        ASSERT_TRUE(handler.ParseBuffer(text)) << handler.GetErrorText();
        EXPECT_EQ(handler.ObjectCount(), 0u);
        ASSERT_EQ(read->GetCount(), 2);
        EXPECT_STREQ(read->GetPoint(0)->ClassName(), "TCaPoint");
        EXPECT_STREQ(read->GetPoint(1)->ClassName(), "TPegPoint");
        EXPECT_EQ(read->GetPoint(1)->GetOwner(), read.get());
        EXPECT_EQ(read->GetPoint(1)->GetZ(), 7);
        // The tag is set by hand before saving again, so the comparison does not depend on whether
        // reading keeps it.
        read->SetXmlTag(tag);
        EXPECT_EQ(SavedText(*read), text);
    }
}

TEST_F(PointListXml, ReadsPointsWithoutTypeAsPlainPointsAndIgnoresOtherChildren)
{
    auto list = kvld::MakeObject<TCaPointList>();
    std::string error;
    // Three points arrive in document order: (1, 2), then (9, 9) from inside Note, then (3, 4)
    // with Z 5. The last element is written in lower case and is read all the same.
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<PointList><Point X="1" Y="2"></Point><Note A="1"><Point X="9" Y="9"/></Note>)"
                                     R"(<point PointType="" X="3" Y="4" Z="5"/></PointList>)",
                                     list.get(), &error))
        << error;
    // The Point inside the unknown element still reaches the list, which reads it.
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(list->GetPoint(i)->ClassName(), "TCaPoint");
    EXPECT_EQ(list->GetPoint(2)->GetGPointF(), (GPointF{3, 4}));
    EXPECT_EQ(list->GetPoint(2)->GetZ(), 5);
}

TEST_F(PointListXml, UnregisteredPointTypeFailsTheLoad)
{
    auto list = kvld::MakeObject<TCaPointList>();
    std::string error;
    EXPECT_FALSE(kvld::ParseXmlBuffer(R"(<PointList><Point X="1" Y="2"></Point>)"
                                      R"(<Point PointType="TCaPointMid" X="3" Y="4"></Point></PointList>)",
                                      list.get(), &error));
    EXPECT_EQ(error, "未注册的点类型\"TCaPointMid\"");
    // The point read before the error stays in the list. A failed load is not rolled back, so a
    // caller must not take the list for unchanged.
    EXPECT_EQ(list->GetCount(), 1);
}

// ---- Membership -------------------------------------------------------------

TEST(PointList, AddsInsertsAndRefusesWhatIsNoPoint)
{
    auto list = ListOf({{0, 0}, {1, 0}});
    // An index of -1 appends, and an index equal to the count does too: 4 is accepted while the
    // list holds four points. With five points in it, 6 lies past the end.
    EXPECT_EQ(list->InsertXY(-1, nullptr, 2, 0), 2);
    EXPECT_EQ(list->InsertXY(0, nullptr, -1, 0), 0);
    EXPECT_EQ(list->InsertXY(4, nullptr, 3, 0), 4);
    EXPECT_EQ(list->InsertXY(6, nullptr, 9, 9), -1); // out of range: the new point is freed
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(list->GetPoint(0)->GetOwner(), list.get());

    EXPECT_EQ(list->AddPoint(nullptr), -1);
    EXPECT_EQ(list->AddPoint(list.get()), -1);
    // InsertPoint and MovePoint throw on a bad index, where InsertXY answers -1. For MovePoint the
    // target must name an existing place, so 5 is out of range in a list of five.
    EXPECT_THROW(list->InsertPoint(7, list->GetFirst()), kvld::EListError);
    EXPECT_THROW(list->MovePoint(0, 5), kvld::EListError);
    EXPECT_THROW(list->MovePoint(-1, 0), kvld::EListError);
    EXPECT_THROW(list->CreatePoint(&TCaPointList::StaticClassInfo()), kvld::Exception);

    // Traced by X: -1 0 1 2 3 becomes 0 1 2 3 -1, and moving index 3 to 1 then gives 0 3 1 2 -1.
    // The target index counts after the point has been taken out.
    list->MovePoint(0, 4);
    list->MovePoint(3, 1);
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{0, 0}, {3, 0}, {1, 0}, {2, 0}, {-1, 0}}));

    list->Delete(9); // ignored
    list->Delete(1);
    EXPECT_EQ(list->RemovePoint(list->GetFirst()), 0);
    // Extract hands the point over to the caller, so the unique_ptr has to free it. Asking again
    // for a point that has left the list gives null.
    const std::unique_ptr<TObject> taken(list->ExtractPoint(list->GetLast()));
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(list->ExtractPoint(taken.get()), nullptr);
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{1, 0}, {2, 0}}));
    EXPECT_EQ(list->GetItem(2), nullptr);
    EXPECT_EQ(list->GetPoint(-1), nullptr);
}

TEST(PointList, SelectingTogglesAndTheCurrentPointLeavesWithItsPoint)
{
    auto list = ListOf({{0, 0}, {10, 0}, {10, 1}});
    TCaPoint* p = list->GetPoint(1);
    // Both (10, 0) and (10, 1) lie about 0.71 away, within the tolerance of 1, so the list order
    // decides.
    EXPECT_EQ(list->SelectPointAt(10.5f, 0.5f, 1), p); // the first near point in list order
    EXPECT_TRUE(p->GetSelected());
    EXPECT_EQ(list->GetCurrentPoint(), p);
    // A second click clears the selected flag, yet the point stays current. The two states are
    // separate; a click that hits nothing resets the current point.
    EXPECT_EQ(list->SelectPointAt(10, 0, 1), p);
    EXPECT_FALSE(p->GetSelected());
    EXPECT_EQ(list->GetCurrentPoint(), p);
    EXPECT_EQ(list->SelectPointAt(50, 50, 1), nullptr);
    EXPECT_EQ(list->GetCurrentPoint(), nullptr);

    // Selecting a further point adds to the selection instead of replacing it, hence the count of
    // 2. The point deleted next is the current one, and a pointer kept to it would dangle.
    list->SelectPointAt(0, 0, 1);
    list->SelectPointAt(10, 0, 1);
    EXPECT_EQ(list->GetSelectedCount(), 2);
    list->Delete(1);
    EXPECT_EQ(list->GetCurrentPoint(), nullptr);

    // This click switches the first point's flag off again but makes it current, which is all the
    // extraction check needs.
    list->SelectPointAt(0, 0, 1);
    const std::unique_ptr<TObject> taken(list->ExtractPoint(list->GetFirst()));
    EXPECT_EQ(list->GetCurrentPoint(), nullptr);
    list->SelectPointAt(10, 1, 1);
    list->Clear();
    EXPECT_EQ(list->GetCurrentPoint(), nullptr);
    EXPECT_EQ(list->GetFirst(), nullptr);
}

TEST(PointList, AssignCopiesEachPointInItsOwnClass)
{
    auto source = ListOf({{1, 2}});
    source->SetName("outline");
    source->AddXY(&TCaPointMid::StaticClassInfo(), 3, 4); // not registered: copied by its class
    static_cast<TCaPointMid*>(source->GetLast())->SetAPT(1);
    auto target = ListOf({{9, 9}, {8, 8}, {7, 7}});
    // The three old points of the target give way to copies of the source's two. The copies are
    // objects of their own, owned by the target, so later edits to one list do not reach the
    // other.
    target->Assign(source.get());

    EXPECT_EQ(target->GetName(), "outline");
    ASSERT_EQ(target->GetCount(), 2);
    EXPECT_NE(target->GetFirst(), source->GetFirst());
    EXPECT_EQ(target->GetFirst()->GetOwner(), target.get());
    EXPECT_STREQ(target->GetLast()->ClassName(), "TCaPointMid");
    EXPECT_EQ(PointsOf(*target), PointsOf(*source));

    kvld::test::TPlainList other;
    // A source of another list class is ignored, and the target keeps its two points.
    target->Assign(&other);
    EXPECT_EQ(target->GetCount(), 2);
}

// ---- Geometry ---------------------------------------------------------------

TEST(PointList, EmptyListAnswersItsDefaults)
{
    auto list = kvld::MakeObject<TCaPointList>();
    EXPECT_EQ(list->GetCenter(), (GPointF{0, 0}));
    // An empty list answers with the value used for a vertical line, whereas a list of one point
    // has slope 0.
    EXPECT_EQ(list->GetSlope(), 1.7e308);
    EXPECT_EQ(list->GetFirst(), nullptr);
    EXPECT_EQ(list->GetLast(), nullptr);
    list->FlipHorizontal();
    list->FlipVertical();
    list->RotateStart();
    // The segment is filled beforehand to show that an empty list leaves the caller's value as it
    // was.
    GLineSeg seg{{1, 2}, {3, 4}};
    list->GetFirstLastSegment(seg);
    EXPECT_EQ(seg, (GLineSeg{{1, 2}, {3, 4}}));
    EXPECT_EQ(list->FindNearestPoint({0, 0}), nullptr);
    EXPECT_FALSE(list->NormalizeDirection());
}

TEST(PointList, FlipsAboutTheMiddleOfTheRange)
{
    auto list = ListOf({{-10, 1}, {-5, 4}, {-6, 2}});
    // The range runs from -10 to -5, so x becomes -15 - x: -10 turns into -5 and -6 into -9. The
    // middle of the range counts here, not the average of the points.
    list->FlipHorizontal(); // about x = -7.5
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{-5, 1}, {-10, 4}, {-9, 2}}));
    list->FlipVertical(); // about y = 2.5
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{-5, 4}, {-10, 1}, {-9, 3}}));
    // MirrorAboutX changes the X values, about x = 0, and MirrorAboutY the Y values, about y = -1:
    // (-5, 4) becomes (5, -2 - 4) = (5, -6).
    list->MirrorAboutX(0);
    list->MirrorAboutY(-1);
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{5, -6}, {10, -3}, {9, -5}}));
}

TEST(PointList, BoundsCentreAndRotation)
{
    auto list = ListOf({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    double maxX = 10, minX = 1, minY = -1, maxY = 1;
    // The arguments go in as well as out, in the order max X, min X, flag, min Y, max Y. Just the
    // narrower bounds move: min X from 1 to 0 and max Y from 1 to 2. GetBoundsF below uses another
    // order and needs no starting values.
    list->GetBounds(maxX, minX, false, minY, maxY); // widens the bounds given
    EXPECT_EQ(maxX, 10);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, -1);
    EXPECT_EQ(maxY, 2);
    float fMinX, fMinY, fMaxX, fMaxY;
    list->GetBoundsF(fMinX, fMinY, fMaxX, fMaxY);
    EXPECT_EQ(fMinX, 0);
    EXPECT_EQ(fMaxY, 2);
    EXPECT_EQ(list->GetCenter(), (GPointF{2, 1}));

    // A quarter turn counter-clockwise about (2, 1): the first corner lies at (-2, -1) from the
    // centre, turns to (1, -2) and ends at (3, -1).
    list->RotateAroundCenter(std::numbers::pi / 2);
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{3, -1}, {3, 3}, {1, 3}, {1, -1}}));
    list->RotateAndOffset(0, 0, 0, 1, 2);
    EXPECT_EQ(list->GetFirst()->GetGPointF(), (GPointF{4, 1}));
    // With slope 0 and offset 0 the mirror is the X axis, so (4, 1) goes to (4, -1). The two moves
    // after it cancel out.
    list->MirrorByLine(0, 0);
    EXPECT_EQ(list->GetFirst()->GetGPointF(), (GPointF{4, -1}));
    EXPECT_TRUE(list->MoveBy(1, 1));
    EXPECT_TRUE(list->Offset(-1, -1));
    EXPECT_TRUE(list->MovePointBy(3, 0.5, 0));
    EXPECT_FALSE(list->MovePointBy(4, 0.5, 0));
    EXPECT_EQ(list->GetLast()->GetGPointF(), (GPointF{2.5, -1}));
}

TEST(PointList, NormalizeDirectionOrdersTwoPoints)
{
    struct Case {
        GPointF FA, FB;
        bool FSwapped;
    };
    // A swap happens when the first point has the larger X, or the same X and the smaller Y. Equal
    // points stay as they are.
    const Case cases[] = {
        {{5, 0}, {1, 0}, true},  {{1, 0}, {1, 3}, true},  {{1, 0}, {5, 0}, false},
        {{1, 3}, {1, 0}, false}, {{1, 1}, {1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FA << c.FB);
        auto list = ListOf({c.FA, c.FB});
        list->GetFirst()->SetZ(7);
        TCaPoint* first = list->GetFirst();
        EXPECT_EQ(list->NormalizeDirection(), c.FSwapped);
        EXPECT_EQ(PointsOf(*list), (c.FSwapped ? std::vector<GPointF>{c.FB, c.FA} : std::vector<GPointF>{c.FA, c.FB}));
        // The coordinates X and Y change places while Z remains with its object, so pointers to
        // the points keep their meaning as first and last.
        EXPECT_EQ(list->GetFirst(), first); // the objects stay in place
        EXPECT_EQ(first->GetZ(), 7);
    }
    EXPECT_FALSE(ListOf({{5, 0}, {1, 0}, {0, 0}})->NormalizeDirection());
}

TEST(PointList, SlopeFromFirstToLast)
{
    struct Case {
        GPointF FFirst, FLast;
        double FSlope;
    };
    // Near-vertical and near-level lines snap to fixed values: the second case would divide to
    // about 1.7e-7 but gives 0. Coinciding ends give 0 as well, not the vertical value.
    const Case cases[] = {
        {{0, 0}, {0, 2.0000005}, 1.7e308}, {{0, 0}, {3, 0.0000005}, 0}, {{1, 1}, {3, 5}, 2},
        {{0, 0}, {-2, 1}, -0.5},           {{2, 2}, {2, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FFirst << c.FLast);
        // The point in the middle, far off the line, must have no influence.
        EXPECT_EQ(ListOf({c.FFirst, {100, 100}, c.FLast})->GetSlope(), c.FSlope);
    }
    EXPECT_EQ(ListOf({{1, 1}})->GetSlope(), 0);
}

TEST(PointList, SortsWithPositionTolerance)
{
    auto list = ListOf({{5, 0}, {1, 0}, {1.05, 3}, {0.98, 1}, {-2, 0}});
    // 0.98, 1 and 1.05 count as the same X, so Y orders them: 3, 1, 0 here and the reverse below.
    // A strict comparison would put 0.98 before 1.
    list->SortByXAscYDesc();
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{-2, 0}, {1.05, 3}, {0.98, 1}, {1, 0}, {5, 0}}));
    list->SortByXAscYAsc();
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{-2, 0}, {1, 0}, {0.98, 1}, {1.05, 3}, {5, 0}}));
}

TEST(PointList, ReordersAndFindsExtremes)
{
    auto list = ListOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    list->RotateStart();
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{1, 0}, {2, 0}, {3, 0}, {0, 0}}));
    // The rotated order 1 2 3 0 becomes 0 2 3 1 by X. The distance checks further down use this
    // order.
    list->ExchangePoints(0, 3);
    EXPECT_EQ(PointsOf(*list), (std::vector<GPointF>{{0, 0}, {2, 0}, {3, 0}, {1, 0}}));
    EXPECT_THROW(list->ExchangePoints(0, 4), kvld::EListError);
    auto two = ListOf({{0, 0}, {1, 0}});
    two->RotateStart();
    EXPECT_EQ(PointsOf(*two), (std::vector<GPointF>{{1, 0}, {0, 0}}));

    GLineSeg seg;
    list->GetFirstLastSegment(seg);
    EXPECT_EQ(seg, (GLineSeg{{0, 0}, {1, 0}}));
    // Ties go to the first in list order.
    EXPECT_EQ(list->FindNearestPoint({1.5, 0}), list->GetPoint(1));
    EXPECT_EQ(list->FindFarthestPoint({1.5, 0}), list->GetPoint(0));
    // A point has to be farther away than zero to count, so a list lying wholly on the given
    // position has no farthest point.
    EXPECT_EQ(ListOf({{2, 2}, {2, 2}})->FindFarthestPoint({2, 2}), nullptr);
}

TEST(PointList, ArraysAndScalesFromTheSheet)
{
    SheetOnRoot s;
    s.FSheet->FHorzScale = 2;
    s.FSheet->FVertScale = 3;
    auto* list = s.FSheet->AddNew<TCaPointList>();
    list->AddXY(nullptr, 1, 1);
    list->AddXYDirect(nullptr, 3, 5);
    // The plain centre (2, 3) times the sheet's scales 2 and 3 gives (4, 9).
    EXPECT_EQ(list->GetScaledCenter(), (GPointF{4, 9}));
    EXPECT_EQ(list->GetHorizontalScale(), 2);

    // The array is sized before the calls, which write at pos and move it on. Plain and scaled
    // points fill one half each, so the second loop continues where the first stopped.
    TArrayGPointF array(list->GetExpandedCount() * 2);
    int pos = 0;
    for (int i = 0; i < list->GetCount(); ++i)
        list->AppendPointToArray(array, i, pos);
    for (int i = 0; i < list->GetCount(); ++i)
        list->AppendScaledPointToArray(array, i, pos);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(array, (TArrayGPointF{{1, 1}, {3, 5}, {2, 3}, {6, 15}}));
    EXPECT_TRUE(list->GetArcPoints(0).empty());

    TArrayGPointF raw{{1, 1}};
    list->ScalePointArray(raw);
    EXPECT_EQ(raw, (TArrayGPointF{{2, 3}}));
    // A list outside a sheet has no scales to apply and leaves the array alone.
    auto alone = ListOf({{1, 1}});
    alone->ScalePointArray(raw);
    EXPECT_EQ(raw, (TArrayGPointF{{2, 3}}));
    EXPECT_EQ(alone->FindBluePrint(), nullptr);
}

// ---- Memento ----------------------------------------------------------------

TEST_F(PointListXml, MementoRestoresPointsOfEveryClassAndTheListID)
{
    // Replaces the fixture's registration with one that names a memento class. The count of
    // registrations stays at one, so the fixture's destructor still finds its match.
    GetPointFactory().UnregisterPointClass(TPegPoint::StaticClassInfo());
    GetPointFactory().RegisterPointClass(TPegPoint::StaticClassInfo(), &TCaPointMemenTo::StaticClassInfo());
    auto list = ListOf({{1, 2}});
    list->SetIDValue(17);
    list->AddXY(&TPegPoint::StaticClassInfo(), 3, 4);
    list->AddXY(&TCaPointMid::StaticClassInfo(), 5, 6); // no memento class of its own
    list->GetLast()->SetZ(-1);
    const std::string before = SavedText(*list);

    TCaPointListMemenTo memento;
    memento.SaveState(list.get());
    ASSERT_EQ(memento.GetCount(), 3);
    EXPECT_EQ(memento.GetID(), 17u);
    EXPECT_EQ(static_cast<TCaMemenTo*>(memento.GetItem(2))->GetOwner(), &memento);

    // Changes the ID, the membership and the coordinates, so a restore that merely wrote values
    // back into the points still present would not reproduce the saved text.
    list->SetIDValue(3);
    list->Delete(0);
    list->MoveBy(10, 10);
    list->AddXY(nullptr, 0, 0);
    memento.RestoreState(list.get());
    EXPECT_EQ(list->GetIDValue(), 17u);
    EXPECT_EQ(SavedText(*list), before);
    EXPECT_EQ(list->GetLast()->GetOwner(), list.get());
    EXPECT_TRUE(list->GetLast()->Is<TCaPointMid>());
}

TEST(PointListMemento, ListOperationsActOnThePointMementos)
{
    TCaPointListMemenTo memento;
    kvld::test::TPlainList other;
    // The refused object lives on the stack, so the memento list must not take it over and free it
    // later.
    EXPECT_EQ(memento.Add(&other), -1);
    auto* a = new TCaPointMemenTo();
    auto* b = new TCaPointMemenTo();
    EXPECT_EQ(memento.Add(a), 0);
    memento.Insert(0, b);
    EXPECT_EQ(memento.IndexOf(a), 1);
    EXPECT_THROW(memento.Insert(3, &other), kvld::EListError);
    EXPECT_THROW(memento.Move(0, 2), kvld::EListError);
    // The order was b, a after the insertion at the front; the move makes it a, b. Index 2 equals
    // the count and is refused as a target just above.
    memento.Move(0, 1);
    EXPECT_EQ(memento.GetItem(0), a);
    EXPECT_EQ(memento.GetItem(2), nullptr);
    const std::unique_ptr<TObject> taken(memento.Extract(a));
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(memento.Extract(a), nullptr);
    memento.Delete(5);
    EXPECT_EQ(memento.Remove(b), 0);
    EXPECT_EQ(memento.GetCount(), 0);
}

// ---- Undo pages -------------------------------------------------------------

namespace {

// A point that lives in the pages, as the vertices of plan shapes do.
class TPagePoint : public TCaPoint {
    KVLD_CLASS(TPagePoint, TCaPoint)
    KVLD_NEED_UNDO_REDO(true)
};

KVLD_DEFINE_CLASS(TPagePoint, TCaPoint, kvld::NewModelObject<TPagePoint>, {})

class PagedPointList : public kvld::test::UndoBackendTest {
protected:
    TCaPointList* FList = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        // The starting outline is made outside the undo steps, so the first Undo in a test takes
        // back the test's own edit and not the setup.
        TCaNonUndoableScope scope;
        FList = kvld::NewObject<TCaPointList>();
        ASSERT_TRUE(FList->InPages());
        for (const GPointF p : {GPointF{0, 0}, GPointF{4, 0}, GPointF{4, 3}, GPointF{0, 3}})
            FList->AddXY(&TPagePoint::StaticClassInfo(), p.X, p.Y);
        ASSERT_TRUE(FList->GetFirst()->InPages());
    }
    void TearDown() override
    {
        {
            // The list is deleted before the base fixture is torn down, because its memory lies in
            // the pages set up there.
            TCaNonUndoableScope scope;
            delete FList;
        }
        UndoBackendTest::TearDown();
    }
};

} // namespace

TEST_P(PagedPointList, UndoAndRedoReproduceTheWrittenOutline)
{
    std::vector<std::string> states{SavedText(*FList)};
    Commit([&] {
        // Three points remain and forty are added, which makes 43.
        FList->Delete(1);
        for (int i = 0; i < 40; ++i) // the vector grows into a new block
            FList->AddXY(&TPagePoint::StaticClassInfo(), i, -i);
    });
    states.push_back(SavedText(*FList));
    Commit([&] {
        FList->SortByXAscYDesc();
        FList->RotateAroundCenter(0.5);
        FList->MovePoint(0, 10);
        FList->RotateStart();
    });
    states.push_back(SavedText(*FList));
    Commit([&] {
        FList->Clear();
        FList->AddXY(&TPagePoint::StaticClassInfo(), 1, 1);
    });
    states.push_back(SavedText(*FList));

    // With four saved states the loop starts at index 2, the state before the last step. The index
    // is signed because an unsigned one could not fall below zero to end the loop.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        ASSERT_EQ(FM.Undo(1), 0);
        EXPECT_EQ(SavedText(*FList), states[static_cast<std::size_t>(i)]) << "after undo to state " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_EQ(FM.Redo(1), 0);
        EXPECT_EQ(SavedText(*FList), states[i]) << "after redo to state " << i;
    }
}

TEST_P(PagedPointList, PointLeavingInAnUndoableEditStaysForTheUndo)
{
    {
        TCaNonUndoableScope scope;
        FList->AddXY(nullptr, 9, 9); // a plain point on the ordinary heap
    }
    TCaPoint* plain = FList->GetLast();
    ASSERT_FALSE(plain->InPages());
    const std::string before = SavedText(*FList);
    Commit([&] {
        // The higher index goes first, so the lower one still means the first vertex. Five points
        // minus two leaves three.
        FList->Delete(4);
        FList->Delete(0);
    });
    EXPECT_EQ(FList->GetCount(), 3);
    ASSERT_EQ(FM.Undo(1), 0);
    // Undo brings back the very same address, so deleting the heap point inside the step must not
    // have freed it.
    EXPECT_EQ(FList->GetLast(), plain);
    EXPECT_EQ(SavedText(*FList), before);
}

// A selecting click on a vertex happens between the steps: the vertex it
// picks is view state, so no page is written and the next undo takes its
// step (the store refused it when the list kept the point in its pages).
TEST_P(PagedPointList, ASelectingClickBetweenTheStepsLeavesTheNextUndoWhole)
{
    Commit([&] { FList->GetPoint(2)->SetX(5); });
    TCaPoint* picked = FList->SelectPointAt(0, 0, 1);
    ASSERT_EQ(picked, FList->GetFirst());
    EXPECT_EQ(FList->GetCurrentPoint(), picked);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_DOUBLE_EQ(FList->GetPoint(2)->GetX(), 4);
    EXPECT_EQ(FList->GetCurrentPoint(), nullptr) << "forgotten with the pages written back";
    // Redo has to work as well, which shows that the click did not cut off the step that was
    // undone.
    ASSERT_EQ(FM.Redo(1), 0);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(PagedPointList);
