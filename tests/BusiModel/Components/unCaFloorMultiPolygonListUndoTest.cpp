// The per-floor polygons in the undo pages: random scripts of adding, deleting,
// turning and copying polygons, changing the floor items, backing up and handing
// over working results undo and redo step by step to the states they passed
// through, on both page backends; lists made by an edit that is rolled back or
// undone leave nothing behind (the sanitizer build checks for leaks).
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "Platform/Core/kvldStream.h"
#include "support/UndoBackendFixture.h"
#include "FloorPolygonTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void AddRect(TCaMultiPolygonList& List, double X, double Y, double W, double H, std::string_view CompID)
{
    TCaMultiPolygon& polygon = List.AddNew();
    polygon.SetID(List.GetCount());
    polygon.SetCompID(CompID);
    auto& outer = polygon.GetOuterLoop();
    outer.AddPoint(X, Y);
    outer.AddPoint(X + W, Y);
    outer.AddPoint(X + W, Y + H);
    outer.AddPoint(X, Y + H);
    if (W > 200 && H > 200) {
        auto& hole = polygon.AddInnerLoop();
        hole.AddPoint(X + 50, Y + 50);
        hole.AddPoint(X + 100, Y + 50);
        hole.AddPoint(X + 100, Y + 100);
    }
}

// What the list writes, with what it keeps unwritten: the backup and the extra
// polygons of each floor.
std::string State(TCaFloorMultiPolygonList& List)
{
    kvld::TMemoryStream stream;
    List.SaveToStream(&stream);
    std::string text = stream.Text();
    text += " backup " + std::to_string(List.GetBackupCount());
    for (int i = 0; i < List.GetCount(); ++i)
        text += " extra " + std::to_string(List.GetFloorItem(i)->GetExtraList()->GetArea());
    return text;
}

class FloorPolygonsUndo : public kvld::test::UndoBackendTest {
protected:
    TCaFloorMultiPolygonList* FList = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        TCaNonUndoableScope scope;
        FList = kvld::NewObject<TCaFloorMultiPolygonList>();
        AddRect(*FList->GetPolygons(), 0, 0, 400, 400, "KZ1");
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FList;
        }
        UndoBackendTest::TearDown();
    }
};

} // namespace

// Picking and hit-testing happen between transactions: their marks lie outside
// the pages (on strict pages a write there would fault where it writes), undo
// and redo neither record nor bring them back, and they forget them.
TEST_P(FloorPolygonsUndo, SelectionAndHitMarksWriteNoPageBetweenTransactions)
{
    const bool wasStrict = FM.StrictPages();
    FM.SetStrictPages(true);
    TCaMultiPolygonList& polygons = *FList->GetPolygons();
    Commit([&] { AddRect(polygons, 1000, 0, 400, 400, "KZ2"); });
    const std::string added = State(*FList);

    ASSERT_TRUE(polygons.HitTest(1200, 200));
    EXPECT_EQ(polygons.GetMarkedID(), 2);
    EXPECT_FALSE(polygons.GetPolygon(0)->GetMarked());
    GPointF nearEdge{1200, 5};
    ASSERT_TRUE(polygons.HitTestEdge(nearEdge, 10));
    EXPECT_EQ(polygons.GetPolygon(1)->GetHitEdge(), 0);
    FList->SetSelected(true);
    EXPECT_TRUE(FList->GetSelected());
    EXPECT_EQ(State(*FList), added) << "marks are no part of what the list writes";

    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(polygons.GetCount(), 1);
    EXPECT_FALSE(FList->GetSelected());
    EXPECT_FALSE(polygons.GetPolygon(0)->GetMarked());
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(State(*FList), added);
    EXPECT_FALSE(polygons.GetPolygon(1)->GetMarked());
    EXPECT_EQ(polygons.GetPolygon(1)->GetHitEdge(), -1);
    EXPECT_EQ(polygons.GetMarkedID(), 1) << "with nothing marked, the first polygon's";
    FM.SetStrictPages(wasStrict);
}

