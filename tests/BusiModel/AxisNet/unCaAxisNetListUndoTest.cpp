// Axis-net lists made, edited and deleted in undoable edits: the sheet path
// they read and their current-net events neither dangle nor leak through
// undo and redo.
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "support/SettingsXml.h"
#include "support/PagedClassScript.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class AxisNetListUndo : public kvld::test::PagedClassScriptTest {};

TEST_P(AxisNetListUndo, RandomEditsUndoAndRedoThroughEveryState)
{
    int fired = 0;
    RunScript<TCaAxisNetList>(
        71, [] { return kvld::NewObject<TCaAxisNetList>(); },
        [&](TCaAxisNetList& List, int Step) {
            // Long enough to lie outside the text's own bytes.
            const std::string path = "图纸列表\\图纸" + std::to_string(Step) + std::string(40, 'p');
            std::string error;
            ASSERT_TRUE(kvld::test::ReadElement(
                "<AxisNetList ID=\"3\" BPIDPath=\"" + path + R"(" DipX="0" DipY="0" LK="F" Visible="T"></AxisNetList>)",
                List, &error))
                << error;
            List.SetOnCurrentAxisNetChanged([&](TCaBaseAxisNet*) { ++fired; });
        },
        [](TCaAxisNetList& List) { return List.GetBPIDPath(); });
    // The events of the lists of the last state are theirs.
    TCaNonUndoableScope scope;
    for (int i = 0; i < FHolder->GetCount(); ++i)
        dynamic_cast<TCaAxisNetList*>(FHolder->GetItem(i))->SetCurrentAxisNet(nullptr);
    EXPECT_EQ(fired, FHolder->GetCount());
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(AxisNetListUndo);

struct AxisNetListPages : kvld::test::PagesTest {};

// Opening the definition window unlocks the project's list, and the first
// net of a sheet fixes the base point, between the steps: what the list
// already holds is not written again (strict pages fault where a write
// happens), and the next undo takes its step.
TEST_F(AxisNetListPages, SettingWhatTheListHoldsWritesNoPage)
{
    std::unique_ptr<TCaAxisNetList> list;
    {
        const TCaNonUndoableScope setUp;
        list = kvld::MakeObject<TCaAxisNetList>();
        list->SetBasePoint(100, 200);
    }
    ASSERT_EQ(Store().BeginTransaction("锁定轴网", 1), kvld::kUndoDone);
    list->SetLocked(true);
    ASSERT_EQ(Store().CommitTransaction(1), kvld::kUndoDone);

    list->SetLocked(true);
    list->SetBasePoint(100, 200);
    EXPECT_EQ(Store().Undo(1), kvld::kUndoDone);
    EXPECT_FALSE(list->GetLocked());
    const TCaNonUndoableScope closing;
    list.reset();
}

} // namespace
