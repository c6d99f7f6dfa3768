// Lintels over the openings of walls: which openings count, where a lintel's
// ends lie, and that a run without effect changes nothing.
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;

// The settings dialog is replaced by a function that accepts at once, so a run needs no user. The
// replacement captures this fixture and is registered globally, so it has to be withdrawn before
// the fixture goes.
class LintelDisposition : public SlabCommandScene {
protected:
    LintelDisposition()
    {
        kvld::test::LoadShippedSystemLibrary();
        kvld::SetLintelSettingsDialog([this](kvld::TLintelDispositionSettings& Settings) {
            // Only the address of the table is kept, to show later which table the dialog was
            // given. Returning true stands for confirming the dialog.
            FTable = Settings.HeightTable;
            Settings.CurrBluePrint = true;
            return true;
        });
    }
    ~LintelDisposition() override
    {
        // The command is released first, while the scene and the dialog replacement still exist.
        FMediator.SetCurrentCommand(nullptr);
        kvld::SetLintelSettingsDialog(nullptr);
    }
    // Counts the project's definitions of one subclass, which shows whether a run has left a
    // definition behind.
    int DefinitionsOf(std::string_view SubClass) const
    {
        int count = 0;
        TCaComponentSetList* list = FProject->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            count += list->GetComponentSet(i)->GetCompSubClass() == SubClass ? 1 : 0;
        return count;
    }

    // Not owned; it stays null until the dialog has been opened.
    TLintelHeightCalcSettingList* FTable = nullptr;
};

TEST_F(LintelDisposition, DoorsWindowsAndTheirCombinationsAreOpeningsButHolesAreNot)
{
    // The command has no mediator here, so these answers must not depend on a sheet or a project.
    TCaLintelDispositionCommand command;
    for (const char* subClass : {"门", "窗", "连窗门"})
        EXPECT_TRUE(command.IsOpeningSubClass(subClass)) << subClass;
    for (const char* subClass : {"洞", "飘窗", "构造柱", ""})
        EXPECT_FALSE(command.IsOpeningSubClass(subClass)) << subClass;
    EXPECT_TRUE(command.UsesHeightTable());
    EXPECT_EQ(command.GetAutoSubClass(), "过梁");
    EXPECT_EQ(command.GetSectionShapeClass(), "TCaRectangleGirderParameterizeShape");
}

TEST_F(LintelDisposition, ARunOverWallsWithoutOpeningsChangesNothingAndLeavesNoDefinition)
{
    // A wall without a door or window gives the run nothing to place.
    Beam({{0, 0}, {6000, 0}}, "砖墙", "墙");
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The run ends with its execution.
    EXPECT_EQ(StartThroughManager("TCaLintelDispositionCommand"), nullptr);
    // The manager no longer has a current command, so the finished one is read through the cache
    // to check its state.
    auto& lintels = Cached<TCaLintelDispositionCommand>();
    EXPECT_EQ(lintels.GetState(), 3);
    EXPECT_FALSE(lintels.GetChanged());
    // Equal addresses show that the dialog was opened and that it received the project's own
    // table, not a copy.
    EXPECT_EQ(FTable, &FProject->GetCompTypeList().GetLintelHeightCalcSettingList());
    EXPECT_EQ(DefinitionsOf("过梁"), 0);
    // A run that changed nothing must not leave an empty undo step, which the user would otherwise
    // have to step back through.
    EXPECT_FALSE(undo.CanUndo(1));
}

// Without beams or slabs above, only the floor height limits the lintel's top;
// a floor without height takes that of the project floor whose range holds it.
TEST_F(LintelDisposition, TheFloorHeightLimitsTheLintelTopAndFallsBackOnTheFloorRange)
{
    // The sheet is tied to the floor whose height the cases change; without this the heights set
    // below would not reach the check.
    FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
    TCaDigitizerShape* wall = Beam({{0, 0}, {6000, 0}}, "砖墙", "墙");
    TCaDigitizerShape* door = Beam({{2000, 0}, {3000, 0}}, "门", "门窗洞");
    TCaComponent* instance = FMediator.GetComponentOfShape(door)->GetFloorComponent(0);
    {
        // Adding the parameter is preparation and is kept out of the undo record. The inner braces
        // end the suspension right after it.
        kvld::TUndoSuspendScope suspended;
        instance->GetParamList()->AddParam("离地高度", "离地高度", etEditBox, pitInput, ptNumber, "", false, "0");
    }
    TCaBaseFloor* floor = FProject->GetFloorList()->FloorAt(1);
    struct Case {
        double FloorHeight;
        std::string AboveFloor;
        const char* RangeFloor; // another floor of height 3300 whose range is this
        bool Placed;
    };
    // The top of each case is the height above the floor plus 2000. In the last two cases the
    // limit is 3300: 900 gives 2900 and fits, while 1400 gives 3400 and does not. The order
    // matters, since floors added by a case stay in the project and the third case needs a list
    // without a matching range.
    const Case cases[] = {
        {3000, "900", nullptr, true},    // top 2900 below 3000
        {3000, "1000", nullptr, false},  // top 3000 reaches the floor height
        {0, "900", nullptr, false},      // no height and no floor range holding "1"
        {0, "900", "1-3", true},         // the height of floors 1 to 3
        {0, "1400", "1-3", false},
    };
    for (const Case& c : cases) {
        // Floor and door are shared by all cases, so both values are set anew each time.
        floor->SetHeight(c.FloorHeight);
        instance->GetParamList()->SetParamExprByCode("离地高度", c.AboveFloor);
        // The new expression is evaluated here so that the check works with the number of this
        // case and not with the previous one.
        instance->GetParamList()->CalculateParamList();
        if (c.RangeFloor) {
            TCaBaseFloor* range = FProject->GetFloorList()->AddNewFloor();
            range->SetFloorNo(c.RangeFloor);
            range->SetHeight(3300);
        }
        // A fresh command for each case carries over nothing it might have remembered from the
        // previous floor height.
        TCaLintelDispositionCommand command;
        command.SetMediator(&FMediator);
        EXPECT_EQ(command.CanPlaceLintel(wall, door, 2000), c.Placed) << c.FloorHeight << " " << c.AboveFloor;
    }
}

} // namespace
