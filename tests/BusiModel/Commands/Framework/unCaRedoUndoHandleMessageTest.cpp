// The undo captions: a command's from the caption file by its class name in
// any letter case (first line wins, whatever the file's encoding), the board's
// drawing steps by draw mode; anything unknown is "操作".
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "Platform/Core/kvldEncoding.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace {

// The line ends are mixed on purpose: CR LF, a lone LF and a lone CR must each end a line. If the
// lone CR did not, "TCaNoSignCommand" and "TCaSumCommand=a=b" would be one line and the lookup of
// TCaSumCommand would fail. The lower-case name stands before the properly written one, so "第二行"
// coming back would mean that a later line had won.
constexpr std::string_view kTable = "TCaAxisLineEditCommand=编辑轴线\r\n"
                                    "tcamoveshapescommand=移动图元\r\n"
                                    "TCaMoveShapesCommand=第二行\n"
                                    "TCaNoSignCommand\r"
                                    "TCaSumCommand=a=b\r\n";

// UTF-16 with its signature, little or big end first.
std::string Utf16Bytes(std::u16string_view Text, bool BigEndian)
{
    std::string bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : Text) {
        // Each unit is split into two bytes: 编 is U+7F16, written 16 7F with the little end first
        // and 7F 16 with the big end first. ASCII letters give a zero byte, so the bytes are
        // appended one by one to a string that keeps its length; a C string would end at the first
        // of them.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += BigEndian ? high : low;
        bytes += BigEndian ? low : high;
    }
    return bytes;
}


TEST(RedoUndoCaptions, AreLookedUpByClassNameInAnyEncodingOfTheFile)
{
    kvld::test::TTempFolder folder;
    // The same lines as kTable, in UTF-16. A change to one must be made to the other, or the
    // encodings no longer test the same content.
    const std::u16string utf16 = u"TCaAxisLineEditCommand=编辑轴线\r\ntcamoveshapescommand=移动图元\r\n"
                                 u"TCaMoveShapesCommand=第二行\nTCaNoSignCommand\rTCaSumCommand=a=b\r\n";
    const struct {
        const char* Encoding;
        std::string Bytes;
    } files[] = {{"GBK without signature", kvld::Utf8ToGbk(kTable)},
                 {"UTF-8 with signature", "\xEF\xBB\xBF" + std::string(kTable)},
                 {"UTF-16 little end first", Utf16Bytes(utf16, false)},
                 {"UTF-16 big end first", Utf16Bytes(utf16, true)}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.Encoding);
        // Each encoding is written under the same file name and read by a new object, so no
        // captions carry over from the round before.
        const TCaRedoUndoHandleMessage captions(folder.Write("RedoUndoCommand.txt", file.Bytes));
        EXPECT_EQ(captions.GetCaption("TCaAxisLineEditCommand"), "编辑轴线");
        EXPECT_EQ(captions.GetCaption("TCaMoveShapesCommand"), "移动图元") << "lower-case name, first line wins";
        EXPECT_EQ(captions.GetCaption("TCaNoSignCommand"), "操作") << "a line without = never matches";
        EXPECT_EQ(captions.GetCaption("TCaSumCommand"), "a=b") << "everything after the first =";
        EXPECT_EQ(captions.GetCaption("TCaMissingCommand"), "操作");
        EXPECT_EQ(captions.GetCaption(""), "操作");
    }
}

TEST(RedoUndoCaptions, AMissingFileGivesTheDefaultCaptionAndTheFileIsTheProgramDataOne)
{
    kvld::test::TTempFolder folder;
    // Nothing was written to the folder, so the constructor has to cope with a file that is not
    // there.
    const TCaRedoUndoHandleMessage none(folder.Path() / "RedoUndoCommand.txt");
    EXPECT_EQ(none.GetCaption("TCaAxisLineEditCommand"), "操作");

    kvld::test::TProgramDataScope data(folder.Path());
    // Only the path is compared; neither the "系统数据" folder nor the file exists here.
    EXPECT_EQ(TCaRedoUndoHandleMessage::GetCaptionFileName(), folder.Path() / "系统数据" / "RedoUndoCommand.txt");
    // Entry 0 is the caption used for anything unknown, so it has to stay first in the table.
    EXPECT_EQ(kvld::kRedoUndoCaptions[0], "操作");
    EXPECT_EQ(std::size(kvld::kRedoUndoCaptions), 51u);
}

TEST(RedoUndoCaptions, OfTheBoardsDrawingStepsFollowTheDrawMode)
{
    // Modes 0, 1, 16 and 19 lie before or between the captioned ones and 255 is the largest value
    // a std::uint8_t holds; all five must fall back to "操作".
    const struct {
        int Mode;
        const char* Caption;
    } cases[] = {{2, "移动图纸"},   {5, "框选缩放"},   {6, "图纸水平校正"},
                 {7, "裁剪新图纸"}, {8, "增加图形"},   {9, "扣减面积"},
                 {10, "继续数字化"}, {11, "新建便签"},  {12, "框选"},
                 {13, "绘制"},       {14, "裁剪新图标"}, {15, "手动布置影子图形"},
                 {17, "画区域指定影子图形个数"}, {18, "批量复制"}, {21, "复制"},
                 {0, "操作"},        {1, "操作"},       {16, "操作"},
                 {19, "操作"},       {255, "操作"}};
    for (const auto& c : cases)
        EXPECT_EQ(TCaRedoUndoHandleMessage::GetCaptionByDrawMode(static_cast<std::uint8_t>(c.Mode)), c.Caption)
            << "mode " << c.Mode;
}

// The shipped caption file names every command class the board registers, so
// no step of a command reads "操作" in the undo lists.
TEST(RedoUndoCaptions, TheShippedFileCaptionsEveryCommandClass)
{
    // The factory is filled here and emptied again at the end, since it is shared by whatever runs
    // later in the process.
    RegisterCommandClasses();
    const TCaRedoUndoHandleMessage shipped(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "RedoUndoCommand.txt");
    const TCaCommandFactory& factory = GetCommandFactory();
    // With an empty factory the loop below would check nothing and still pass.
    ASSERT_GT(factory.GetCount(), 100);
    for (int i = 0; i < factory.GetCount(); ++i) {
        const std::string_view name = factory.GetClass(i)->FName;
        EXPECT_NE(shipped.GetCaption(name), "操作") << name;
    }
    // The loop accepts any text but the default, so these three pin exact captions and would
    // notice lines whose captions were swapped.
    EXPECT_EQ(shipped.GetCaption("TCaPillarDistinguishCommand"), "识别柱");
    EXPECT_EQ(shipped.GetCaption("TCaWallDistinguishCommand"), "识别墙");
    EXPECT_EQ(shipped.GetCaption("TCaGirderDistinguishCommand"), "识别梁");
    UnregisterCommandClasses();
}

} // namespace
