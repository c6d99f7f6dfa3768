// Lintels over the openings of walls: which openings count, where a lintel's
// ends lie, and that a run without effect changes nothing.
#include "BusiModel/Commands/unCaLintelDispositionCommand.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "SlabCommandScene.h"
#include "SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;

// The fixture answers the settings dialog in place of a user, so a started command runs through
// without a window. The system library is loaded first, as definitions are made from it.
class LintelDisposition : public SlabCommandScene {
protected:
    LintelDisposition()
    {
        kvld::test::LoadShippedSystemLibrary();
        // The callback accepts the settings and keeps the address of the height table it was
        // offered, for a test to compare afterwards.
        kvld::SetLintelSettingsDialog([this](kvld::TLintelDispositionSettings& Settings) {
            FTable = Settings.HeightTable;
            Settings.CurrBluePrint = true;
            return true;
        });
    }
    ~LintelDisposition() override
    {
        FMediator.SetCurrentCommand(nullptr);
        // The installed callback captures this fixture, so it must not outlive it.
        kvld::SetLintelSettingsDialog(nullptr);
    }
    int DefinitionsOf(std::string_view SubClass) const
    {
        int count = 0;
        TCaComponentSetList* list = FProject->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            count += list->GetComponentSet(i)->GetCompSubClass() == SubClass ? 1 : 0;
        return count;
    }

    // Not owned; stays null until the dialog callback has run.
    TLintelHeightCalcSettingList* FTable = nullptr;
};

TEST_F(LintelDisposition, DoorsWindowsAndTheirCombinationsAreOpeningsButHolesAreNot)
{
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
    Beam({{0, 0}, {6000, 0}}, "砖墙", "墙");
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The run ends with its execution.
    EXPECT_EQ(StartThroughManager("TCaLintelDispositionCommand"), nullptr);
    // The manager has already let go of the finished command, so its end state is read from the
    // cached instance.
    auto& lintels = Cached<TCaLintelDispositionCommand>();
    EXPECT_EQ(lintels.GetState(), 3);
    EXPECT_FALSE(lintels.GetChanged());
    // Comparing addresses shows two things: the dialog was really asked, since the pointer starts
    // null, and it was given the project's own table rather than a copy.
    EXPECT_EQ(FTable, &FProject->GetCompTypeList().GetLintelHeightCalcSettingList());
    EXPECT_EQ(DefinitionsOf("过梁"), 0);
    EXPECT_FALSE(undo.CanUndo(1));
}

} // namespace
