/*
 * Checks the clipboard from copy or cut to paste. Copy asks the sources for a copy through
 * CreateCopyFor and keeps the results; PasteTo makes further copies from those under an owner, so
 * one copy can be pasted repeatedly. The main points are who owns which object, when the content
 * is cleared, and that undo recording is suspended during a copy. A test item stands in for real
 * model objects.
 */
#include "BusiModel/Project/unCaClipBoard.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaClipProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

// An item whose copy carries its code; a copy made under an owner list joins
// that list. Refusing items answer no copy.
class TClipItem : public TCaBaseItem {
    KVLD_CLASS(TClipItem, TCaBaseItem)

public:
    TClipItem() = default;
    TObject* CreateCopyFor(TObject* /*TargetProject*/, TObject* Context, TObject* /*Item*/) override
    {
        if (GetCode() == "refuses")
            return nullptr;
        TClipItem* copy = NewObject<TClipItem>();
        copy->SetCode(GetCode());
        // The context decides ownership. On a paste it is the target list, which takes the copy;
        // otherwise the copy is parked in Unowned, as nobody else would free it.
        if (auto* list = dynamic_cast<TCaBaseItemList*>(Context)) {
            copy->SetOwner(list);
            list->Add(copy);
        } else {
            Unowned.push_back(std::unique_ptr<TClipItem>(copy));
        }
        return copy;
    }
    // The copies made without an owner: the clipboard does not own them here.
    static inline std::vector<std::unique_ptr<TClipItem>> Unowned;
};

KVLD_DEFINE_CLASS_INLINE(TClipItem, TCaBaseItem, kvld::NewModelObject<TClipItem>, {})

} // namespace kvld::test

namespace {

using kvld::test::TClipItem;

// Offers four sources: items A, refuses and B in one list, and a plain object. Two of them can be
// copied, so a full copy is expected to give two results.
class ClipBoard : public ::testing::Test {
protected:
    ClipBoard()
    {
        for (const char* code : {"A", "refuses", "B"})
            FSources.push_back(Add(FSourceList, code));
        FSources.push_back(&FPlain);
    }
    // Unowned is static and would carry its copies into the next test. This body runs before the
    // members are destroyed, so FBoard still holds pointers to the freed copies, which is harmless
    // as long as it does not own them.
    ~ClipBoard() override { TClipItem::Unowned.clear(); }

    static TClipItem* Add(TCaBaseItemList& List, const char* Code)
    {
        auto* item = kvld::NewObject<TClipItem>();
        item->SetCode(Code);
        item->SetOwner(&List);
        List.Add(item);
        return item;
    }
    static std::vector<std::string> Codes(const TCaBaseItemList& List)
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List.GetCount(); ++i)
            codes.push_back(dynamic_cast<TClipItem*>(List.GetItem(i))->GetCode());
        return codes;
    }

    TCaBaseItemList FSourceList;
    TCaBaseItemList FTarget;
    TObject FPlain; // offers no copy and paste
    // Plain pointers to items that belong to FSourceList and to the member FPlain; nothing is
    // freed through this vector.
    std::vector<TObject*> FSources;
    TCaClipBoard FBoard;
};

TEST_F(ClipBoard, CopiesWhatOffersACopyAndReportsEachCopy)
{
    std::vector<std::pair<TObject*, TObject*>> reported;
    FBoard.OnAfterCopyItem = [&](TCaClipBoard* Sender, TObject* Source, TObject* Copy) {
        EXPECT_EQ(Sender, &FBoard);
        reported.emplace_back(Source, Copy);
    };
    ASSERT_EQ(FBoard.Copy(&FSources), 0);
    ASSERT_EQ(FBoard.GetCopies().size(), 2u) << "the refusing item and the plain object are left out";
    ASSERT_EQ(reported.size(), 2u);
    // The copies close up while the sources do not: the second copy comes from source 2, as source
    // 1 refused.
    EXPECT_EQ(reported[0].first, FSources[0]);
    EXPECT_EQ(reported[1].first, FSources[2]);
    EXPECT_EQ(reported[0].second, FBoard.GetCopies()[0]);
    EXPECT_EQ(dynamic_cast<TClipItem*>(FBoard.GetCopies()[1])->GetCode(), "B");
    EXPECT_FALSE(FBoard.GetIsCutItem());
    EXPECT_EQ(FSourceList.GetCount(), 3) << "a copy leaves the sources where they are";
}

TEST_F(ClipBoard, NilSourcesKeepTheContentAnEmptyListClearsIt)
{
    ASSERT_EQ(FBoard.Copy(&FSources), 0);
    FBoard.SetClipClassName("TCaDigitizerShape");
    FBoard.SetClipOwnerClassName("TCaBluePrint");
    // Null means there is nothing to do, and copies and class names stay. An empty list is a valid
    // copy of nothing: it returns 0 and clears both.
    EXPECT_EQ(FBoard.Copy(nullptr), -1);
    EXPECT_EQ(FBoard.GetCopies().size(), 2u);
    EXPECT_EQ(FBoard.GetClipClassName(), "TCaDigitizerShape");

    const std::vector<TObject*> none;
    EXPECT_EQ(FBoard.Copy(&none), 0);
    EXPECT_TRUE(FBoard.GetCopies().empty());
    EXPECT_TRUE(FBoard.GetClipClassName().empty());
    EXPECT_TRUE(FBoard.GetClipOwnerClassName().empty());
}