TEST_P(FloorPolygonsUndo, EverythingTheListOwnsLiesInThePages)
{
    ASSERT_TRUE(FList->InPages());
    EXPECT_TRUE(kvld::IsPageAddress(FList->GetPolygons()));
    TCaMultiPolygon* polygon = FList->GetPolygons()->GetPolygon(0);
    EXPECT_TRUE(kvld::IsPageAddress(polygon));
    EXPECT_TRUE(kvld::IsPageAddress(&polygon->GetOuterLoop()));
    EXPECT_TRUE(kvld::IsPageAddress(polygon->GetOuterLoop().GetPoint(0)));
    EXPECT_TRUE(kvld::IsPageAddress(polygon->GetInnerLoop(0)));
    Commit([&] { FList->SetItemCount(2); });
    TCaFloorMultiPolygonItem* item = FList->GetFloorItem(1);
    EXPECT_TRUE(item->InPages());
    EXPECT_TRUE(kvld::IsPageAddress(item->GetMPList()));
    EXPECT_TRUE(kvld::IsPageAddress(item->GetExtraList()));
    // A working result handed over becomes a copy beside the list.
    TCaMultiPolygonList working;
    AddRect(working, 10, 10, 20, 20, std::string(64, 'w'));
    ASSERT_FALSE(kvld::IsPageAddress(working.GetPolygon(0)));
    Commit([&] { item->GetMPList()->MoveFrom(working); });
    EXPECT_EQ(working.GetCount(), 0);
    ASSERT_EQ(item->GetMPList()->GetCount(), 1);
    EXPECT_TRUE(kvld::IsPageAddress(item->GetMPList()->GetPolygon(0)));
    EXPECT_EQ(item->GetMPList()->GetPolygon(0)->GetCompID(), std::string(64, 'w'));
    EXPECT_DOUBLE_EQ(item->GetMPList()->GetArea(), 400);
}

// A span's ends move with it (a girder moved, aligned or merged): undo and
// redo give them back with the span, since they lie in its pages.
TEST_P(FloorPolygonsUndo, SpanEndsComeBackWithTheirSpan)
{
    TCaPrjCompSpan* span = nullptr;
    Commit([&] {
        FList->SetItemCount(1);
        span = kvld::NewObject<TCaPrjCompSpan>();
        FList->GetFloorItem(0)->AddSpan(span);
        span->SetStartPoint(0, 0);
        span->SetEndPoint(6000, 0);
    });
    for (TCaSpanPoint* end : {span->GetStartPoint(), span->GetEndPoint(), span->GetArcPoint()})
        EXPECT_TRUE(kvld::IsPageAddress(end));
    const auto ends = [&] {
        return std::vector<double>{span->GetStartPoint()->GetX(), span->GetStartPoint()->GetY(),
                                   span->GetEndPoint()->GetX(), span->GetEndPoint()->GetY()};
    };
    const std::vector<double> before = ends();
    Commit([&] { FList->GetFloorItem(0)->GetSpanList()->MoveBy(0, 200); });
    const std::vector<double> after = ends();
    ASSERT_EQ(after, (std::vector<double>{0, 200, 6000, 200}));
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(ends(), before);
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(ends(), after);
    // Undoing the span's making frees its ends with it.
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FList->GetCount(), 0);
}

