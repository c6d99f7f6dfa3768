// The dialog "构件属性" without widgets: its width and list for a single
// component and for a beam of three spans, the floors 确定 writes, refused
// shape formulas, and a cancel that leaves the component as it was.
#include "Forms/Properties/kvldEstProperties.h"

#include "PropEditorScene.h"

#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Each test loads a component into the dialog, edits the working copy and ends with Closed.
// FEditing is declared before FDialog, so its scope covers the dialog's whole life.
struct TEstPropertiesTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    kvld::TEstProperties FDialog;

    // A drawn pillar present on Floors floors, each instance on its own floor.
    TCaBluePrintComponent* DrawnPillar(int Floors)
    {
        TCaFloorList& floors = *FProject.GetFloorList();
        // Floors are only added until there are enough; those the project already has are counted
        // and used first.
        while (floors.GetCount() < Floors)
            floors.AddNewFloor();
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", nullptr, "点", "个数", "Count", {}, {{"截面宽度", "400", "mm"}}};
        TCaBluePrintComponent* drawn = kvld::test::AddDrawnKind(FProject, pillar);
        drawn->SetFloorCount(Floors);
        // Instance i goes to floor i. The tests rely on this pairing when they take an instance by
        // its index as the one of that floor.
        for (int i = 0; i < Floors; ++i)
            drawn->GetFloorComponent(i)->SetCompFloorIDPath(floors.FloorAt(i)->GetIDPath());
        return drawn;
    }
    static std::string Width(TCaComponent& Component)
    {
        return Component.GetParamList()->FindParamByCode("截面宽度")->GetParamExpr();
    }
    // Edits the dialog's working copy and leaves the component alone. The component gets the value
    // only through Confirm.
    void SetCopyWidth(std::string_view Value)
    {
        FDialog.Frame().WorkingCopy()->GetParamList()->FindParamByCode("截面宽度")->SetParamExpr(Value);
    }
    // The whole saved text serves as a snapshot, so a comparison also catches changes in fields
    // that a test does not name.
    static std::string Xml(TCaComponent& Component)
    {
        kvld::TMemoryStream stream;
        Component.SaveToStream(&stream);
        return stream.Text();
    }
};

TEST_F(TEstPropertiesTest, ASingleComponentOpensNarrowWithoutAListAndOneFloorHidesTheFloorsBox)
{
    TCaComponent& pillar = *DrawnPillar(1)->GetFloorComponent(0);
    EXPECT_TRUE(FDialog.LoadComponent(pillar, "0"));
    EXPECT_FALSE(FDialog.IsListMode());
    EXPECT_EQ(FDialog.ClientWidth(), 545);
    EXPECT_FALSE(FDialog.ShowsAllFloorsBox());
}

TEST_F(TEstPropertiesTest, ABeamOfThreeSpansListsItsSpansAndOpensOnTheOneAsked)
{
    TCaComponent* beam = AddComponent("KL1", "梁", "框架梁");
    for (int i = 0; i < 3; ++i)
        kvld::test::AddChildComponent(*beam, "KL1");
    struct {
        const char* Index;
        int Row;
    } const cases[] = {{"0", 2}, {"1", 3}, {"7", 4}, {"x", 2}};
    // SelectedRow counts one higher than the row ListText takes: index "0" means the first span,
    // list row 1, selected row 2. An index past the end, "7", stops at the last span, and text
    // that is no number acts like "0".
    for (const auto& c : cases) {
        kvld::TEstProperties dialog;
        dialog.LoadComponent(*beam, c.Index);
        EXPECT_TRUE(dialog.IsListMode());
        EXPECT_EQ(dialog.ClientWidth(), 700);
        EXPECT_EQ(dialog.SelectedRow(), c.Row) << c.Index;
        ASSERT_EQ(dialog.ListRowCount(), 4);
        Texts names;
        for (int row = 0; row < 4; ++row)
            names.push_back(dialog.ListText(row, "Name"));
        EXPECT_EQ(names, (Texts{"KL1", "第1跨", "第2跨", "第3跨"}));
        EXPECT_EQ(dialog.ListText(0, "Index"), " 1");
        EXPECT_FALSE(dialog.Frame().CurrentCopy()->IsTopComponent()) << "a span is loaded";
        // Each dialog is closed before the next one opens on the same beam.
        dialog.Closed(false);
    }
}

