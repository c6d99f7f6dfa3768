/*
 * Checks the rows that a page view builds from the component definitions of a project: sub-class
 * rows at level 0, definitions at level 1 and, when shown, placed components at level 2. Tests
 * change the project or the view's settings and then call DataBind, since the row list is rebuilt
 * there and not when a setting changes. Which definitions appear depends on the project's current
 * sheet and on the floor path given to the view. The filter callback runs during the rebuild,
 * which lets one test look at the undo state from inside it.
 */
#include "Forms/ComponentSet/unCaCompSetPageView.h"

#include "ComponentSetScene.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <stdexcept>

namespace {

using namespace unCaCompSetPageView;

class CompSetPageView : public kvld::test::ComponentSetScene {
protected:
    // The view starts on the floor of FSheet, so definitions put on FSecond stay out unless they
    // belong to both floors.
    CompSetPageView()
    {
        FView.SetOwnerObject(&FProject);
        FView.FloorIDPath = FloorPath(FSheet);
        FView.FloorName = "1";
    }
    // Puts the level before the name, so one comparison covers nesting, order and text: "0框架梁" is
    // a sub-class row, "1KL1" a definition under it.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < FView.GetRowCount(); ++i)
            names.push_back(std::to_string(FView.GetRow(i)->Level) + FView.GetRow(i)->Name);
        return names;
    }
    TCaCompSetPageView FView;
};

TEST_F(CompSetPageView, DefinitionsOfOneSubClassShareTheRowOfTheFirst)
{
    TCaComponentSet* first = OnFloor(FSheet, "KL1", "梁", "框架梁");
    OnFloor(FSheet, "KL2", "梁", "框架梁");
    OnFloor(FSecond, "KL9", "梁", "框架梁");
    TCaComponentSet* column = AddDefinition("KZ1", "柱", "矩形柱");
    column->SetFloorIDPath(FloorPath(FSheet));
    EXPECT_EQ(FView.DataBind(), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0框架梁", "1KL1", "1KL2", "0矩形柱", "1KZ1"}));
    TCaBasePageViewItem& subClass = *FView.GetRow(0);
    EXPECT_EQ(subClass.FloorName, first->GetCompFloorName());
    EXPECT_EQ(subClass.FloorName, "1");
    auto* entry = dynamic_cast<TCaCompTypeExpand*>(subClass.GetDataObject());
    ASSERT_NE(entry, nullptr);
    // The sub-class row has no definition of its own; its data object refers by ID to the first
    // one, KL1, and its floor name is taken from there too. KL9 is on the other floor and gives no
    // row.
    EXPECT_EQ(entry->GetCPID(), first->GetID());
}

TEST_F(CompSetPageView, FloorNamesOfDoorsAndSetsWithoutFloor)
{
    // The door lies on the floors of both sheets, so its row shows the name of the floor being
    // viewed and not one of its own.
    TCaComponentSet* shared = Door("M1", {FSheet, FSecond});
    TCaComponentSet* column = AddDefinition("KZ1", "柱", "矩形柱");
    FView.DataBind();
    ASSERT_EQ(Names(), (std::vector<std::string>{"0门", "1M1"})) << "a set without floor is no set of floor 1";
    EXPECT_EQ(FView.GetRow(1)->FloorName, "1") << "the view's floor name";
    EXPECT_EQ(FView.GetRow(1)->GetDataObject(), shared);

    // A sheet without floor mapping lists the sets without floor.
    FSheet->SetMapToFloorIDPath("");
    // The view's path has to be emptied together with the mapping of the sheet. Now the column
    // without floor is listed, while the door still appears.
    FView.FloorIDPath.clear();
    FView.DataBind();
    // The list keeps its definitions sorted by name here (no catalogue).
    ASSERT_EQ(Names(), (std::vector<std::string>{"0矩形柱", "1KZ1", "0门", "1M1"}));
    EXPECT_EQ(FView.GetRow(3)->FloorName, "") << "its list does not hold the view's path";
    EXPECT_EQ(FView.GetRow(1)->FloorName, "其它层");
    EXPECT_EQ(FView.GetRow(1)->GetDataObject(), column);
}

TEST_F(CompSetPageView, AFilterThatRefusesSubClassRowsStillListsTheirDefinitions)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    OnFloor(FSheet, "KZ1", "柱", "矩形柱");
    // Accept is cleared only for sub-class rows. The definitions keep level 1 though their parent
    // row is missing, so the level is no proof that a level 0 row stands above.
    FView.OnFilterRow = [](TObject* Row, bool& Accept) {
        Accept = !dynamic_cast<TCaSubClassPageViewItem*>(Row);
    };
    FView.DataBind();
    EXPECT_EQ(Names(), (std::vector<std::string>{"1KL1", "1KZ1"}));

    // A collapsed sub-class hides its definitions at the next rebuild, and
    // only the stored state changes until then.
    FView.OnFilterRow = nullptr;
    FView.DataBind();
    FView.GetRow(0)->Collapse(false);
    EXPECT_EQ(FView.GetRowCount(), 4);
    FView.DataBind();
    EXPECT_EQ(Names(), (std::vector<std::string>{"0框架梁", "0矩形柱", "1KZ1"}));
    FView.ExpandAll(true);
    FView.DataBind();
    EXPECT_EQ(FView.GetRowCount(), 4);
}

