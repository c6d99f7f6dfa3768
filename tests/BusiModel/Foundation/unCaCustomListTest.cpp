/*
 * Drives an object list through its public calls and compares the outcome with expected values,
 * with counts of destroyed objects, or with a plain vector that receives the same change. Test
 * objects carry an int, so a list's order can be read back as numbers. The index tests read after
 * each change as well as before it, because a remembered place only misleads if a read set it up
 * earlier. The paged tests share a store whose state, recorded edit or non-undoable section,
 * decides whether removal really frees anything. Setup there is done in a non-undoable section,
 * and edits under test run between a begin and a commit.
 */
#include "BusiModel/Foundation/unCaCustomList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/UndoStoreFixture.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A model object that counts its destruction and lives in the pages while the
// store records.
class TCountedObject : public TCaUndoRedoObject {
    KVLD_CLASS(TCountedObject, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    // Both arguments may be left out. A probe made without a counter can be destroyed without
    // disturbing the counts a test is checking.
    explicit TCountedObject(int Value = 0, int* Destroyed = nullptr) : FValue(Value), FDestroyed(Destroyed) {}
    ~TCountedObject() override
    {
        if (FDestroyed)
            ++*FDestroyed;
    }
    int FValue;

private:
    // Borrowed, not owned: the destructor writes through it, so the int has to outlive the object
    // and any list that will delete the object.
    int* FDestroyed;
};

KVLD_DEFINE_CLASS_INLINE(TCountedObject, TCaUndoRedoObject, nullptr, {})

int ValueOf(TObject* Object) { return static_cast<TCountedObject*>(Object)->FValue; }
// Negative, zero or positive as A is less than, equal to or greater than B; zero is what makes two
// separate objects count as equal. The subtraction suits the small values used here but would
// overflow near the limits of int. Both arguments must be TCountedObject, since ValueOf casts
// without checking.
int CompareValues(TObject* A, TObject* B) { return ValueOf(A) - ValueOf(B); }

std::vector<int> Values(const TLinkedList& List)
{
    // Walks the list with its iterators instead of calling Get, so the result does not depend on
    // reads by index.
    std::vector<int> values;
    for (TObject* object : List)
        values.push_back(ValueOf(object));
    return values;
}

// An owning list filled with objects of the given values.
std::unique_ptr<TObjectList> ListOf(std::initializer_list<int> Values, int* Destroyed = nullptr)
{
    // The list deletes its objects when the returned pointer goes, so a counter passed in must be
    // declared before the list that uses it.
    auto list = kvld::MakeObject<TObjectList>();
    for (const int v : Values)
        list->Add(kvld::NewObject<TCountedObject>(v, Destroyed));
    return list;
}

} // namespace

TEST(LinkedList, InsertChecksTheIndexAndLinksBothWays)
{
    auto list = ListOf({1, 3});
    // Place 1 puts 2 between 1 and 3. The next insertion uses place 3, which equals the count by
    // then and so appends; the last one uses place 0 and gives a new head.
    list->Insert(1, kvld::NewObject<TCountedObject>(2));
    list->Insert(3, kvld::NewObject<TCountedObject>(4));
    list->Insert(0, kvld::NewObject<TCountedObject>(0));
    EXPECT_EQ(Values(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    // Reading back from the tail checks the Prev links, which a forward walk would not show to be
    // wrong.
    EXPECT_EQ(ValueOf(list->Tail()->Object), 4);
    EXPECT_EQ(ValueOf(list->Tail()->Prev->Object), 3);
    EXPECT_EQ(ValueOf(list->Get(3)), 3);
    EXPECT_EQ(list->Get(5), nullptr);
    EXPECT_EQ(list->Get(-1), nullptr);

    // Lives on the stack while the list owns what it holds, so a refused Insert must throw before
    // linking it; otherwise the list would later delete a stack object. The count of 5 below
    // confirms that nothing was linked.
    TCountedObject spare;
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list->Insert(6, &spare); }), "List index out of bounds (6)");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list->Insert(-1, &spare); }), "List index out of bounds (-1)");
    // With five objects Insert accepts places 0 to 5, but Move must name an existing place, so 5
    // is already out of range. The message carries the offending index, here the target and not
    // the source.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list->Move(0, 5); }), "List index out of bounds (5)");
    EXPECT_EQ(list->Count(), 5);

    list->Delete(7); // ignored
    list->Delete(2);
    EXPECT_EQ(Values(*list), (std::vector<int>{0, 1, 3, 4}));
}

