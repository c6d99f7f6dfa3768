// The add-drawings wizard's decisions over a project in a folder: the names
// it refuses, the files it copies into "图纸" or takes as they are there, and
// the blank page it makes.
#include "Forms/Project/kvldAddPage.h"

#include "BusiModel/BluePrint/kvldResolveFileName.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QImage>

namespace fs = std::filesystem;

namespace {

// Members are built in the order they are declared: the recorder exists before it is installed,
// and the document before the project taken from it. The wizard comes last because it needs the
// project and the folder paths. Moving a member can hand out a reference to something not yet
// built.
struct AddPagesWizard : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    // SetNotifier returns the notifier that was in place, kept here so that the destructor can put
    // it back.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    // Only a reference: the document belongs to the application context, and the destructor closes
    // it there.
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    TCaProject& FProject = *FDocument.GetProject();
    kvld::TAddPagesWizard FWizard{&FProject, FDir.Path() / "program", FDir.Path() / "user"};

    AddPagesWizard()
    {
        // The empty last part makes the path end with a separator, so the folder is given as
        // ".../工程/".
        FDocument.SetFolder((FDir.Path() / "工程" / "").string());
        FProject.SetName("工程");
    }
    ~AddPagesWizard() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer has
        // left FNotifier by the time the recorder dies.
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    TCaBluePrintList& Sheets() { return *FProject.GetBluePrintList(); }
    fs::path DrawingFolder() const { return FDir.Path() / "工程" / "图纸"; }
    // Hands over the texts recorded since the last call and empties the recorder. A second call
    // without new messages gives an empty list, so each check sees only what its own step caused.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
    // The files of the folder "pics", taken with their scales as the scale
    // page left them.
    bool Take(const std::vector<std::string>& Names)
    {
        return FWizard.AcceptFiles((FDir.Path() / "pics").string(), Names, false);
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(AddPagesWizard, DrawingsAreCopiedIntoTheDrawingFolderAndNamedThereByTheirPlainFileNames)
{
    FDir.Write("pics/一层.dxf", "one");
    FDir.Write("pics/二层.png", "two");
    ASSERT_TRUE(Take({"一层.dxf", "二层.png"}));
    // Index 0 is the first file passed to Take. Its text "1:100" must come out as the base scale
    // 100/1 = 100, while the second drawing is left alone and stays at 1.
    ASSERT_TRUE(FWizard.Drawings().SetScaleText(0, "1:100"));
    ASSERT_TRUE(FWizard.FinishFiles());
    EXPECT_TRUE(FWizard.PagesAdded());
    EXPECT_FALSE(FWizard.FileReplaced());
    EXPECT_EQ(Shown(), Texts{});
    ASSERT_EQ(Sheets().GetCount(), 2);
    struct TExpected {
        const char* FName;
        const char* FFile;
        const char* FContent;
        int FImageKind;
        double FScale;
    };
    // The image kind goes with the file's type: 3 for the .dxf and 1 for the .png here, and 2 for
    // the .jpg of a blank page further down.
    const TExpected expected[] = {{"一层", "一层.dxf", "one", 3, 100}, {"二层", "二层.png", "two", 1, 1}};
    for (int i = 0; i < 2; ++i) {
        TCaBluePrint& sheet = *Sheets().EntryAt(i);
        EXPECT_EQ(sheet.GetName(), expected[i].FName);
        EXPECT_EQ(sheet.GetImageFileName(), expected[i].FFile);
        EXPECT_EQ(sheet.GetImageKind(), expected[i].FImageKind);
        EXPECT_DOUBLE_EQ(sheet.GetBaseScale(), expected[i].FScale);
        EXPECT_EQ(ResolveFileName(sheet), expected[i].FFile);
        // Compares the contents on disk, since the name checks alone would pass even if nothing
        // had been copied.
        EXPECT_EQ(kvld::test::TTempFolder::Read(DrawingFolder() / expected[i].FFile), expected[i].FContent);
    }
}

TEST_F(AddPagesWizard, ANameOfAnExistingSheetIsRefusedOnTheFilePage)
{
    FDir.Write("pics/一层.dxf", "one");
    ASSERT_TRUE(Take({"一层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // The same name from another folder, in any case.
    FDir.Write("other/一层.DXF", "another");
    // The refusal comes from AcceptFiles itself, before FinishFiles runs, so no sheet is made and
    // nothing has to be undone. The message quotes the file name as it was given, extension
    // included.
    EXPECT_FALSE(FWizard.AcceptFiles((FDir.Path() / "other").string(), {"一层.DXF"}, false));
    EXPECT_EQ(Shown(), Texts{"图纸名称“一层.DXF”与现有图纸名称重复，请修改！"});
    EXPECT_EQ(Sheets().GetCount(), 1);
}

TEST_F(AddPagesWizard, AFileAlreadyInTheDrawingFolderIsTakenOrReplacedAsTheUserAnswers)
{
    // Three pairs of files, one for each path: equal contents, different contents answered with
    // "No", and different contents answered with "Yes". The sheet names differ, so that the check
    // for duplicate names does not step in first.
    FDir.Write("pics/三层.dxf", "three");
    FDir.Write("工程/图纸/三层.dxf", "three");
    FDir.Write("pics/四层.dxf", "four, new");
    FDir.Write("工程/图纸/四层.dxf", "four, old");
    FDir.Write("pics/五层.dxf", "five, new");
    FDir.Write("工程/图纸/五层.dxf", "five, old");

    // The same contents: not asked.
    ASSERT_TRUE(Take({"三层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_FALSE(FWizard.FileReplaced());
    // Other contents: "No" keeps the file there.
    FNotifier.FAnswer = false;
    ASSERT_TRUE(Take({"四层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // The question names the full path of the file in the drawing folder, not that of the drawing
    // being added.
    const std::string asked = "图纸已经存在\r\n" + (DrawingFolder() / "四层.dxf").string() + "\r\n是否覆盖？";
    EXPECT_EQ(Shown(), Texts{asked});
    EXPECT_EQ(kvld::test::TTempFolder::Read(DrawingFolder() / "四层.dxf"), "four, old");
    EXPECT_FALSE(FWizard.FileReplaced());
    // "Yes" copies the drawing over it.
    FNotifier.FAnswer = true;
    ASSERT_TRUE(Take({"五层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // Only the number of questions is checked; the wording was compared in the "No" case. The call
    // also empties the recorder.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(kvld::test::TTempFolder::Read(DrawingFolder() / "五层.dxf"), "five, new");
    EXPECT_TRUE(FWizard.FileReplaced());

    ASSERT_EQ(Sheets().GetCount(), 3);
    // All three ways end in a sheet that uses the file of its own name. Answering "No" keeps the
    // old file but still adds the sheet.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sheets().EntryAt(i)->GetImageFileName(), Sheets().EntryAt(i)->GetName() + ".dxf");
}

TEST_F(AddPagesWizard, AFileWhoseContentsTheProjectHoldsIsNotCopiedAgain)
{
    FDir.Write("pics/一层.dxf", "same");
    ASSERT_TRUE(Take({"一层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // A new name with the same contents as the stored 一层.dxf, so name and content checks lead to
    // different results: the name is free, the content is already held.
    FDir.Write("pics/甲.dxf", "same");
    ASSERT_TRUE(Take({"甲.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    ASSERT_EQ(Sheets().GetCount(), 2);
    EXPECT_EQ(Sheets().EntryAt(1)->GetName(), "甲");
    // The sheet keeps its own name but points to the file stored first. Several sheets can
    // therefore share one file, and a file cannot be assumed to belong to a single sheet.
    EXPECT_EQ(Sheets().EntryAt(1)->GetImageFileName(), "一层.dxf");
    EXPECT_FALSE(fs::exists(DrawingFolder() / "甲.dxf"));
    EXPECT_EQ(FProject.GetBluePrintFileList()->GetCount(), 1);
}

TEST_F(AddPagesWizard, ABlankPageIsMadeAtItsSizeOrRefusedWithItsReason)
{
    using TPage = kvld::TAddPagesWizard::TBlankPage;
    struct TCase {
        TPage FPage;
        const char* FMessage;
    };
    // Gives the project a sheet named 一层, which the duplicate-name case below needs to clash with.
    FDir.Write("pics/一层.dxf", "one");
    ASSERT_TRUE(Take({"一层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // Each row has one bad value and is otherwise acceptable, so its message can come from one
    // check only. In the 0.1 row the page would be less than a pixel wide or high at DPI 1.
    const TCase refused[] = {
        {{" ", 10, 10, 1, false}, "图纸名称不能为空，请补充！"},
        {{"a/b", 10, 10, 1, false}, "图纸名称中含有非法字符！"},
        {{"一层", 10, 10, 1, false}, "图纸名称与现有图纸名称重复,请修改！"},
        {{"白", 10, 10, 0, false}, "无效的DPI参数，DPI必须大于零！"},
        {{"白", 0.1, 10, 1, false}, "图纸的高度、宽度或DPI值太小，无法创建图纸， 请重新调整数值！"},
        {{"白", 100000, 10, 100, false}, "图纸的高度、宽度或DPI值太大，保存图纸失败， 请重新调整数值！"},
    };
    for (const TCase& c : refused) {
        EXPECT_FALSE(FWizard.FinishBlank(c.FPage)) << c.FMessage;
        EXPECT_EQ(Shown(), Texts{c.FMessage});
    }
    // The rows named 白 must leave neither sheet nor file behind, even the one whose message speaks
    // of a failed save. Otherwise the accepted page below would find its name taken.
    EXPECT_EQ(Sheets().GetCount(), 1);
    EXPECT_FALSE(fs::exists(DrawingFolder() / "白.jpg"));

    // The blanks around the name are dropped for both the sheet and the file. The last value,
    // false in the refused rows, is true here, and the page gets the automatic scale.
    ASSERT_TRUE(FWizard.FinishBlank({" 白 ", 10, 10, 1, true}));
    ASSERT_EQ(Sheets().GetCount(), 2);
    TCaBluePrint& page = *Sheets().EntryAt(1);
    EXPECT_EQ(page.GetName(), "白");
    EXPECT_EQ(page.GetImageFileName(), "白.jpg");
    EXPECT_EQ(page.GetImageKind(), 2);
    EXPECT_DOUBLE_EQ(page.GetHorzScale(), kvld::BlankPageAutoScale(10, 10, 1));
    const QImage image(QString::fromStdString((DrawingFolder() / "白.jpg").string()));
    // 10 at DPI 1 gives 3 pixels, which fits centimetres at 2.54 to the inch: 10 / 2.54 = 3.94,
    // cut down rather than rounded.
    EXPECT_EQ(image.size(), QSize(3, 3));
    // JPEG is lossy, so white may come back slightly off. The OR fills the low four bits of each
    // colour channel: 0xFFFEFEFE becomes 0xFFFFFFFF and passes, while a channel below 0xF0 still
    // fails.
    EXPECT_EQ(image.pixel(1, 1) | 0x0F0F0F, 0xFFFFFFFFu) << "white";
    // The page's scale was compared with this same function above; a fixed number here pins the
    // formula itself.
    EXPECT_NEAR(kvld::BlankPageAutoScale(72, 48, 50), 35.28, 0.005);
}

// A drawing copied over the stored file of an earlier sheet (renamed since,
// as "图纸属性" does): the file's entry takes the new content, so the list
// names the file once, both sheets share it, and the old content added again
// under another name is copied in rather than taken for the replaced file.
TEST_F(AddPagesWizard, ADrawingCopiedOverAStoredOneLeavesOneEntryWithTheNewContent)
{
    FDir.Write("pics/五层.dxf", "five, old");
    ASSERT_TRUE(Take({"五层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    // Renaming frees the name 五层, so that AcceptFiles lets the second drawing in. The stored file
    // keeps its name 五层.dxf, which is what the new drawing then collides with.
    Sheets().EntryAt(0)->SetName("旧五层");
    FDir.Write("new/五层.dxf", "five, new");
    FNotifier.FAnswer = true;
    ASSERT_TRUE(FWizard.AcceptFiles((FDir.Path() / "new").string(), {"五层.dxf"}, false));
    ASSERT_TRUE(FWizard.FinishFiles());
    ASSERT_TRUE(FWizard.FileReplaced());
    TcaBluePrintFileList& files = *FProject.GetBluePrintFileList();
    ASSERT_EQ(files.GetCount(), 1);
    // The entry's checksum has to follow the file on disk, because drawings with known contents
    // are matched instead of copied.
    EXPECT_EQ(files.EntryAt(0)->GetFielMD5(), CalcFileMD5(DrawingFolder() / "五层.dxf"));
    ASSERT_EQ(Sheets().GetCount(), 2);
    EXPECT_EQ(Sheets().EntryAt(0)->GetFileIDPath(), Sheets().EntryAt(1)->GetFileIDPath());

    // The contents that 五层.dxf held before it was replaced. With a stale checksum in the list this
    // drawing would be matched to 五层.dxf, and its sheet would show "five, new".
    FDir.Write("pics/六层.dxf", "five, old");
    ASSERT_TRUE(Take({"六层.dxf"}));
    ASSERT_TRUE(FWizard.FinishFiles());
    ASSERT_EQ(Sheets().GetCount(), 3);
    EXPECT_EQ(ResolveFileName(*Sheets().EntryAt(2)), "六层.dxf");
    EXPECT_EQ(kvld::test::TTempFolder::Read(DrawingFolder() / "六层.dxf"), "five, old");
    EXPECT_EQ(kvld::test::TTempFolder::Read(DrawingFolder() / "五层.dxf"), "five, new");
}
