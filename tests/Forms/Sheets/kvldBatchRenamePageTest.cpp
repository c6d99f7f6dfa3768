// The batch renaming window's logic: it steps through the sheets, renaming
// each one and refusing empty, invalid and repeated names.
#include "Forms/Sheets/kvldBatchRenamePage.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <gtest/gtest.h>

namespace {

using TTexts = std::vector<std::string>;

class BatchRenamePage : public kvld::test::SheetPanelScene {
protected:
    BatchRenamePage()
    {
        SaveIntoFolder();
        FRename.SetProject(&FProject);
    }
    kvld::TBatchRenamePage FRename;
};

TEST_F(BatchRenamePage, RenamesEachSheetAndStopsAtTheLast)
{
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSheet2->GetID());
    FRename.FormShow();
    EXPECT_EQ(FRename.GetIndex(), 1);
    EXPECT_EQ(FRename.GetOldFileName(), "2");
    FRename.NewFileName = "  二层  ";
    EXPECT_TRUE(FRename.RenameNext());
    EXPECT_EQ(FSheet2->GetName(), "二层");
    EXPECT_EQ(FRename.GetIndex(), 2);
    EXPECT_EQ(FRename.NewFileName, "X");
    FRename.NewFileName = "其它";
    EXPECT_TRUE(FRename.RenameNext());
    EXPECT_EQ(FOther->GetName(), "其它");
    EXPECT_EQ(FRename.GetIndex(), 2) << "the last sheet stays shown";
    EXPECT_TRUE(FRename.RenamePrevious());
    EXPECT_EQ(FRename.GetOldFileName(), "二层");
    EXPECT_EQ(Messages(), TTexts{});
}

TEST_F(BatchRenamePage, RefusedNamesKeepTheSheet)
{
    FSheet2->SetName("Second");
    FRename.FormShow();
    for (const auto& [name, message] : std::vector<std::pair<const char*, const char*>>{
             {"  ", "图纸名称不能为空，请补充！"},
             {"a/b", "图纸名称中含有非法字符！"},
             {"SECOND", "图纸名称与现有图纸名称重复,请修改！"}}) {
        FNotifier.FMessages.clear();
        FRename.NewFileName = name;
        EXPECT_FALSE(FRename.RenameNext()) << name;
        EXPECT_TRUE(FRename.FocusNewFileName());
        EXPECT_EQ(Messages(), TTexts{message});
        EXPECT_EQ(FRename.GetIndex(), 0);
    }
    EXPECT_EQ(FSheet->GetName(), "1");
}

TEST_F(BatchRenamePage, WithoutACurrentSheetNothingIsRenamedAndNextGoesToTheFirst)
{
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    FRename.FormShow();
    EXPECT_EQ(FRename.GetIndex(), -1);
    FRename.NewFileName = "";
    EXPECT_TRUE(FRename.RenameNext());
    EXPECT_EQ(FRename.GetIndex(), 0);
    EXPECT_EQ(FRename.NewFileName, "1");
}

} // namespace