TEST(LinkedList, DuplicatesModeDecidesOverEqualObjects)
{
    TCountedObject a(1);
    TLinkedList refusing;
    refusing.SetDuplicates(ldRefuse);
    EXPECT_EQ(refusing.Add(&a), 0);
    EXPECT_EQ(refusing.Add(&a), -1);
    // Insert reports no refusal to the caller; only the unchanged count shows that the object was
    // turned away.
    refusing.Insert(0, &a);
    EXPECT_EQ(refusing.Count(), 1);

    // With a comparison, equal values count as duplicates.
    TCountedObject b(1);
    refusing.SetCompare(CompareValues);
    EXPECT_EQ(refusing.Add(&b), -1);
    // b was never added. The search uses the comparison as well, so it answers the place of a,
    // whose value is equal.
    EXPECT_EQ(refusing.IndexOf(&b), 0);

    TLinkedList undefined;
    // The mode is consulted only when an equal object is already present: the first Add passes
    // with the undefined value 7, and the second one throws and leaves the count at 1.
    undefined.SetDuplicates(7);
    undefined.Add(&a);
    try {
        undefined.Add(&a);
        FAIL() << "no error";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "FDuplicates值未定义");
    }
    EXPECT_EQ(undefined.Count(), 1);
}

TEST(LinkedList, RemoveAnnouncesDeletionExtractHandsBack)
{
    // Declared before the list because the list's remaining objects still count into it when they
    // are destroyed at the end of the test.
    int destroyed = 0;
    auto list = ListOf({1, 2, 1, 3}, &destroyed);
    TObject* second = list->Get(1);
    EXPECT_EQ(list->Extract(second), second);
    EXPECT_EQ(list->Extract(second), nullptr);
    EXPECT_EQ(destroyed, 0);
    // Extract ended the list's ownership, so the caller has to delete the object. This brings the
    // counter to 1, which the totals below include.
    delete second;

    // Compare-equal nodes: the first only, or all of them.
    TCountedObject one(1);
    list->SetCompare(CompareValues);
    // The probe is not in the list itself; it matches by value. From 1, 1, 3 only the first 1
    // goes, and the counter rises from 1 to 2.
    EXPECT_EQ(list->Remove(&one), 0);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Values(*list), (std::vector<int>{1, 3}));
    list->Add(kvld::NewObject<TCountedObject>(1, &destroyed));
    list->SetStopAtFirst(false);
    // The list is now 1, 3, 1. Both matches are deleted, taking the counter from 2 to 4, and the
    // result is the place of the first match, 0.
    EXPECT_EQ(list->Remove(&one), 0);
    EXPECT_EQ(Values(*list), (std::vector<int>{3}));
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(list->Remove(&one), -1);

    // A list that owns nothing only forgets.
    TCountedObject kept(5, &destroyed);
    // False means the list does not own its objects, which is required here because kept is on the
    // stack. Clear therefore leaves the counter at 4.
    TObjectList borrowing(false);
    borrowing.Add(&kept);
    borrowing.Clear();
    EXPECT_EQ(destroyed, 4);
}

TEST(LinkedList, SortMoveExchangeAndEnumerator)
{
    auto list = ListOf({9, 2, 3, 9, 7, 2, 2, 7, 6, 8});
    TLinkedListItem* head = list->Head();
    list->Sort(CompareValues);
    EXPECT_EQ(Values(*list), (std::vector<int>{2, 2, 2, 3, 6, 7, 7, 8, 9, 9}));
    EXPECT_EQ(list->Head(), head); // the objects moved, not the nodes

    // The target is the place after removal. Moving 0 to 9 sends a 2 to the end and shifts the
    // rest down by one, so place 8 then holds the second 9, which the next move brings to the
    // front.
    list->Move(0, 9);
    list->Move(8, 0);
    EXPECT_EQ(Values(*list), (std::vector<int>{9, 2, 2, 3, 6, 7, 7, 8, 9, 2}));
    list->Exchange(0, 9);
    EXPECT_EQ(ValueOf(list->Get(0)), 2);
    EXPECT_EQ(ValueOf(list->Get(9)), 9);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list->Exchange(0, 10); }), "List index out of bounds (10)");

    // The cursor starts before the first object, so MoveNext comes before any Current. Once
    // MoveNext has answered false, Current is null.
    TLinkedListEnumerator cursor = list->GetEnumerator();
    int visited = 0;
    while (cursor.MoveNext())
        visited += cursor.Current() != nullptr;
    EXPECT_EQ(visited, 10);
    EXPECT_EQ(cursor.Current(), nullptr);
}

