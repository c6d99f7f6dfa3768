/*
 * Drives the chooser of a project to merge over real folders in a temporary directory, with a
 * loader that makes up file versions and contents. The fixture's constructor writes the folders,
 * points the working directories at them and gives the open document a version and an axis net. A
 * test then takes its chooser from Chooser(), which hands it both documents, the engine and the
 * loader. A refusal shows as a recorded message together with a false result of Pick.
 */
#include "Forms/Merge/kvldMergeProjectChooser.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/OrthoAxisNet.h"
#include "Forms/Merge/MergeGuideStub.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Versions by folder name; "坏" cannot be read.
class TFakeLoader : public kvld::IMergeSourceLoader {
public:
    std::string ReadFileVersion(const fs::path& MainFile) override
    {
        // The folder holding the file decides, not the file's own name.
        const std::string name = MainFile.parent_path().filename().string();
        if (name == "坏")
            throw std::runtime_error("broken");
        // 0009 is refused as too old and 0010 is merged although the open project has 0015, so the
        // pair brackets the lowest version accepted.
        return name == "旧" ? "1.00.0009" : "1.00.0010";
    }
    // The source gets the version it is handed, the library name in QD and an axis net built with
    // the same arguments as the open project's, so a test need only change QD to make the engine
    // refuse.
    void Load(TCaDocument& Source, const fs::path&, std::string_view Version) override
    {
        Source.GetProject()->SetFileVersion(std::string(Version));
        Source.GetProject()->SetQDLibName(QD);
        kvld::test::AddOrthoAxisNet(*Source.GetProject(), "3000", "6000");
        ++Loads;
    }
    std::string QD;
    // Tells a refusal made before loading from one made after it.
    int Loads = 0;
};

using kvld::test::TNoGuide;

struct MergeProjectChooser : ::testing::Test {
    // Declaration order matters: Folder must exist before WorkDirs reads its path, and Context
    // before Main takes a document from it.
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaDocument& Main = Context.NewDocument();
    TCaDocument Source;
    TCaWorkDirReader WorkDirs{Folder.Path() / "program", Folder.Path() / "user"};
    TFakeLoader Loader;
    TCaMergeProject Engine{std::make_unique<TNoGuide>()};

    MergeProjectChooser()
    {
        for (const char* name : {"甲工程", "乙工程", "打开的", "旧", "坏"})
            Folder.Write(fs::path("work") / name / kMainFileName, "x");
        // Neither of the next two folders may be listed: one lacks the main file, the other has it
        // but its name starts with a dot.
        Folder.Write(fs::path("work") / "空文件夹" / "other.txt", "x");
        Folder.Write(fs::path("work") / ".隐藏" / kMainFileName, "x");
        // Joining with an empty path ends the text in a separator, the form in which the tests
        // also expect added folders.
        WorkDirs.GetWorkDirs() = {(Folder.Path() / "work" / "").string()};
        Main.GetProject()->SetFileVersion("1.00.0015");
        kvld::test::AddOrthoAxisNet(*Main.GetProject(), "3000", "6000");
    }

    // Documents, engine and loader are passed by address, so the chooser must not outlive the
    // fixture.
    kvld::TMergeProjectChooser Chooser()
    {
        kvld::TMergeProjectChooser chooser(WorkDirs, Folder.Path() / "program");
        chooser.SetDocuments(&Source, &Main, (Folder.Path() / "work" / "打开的" / "").string());
        chooser.SetEngine(&Engine);
        chooser.SetLoader(&Loader);
        return chooser;
    }

    static std::vector<std::string> Names(const std::vector<kvld::TMergeProjectChooser::TEntry>& Entries)
    {
        std::vector<std::string> names;
        for (const auto& entry : Entries)
            names.push_back(entry.Name);
        return names;
    }

    // Needs a recording notifier to be current; with another one the reference cast throws
    // std::bad_cast.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

} // namespace

