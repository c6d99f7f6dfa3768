/*
 * Checks the path of a message from its kind to the screen: MessageKind turns a kind name into a
 * code and a text, the board gathers the lines and plans title and sign, and the window shows such
 * a plan. MessageWindow() hands out one shared window with its board, so the window test also
 * checks that showing the messages empties the board.
 */
#include "Platform/Ui/fmMessageWindow.h"

#include "Platform/Ui/UiTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(MessageBoard, PendingMessagesAndTheirPlan)
{
    kvld::TMessageBoard board;
    EXPECT_FALSE(board.Plan("").FShow);
    // A title of blanks counts as none, and without errors the default title is used.
    EXPECT_EQ(board.Plan("  ").FTitle, "系统信息");

    board.AddMessage("ErrInput", "输入错误:x");
    board.AddMessage("ErrOther", "输入错误:x"); // the same text once
    const kvld::TMessageShow show = board.Plan("");
    EXPECT_EQ(show.FTitle, "错误信息");
    EXPECT_TRUE(show.FErrorSign);
    EXPECT_TRUE(show.FShow);
    EXPECT_EQ(show.FLines, std::vector<std::string>{"【ErrInput】输入错误:x"});
    EXPECT_EQ(board.Plan("标题").FTitle, "标题");
    board.ClearMessages();
    EXPECT_FALSE(board.HasError());
    EXPECT_EQ(board.Count(), 0);
}

TEST(MessageBoard, KindsByUpperCasedName)
{
    const std::runtime_error error("磁盘已满");
    struct Case {
        const char* FKind;
        const std::exception* FError;
        const char* FCode;
        const char* FMessage;
    };
    // The second row shows that case does not matter and that the table's spelling is returned.
    // ErrSysExcept appends the exception's text, or a fixed sentence when there is no exception;
    // the last row is an unknown kind, which yields empty strings.
    const Case cases[] = {
        {"ErrQuery", nullptr, "ErrQuery", "查找错误:文本"},
        {"errquery", nullptr, "ErrQuery", "查找错误:文本"},
        {"ERRSYSEXCEPT", &error, "ErrSysExcept", "系统异常错误:文本磁盘已满"},
        {"ErrSysExcept", nullptr, "ErrSysExcept", "系统异常错误:文本未指定系统异常对象!"},
        {"ErrCharacter", nullptr, "ErrCharacter", "文本不能含不合法字符。附加"},
        {"ErrPassWord", nullptr, "ErrPassWord", "密码错误:文本"},
        {"Other", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        const kvld::TMessageKind kind = kvld::MessageKind(c.FKind, "文本", "附加", c.FError);
        EXPECT_EQ(kind.FCode, c.FCode) << c.FKind;
        EXPECT_EQ(kind.FMessage, c.FMessage) << c.FKind;
    }
}

TEST(MessageWindow, ShowsThePendingMessagesOnceUnderTheirCaption)
{
    QString title;
    QString text;
    bool errorSign = false;
    // Queued before ShowMessages, which does not return until the window is closed; the locals are
    // filled from inside its loop and compared afterwards.
    OnNextModal([&](QWidget* Modal) {
        auto& window = MessageWindow();
        title = window.lblTitle->text();
        text = window.memMessages->toPlainText();
        errorSign = !window.imgError->isHidden() && window.imgInfo->isHidden();
        Modal->close();
    });
    AddMessage("ErrInput", "楼层名称不能为空");
    ShowMessages("");
    EXPECT_EQ(title.toStdString(), "错误信息");
    EXPECT_EQ(text.toStdString(), "【ErrInput】楼层名称不能为空");
    EXPECT_TRUE(errorSign);
    EXPECT_FALSE(MessageWindow().FBoard.HasError());

    // A kind outside the table: the brackets alone under "错误信息".
    OnNextModal([&](QWidget* Modal) {
        title = MessageWindow().lblTitle->text();
        text = MessageWindow().memMessages->toPlainText();
        Modal->close();
    });
    ShowErrorMessage("Nothing", "x");
    EXPECT_EQ(title.toStdString(), "错误信息");
    EXPECT_EQ(text.toStdString(), "【】");

    // Nothing pending: no window at all.
    ShowMessages("");
    EXPECT_FALSE(MessageWindow().isVisible());
}
