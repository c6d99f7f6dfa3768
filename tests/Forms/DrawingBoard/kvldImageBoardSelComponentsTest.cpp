// The board's batch selection keeps the user's choices for the life of the
// view, and the board answers a command's number box through its form.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BoardSelComponents : public kvld::test::PlanMediatorScene {
protected:
    kvld::test::TTempFolder Folder;
    kvld::test::TQuietBoardHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

TEST_F(BoardSelComponents, TheActionPassesTheSheetAndTheSameRememberedChoices)
{
    FSheet->SetImageFileName(kvld::test::WritePicture(Folder.Path(), "a.png", 80, 60).string());
    ASSERT_TRUE(Board->ShowBluePrint(FSheet));
    std::vector<TFilterCond*> lists;
    Board->OnSelectComponents = [&](TCaBluePrint* Sheet, TFilterCond* Remembered) {
        EXPECT_EQ(Sheet, FSheet);
        lists.push_back(Remembered);
        return true;
    };
    Board->SelectComponentsInBatch();
    Board->SelectComponentsInBatch();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_NE(lists[0], nullptr);
    EXPECT_EQ(lists[0], lists[1]);
}

TEST_F(BoardSelComponents, ANumberBoxIsAnsweredByTheFormOrCancelled)
{
    std::string text = "5";
    EXPECT_FALSE(Board->AskNumber({"垫层出边距离", "请输入距离值", "mm", 0, 100000}, text));
    Board->OnAskNumber = [](const kvld::TNumberBoxAsk& Ask, std::string& Text) {
        Text = Ask.Caption == "垫层出边距离" ? "120" : "";
        return true;
    };
    EXPECT_TRUE(Board->AskNumber({"垫层出边距离", "请输入距离值", "mm", 0, 100000}, text));
    EXPECT_EQ(text, "120");
}

} // namespace