TEST_F(ClipBoard, ACutTakesTheSourcesFromTheirOwnersUntilThePlainCopy)
{
    // Cutting removes the sources from their list, and that includes the item that refused to be
    // copied: the list drops to 0 although just two copies exist.
    ASSERT_EQ(FBoard.CopyObjects(&FSources, true), 0);
    EXPECT_TRUE(FBoard.GetIsCutItem());
    EXPECT_EQ(FSourceList.GetCount(), 0) << "every item of the list left it, copied or not";
    EXPECT_EQ(FBoard.GetCopies().size(), 2u);

    TClipItem* other = Add(FSourceList, "C");
    const std::vector<TObject*> again{other};
    // A plain copy resets the cut flag and leaves its source in the list.
    ASSERT_EQ(FBoard.Copy(&again), 0);
    EXPECT_FALSE(FBoard.GetIsCutItem());
    EXPECT_EQ(FSourceList.GetCount(), 1);
}

TEST_F(ClipBoard, EveryPasteMakesANewSetUnderTheOwner)
{
    ASSERT_EQ(FBoard.Copy(&FSources), 0);
    int assigned = 0;
    FBoard.OnAfterPasteItemAssign = [&](TCaClipBoard*, TObject* Copy, TObject* Owner, TObject* Pasted) {
        EXPECT_EQ(Owner, &FTarget);
        // The pasted object is another copy and not the clipboard's own, which stays behind for
        // the next paste.
        EXPECT_NE(Pasted, Copy);
        ++assigned;
    };
    // The result is -1 here as well as in the call without an owner below, so it does not tell
    // whether something was pasted; the target's count does.
    EXPECT_EQ(FBoard.PasteTo(nullptr, &FTarget), -1);
    EXPECT_EQ(FBoard.PasteTo(nullptr, &FTarget), -1);
    EXPECT_EQ(Codes(FTarget), (std::vector<std::string>{"A", "B", "A", "B"}));
    EXPECT_EQ(assigned, 4);
    ASSERT_EQ(FBoard.GetPasted().size(), 4u) << "a paste adds to the pasted objects";
    EXPECT_NE(FBoard.GetPasted()[0], FBoard.GetPasted()[2]);

    EXPECT_EQ(FBoard.PasteTo(nullptr, nullptr), -1);
    EXPECT_EQ(FTarget.GetCount(), 4) << "nothing is pasted without an owner";
    // Clearing forgets the pasted objects without freeing them, since the target list has owned
    // them from the paste on.
    FBoard.Clear();
    EXPECT_TRUE(FBoard.GetPasted().empty());
    EXPECT_EQ(FTarget.GetCount(), 4) << "the pasted objects stay their owner's";
}

TEST_F(ClipBoard, ACopyIsNeverRecordedForUndo)
{
    TCaUndoRedoManager& manager = TCaUndoRedoManager::GetInstance();
    const bool saved = manager.Suspended();
    // Recording is switched on first, so that the suspension seen during the copy can only come
    // from the copy itself. The manager is shared by the whole process, which is why its former
    // state is saved and put back.
    manager.SetSuspended(false);
    bool suspendedWhileCopying = false;
    FBoard.OnAfterCopyItem = [&](TCaClipBoard*, TObject*, TObject*) { suspendedWhileCopying = manager.Suspended(); };
    ASSERT_EQ(FBoard.Copy(&FSources), 0);
    EXPECT_TRUE(suspendedWhileCopying);
    EXPECT_FALSE(manager.Suspended()) << "the flag is put back";

    // The callback runs in the middle of the copy, so throwing from it leaves Copy early; the flag
    // must be restored on that way out too.
    FBoard.OnAfterCopyItem = [](TCaClipBoard*, TObject*, TObject*) { throw std::runtime_error("stop"); };
    EXPECT_THROW(FBoard.Copy(&FSources), std::runtime_error);
    EXPECT_FALSE(manager.Suspended()) << "also after an exception";
    manager.SetSuspended(saved);
}

TEST(ClipBoardOwnership, AnOwningBoardFreesOnlyTheCopiesNoListTook)
{
    // Copies without an owner are the board's; the test does not keep them.
    class TLoose : public TCaBaseItem {
    public:
        // The counter is shared by the source and its copies, so it counts every destruction among
        // them.
        explicit TLoose(int& Freed) : FFreed(Freed) {}
        ~TLoose() override { ++FFreed; }
        TObject* CreateCopyFor(TObject*, TObject*, TObject*) override { return kvld::NewObject<TLoose>(FFreed); }
        int& FFreed;
    };
    int freed = 0;
    {
        TLoose source(freed);
        // With true the board owns copies that have no owner. The default board of the fixture
        // leaves them to others.
        TCaClipBoard board(true);
        const std::vector<TObject*> sources{&source};
        ASSERT_EQ(board.Copy(&sources), 0);
        ASSERT_EQ(board.Copy(&sources), 0);
        EXPECT_EQ(freed, 1) << "the next copy freed the last one";
    }
    // The counter is declared outside the block because it is read after the objects are gone.
    // Locals are destroyed in reverse order: the board frees the second copy, making 2, then the
    // source makes 3.
    EXPECT_EQ(freed, 3) << "the board's copy, then the source";
}

} // namespace