// A cut's pieces are copied over the floor's own polygons, which keep their
// places in the pages with their loops and points; undo and redo bring each
// state back whole.
TEST_P(FloorPolygonsUndo, PiecesCopiedOverTheFloorsPolygonsStayInThePagesAndUndo)
{
    Commit([&] {
        FList->SetItemCount(1);
        FList->SetAllPolygons();
    });
    TCaMultiPolygonList& floor = *FList->GetFloorItem(0)->GetMPList();
    ASSERT_EQ(floor.GetCount(), 1);
    TCaMultiPolygon* reused = floor.GetPolygon(0);
    const unCaMultiPolygon::TPoint2D* firstPoint = reused->GetOuterLoop().GetPoint(0);
    std::vector<std::string> states{State(*FList)};
    for (const int pieces : {2, 1, 0, 3}) {
        SCOPED_TRACE(pieces);
        TCaMultiPolygonList working;
        for (int i = 0; i < pieces; ++i)
            AddRect(working, i * 1000.0, 0, 250 + 100 * pieces, 300, std::string(50, 'p'));
        if (pieces > 0)
            working.GetPolygon(0)->GetOuterLoop().InsertPoint(1, 20, 0);
        const std::string expected = [&] {
            TCaMultiPolygonList copy;
            for (int i = 0; i < working.GetCount(); ++i)
                copy.AddNew().AssignAll(*working.GetPolygon(i));
            kvld::TMemoryStream stream;
            copy.SaveToStream(&stream);
            return stream.Text();
        }();
        Commit([&] { floor.ClearAndMoveFrom(working); });
        EXPECT_EQ(working.GetCount(), 0);
        ASSERT_EQ(floor.GetCount(), pieces);
        kvld::TMemoryStream stream;
        floor.SaveToStream(&stream);
        EXPECT_EQ(stream.Text(), expected);
        for (int i = 0; i < pieces; ++i) {
            EXPECT_TRUE(kvld::IsPageAddress(floor.GetPolygon(i)));
            EXPECT_TRUE(kvld::IsPageAddress(floor.GetPolygon(i)->GetOuterLoop().GetPoint(0)));
            EXPECT_EQ(floor.GetPolygon(i)->GetOwnerList(), &floor);
        }
        if (pieces > 0 && states.size() == 1) {
            EXPECT_EQ(floor.GetPolygon(0), reused) << "the floor's polygon is reused";
            EXPECT_EQ(floor.GetPolygon(0)->GetOuterLoop().GetPoint(0), firstPoint) << "and its points";
        }
        states.push_back(State(*FList));
    }
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_EQ(FM.Undo(1), 0);
        ASSERT_EQ(State(*FList), states[step - 1]) << "undo to state " << step - 1;
    }
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_EQ(FM.Redo(1), 0);
        ASSERT_EQ(State(*FList), states[step]) << "redo to state " << step;
    }
}

TEST_P(FloorPolygonsUndo, RandomEditScriptsUndoAndRedoThroughEveryState)
{
    std::mt19937 random(31);
    std::vector<std::string> states{State(*FList)};
    const auto pick = [&](int Count) { return static_cast<int>(random() % static_cast<unsigned>(Count)); };
    constexpr int kSteps = 10;
    for (int step = 0; step < kSteps; ++step) {
        Commit([&] {
            for (int edit = 0; edit < 4; ++edit) {
                TCaMultiPolygonList& own = *FList->GetPolygons();
                TCaFloorMultiPolygonItem* item = FList->GetCount() ? FList->GetFloorItem(pick(FList->GetCount())) : nullptr;
                switch (random() % 8) {
                case 0:
                    AddRect(own, random() % 5000, random() % 5000, 100 + random() % 400, 100 + random() % 400,
                            "L" + std::to_string(step) + std::string(40, 'x'));
                    break;
                case 1:
                    if (own.GetCount() > 1)
                        own.Delete(pick(own.GetCount()));
                    break;
                case 2:
                    FList->SetItemCount(pick(4));
                    for (int i = 0; i < FList->GetCount(); ++i)
                        FList->GetFloorItem(i)->SetFloor(std::to_string(i + 1) + std::string(30, 'f'));
                    break;
                case 3:
                    FList->SetAllPolygons();
                    break;
                case 4:
                    if (item) {
                        TCaMultiPolygonList working;
                        AddRect(working, step * 100.0, 0, 300, 300, "W");
                        item->GetMPList()->MoveFrom(working);
                        item->GetExtraList()->AddCopy(item->GetMPList()->GetPolygon(0));
                    }
                    break;
                case 5:
                    FList->Backup();
                    break;
                case 6:
                    if (own.GetCount())
                        own.GetPolygon(pick(own.GetCount()))->RotateOuter({0, 0}, 0.5);
                    break;
                default:
                    // The deductions' centre-line stretch: working data beside the pages.
                    if (item && item->GetMPList()->GetCount())
                        item->GetMPList()->GetPolygon(0)->GetLine().StartX = step;
                }
            }
        });
        states.push_back(State(*FList));
    }
    for (int step = kSteps; step > 0; --step) {
        ASSERT_EQ(FM.Undo(1), 0);
        ASSERT_EQ(State(*FList), states[static_cast<std::size_t>(step - 1)]) << "undo to state " << step - 1;
    }
    for (int step = 1; step <= kSteps; ++step) {
        ASSERT_EQ(FM.Redo(1), 0);
        ASSERT_EQ(State(*FList), states[static_cast<std::size_t>(step)]) << "redo to state " << step;
    }
    // A new edit drops the redo history, with what only it held.
    for (int step = 0; step < 3; ++step)
        ASSERT_EQ(FM.Undo(1), 0);
    Commit([&] { FList->SetItemCount(0); });
    EXPECT_EQ(FList->GetCount(), 0);
}

