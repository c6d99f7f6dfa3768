/*
 * Checks how a layout held in the template store becomes an .xlsx file on disk: how a name is
 * turned into a key, what gets written, and which text reaches the user when nothing is.
 * TStoreScene connects a store to the test layouts and puts a recording notifier in place of the
 * current one, so refusals and the overwrite question can be read back as plain texts. The last
 * test works without that scene: it opens the built library and reads each extracted copy back as
 * a workbook.
 */
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"

#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// Reads in binary so that line-end translation cannot alter the bytes compared; a file that is not
// there gives an empty string.
std::string Content(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TStoreScene {
    TTempFolder Folder;
    TRecordingNotifier Messages;
    // Has to stay below Messages, since members are built in order and the notifier handed over
    // here must already exist.
    INotifier* Previous = SetNotifier(&Messages);
    TCaExcelFilesExAndImport Store;

    TStoreScene()
    {
        Store.Folder = KVLD_TEST_LAYOUT_STORE;
        Store.Connect();
    }
    // The destructor body runs before the members are destroyed, so the old notifier is back while
    // Messages still lives.
    ~TStoreScene() { SetNotifier(Previous); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : Messages.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

} // namespace

TEST(ExcelFilesExAndImport, BothSpellingsOfTheExtensionAndNoneGiveOneKey)
{
    for (const char* name : {"01.钢筋统计汇总表\\xls", "01.钢筋统计汇总表.xls", "01.钢筋统计汇总表"})
        EXPECT_EQ(TCaExcelFilesExAndImport::TemplateKey(name), "01\\钢筋统计汇总表\\xls") << name;
}

TEST(ExcelFilesExAndImport, ATargetWithoutExtensionGetsTheLayoutWithTheExtensionAdded)
{
    TStoreScene scene;
    // The folder 新 does not exist yet, so extracting has to create it as well.
    EXPECT_TRUE(scene.Store.ExtractTemplate("01.钢筋统计汇总表\\xls", scene.Folder.Path() / "新" / "汇总", false));
    // The length 5 is given because the literal ends in a zero byte, which would otherwise be
    // taken as its end.
    EXPECT_EQ(Content(scene.Folder.Path() / "新" / "汇总.xlsx"), std::string("PK\x03\x04\x00", 5));
    EXPECT_TRUE(scene.Messages.FMessages.empty());
}

TEST(ExcelFilesExAndImport, AnEmptyLayoutAndAKeyStoredTwiceAreRefusedWithTheirMessages)
{
    TStoreScene scene;
    EXPECT_FALSE(scene.Store.ExtractTemplate("空表", scene.Folder.Path() / "a.xlsx", true));
    EXPECT_FALSE(scene.Store.ExtractTemplate("重复\\xls", scene.Folder.Path() / "b.xlsx", true));
    EXPECT_FALSE(scene.Store.ExtractTemplate("没有", scene.Folder.Path() / "c.xlsx", true));
    // A key stored twice is reported in the same words as one that is not held at all.
    EXPECT_EQ(scene.Texts(), (std::vector<std::string>{"数据库中的:空表\\xls.xls文件为空!", "数据库中还未录入文件:重复.xls",
                                                        "数据库中还未录入文件:没有"}));
    EXPECT_TRUE(fs::is_empty(scene.Folder.Path()));
}

TEST(ExcelFilesExAndImport, AnExistingTargetTheUserKeepsStaysAsItWas)
{
    TStoreScene scene;
    const fs::path target = scene.Folder.Path() / "汇总.xlsx";
    std::ofstream(target) << "old";
    // FAnswer is the reply to the overwrite question: false leaves "old" in the file, and true
    // further down lets the layout replace it.
    scene.Messages.FAnswer = false;
    EXPECT_FALSE(scene.Store.ExtractTemplate("01.钢筋统计汇总表", target, false));
    EXPECT_EQ(scene.Texts(), std::vector<std::string>{target.string() + " 文件已存在,是否覆盖？"});
    EXPECT_EQ(Content(target), "old");
    scene.Messages.FAnswer = true;
    EXPECT_TRUE(scene.Store.ExtractTemplate("01.钢筋统计汇总表", target, false));
    EXPECT_EQ(Content(target).substr(0, 2), "PK");
    // One entry in the folder means that replacing the target left no second file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(scene.Folder.Path()), fs::directory_iterator()), 1);
}

TEST(ExcelFilesExAndImport, TheShippedStoreHoldsTheSteelQuantityAndSummaryLayoutsAsWorkbooks)
{
    TTempFolder folder;
    TCaExcelFilesExAndImport store;
    store.Folder = KVLD_BUILD_LIBRARY_ROOT;
    store.Connect();
    for (const char* name : {"01.钢筋统计汇总表", "钢筋明细表", "钢筋形状统计明细表", "工程量", "清单定额项目汇总表",
                             "清单项目汇总表", "定额项目汇总表", "楼层汇总表", "位置汇总表", "门窗汇总表"}) {
        // The extension is appended as text because a name such as 01.钢筋统计汇总表 has a dot, and
        // replace_extension would cut off everything after 01.
        const fs::path copy = folder.Path() / (std::string(name) + ".xlsx");
        ASSERT_TRUE(store.ExtractTemplate(std::string(name) + "\\xls", copy, true)) << name;
        const TXlsxBook book = ReadXlsxBook(copy);
        EXPECT_EQ(book.Sheets.at(0).Text(1, 1), "Title") << name;
    }
}
