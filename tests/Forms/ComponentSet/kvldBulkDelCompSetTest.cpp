/*
 * Ticks definitions of the current floor in the bulk delete dialog and checks which of them may be
 * ticked and what a run removes. Setup fills the lines from the project and the preselected set,
 * the tick calls change them, and Execute asks through the notifier before it deletes. A recording
 * notifier takes the place of the real one, supplying the answer and keeping the messages.
 */
#include "Forms/ComponentSet/kvldBulkDelCompSet.h"

#include "ComponentSetScene.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldNotifier.h"

namespace {

// The destructor body puts the previous notifier back before the members go, so the program never
// points at a destroyed FNotifier.
class BulkDelCompSet : public kvld::test::ComponentSetScene {
protected:
    BulkDelCompSet() { FPrevious = kvld::SetNotifier(&FNotifier); }
    ~BulkDelCompSet() override { kvld::SetNotifier(FPrevious); }

    // "+" ticked, "-" unticked, "#" greyed and ticked, "." greyed and unticked.
    std::string States() const
    {
        // One character for each line in list order, so ".--" is a greyed line followed by two
        // free, unticked ones.
        std::string states;
        for (const auto& line : FDialog.Lines())
            states += line.Enabled ? (line.Checked ? '+' : '-') : (line.Checked ? '#' : '.');
        return states;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    kvld::TBulkDelCompSet FDialog;
};

TEST_F(BulkDelCompSet, DefinitionsWithPlacedComponentsStayGreyedAndUnticked)
{
    TCaComponentSet* used = OnFloor(FSheet, "KL1", "梁", "框架梁");
    Place(used);
    OnFloor(FSheet, "KL2", "梁", "框架梁");
    OnFloor(FSecond, "KL3", "梁", "框架梁");
    OnFloor(FSheet, "KZ1", "柱", "矩形柱");
    FDialog.PreselectedSet = used;
    FDialog.Setup(&FProject);
    ASSERT_EQ(FDialog.Lines().size(), 3u) << "only floor 1's definitions";
    EXPECT_EQ(States(), ".--") << "a preselected definition with components is not ticked";
    // The preselected definition is still the current line, even though it cannot be ticked.
    EXPECT_EQ(FDialog.GetItemIndex(), 0);

    FDialog.CheckAll();
    EXPECT_EQ(States(), ".++");
    FDialog.SetChecked(1, false);
    FDialog.Invert();
    EXPECT_EQ(States(), ".+-");
    FDialog.SetChecked(0, true);
    EXPECT_EQ(States(), ".+-");
    FDialog.UncheckAll();
    EXPECT_EQ(States(), ".--");

    EXPECT_FALSE(FDialog.Execute());
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "请勾选要批量删除的构件分类!");
}

TEST_F(BulkDelCompSet, OneRunIsOneUndoStepAndASharedDoorStaysOnItsOtherFloor)
{
    TCaComponentSet* beam = OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaComponentSet* kept = OnFloor(FSheet, "KL2", "梁", "框架梁");
    TCaComponentSet* door = Door("M1", {FSheet, FSecond});
    TCaComponentSetList& sets = *FProject.GetComponentSetList();
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The history is emptied and recording is switched on, so the caption read at the end can only
    // come from this run.
    undo.ClearHistory();
    const kvld::TUndoSuspendScope recording(false);
    FDialog.PreselectedSet = beam;
    FDialog.Setup(&FProject);
    ASSERT_EQ(States(), "+--");
    // The ticks are now "+-+": the beam by preselection, the door by hand, and KL2 left out.
    FDialog.SetChecked(2, true);

    FNotifier.FAnswer = false;
    EXPECT_FALSE(FDialog.Execute());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确认批量删除勾选的构件分类?");
    EXPECT_EQ(sets.IndexOf(beam) >= 0, true) << "not confirmed: nothing changes";

    FNotifier.FAnswer = true;
    EXPECT_TRUE(FDialog.Execute());
    EXPECT_EQ(sets.IndexOf(beam), -1);
    EXPECT_GE(sets.IndexOf(kept), 0);
    ASSERT_GE(sets.IndexOf(door), 0);
    EXPECT_EQ(door->GetName(), "M1");
    // The door stood on both floors. Deleting it on floor 1 only takes that floor's path away, and
    // the definition stays for floor 2.
    ASSERT_EQ(door->GetFloorIDPathCount(), 1);
    EXPECT_EQ(door->GetFloorIDPathAt(0), FloorPath(FSecond));
    const std::vector<std::string>* captions = undo.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    // Two definitions were handled, yet the step holds one caption, so a single undo covers the
    // whole run.
    EXPECT_EQ(*captions, std::vector<std::string>{"批量删除勾选的构件分类"});

    // On floor 2 the door is still listed.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSecond->GetID());
    // The lines are only gathered in Setup, so it is called again after the current floor has
    // changed.
    FDialog.Setup(&FProject);
    ASSERT_EQ(FDialog.Lines().size(), 1u);
    EXPECT_EQ(FDialog.Lines()[0].Set, door);
}

} // namespace