TEST_P(FloorPolygonsUndo, ListsOfARolledBackOrUndoneEditLeaveNothing)
{
    const std::string before = State(*FList);
    const auto fill = [](TCaFloorMultiPolygonList& List) {
        AddRect(*List.GetPolygons(), 0, 0, 600, 600, std::string(80, 'r'));
        List.SetItemCount(3);
        List.SetAllPolygons();
        List.GetFloorItem(2)->GetMPList()->GetPolygon(0)->GetLine().EndX = 5;
        List.Backup();
    };
    ASSERT_EQ(FM.BeginTransaction("place", 1), 0);
    auto* made = kvld::NewObject<TCaFloorMultiPolygonList>();
    fill(*made);
    fill(*FList);
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(State(*FList), before);

    // The rolled-back list's memory is the heap's again; an undone one goes
    // with its transaction once the redo history is dropped.
    Commit([&] {
        made = kvld::NewObject<TCaFloorMultiPolygonList>();
        fill(*made);
        fill(*FList);
    });
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(State(*FList), before);
    ASSERT_EQ(FM.DiscardRedo(1), 0);
}

namespace {

std::string Written(TObject& Item)
{
    kvld::TMemoryStream stream;
    if (auto* polygons = dynamic_cast<TCaMultiPolygonList*>(&Item))
        polygons->SaveToStream(&stream);
    else
        dynamic_cast<TCaPersistentBaseItem&>(Item).SaveToStream(&stream);
    return stream.Text();
}

// The items and the backup as written, with the extra polygons neither writes
// and, when asked, the count of the backup's horizontal deduction points (working
// data outside the pages, which undo leaves).
std::string ItemsAndBackup(TCaFloorMultiPolygonList& List, bool WithPoints = false)
{
    std::string text = Written(List);
    for (int i = 0; i < List.GetCount(); ++i)
        text += " extra " + Written(*List.GetFloorItem(i)->GetExtraList());
    text += " backup " + std::to_string(List.GetBackupCount());
    for (const char* floor : {"1", "2", "3"})
        if (TCaFloorMultiPolygonItem* kept = List.FindBackupByFloor(floor))
            text += std::string(" floor ") + floor + " " + Written(*kept) + " extra " + Written(*kept->GetExtraList())
                    + (WithPoints ? " points " + std::to_string(kept->GetHorzDeductionPoints()->GetCount()) : "");
    return text;
}

} // namespace