TEST_F(CompSetPageView, ComponentRowsOnlyWhenShownAndVisibilityPassesToTheSets)
{
    TCaComponentSet* beam = OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaComponentSet* other = OnFloor(FSheet, "KL2", "梁", "框架梁");
    Place(beam);
    other->SetVisible(false);
    FView.SetShowComponents(false);
    FView.DataBind();
    // One sub-class row and two definitions make 3. With components shown, the one placed for KL1
    // makes 4 and lies at index 2, between KL1 and KL2.
    EXPECT_EQ(FView.GetRowCount(), 3);
    FView.SetShowComponents(true);
    FView.DataBind();
    ASSERT_EQ(FView.GetRowCount(), 4);
    EXPECT_EQ(FView.GetRow(2)->Level, 2);
    EXPECT_TRUE(FView.GetRow(0)->Visible) << "one visible set makes the sub-class visible";

    // Hiding works downwards: the sub-class row passes the state to all its definitions, including
    // KL2, which was hidden already.
    FView.GetRow(0)->SetVisible(false);
    EXPECT_FALSE(beam->GetVisible());
    EXPECT_FALSE(other->GetVisible());
}

TEST_F(CompSetPageView, UndoRecordingIsSuspendedWhileRowsAreBuiltAndRestoredAfterwards)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The undo manager is a singleton, so its state is kept here and put back at the end for the
    // tests that follow.
    const bool before = undo.Suspended();
    // Both starting states are needed: a rebuild that simply switched recording on again at its
    // end would pass with false and fail with true.
    for (const bool state : {false, true}) {
        undo.SetSuspended(state);
        bool suspendedInside = false;
        FView.OnFilterRow = [&](TObject*, bool&) { suspendedInside = undo.Suspended(); };
        FView.DataBind();
        EXPECT_TRUE(suspendedInside);
        EXPECT_EQ(undo.Suspended(), state);

        // Throwing from the filter leaves the rebuild halfway, so the state can be right
        // afterwards only if it is restored during unwinding as well.
        FView.OnFilterRow = [](TObject*, bool&) { throw std::runtime_error("filter"); };
        EXPECT_THROW(FView.DataBind(), std::runtime_error);
        EXPECT_EQ(undo.Suspended(), state) << "restored when building throws";
    }
    undo.SetSuspended(before);
}

TEST_F(CompSetPageView, WithoutCurrentSheetTheViewIsEmpty)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    FView.DataBind();
    // Shows that there were rows before, so the empty list below is due to the missing sheet.
    // DataBind still returns 0 then: having no sheet is no error.
    EXPECT_GT(FView.GetRowCount(), 0);
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    EXPECT_EQ(FView.DataBind(), 0);
    EXPECT_EQ(FView.GetRowCount(), 0);
    std::string name;
    FView.GetViewName(name);
    EXPECT_EQ(name, "TCaCompSetPageView");
}

} // namespace