TEST_F(TEstPropertiesTest, ConfirmWritesEveryFloorWithTheSwitchOnAndOnlyItsOwnFloorWithItOff)
{
    TCaBluePrintComponent* drawn = DrawnPillar(5);
    for (const bool allFloors : {true, false}) {
        // This setting lives outside the dialog, so it must be set before the dialog that reads it
        // is created, and it keeps its last value after the loop.
        kvld::CompPropertiesMemory().FAllFloors = allFloors;
        // The passes need different values. After the first, all five floors hold 500, so in the
        // second only floor 2 may read 600; a repeated 500 would match everywhere.
        const std::string value = allFloors ? "500" : "600";
        kvld::TEstProperties dialog;
        dialog.LoadComponent(*drawn->GetFloorComponent(2), "0");
        EXPECT_TRUE(dialog.ShowsAllFloorsBox());
        dialog.Frame().WorkingCopy()->GetParamList()->FindParamByCode("截面宽度")->SetParamExpr(value);
        EXPECT_TRUE(dialog.Confirm(nullptr));
        dialog.Closed(true);
        // Compares two truths: whether the floor has the new width, and whether it should. That
        // checks the written floors and the untouched ones alike.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Width(*drawn->GetFloorComponent(i)) == value, allFloors || i == 2) << allFloors << " " << i;
    }
}

TEST_F(TEstPropertiesTest, ABadShapeFormulaIsNamedByThePageAndNothingIsWritten)
{
    TCaComponent& pillar = *DrawnPillar(1)->GetFloorComponent(0);
    {
        auto owned = kvld::MakeObject<TCaRectangleParameterizeShape>();
        // The plain pointer is kept because ownership moves to the pillar in the next step, while
        // the parameter is still to be added through it.
        TCaRectangleParameterizeShape* shape = owned.get();
        pillar.SetParameterizeShape(std::move(owned));
        shape->GetShapeParamList()->AddParam("错", "错", "[无此参数]*", "", ptNumber, etEditBox, "mm");
    }
    // The refusal is the same on both passes, but the message depends on the open page: it names
    // the map page only when another page is showing.
    for (const bool onMap : {false, true}) {
        FNotifier.FMessages.clear();
        kvld::TEstProperties dialog;
        dialog.LoadComponent(pillar, "0");
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(dialog.Frame().WorkingCopy()->GetParameterizeShape());
        ASSERT_NE(shape, nullptr);
        // The formula refers to a parameter that does not exist. Calculating the copy makes that
        // show, and the next check confirms it before Confirm is tried.
        shape->Calculate();
        ASSERT_FALSE(shape->GetShapeParamList()->AllParamsValid());
        if (onMap)
            dialog.Frame().PageChanged(kvld::cpMap);
        // A valid width is typed beside the bad formula. The pillar still reading 400 afterwards
        // shows that a refusal writes nothing, not even the good values.
        dialog.Frame().WorkingCopy()->GetParamList()->FindParamByCode("截面宽度")->SetParamExpr("800");
        EXPECT_FALSE(dialog.Confirm(nullptr));
        EXPECT_EQ(Messages(), (Texts{onMap ? "存在错误的参数公式,请修正！" : "参数图页签中存在错误的参数公式,请修正！"}));
        EXPECT_EQ(Width(pillar), "400");
        dialog.Closed(false);
    }
}

TEST_F(TEstPropertiesTest, CancelLeavesTheComponentsXmlAsItWasAndNoticesOn)
{
    TCaComponent& pillar = *DrawnPillar(2)->GetFloorComponent(0);
    // The snapshot is taken before loading, so it would also reveal a change that opening the
    // dialog makes to the component.
    const std::string before = Xml(pillar);
    FDialog.LoadComponent(pillar, "0");
    SetCopyWidth("900");
    FDialog.Closed(false);
    EXPECT_EQ(Xml(pillar), before);
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    // Closing releases the working copy, so a copy pointer fetched earlier must not be used after
    // Closed.
    EXPECT_EQ(FDialog.Frame().WorkingCopy(), nullptr);
}

// An observer whose refresh fails, as a broken panel would.
struct TFailingObserver : TObject, ICaProjectObserver {
    // Throws on every project notice, so whatever notifies the observers gets the exception.
    void ProjectChanged(TCaProject*) override { throw std::runtime_error("刷新失败"); }
};

TEST_F(TEstPropertiesTest, AFailingCancelStillClosesWithNoticesOn)
{
    TCaComponent& pillar = *DrawnPillar(1)->GetFloorComponent(0);
    FDialog.LoadComponent(pillar, "0");
    TFailingObserver failing;
    // Added after loading, so the failure can only strike during the close. Closed must keep the
    // exception in and still switch the notices back on.
    FProject.AddObserver(&failing);
    EXPECT_NO_THROW(FDialog.Closed(false));
    FProject.RemoveObserver(&failing);
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
}

} // namespace
