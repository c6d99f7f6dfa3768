/*
 * Saves a batch of two named pieces without any window and checks the files, messages, prompts and
 * progress it leaves. Each piece becomes one DXF file in the chosen folder, and trouble with one
 * piece does not stop the others. Clashing names go back to the scripted prompt, while write
 * errors are forced through a fault hook on the file calls.
 */
#include "Forms/SheetSplitter/kvldBatchSave.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "Platform/Core/kvldFileFault.h"
#include "SplitterScene.h"

#include <cerrno>

using namespace kvld;

namespace {

struct BatchSave : test::SplitterScene {
    std::filesystem::path Out = Folder.Path() / "out";
    TBatchSaveLogic Batch{Folder.Path() / "WorkDir.xml"};

    void SetUp() override
    {
        // The base goes first: it loads Image, which SetPieces needs below, and installs the
        // recorders.
        test::SplitterScene::SetUp();
        std::filesystem::create_directories(Out);
        TCaSplitPiece left("左", -5, -5, 150, 70);
        // Given from the bottom right to the top left, 400 to 200 and 70 to −5, so saving has to
        // cope with corners in either order.
        TCaSplitPiece right("右", 400, 70, 200, -5);
        Batch.SetPieces({left, right}, Drawing, Image, 0);
    }
    std::size_t EntitiesOf(const std::string& Name) const
    {
        // Reading the file back also proves that it is a complete drawing, not merely that it
        // exists.
        return cad::ReadCadFile(Out / (Name + ".dxf")).Entities.size();
    }
};

} // namespace

TEST_F(BatchSave, EveryPieceIsSavedUnderItsName)
{
    EXPECT_EQ(Batch.PieceNames(), (std::vector<std::string>{"左", "右"}));
    EXPECT_EQ(Batch.Save(FolderText(Out), Query), TBatchSaveLogic::TSaveResult::Done);
    EXPECT_EQ(EntitiesOf("左"), 2u);
    EXPECT_EQ(EntitiesOf("右"), 2u);
    EXPECT_EQ(cad::ReadCadFile(Out / "右.dxf").Entities[0].Kind, cad::TCadEntityKind::Circle);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Offered.empty());
    // Steps: pieces + 1, one done at the start and one per piece.
    EXPECT_EQ(Progress.FCalls.front().FMaximum, 3);
    EXPECT_EQ(Progress.FState.View().FPosition, 3);
    EXPECT_TRUE(ProgressHidden());
}

TEST_F(BatchSave, NameOfAnExistingFileIsAskedAgainAndCancelSkipsThePiece)
{
    Folder.Write("out/左.dxf", "old");
    Folder.Write("out/右.dxf", "old");
    Folder.Write("out/左2.dxf", "old");
    // 左: a bad name, then one that exists too, then a free one; 右: Cancel.
    Answers = {"a|b", "左2", " 左3 ", std::nullopt};
    EXPECT_EQ(Batch.Save(FolderText(Out), Query), TBatchSaveLogic::TSaveResult::Done);

    EXPECT_EQ(Messages(), (std::vector<std::string>{"左与现有文件重名，请重新命名！", "图纸名中包含非法字符,请重新输入！",
                                                    "左2与现有文件重名，请重新命名！",
                                                    "右与现有文件重名，请重新命名！"}));
    // Each prompt offers the name refused last: 左 clashes, "a|b" is malformed, 左2 clashes as well.
    // The fourth prompt is already the one for 右, since " 左3 " was accepted without its blanks.
    EXPECT_EQ(Offered, (std::vector<std::string>{"左", "a|b", "左2", "右"}));
    EXPECT_EQ(EntitiesOf("左3"), 2u);
    for (const char* kept : {"左", "右", "左2"})
        EXPECT_EQ(test::ReadBytes(Out / (std::string(kept) + ".dxf")), "old") << kept;
    // The three old files and 左3; the cancelled piece adds none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Out), {}), 4);
}

TEST_F(BatchSave, FailedWriteIsReportedAndTheBatchGoesOn)
{
    // Counted only for Rename calls, because && stops before the increment on others. The first
    // rename thus fails with EIO and the second piece's goes through.
    int renames = 0;
    // The first piece's file cannot be put in place.
    TFileFaultScope fault([&](TFileCall Call) { return Call == TFileCall::Rename && renames++ == 0 ? EIO : 0; });
    EXPECT_EQ(Batch.Save(FolderText(Out), Query), TBatchSaveLogic::TSaveResult::Done);
    const std::string path = (Out / "左.dxf").string();
    ASSERT_EQ(Notifier.FMessages.size(), 1u);
    EXPECT_EQ(Notifier.FMessages[0].FKind, TMessageKind::Error);
    EXPECT_EQ(Notifier.FMessages[0].FText, "保存" + path + "失败!");
    EXPECT_FALSE(std::filesystem::exists(Out / "左.dxf"));
    EXPECT_EQ(EntitiesOf("右"), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Out), {}), 1);  // no temporary file left
}

TEST_F(BatchSave, FolderAndDrawingAreCheckedFirst)
{
    EXPECT_EQ(Batch.Save("", Query), TBatchSaveLogic::TSaveResult::FocusFolder);
    // The image is still in memory, but the file is gone from disk and that alone refuses the
    // save. The result is Kept, as no input field is to blame.
    std::filesystem::remove(Drawing);
    EXPECT_EQ(Batch.Save(FolderText(Out), Query), TBatchSaveLogic::TSaveResult::Kept);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"路径为空。\r请输入正确的保存路径。",
                                                    "请确定文件[" + Drawing.string() + "]存在!"}));
    EXPECT_TRUE(std::filesystem::is_empty(Out));
}
