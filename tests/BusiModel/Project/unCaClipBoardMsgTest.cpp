/*
 * Checks the messages the clipboard gathers while pasting. A line is filed under a message class
 * given by typeid, and the text of a message is its header followed by its lines. The list has one
 * message for missing hosts and one for missing slabs, in that order.
 */
#include "BusiModel/Project/unCaClipBoardMsg.h"

#include "BusiModel/Project/unCaClipBoard.h"

#include <gtest/gtest.h>

namespace {

// Spelled out here instead of being read from the classes, so that a changed header text makes the
// tests fail.
const std::string kHost = "下列构件在粘贴位置没有找到宿主构件, 粘贴失败";
const std::string kSlab = "下列构件在粘贴位置没有找到板构件, 粘贴失败";

TEST(ClipBoardMessages, AHostMessageThenASlabMessage)
{
    TCaClipBoardMsgList list;
    ASSERT_EQ(list.GetCount(), 2);
    const auto& host = list.GetItem(0);
    const auto& slab = list.GetItem(1);
    // On a reference to a polymorphic object typeid gives the class of the object itself, which is
    // what AddMessage is matched by.
    EXPECT_EQ(typeid(host), typeid(TParasiticCompMsg));
    EXPECT_EQ(host.GetHeader(), kHost);
    EXPECT_EQ(typeid(slab), typeid(TBoardSteelCompMsg));
    EXPECT_EQ(slab.GetHeader(), kSlab);
    EXPECT_EQ(list.GetMessagesText(), "\r\n") << "two empty parts";
}

TEST(ClipBoardMessages, TextsJoinHeadersAndLinesOfTheMessagesThatHaveLines)
{
    struct TCase {
        std::vector<std::string> FHostLines;
        std::vector<std::string> FSlabLines;
        std::string FText;
    };
    // A message without lines adds neither header nor lines, but the line break between the two
    // parts stays. Slab lines alone therefore start with a break, and host lines alone end with
    // one.
    const TCase cases[] = {
        {{}, {"板筋1", "板筋2"}, "\r\n" + kSlab + "\r\n板筋1\r\n板筋2"},
        {{"门1"}, {}, kHost + "\r\n门1\r\n"},
        {{"门1", "窗2"}, {"板筋1"}, kHost + "\r\n门1\r\n窗2\r\n" + kSlab + "\r\n板筋1"},
    };
    for (const TCase& c : cases) {
        TCaClipBoard board;
        for (const std::string& line : c.FHostLines)
            board.AddMessage(line, typeid(TParasiticCompMsg));
        for (const std::string& line : c.FSlabLines)
            board.AddMessage(line, typeid(TBoardSteelCompMsg));
        board.AddMessage("不计", typeid(TCaBaseClipBoardMsg)); // no message is exactly of the base class
        EXPECT_EQ(board.GetMessagesText(), c.FText);
        // Clearing removes the lines but keeps the two messages, so the text falls back to the
        // single break between two empty parts.
        board.ClearMessages();
        EXPECT_EQ(board.GetMessagesText(), "\r\n");
    }
}

TEST(ClipBoardMessages, ClearingTheBoardEmptiesTheLines)
{
    TCaClipBoard board;
    board.AddMessage("门1", typeid(TParasiticCompMsg));
    // Clear empties the messages along with the copied objects; no separate ClearMessages is
    // needed.
    board.Clear();
    EXPECT_TRUE(board.GetMessages().GetItem(0).GetLines().empty());
}

} // namespace