// Reads by index start from the node last reached: every change of the links
// must forget it, or a read answers a neighbour or a node no longer listed.
TEST(LinkedList, ReadsByIndexFollowEveryChange)
{
    auto list = ListOf({0, 1, 2, 3, 4, 5, 6, 7});
    std::vector<int> mirror{0, 1, 2, 3, 4, 5, 6, 7};
    // Compares the whole list with the mirror in three reading orders. For eight objects the last
    // loop reads places 7, 4 and 1. With an empty list no loop runs and only the read at place 0,
    // which must be null, remains.
    const auto expectSame = [&](const char* Step) {
        SCOPED_TRACE(Step);
        ASSERT_EQ(list->Count(), static_cast<int>(mirror.size()));
        // Forwards, backwards and jumping about, each read moving the cursor.
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_EQ(ValueOf(list->Get(i)), mirror[static_cast<std::size_t>(i)]);
        for (int i = list->Count() - 1; i >= 0; --i)
            EXPECT_EQ(ValueOf(list->Get(i)), mirror[static_cast<std::size_t>(i)]);
        for (int i = 0; i < list->Count(); i += 3)
            EXPECT_EQ(ValueOf(list->Get(list->Count() - 1 - i)), mirror[mirror.size() - 1 - static_cast<std::size_t>(i)]);
        EXPECT_EQ(list->Get(list->Count()), nullptr);
    };
    expectSame("filled");
    // This read is part of the setup, not just a check: expectSame leaves the cursor elsewhere, so
    // it has to be put on the node the next change affects. The later reads before a change do the
    // same.
    ASSERT_EQ(ValueOf(list->Get(4)), 4); // the cursor stands on 4
    list->Insert(2, kvld::NewObject<TCountedObject>(10));
    mirror.insert(mirror.begin() + 2, 10);
    expectSame("insert before the cursor");
    // The 10 inserted at place 2 pushed the value 4 from place 4 to place 5.
    ASSERT_EQ(ValueOf(list->Get(5)), 4);
    list->Delete(5);
    mirror.erase(mirror.begin() + 5);
    expectSame("the cursor's node deleted");
    ASSERT_EQ(ValueOf(list->Get(6)), mirror[6]);
    list->Move(6, 1);
    const int moved = mirror[6];
    mirror.erase(mirror.begin() + 6);
    mirror.insert(mirror.begin() + 1, moved);
    expectSame("the cursor's node moved");
    // At this point the list is 0, 6, 1, 10, 2, 3, 5, 7, so place 3 holds the inserted 10. The
    // read both fetches it and leaves the cursor on it.
    TObject* third = list->Get(3);
    list->Extract(third);
    mirror.erase(mirror.begin() + 3);
    expectSame("extracted at the cursor");
    delete third;
    list->Sort([](TObject* A, TObject* B) { return ValueOf(B) - ValueOf(A); });
    std::sort(mirror.begin(), mirror.end(), std::greater<>());
    expectSame("sorted");
    list->Exchange(0, list->Count() - 1);
    std::swap(mirror.front(), mirror.back());
    expectSame("exchanged");
    list->Clear();
    mirror.clear();
    expectSame("cleared");
    list->Add(kvld::NewObject<TCountedObject>(12));
    mirror.push_back(12);
    expectSame("refilled");
}

namespace {

// Reads that jump about a long list, and searches for where its objects
// stand, answer from tables of its places once they have gone far twice:
// every change of the links must forget them. A search answers the first
// place of an object the list holds twice, and -1 for one it does not hold.
void ExpectJumpingReads(const TLinkedList& List, const std::vector<int>& Mirror)
{
    ASSERT_EQ(List.Count(), static_cast<int>(Mirror.size()));
    const int count = List.Count();
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < count; ++i) {
            // The stride 73 is prime, so a round reaches each place once unless the count is a
            // multiple of 73. With 240 objects round 0 reads 0, 73, 146, 219, 52 and so on; rounds
            // 1 and 2 start at 31 and 62.
            const int at = (i * 73 + round * 31) % count;
            ASSERT_EQ(ValueOf(List.Get(at)), Mirror[static_cast<std::size_t>(at)]) << "round " << round << ", " << at;
        }
    EXPECT_EQ(List.Get(count), nullptr);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < count; ++i) {
            const int at = (i * 73 + round * 31) % count;
            TObject* object = List.Get(at);
            // Finds the expected answer by a plain scan using Get, which the loop above has
            // already checked. The scan ends at the latest at the place the object was read from,
            // and stops earlier if the list holds it twice.
            int first = 0;
            while (List.Get(first) != object)
                ++first;
            ASSERT_EQ(List.IndexOf(object), first) << "round " << round << ", " << at;
        }
    TCountedObject stranger(-1);
    EXPECT_EQ(List.IndexOf(&stranger), -1);
}

