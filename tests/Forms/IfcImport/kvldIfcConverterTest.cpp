// The IFC import's conversion step: ifc2json as a child process, its output
// under a fresh name, failures and a hanging converter reported.
#include "Forms/IfcImport/kvldIfcConverter.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Tools/ifc2json/kvldIfcFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <filesystem>

namespace kvld::test {
namespace {

namespace fs = std::filesystem;

// A missing program, a timeout, a bad exit code and a broken IFC file are all told with this one
// text.
constexpr const char* kFailed = "读取并构建IFC数据模型失败，请确认所选文件是否正确！";

// Puts recorders in place of the global notifier and progress for each test. Both must be put back
// in TearDown, as the recorders are members and end with the fixture.
class TIfcConverterTest : public testing::Test {
protected:
    void SetUp() override
    {
        FOldNotifier = SetNotifier(&FNotifier);
        FOldProgress = SetProgress(&FProgress);
    }
    void TearDown() override
    {
        SetNotifier(FOldNotifier);
        SetProgress(FOldProgress);
    }

    // Counts the direct entries of the folder and does not go into subfolders.
    std::size_t FilesIn(const fs::path& Folder) const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
    }

    TTempFolder FTemp;
    TRecordingNotifier FNotifier;
    TRecordingProgress FProgress;
    INotifier* FOldNotifier = nullptr;
    IProgress* FOldProgress = nullptr;
};

TEST_F(TIfcConverterTest, WritesTheJsonBesideTheIfcFileWhileTheProgressShowsTheStep)
{
    const fs::path ifc = FTemp.Write("工程/模型.ifc", SmallIfcModel());
    // This runs the real ifc2json and not a script, so the content of its output can be checked
    // too.
    const auto json = TIfcConverter(KVLD_IFC2JSON, 60000).Convert(ifc);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, ifc.parent_path() / "模型.json");
    EXPECT_NE(TTempFolder::Read(*json).find("\"FloorList\""), std::string::npos);
    EXPECT_TRUE(FNotifier.FMessages.empty());
    ASSERT_FALSE(FProgress.FCalls.empty());
    EXPECT_EQ(FProgress.FCalls[0].FText, "正在读取并构建IFC数据模型......");
    EXPECT_EQ(FProgress.FCalls[0].FValue, 50);
}

TEST_F(TIfcConverterTest, TheProgramLiesBesideTheWorkbench)
{
    // The path is built from UTF-16, so an installation folder with Chinese characters does not
    // depend on the narrow encoding.
    EXPECT_EQ(TIfcConverter::DefaultProgram(),
              fs::path(QCoreApplication::applicationDirPath().toStdU16String()) / "ifc2json");
    EXPECT_EQ(fs::path(KVLD_IFC2JSON).parent_path(), fs::path(KVLD_WORKBENCH).parent_path());
}

TEST_F(TIfcConverterTest, AnOlderJsonIsNeverTakenForTheResult)
{
    const fs::path ifc = FTemp.Write("a.ifc", SmallIfcModel());
    FTemp.Write("a.json", "{\"old\":1}");
    FTemp.Write("a(1).json", "{\"old\":2}");
    // Both a.json and a(1).json are taken, which leaves a(2).json. Asking for the name doesn't use
    // it up, as Convert arrives at the same one afterwards.
    EXPECT_EQ(TIfcConverter::FreshJsonPath(ifc), FTemp.Path() / "a(2).json");
    const auto json = TIfcConverter(KVLD_IFC2JSON, 60000).Convert(ifc);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, FTemp.Path() / "a(2).json");
    EXPECT_EQ(TTempFolder::Read(FTemp.Path() / "a.json"), "{\"old\":1}");

    // A file that fails to convert finds the old JSON untouched and not taken.
    const fs::path broken = FTemp.Write("b.ifc", SmallIfcModel().substr(0, 300));
    FTemp.Write("b.json", "{\"FloorList\":[]}");
    EXPECT_FALSE(TIfcConverter(KVLD_IFC2JSON, 60000).Convert(broken));
    EXPECT_EQ(TTempFolder::Read(FTemp.Path() / "b.json"), "{\"FloorList\":[]}");
    EXPECT_FALSE(fs::exists(FTemp.Path() / "b(1).json"));
    // The list was not cleared after the first conversion, so a single message also shows that the
    // successful run told nothing.
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kFailed);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, TMessageKind::Warning);
}

// An IFC name near the file system's limit whose JSON name is taken: no
// numbered name fits, which is told instead of searched for ever.
TEST_F(TIfcConverterTest, NoFreeJsonNameIsToldAndNothingRuns)
{
    // With ".json" the name has 253 characters, but with "(1).json" it has 256, over the usual
    // limit of 255 bytes for a file name.
    const std::string stem(248, 'a');
    const fs::path ifc = FTemp.Write(stem + ".ifc", SmallIfcModel());
    FTemp.Write(stem + ".json", "{\"old\":1}");
    EXPECT_EQ(TIfcConverter::FreshJsonPath(ifc), fs::path());
    EXPECT_FALSE(TIfcConverter(KVLD_IFC2JSON, 60000).Convert(ifc));
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "IFC文件名过长，无法在其旁边保存转换文件，请缩短文件名！");
    // Only the IFC file and the older JSON are there, so no output was begun.
    EXPECT_EQ(FilesIn(FTemp.Path()), 2u);
}

TEST_F(TIfcConverterTest, AConverterThatCannotRunOrHangsIsReported)
{
    const fs::path ifc = FTemp.Write("in/a.ifc", SmallIfcModel());
    // exec replaces the shell with sleep, so ending the child process ends the sleep itself and
    // leaves no orphan behind.
    const fs::path hanging = FTemp.Write("bin/hang", "#!/bin/sh\nexec sleep 30\n");
    fs::permissions(hanging, fs::perms::owner_all);
    // It writes valid output before it exits with 3. The exit code must therefore decide, and the
    // file already written must be removed.
    const fs::path failing = FTemp.Write("bin/fail", "#!/bin/sh\necho '{}' > \"$2\"\nexit 3\n");
    fs::permissions(failing, fs::perms::owner_all);
    const struct {
        const char* Case;
        fs::path Program;
    } cases[] = {{"missing", FTemp.Path() / "bin/none"}, {"hanging", hanging}, {"failing", failing}};
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        const auto start = std::chrono::steady_clock::now();
        // The limit of 300 has to cut off a script that would sleep for 30 seconds. The bound of
        // ten seconds below tells a working limit from simply waiting for the script to end.
        EXPECT_FALSE(TIfcConverter(c.Program, 300).Convert(ifc)) << c.Case;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.Case;
        ASSERT_EQ(FNotifier.FMessages.size(), 1u) << c.Case;
        EXPECT_EQ(FNotifier.FMessages[0].FText, kFailed) << c.Case;
        // nothing of a failed run stays beside the IFC file
        EXPECT_EQ(FilesIn(ifc.parent_path()), 1u) << c.Case;
    }
}

} // namespace
} // namespace kvld::test