// A rebuild that keeps the items' polygons in the backup as it lets go of them
// leaves the items and the backup as a copy made first and a rebuild after do:
// on every floor, for floors added and dropped, for an outline made from spans
// (which reads the polygons it replaces), without a floor map; and undo and
// redo bring back both.
TEST_P(FloorPolygonsUndo, ABackupKeptWhileRebuildingIsTheCopyOfTheItemsBeforeIt)
{
    using kvld::test::AddStraightOutline;
    using kvld::test::ShapeOnSheet;
    std::unique_ptr<ShapeOnSheet> copied, kept;
    {
        TCaNonUndoableScope scope;
        copied = std::make_unique<ShapeOnSheet>();
        kept = std::make_unique<ShapeOnSheet>();
    }
    const auto addExtra = [](ShapeOnSheet& S, int Index, double X) {
        if (TCaFloorMultiPolygonItem* item = S.List().GetFloorItem(Index))
            AddRect(*item->GetExtraList(), X, 500, 300, 300, "X");
    };
    const auto spans = [](ShapeOnSheet& S) {
        S.FComponent.FSpans = true;
        S.FGraphic.FStart = {0, 0};
        S.FGraphic.FEnd = {6000, 0};
        S.FShape->FLine = {{0, 0}, {6000, 0}};
        for (int i = 0; i < S.List().GetCount(); ++i) {
            TCaFloorMultiPolygonItem* item = S.List().GetFloorItem(i);
            for (double x : {0.0, 2500.0 + 500 * i, 6000.0}) {
                auto* seat = kvld::NewObject<TCaUpHoldSeat>();
                seat->SetOwner(item->GetUpHoldList());
                seat->SetPoint(x, 0);
                item->GetUpHoldList()->Add(seat);
            }
            item->RebuildSpans();
        }
    };
    const std::vector<std::function<void(ShapeOnSheet&)>> edits{
        [](ShapeOnSheet& S) {
            AddStraightOutline(*S.List().GetPolygons(), 0, 6000, 300);
            S.MapFloors({"1", "2"});
        },
        [&](ShapeOnSheet& S) {
            addExtra(S, 0, 100);
            addExtra(S, 1, 900);
            AddRect(*S.List().GetPolygons(), 7000, 0, 400, 400, "Z");
        },
        [&](ShapeOnSheet& S) {
            addExtra(S, 1, 1500);
            S.MapFloors({"1", "2", "3"});
        },
        [&](ShapeOnSheet& S) {
            addExtra(S, 2, 2500);
            S.MapFloors({"2", "3"});
        },
        [&](ShapeOnSheet& S) {
            // An offset span: the backup takes that item's supports too.
            spans(S);
            S.List().GetFloorItem(0)->GetSpanList()->GetSpan(1)->SetSpanOffSetValue(0);
            S.List().GetFloorItem(0)->GetHorzDeductionPoints()->AddXY(&TCaHorzDeductionPoint::StaticClassInfo(), 1, 2);
            addExtra(S, 0, 3000);
        },
        [&](ShapeOnSheet& S) {
            // Without the offset it takes none: the item kept from the last
            // backup lets go of those it held.
            TCaPrjCompSpan* span = S.List().GetFloorItem(0)->GetSpanList()->GetSpan(1);
            span->SetSpanOffSetValue(span->GetLineWidth() / 2);
            S.FComponent.FSpans = false;
            addExtra(S, 1, 3500);
        },
        [&](ShapeOnSheet& S) {
            addExtra(S, 1, 3700);
            S.MapFloors({"3"});
        },
        [&](ShapeOnSheet& S) {
            addExtra(S, 0, 4000);
            S.FSheet->FMap = nullptr;
        },
        [](ShapeOnSheet& S) { S.MapFloors({"1", "2"}); },
    };
    std::vector<std::string> states{ItemsAndBackup(kept->List())};
    for (std::size_t step = 0; step < edits.size(); ++step) {
        Commit([&] {
            edits[step](*copied);
            copied->List().Backup();
            copied->List().Rebuild();
            edits[step](*kept);
            kept->List().BackupAndRebuild();
        });
        ASSERT_EQ(ItemsAndBackup(kept->List(), true), ItemsAndBackup(copied->List(), true)) << "after step " << step;
        states.push_back(ItemsAndBackup(kept->List()));
    }
    WalkThroughStates(states, [&] { return ItemsAndBackup(kept->List()); });
    TCaNonUndoableScope scope;
    copied.reset();
    kept.reset();
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(FloorPolygonsUndo);