std::vector<int> Iota(int Count)
{
    std::vector<int> values(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i)
        values[static_cast<std::size_t>(i)] = i;
    return values;
}

} // namespace

TEST(LinkedList, JumpingReadsOfALongListFollowEveryChange)
{
    auto list = kvld::MakeObject<TObjectList>();
    std::vector<int> mirror = Iota(240);
    for (const int v : mirror)
        list->Add(kvld::NewObject<TCountedObject>(v));
    ExpectJumpingReads(*list, mirror);

    struct TStep {
        const char* FName;
        std::function<void()> FChange;
    };
    // The steps run in this order on one list and build on each other: the fixed indices rely on
    // the count left by the steps before, for instance 240 objects when the series of moves uses
    // place 239 as the last.
    const TStep steps[] = {
        {"insert", [&] {
             list->Insert(100, kvld::NewObject<TCountedObject>(1000));
             mirror.insert(mirror.begin() + 100, 1000);
         }},
        {"delete", [&] {
             list->Delete(7);
             mirror.erase(mirror.begin() + 7);
         }},
        {"move to the far end", [&] {
             list->Move(3, 200);
             const int moved = mirror[3];
             mirror.erase(mirror.begin() + 3);
             mirror.insert(mirror.begin() + 200, moved);
         }},
        {"moved one after another, to the front, the end and between", [&] {
             // The object from place 230 goes to the front, then on to the end, and finally one
             // place back. Reading the target after each move makes the list answer between
             // changes, not just after the whole series.
             for (const auto& [from, to] : {std::pair{230, 0}, std::pair{0, 239}, std::pair{120, 60}, std::pair{61, 200},
                                            std::pair{239, 238}}) {
                 list->Move(from, to);
                 const int moved = mirror[static_cast<std::size_t>(from)];
                 mirror.erase(mirror.begin() + from);
                 mirror.insert(mirror.begin() + to, moved);
                 ASSERT_EQ(ValueOf(list->Get(to)), moved);
             }
         }},
        {"extract", [&] {
             TObject* taken = list->Get(150);
             list->Extract(taken);
             mirror.erase(mirror.begin() + 150);
             delete taken;
         }},
        {"sort", [&] {
             list->Sort([](TObject* A, TObject* B) { return ValueOf(B) - ValueOf(A); });
             std::sort(mirror.begin(), mirror.end(), std::greater<>());
         }},
        {"exchange", [&] {
             list->Exchange(5, 230);
             std::swap(mirror[5], mirror[230]);
         }},
        {"the same object twice", [&] {
             list->Insert(20, list->Get(180));
             mirror.insert(mirror.begin() + 20, mirror[180]);
         }},
        {"the first of the two taken out", [&] {
             // The object is not deleted here, unlike in the extract step, because the list still
             // holds it at its other place. Only the first place goes, so the mirror loses one
             // entry.
             list->Extract(list->Get(20));
             mirror.erase(mirror.begin() + 20);
         }},
        {"appended", [&] {
             list->Add(kvld::NewObject<TCountedObject>(2000));
             mirror.push_back(2000);
         }},
        {"inserted at the end", [&] {
             list->Insert(list->Count(), kvld::NewObject<TCountedObject>(2001));
             mirror.push_back(2001);
         }},
        {"an object held earlier appended again", [&] {
             list->Add(list->Get(40));
             mirror.push_back(mirror[40]);
         }},
        {"its first place taken out", [&] {
             list->Extract(list->Get(40));
             mirror.erase(mirror.begin() + 40);
         }},
        {"taken out from the end one by one, each no longer found", [&] {
             for (int i = 0; i < 12; ++i) {
                 // Extract takes the first place of an object, so this matches the mirror's
                 // pop_back only because the step before left no object in the list twice. The
                 // object is deleted after the search for it, while its pointer is still valid.
                 TObject* last = list->Get(list->Count() - 1);
                 list->Extract(last);
                 mirror.pop_back();
                 ASSERT_EQ(list->IndexOf(last), -1);
                 ASSERT_EQ(ValueOf(list->Get(list->Count() - 1)), mirror.back());
                 delete last;
             }
         }},
        {"refill", [&] {
             list->Clear();
             mirror = Iota(90);
             for (const int v : mirror)
                 list->Add(kvld::NewObject<TCountedObject>(v));
         }},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.FName);
        step.FChange();
        ExpectJumpingReads(*list, mirror);
    }
}

