// The batch undo list without its widgets: the newest 20 steps as lines, the
// hover selecting from the top, and a click taking exactly the selected steps.
#include "Forms/MainWindow/kvldRedoUndoList.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The name of one item tells which step the undo store stands at, so the tests can read the effect
// of a click from it.
class RedoUndoList : public kvld::test::PagesTest {
protected:
    // FLimit is read in the initialiser list, before the body raises the limit, so the destructor
    // can put the old value back.
    RedoUndoList() : FLimit(Store().UndoLimit())
    {
        // With room for 100 steps all 25 edits stay in the store, so the cut to 20 is the list's
        // own.
        Store().SetUndoLimit(100);
        TCaNonUndoableScope paged;
        FItem = kvld::NewObject<TCaBaseItemList>();
        FItem->SetName("A");
    }
    ~RedoUndoList() override { Store().SetUndoLimit(FLimit); }
    // One call makes one undo step, and the transaction's text is what the list line quotes.
    void Edit(const std::string& Name)
    {
        Store().BeginTransaction("步骤" + Name, 1);
        FItem->SetName(Name);
        Store().CommitTransaction(1);
    }
    const int FLimit;
    TCaBaseItemList* FItem = nullptr;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::TRedoUndoList FList;
};

TEST_F(RedoUndoList, OffersTheNewestTwentyStepsAndScrollsPastTen)
{
    for (int i = 1; i <= 25; ++i)
        Edit(std::to_string(i));
    ASSERT_TRUE(FList.ShowList(FProject.get(), "撤消", 50));
    ASSERT_EQ(FList.GetItemCount(), 20);
    EXPECT_EQ(FList.Lines().front(), " 撤消 “步骤25”");
    EXPECT_EQ(FList.Lines().back(), " 撤消 “步骤6”");
    EXPECT_EQ(FList.ListRows(), 11) << "ten rows and one more, with a scroll bar";
    // " 撤消 “步骤25”" has ten characters, and 10 * 10 = 100 is above the least width of 50 passed in.
    EXPECT_EQ(FList.GetListWidth(), 10 * 10) << "10 pixels per character of the longest line";
    // size() counts bytes, 22 for the longest line in UTF-8, so the measured width is 66, again
    // above 50.
    ASSERT_TRUE(FList.ShowList(FProject.get(), "撤消", 50, [](const std::string& Line) { return 3 * static_cast<int>(Line.size()); }));
    EXPECT_EQ(FList.GetListWidth(), 3 * static_cast<int>(std::string(" 撤消 “步骤25”").size())) << "as measured";
    EXPECT_EQ(FList.CountText(), "撤消0条操作步骤");
    EXPECT_TRUE(FList.GetTracking());

    EXPECT_FALSE(FList.ShowList(FProject.get(), "重做", 50)) << "nothing to redo: the form stays hidden";
    EXPECT_EQ(FList.GetItemCount(), 0);

    // Step 25 is undone first and step 24 second, so 24 heads the redo list as the next one to
    // redo.
    Store().Undo(1);
    Store().Undo(1);
    ASSERT_TRUE(FList.ShowList(FProject.get(), "重做", 300));
    EXPECT_EQ(FList.ListRows(), 3);
    EXPECT_EQ(FList.GetListWidth(), 300);
    EXPECT_EQ(FList.Lines().front(), " 重做 “步骤24”");
}

TEST_F(RedoUndoList, MovingDownSelectsTheRowUnderTheCursorAndThoseAboveIt)
{
    for (int i = 1; i <= 4; ++i)
        Edit(std::to_string(i));
    ASSERT_TRUE(FList.ShowList(FProject.get(), "撤消", 100));
    // Selected is CursorY / 16 + 1, held to the four rows: 31 gives 2, while 500 would give 32 and
    // is cut to 4. At -1 the cursor is above the list and nothing is selected; the last row shows
    // that coming back selects again.
    const struct {
        int CursorY;
        int Selected;
    } cases[] = {{0, 1}, {15, 1}, {16, 2}, {31, 2}, {32, 3}, {48, 4}, {500, 4}, {-1, 0}, {10, 1}};
    for (const auto& c : cases) {
        FList.Hover(c.CursorY, 16);
        EXPECT_EQ(FList.GetSelCount(), c.Selected) << "cursor at " << c.CursorY;
    }
    FList.Hover(20, 16);
    EXPECT_TRUE(FList.IsSelected(1));
    EXPECT_FALSE(FList.IsSelected(2));
    EXPECT_EQ(FList.CountText(), "撤消2条操作步骤");
    // With the first row starting at 5, (20 - 5) / 16 + 1 = 1, where the same cursor selected two
    // rows before.
    FList.Hover(20, 16, 5);
    EXPECT_EQ(FList.GetSelCount(), 1) << "rows counted from the list's first row";
}

TEST_F(RedoUndoList, AClickTakesTheSelectedStepsAndTheProjectForgetsWhatWasCurrent)
{
    for (const char* name : {"B", "C", "D"})
        Edit(name);
    TCaComponentSetList& definitions = *FProject->GetComponentSetList();
    auto* definition = kvld::NewObject<TCaComponentSet>();
    definition->SetOwner(&definitions);
    definitions.Add(definition);
    definitions.SetCurrentComponentSet(definition);

    ASSERT_TRUE(FList.ShowList(FProject.get(), "撤消", 100));
    FList.Hover(20, 16);
    // Takes back D and then C, which leaves B.
    EXPECT_EQ(FList.Click(nullptr), 2);
    EXPECT_EQ(FItem->GetName(), "B");
    EXPECT_FALSE(FList.GetTracking());
    FList.Hover(500, 16);
    EXPECT_EQ(FList.GetSelCount(), 2) << "no tracking after the click";
    EXPECT_EQ(definitions.GetCurrentComponentSet(), nullptr);

    ASSERT_TRUE(FList.ShowList(FProject.get(), "重做", 100));
    EXPECT_EQ(FList.GetItemCount(), 2);
    FList.Hover(8, 16);
    EXPECT_EQ(FList.Click(nullptr), 1);
    EXPECT_EQ(FItem->GetName(), "C");

    // Nothing selected: nothing undone.
    ASSERT_TRUE(FList.ShowList(FProject.get(), "撤消", 100));
    // ShowList has cleared the earlier selection, so a click without a Hover takes no step.
    EXPECT_EQ(FList.Click(nullptr), 0);
    EXPECT_EQ(FItem->GetName(), "C");
}

} // namespace
