/*
 * Tests the logic behind the preview dialog without the dialog: loading one cut piece, checking
 * name and folder, writing the DXF and remembering the name. SetUp loads the right part through a
 * callback that plays the navigator, so the tests can look into the very graphic that the logic
 * cuts. Refusals are told apart by their result, which says where the focus belongs, and by the
 * exact message.
 */
#include "Forms/SheetSplitter/kvldSplitPreview.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Platform/Core/kvldFileFault.h"
#include "SplitterScene.h"

#include <cerrno>

using namespace kvld;
using TResult = TSplitPreviewLogic::TSaveResult;

namespace {

struct SplitPreview : test::SplitterScene {
    std::filesystem::path Out = Folder.Path() / "out";
    TSplitPreviewLogic Preview{Folder.Path() / "WorkDir.xml"};
    // The preview's navigator, as the logic has it load the drawing.
    TCaCadGraphic Graphic;
    // The return type has to be spelled out: a deduced one would drop the reference and return a
    // copy, and Graphic would not show the cut.
    TSplitPreviewLogic::TLoadDrawing Load = [this](const std::filesystem::path& File) -> TCaCadGraphic& {
        Graphic.LoadFromFile(File);
        return Graphic;
    };

    void SetUp() override
    {
        test::SplitterScene::SetUp();
        std::filesystem::create_directories(Out);
        // A fatal failure here keeps the test body from running on a piece that was never loaded.
        ASSERT_TRUE(Preview.LoadPiece(test::kSplitRightPart, Drawing, Image, 0, Load));
    }
};

} // namespace

TEST_F(SplitPreview, PieceIsCutFromTheDrawingAndSavedAsDxf)
{
    // Shown cut, in white on black.
    EXPECT_EQ(Graphic.GetDocument().Entities.size(), 2u);
    EXPECT_FALSE(Graphic.GetWhiteBackground());
    EXPECT_EQ(Preview.DefaultFileName(), "plan");  // the drawing's name without a last piece name

    EXPECT_EQ(Preview.Save("right", FolderText(Out)), TResult::Saved);
    const cad::TCadDocument back = cad::ReadCadFile(Out / "right.dxf");
    ASSERT_EQ(back.Entities.size(), 2u);
    EXPECT_EQ(back.Entities[0].Kind, cad::TCadEntityKind::Circle);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Progress.FCalls.front().FText, "正在保存图纸，请稍候....");
    EXPECT_TRUE(ProgressHidden());
    // The folder is remembered at the top, with its separator.
    EXPECT_EQ(Preview.SaveDirs().Items(), std::vector<std::string>{FolderText(Out)});

    // A second save under the same name writes nothing.
    EXPECT_EQ(Preview.Save("right", FolderText(Out)), TResult::Kept);
    // The list is compared whole, so this also shows that the first save added no message.
    EXPECT_EQ(Messages(), std::vector<std::string>{"指定的文件与现有文件重名，请重新命名。"});
}

TEST_F(SplitPreview, RefusedNameOrFolderSendsTheFocusBack)
{
    const std::string missing = (Folder.Path() / "nowhere").string();
    struct TCase {
        std::string Name;
        std::string Folder;
        TResult Result;
        std::string Message;
    };
    // Each row breaks one rule and leaves the other field valid. The missing folder is quoted in
    // the message just as it was passed in.
    const TCase cases[] = {
        {"", FolderText(Out), TResult::FocusName, "文件名为空，请重新输入!"},
        {"a*b", FolderText(Out), TResult::FocusName, "文件名中包含非法字符,请重新输入!"},
        {"a", "", TResult::FocusFolder, "路径为空。\r请输入正确的保存路径。"},
        {"a", missing, TResult::FocusFolder, "路径\"" + missing + "\"不存在。\r请输入正确的保存路径。"},
    };
    for (const TCase& c : cases) {
        // Messages pile up in the recorder, so each case has to start from an empty list.
        Notifier.FMessages.clear();
        EXPECT_EQ(Preview.Save(c.Name, c.Folder), c.Result) << c.Name << " " << c.Folder;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
    }
    EXPECT_TRUE(std::filesystem::is_empty(Out));
}

TEST_F(SplitPreview, WriteFailureIsReportedAndLeavesNothingHalfWritten)
{
    // Every write fails as if the disk were full while the other file calls pass, so a file may be
    // created but never filled. The empty folder at the end shows that neither the target nor a
    // temporary file stays behind.
    TFileFaultScope fault([](TFileCall Call) { return Call == TFileCall::Write ? ENOSPC : 0; });
    EXPECT_EQ(Preview.Save("right", FolderText(Out)), TResult::Kept);
    ASSERT_EQ(Notifier.FMessages.size(), 1u);
    EXPECT_EQ(Notifier.FMessages[0].FKind, TMessageKind::Error);
    EXPECT_EQ(Notifier.FMessages[0].FText, "保存失败!");
    EXPECT_TRUE(ProgressHidden());
    EXPECT_TRUE(std::filesystem::is_empty(Out));
}

TEST_F(SplitPreview, ExtensionIsAddedOnlyWhenTheNameHasNone)
{
    // The name must not turn into "a.dxf.dxf".
    EXPECT_EQ(Preview.Save("a.dxf", FolderText(Out)), TResult::Saved);
    EXPECT_TRUE(std::filesystem::exists(Out / "a.dxf"));
    // The leading blank is kept here, whereas the batch prompt strips the blanks around a name.
    EXPECT_EQ(Preview.Save(" b", FolderText(Out)), TResult::Saved);  // the name as typed
    EXPECT_TRUE(std::filesystem::exists(Out / " b.dxf"));
}

TEST_F(SplitPreview, TypedPointCutsTheNameAndTellsWhy)
{
    EXPECT_EQ(Preview.TypedFileName("ab"), "ab");
    EXPECT_TRUE(Messages().empty());
    // Everything from the point on is dropped, not just the point itself.
    EXPECT_EQ(Preview.TypedFileName("a.b"), "a");
    EXPECT_EQ(Messages(), std::vector<std::string>{"你好，文件的后缀系统将会自动填写。"});
}

TEST_F(SplitPreview, MissingDrawingIsReportedAndClosingKeepsTheName)
{
    // A second object, since Preview already holds a piece from SetUp.
    TSplitPreviewLogic other(Folder.Path() / "WorkDir.xml");
    const auto gone = Folder.Path() / "gone.dxf";
    EXPECT_FALSE(other.LoadPiece(test::kSplitLeftPart, gone, Image, 0, Load));
    ASSERT_EQ(Notifier.FMessages.size(), 1u);
    EXPECT_EQ(Notifier.FMessages[0].FKind, TMessageKind::Error);
    EXPECT_EQ(Notifier.FMessages[0].FText, "请确定文件[" + gone.string() + "]存在!");

    // The last name is shared between objects and was cleared by SetUp; an empty name leaves it
    // empty. Once a name is stored, DefaultFileName prefers it to "plan", the name of the drawing.
    Preview.Close("");
    EXPECT_EQ(LastSplitPieceName(), "");
    Preview.Close("右图");
    EXPECT_EQ(LastSplitPieceName(), "右图");
    EXPECT_EQ(Preview.DefaultFileName(), "右图");
}