// Lists that live in the pages keep their nodes there; nodes and objects taken
// out stay put unless the change is non-undoable.
using PagedLinkedList = kvld::test::PagesTest;

TEST_F(PagedLinkedList, NodesGoWhereTheListLives)
{
    Store().BeginNonUndoable();
    // Both lists are made without ownership since they share one stack object. What differs is
    // where each list itself lives, and its node has to follow that and not the state of the
    // store.
    TObjectList onHeap(false);
    std::unique_ptr<TObjectList> inPages(kvld::NewObject<TObjectList>(false));
    ASSERT_TRUE(inPages->InPages());
    TCountedObject object;
    onHeap.Add(&object);
    EXPECT_FALSE(onHeap.Head()->InPages());

    // The store's own Suspended flag does not send the node elsewhere, and it
    // is restored afterwards.
    Store().SetSuspended(true);
    inPages->Add(&object);
    EXPECT_TRUE(inPages->Head()->InPages());
    EXPECT_TRUE(Store().Suspended());
    Store().SetSuspended(false);
}

TEST_F(PagedLinkedList, TakenOutNodesAndObjectsStayUnlessNonUndoable)
{
    int destroyed = 0;
    Store().BeginNonUndoable();
    auto* list = kvld::NewObject<TObjectList>();
    for (int v = 0; v < 4; ++v)
        list->Add(kvld::NewObject<TCountedObject>(v, &destroyed));
    Store().EndNonUndoable();

    // Inside a recorded edit, which may still be undone: nothing is freed.
    ASSERT_EQ(Store().BeginTransaction("edit", 1), 0);
    // The values start as 0, 1, 2, 3. Deleting place 0 leaves 1, 2, 3, removing the match for the
    // probe leaves 2, 3, and the move swaps them to 3, 2.
    list->Delete(0);
    TCountedObject probe(1);
    list->SetCompare(CompareValues);
    EXPECT_EQ(list->Remove(&probe), 0);
    list->Move(0, 1);
    EXPECT_EQ(Values(*list), (std::vector<int>{3, 2}));
    EXPECT_EQ(destroyed, 0);
    ASSERT_EQ(Store().CommitTransaction(1), 0);

    Store().BeginNonUndoable();
    // Outside a recorded edit the object is freed at once: 3 goes here and 2 goes with the list.
    // The counter ends at 2, not 4, because the objects 0 and 1 were taken out in the recorded
    // edit.
    list->Delete(0);
    EXPECT_EQ(destroyed, 1);
    delete list;
    EXPECT_EQ(destroyed, 2);
}

// The store writes the links back without relinking: the table of places
// taken after the edit must not answer for the list undo restored.
TEST_F(PagedLinkedList, JumpingReadsAfterAnUndoReadTheRestoredLinks)
{
    Store().BeginNonUndoable();
    auto* list = kvld::NewObject<TObjectList>();
    std::vector<int> mirror = Iota(200);
    for (const int v : mirror)
        list->Add(kvld::NewObject<TCountedObject>(v));
    Store().EndNonUndoable();
    // Reads the list far enough to build its tables before the edit; the same call after the edit
    // builds them for the new order, so undo and redo each meet tables that no longer fit.
    ExpectJumpingReads(*list, mirror);

    ASSERT_EQ(Store().BeginTransaction("edit", 1), 0);
    // After this move place 0 answers 1, and after undo it must answer 0 again. The second move
    // takes 199 from the end to place 40, so the edit changes both ends of the list.
    list->Move(0, 150);
    list->Move(199, 40);
    ASSERT_EQ(Store().CommitTransaction(1), 0);
    std::vector<int> edited = mirror;
    edited.erase(edited.begin());
    edited.insert(edited.begin() + 150, 0);
    edited.pop_back();
    edited.insert(edited.begin() + 40, 199);
    ExpectJumpingReads(*list, edited);

    ASSERT_EQ(Store().Undo(1), 0);
    ExpectJumpingReads(*list, mirror);
    ASSERT_EQ(Store().Redo(1), 0);
    ExpectJumpingReads(*list, edited);

    Store().BeginNonUndoable();
    delete list;
}