TEST_F(MergeProjectChooser, ListsTheProjectsOfTheFirstFolderWithoutTheOpenOne)
{
    kvld::TMergeProjectChooser chooser = Chooser();
    // The expected order is that of the code points: 乙 4E59, 坏 574F, 旧 65E7, 甲 7532.
    EXPECT_EQ(Names(chooser.VisibleEntries("")), (std::vector<std::string>{"乙工程", "坏", "旧", "甲工程"}));
    EXPECT_EQ(Names(chooser.VisibleEntries("甲")), std::vector<std::string>{"甲工程"});
    EXPECT_TRUE(chooser.VisibleEntries("打开").empty());
}

TEST_F(MergeProjectChooser, TheSearchIgnoresAsciiCase)
{
    Folder.Write(fs::path("work") / "Tower-A" / kMainFileName, "x");
    kvld::TMergeProjectChooser chooser = Chooser();
    EXPECT_EQ(Names(chooser.VisibleEntries("wer-a")), std::vector<std::string>{"Tower-A"});
}

TEST_F(MergeProjectChooser, ASixthWorkingFolderDropsTheOldest)
{
    kvld::TMergeProjectChooser chooser = Chooser();
    // Starting from "work" alone, five additions make six, so "work" drops off the end and d5, d4,
    // d3, d2, d1 remain.
    for (int i = 1; i <= 5; ++i)
        chooser.AddFolder(Folder.Path() / ("d" + std::to_string(i)));
    const std::vector<std::string>& dirs = WorkDirs.GetWorkDirs();
    ASSERT_EQ(dirs.size(), 5u);
    EXPECT_EQ(dirs.front(), (Folder.Path() / "d5" / "").string());
    EXPECT_EQ(dirs.back(), (Folder.Path() / "d1" / "").string());
    EXPECT_EQ(chooser.FolderBoxItems().back(), "清除其它工作目录...");
    EXPECT_TRUE(chooser.GetEntries().empty());

    // A folder already listed moves to the front instead of being stored twice. The reference dirs
    // follows the change.
    chooser.AddFolder(Folder.Path() / "d3");
    EXPECT_EQ(dirs.front(), (Folder.Path() / "d3" / "").string());
    EXPECT_EQ(dirs.size(), 5u);
    // The five folders take the items 0 to 4, so item 5 is the clearing entry.
    chooser.ChooseFolder(5);
    EXPECT_EQ(dirs.size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"确定要清除其它工作目录吗？"});
}

TEST_F(MergeProjectChooser, PickingRefusesWhatCannotBeMerged)
{
    kvld::TMergeProjectChooser chooser = Chooser();
    struct TCase {
        const char* Name;
        bool Chosen;
        const char* Message;
    } cases[] = {
        {"甲工程", false, "请选择要合并的工程！"},
        {"旧", true, "工程文件版本较低，无法兼容合并！"},
        {"坏", true, "工程文件已损坏，打开失败！"},
    };
    for (const TCase& c : cases) {
        // Messages pile up in the notifier, so each case starts from an empty record to compare
        // exactly one text.
        dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages.clear();
        EXPECT_FALSE(chooser.Pick(c.Name, c.Chosen)) << c.Name;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message}) << c.Name;
    }
    // All three refusals come before Load; for "坏" the exception of ReadFileVersion ends as a
    // message.
    EXPECT_EQ(Loader.Loads, 0);
}

TEST_F(MergeProjectChooser, AProjectTheEngineRefusesKeepsTheChooserOpenWithAnEmptySource)
{
    kvld::TMergeProjectChooser chooser = Chooser();
    Loader.QD = "别的清单库";
    EXPECT_FALSE(chooser.Pick("甲工程", true));
    EXPECT_EQ(Messages(), std::vector<std::string>{"选择的工程清单库与打开工程不同，请重新选择！"});
    // Load had already given the source 1.00.0010, so the version of a fresh document shows that
    // it was emptied after the refusal.
    EXPECT_EQ(Source.GetProject()->GetFileVersion(), TCaDocument().GetProject()->GetFileVersion());
    EXPECT_EQ(chooser.VisibleEntries("").size(), 4u);

    Loader.QD = "";
    // The same chooser and source serve the second pick, so a refusal must leave both usable.
    EXPECT_TRUE(chooser.Pick("甲工程", true));
    EXPECT_EQ(Engine.GetSourceProject(), Source.GetProject());
    EXPECT_EQ(Source.GetProject()->GetFileVersion(), "1.00.0010");
}
