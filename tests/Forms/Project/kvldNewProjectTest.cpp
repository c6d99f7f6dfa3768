// The wizard's checks of the name and folder, the libraries and rules it
// offers and remembers, and the drawings and scales it hands to the creation.
#include "Forms/Project/kvldNewProject.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/FileFaultRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using TField = kvld::TNewProjectWizard::TField;

// The reader and the wizard work on folders below FDir and on nothing installed on the machine.
// Several tests build a second wizard on the same reader and folders, which is how they see what
// the first one remembered.
struct NewProjectWizard : ::testing::Test {
    kvld::test::TTempFolder FDir;
    // A folder given up goes to a trash of the test's own.
    kvld::test::TEnvVar FTrash{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    // Folders() is called while the fixture is still being built. That works because it uses FDir
    // alone, which is declared first.
    kvld::TNewProjectWizard FWizard{FReader, Folders()};

    ~NewProjectWizard() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    kvld::TNewProjectFolders Folders() const
    {
        // In order: the program's folder, the library folder, the user's folder, and the default
        // place for projects, which ends with a separator through its empty last part.
        return {FDir.Path() / "program", FDir.Path() / "lib", FDir.Path() / "user", FDir.Path() / "default" / ""};
    }
    void Library(const std::string& Kind, const std::string& Folder, const std::string& Code) const
    {
        // The CODE under [Other] is a decoy: the caption must come from the [Default] section. The
        // file is written in GBK, so the Chinese captions also test the decoding.
        FDir.Write(fs::path("lib") / "清单定额库" / Kind / Folder / "Default.INI",
                   kvld::Utf8ToGbk("[Other]\r\nCODE=x\r\n[Default]\r\nCODE=" + Code + "\r\n"));
    }
    std::vector<std::string> Captions(const std::vector<kvld::TNamedFile>& Entries) const
    {
        std::vector<std::string> captions;
        for (const kvld::TNamedFile& entry : Entries)
            captions.push_back(entry.FCaption);
        return captions;
    }
    // Gives the latest text, or an empty one if nothing was shown. It does not clear the recorder,
    // so an old message stays visible until a test clears it.
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
};

} // namespace

TEST_F(NewProjectWizard, QuotaLibrariesComeLastFirstWithTheDefaultOneInFront)
{
    Library("定额库", "a", "甲定额");
    Library("定额库", "b", "闽土建2005");
    Library("定额库", "c", "乙定额");
    Library("定额库", "d", "乙定额");
    FDir.Write("lib/清单定额库/定额库/e/readme.txt", "no library");
    Library("清单库", "a", "无");
    Library("清单库", "b", "2013清单库");
    FWizard.FillLibraries();
    // Read from the last folder to the first: e has no Default.INI and is skipped, d gives 乙定额, c
    // repeats it and is dropped, b and a follow. Then 闽土建2005 is moved to the front.
    EXPECT_EQ(Captions(FWizard.QuotaLibs()), (std::vector<std::string>{"闽土建2005", "乙定额", "甲定额"}));
    // The bill libraries stay in the order of their folders, unlike the quota libraries.
    EXPECT_EQ(Captions(FWizard.BillLibs()), (std::vector<std::string>{"无", "2013清单库"}));
    EXPECT_EQ(FWizard.FQuotaLib, 0);
    EXPECT_EQ(FWizard.FBillLib, 0);
    // The entry keeps the path of its own INI file, here folder b, even though its place in the
    // list has changed.
    EXPECT_EQ(FWizard.QuotaLibs()[0].FFile, FDir.Path() / "lib/清单定额库/定额库/b/Default.INI");
}

TEST_F(NewProjectWizard, ChoicesAreRememberedAndTheBillEditionChoosesTheRules)
{
    Library("定额库", "a", "甲定额");
    Library("定额库", "b", "乙定额");
    Library("清单库", "a", "2008清单库");
    Library("清单库", "b", "2013清单库");
    FDir.Write("program/系统数据/定额规则/一.rul", "r");
    FDir.Write("program/系统数据/定额规则/二.rul", "r");
    FDir.Write("program/系统数据/清单规则/08清单/旧.rul", "r");
    FDir.Write("program/系统数据/清单规则/13清单/新甲.rul", "r");
    FDir.Write("program/系统数据/清单规则/13清单/新乙.rul", "r");
    FDir.Write("program/系统数据/History.xml", "<?xml version=\"1.0\"?><History><WorkDirs/></History>");

    FWizard.FillLibraries();
    // The first bill library is the 2008 one, so the rules come from the folder 08清单. Selecting
    // the 2013 library must exchange the whole list for that of 13清单.
    EXPECT_EQ(Captions(FWizard.BillRules()), std::vector<std::string>{"旧"});
    FWizard.SelectBillLib(1);
    // 乙 (U+4E59) has a lower character code than 甲 (U+7532), so 新乙 comes first and index 1 means
    // 新甲.
    EXPECT_EQ(Captions(FWizard.BillRules()), (std::vector<std::string>{"新乙", "新甲"}));
    FWizard.FBillRule = 1;
    // Quota libraries are listed last first, so index 0 is 乙定额 from folder b. Rule index 1 is 二,
    // after 一.
    FWizard.FQuotaLib = 0;
    FWizard.FQuotaRule = 1;
    // AcceptJobInfo needs a working folder to place the project in, or it would stop there.
    FReader.GetWorkDirs() = {(FDir.Path() / "work" / "").string()};
    ASSERT_EQ(FWizard.AcceptJobInfo(" 工程一 "), TField::None) << LastMessage();
    FWizard.LeaveJobInfo();

    // A new wizard, so the choices can only come from what was stored and not from the indexes set
    // above.
    kvld::TNewProjectWizard next(FReader, Folders());
    next.FillLibraries();
    EXPECT_EQ(next.BillLibs()[next.FBillLib].FCaption, "2013清单库");
    EXPECT_EQ(next.QuotaLibs()[next.FQuotaLib].FCaption, "乙定额");
    EXPECT_EQ(next.BillRules()[next.FBillRule].FCaption, "新甲");
    EXPECT_EQ(next.QuotaRules()[next.FQuotaRule].FCaption, "二");
    kvld::TXmlDocument choice;
    // The file keeps the rule's full file name with its extension, while the wizard's caption for
    // it is just "二".
    ASSERT_TRUE(choice.LoadFromFile(FDir.Path() / "user/系统数据/定额规则/选中规则.xml"));
    EXPECT_EQ(choice.Encoding(), "GB2312");
    EXPECT_EQ(choice.Root().Name(), "SelectFileName");
    EXPECT_EQ(choice.Root().Text(), "二.rul");
    // The bill choice lies where the system bill rule editor keeps it, beside
    // the edition's rules; the shipped files stay as they are.
    kvld::TXmlDocument billChoice;
    ASSERT_TRUE(billChoice.LoadFromFile(FDir.Path() / "user/系统数据/清单规则/13清单/选中规则.xml"));
    EXPECT_EQ(billChoice.Root().Text(), "新甲.rul");
    EXPECT_FALSE(fs::exists(FDir.Path() / "program/系统数据/定额规则/选中规则.xml"));
}

// The rule files the system rule editors saved in the user's folder are
// offered beside the shipped ones, and the editors' choice presets the wizard.
TEST_F(NewProjectWizard, TheRulesTheSystemEditorsSavedAreOfferedAndTheirChoiceIsTaken)
{
    Library("定额库", "a", "甲定额");
    Library("清单库", "b", "2013清单库");
    // This name exists in both the shipped and the user's folder with different contents, while
    // 自编.rul exists in the user's folder only.
    FDir.Write("program/系统数据/定额规则/默认计算规则.rul", "r");
    FDir.Write("user/系统数据/定额规则/自编.rul", "r");
    FDir.Write("user/系统数据/定额规则/默认计算规则.rul", "changed");
    FDir.Write("program/系统数据/清单规则/13清单/默认计算规则.rul", "r");
    FDir.Write("user/系统数据/清单规则/13清单/甲方.rul", "r");
    // Writes a choice file in the form the wizard itself leaves: GB2312 declared in the header,
    // the text in GBK, and the rule's file name as the text of the root element.
    const auto choose = [&](const char* Folder, const char* Rule) {
        FDir.Write(fs::path("user/系统数据") / Folder / "选中规则.xml",
                   kvld::Utf8ToGbk(std::string("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<SelectFileName>") +
                                   Rule + "</SelectFileName>\r\n"));
    };
    choose("定额规则", "自编.rul");
    choose("清单规则/13清单", "甲方.rul");
    FWizard.FillLibraries();
    // The name found in both folders is listed once.
    EXPECT_EQ(Captions(FWizard.QuotaRules()), (std::vector<std::string>{"默认计算规则", "自编"}));
    EXPECT_EQ(Captions(FWizard.BillRules()), (std::vector<std::string>{"默认计算规则", "甲方"}));
    EXPECT_EQ(FWizard.QuotaRules()[FWizard.FQuotaRule].FCaption, "自编");
    EXPECT_EQ(FWizard.BillRules()[FWizard.FBillRule].FCaption, "甲方");
    // A shipped rule the user saved again is read from the user's copy.
    EXPECT_EQ(FWizard.QuotaRules()[0].FFile, FDir.Path() / "user/系统数据/定额规则/默认计算规则.rul");
    // A rule that exists in the user's folder alone must carry that path, since the creation
    // copies from it.
    EXPECT_EQ(FWizard.BillRules()[1].FFile, FDir.Path() / "user/系统数据/清单规则/13清单/甲方.rul");
}

TEST_F(NewProjectWizard, AcceptedPageFillsTheProject)
{
    Library("定额库", "a", "甲定额");
    Library("清单库", "a", "2013清单库");
    FWizard.FillLibraries();
    // The document must be set before the page is accepted, because AcceptJobInfo fills the
    // project's name, folder and libraries.
    FWizard.SetDocument(&FDocument);
    FWizard.SetUseDefault(true);
    // The name is trimmed before it becomes a folder name. This path has no separator at its end,
    // while the document's folder, checked below, has one.
    EXPECT_EQ(FWizard.ProjectPath(" 新楼 "), (FDir.Path() / "default" / "新楼").string());
    ASSERT_EQ(FWizard.AcceptJobInfo(" 新楼 "), TField::None);
    TCaProject& project = *FDocument.GetProject();
    EXPECT_EQ(project.GetName(), "新楼");
    EXPECT_EQ(FDocument.GetFolderPath(), (FDir.Path() / "default" / "新楼" / "").string());
    EXPECT_EQ(project.GetDELibName(), "甲定额");
    EXPECT_EQ(project.GetQDLibName(), "2013清单库");
    // The year is taken from the library's caption: "2013清单库" gives "2013".
    EXPECT_EQ(project.GetPrjSurvey()->GetQDYear(), "2013");
    FWizard.EnterSurvey();
    // The survey gets its first values when its page is entered, so they are checked only after
    // EnterSurvey.
    EXPECT_EQ(project.GetPrjSurvey()->GetKzGrade(), "一级抗震");
    EXPECT_EQ(project.GetPrjSurvey()->GetCalcRule(), "11G101");
}

TEST_F(NewProjectWizard, TheChecksStopAtTheFirstFailureInTheirOrder)
{
    Library("定额库", "a", "无");
    Library("清单库", "a", "无");
    Library("清单库", "b", "2013清单库");
    // Writing a file also makes the folder work/旧工程, the existing project that one of the names
    // below runs into.
    FDir.Write("work/旧工程/x.txt", "x");
    FWizard.FillLibraries();
    const std::string work = (FDir.Path() / "work" / "").string();
    // The rows follow the order of the checks. The length is counted after trimming and in
    // characters: twenty Chinese characters pass with blanks around them although they take 60
    // bytes in UTF-8, and twenty-one fail. "a|b" without a working folder reports the folder, so
    // that check comes before the one for illegal characters.
    const struct {
        std::string FName;
        bool FWithWorkDir;
        int FBillLib;
        TField FField;
        const char* FMessage;
    } cases[] = {
        {"   ", true, 1, TField::Name, "工程名称不能为空！"},
        {"一二三四五六七八九十一二三四五六七八九十一", true, 1, TField::Name, "工程名称大于20个字符！"},
        {"  一二三四五六七八九十一二三四五六七八九十  ", true, 1, TField::None, nullptr},
        {"a|b", false, 1, TField::WorkDir, "请选择工程文件目录！"},
        {"...", true, 1, TField::Name, "工程名称中不能包含非法字符！"},
        {"a?b", true, 1, TField::Name, "工程名称中不能包含非法字符！"},
        {"旧工程", true, 1, TField::Name, "该名称的工程已经存在！"},
        {"新工程", true, 0, TField::BillLib, "清单库、定额库不可都为\"无\"！"},
        {"新工程", true, 1, TField::None, nullptr},
    };
    for (const auto& c : cases) {
        // The working folders live in the reader and not in the wizard, so each row sets them
        // there.
        FReader.GetWorkDirs() = c.FWithWorkDir ? std::vector<std::string>{work} : std::vector<std::string>{};
        FWizard.SelectBillLib(c.FBillLib);
        // Cleared for each row; otherwise an accepted row would still see the message of the one
        // before.
        FNotifier.FMessages.clear();
        EXPECT_EQ(FWizard.AcceptJobInfo(c.FName), c.FField) << c.FName;
        // A null message stands for "nothing shown" and is turned into an empty text, as a
        // std::string must not be built from a null pointer.
        EXPECT_EQ(LastMessage(), c.FMessage ? c.FMessage : "") << c.FName;
    }
}

TEST_F(NewProjectWizard, WorkingFoldersAreTheStoresAndAtMostFiveAreKept)
{
    FReader.GetWorkDirs() = {"/w/a/", "/w/b/"};
    // The entry for clearing follows the folders, so its index equals their number.
    EXPECT_EQ(FWizard.WorkDirEntries(), (std::vector<std::string>{"/w/a/", "/w/b/", kvld::kClearAllWorkDirs}));
    FWizard.ChooseWorkDirEntry(1);
    // Choosing an entry moves it to the front and does not add it a second time.
    EXPECT_EQ(FReader.GetWorkDirs(), (std::vector<std::string>{"/w/b/", "/w/a/"}));
    for (const char* folder : {"/w/c", "/w/d", "/w/e", "/w/f", "/w/a"})
        FWizard.AddBrowsedFolder(folder);
    // From b, a the list grows to f, e, d, c, b, which drops a as the sixth. Adding a again puts
    // it in front and drops b. Each folder gets its closing separator.
    EXPECT_EQ(FReader.GetWorkDirs(), (std::vector<std::string>{"/w/a/", "/w/f/", "/w/e/", "/w/d/", "/w/c/"}));
    // With five folders, index 5 is the clearing entry. Once the store is empty, that entry
    // disappears too.
    FWizard.ChooseWorkDirEntry(5);
    EXPECT_TRUE(FReader.GetWorkDirs().empty());
    EXPECT_TRUE(FWizard.WorkDirEntries().empty());
    // Without a working folder there is no path to show, not even the bare name.
    EXPECT_EQ(FWizard.ProjectPath("x"), "");
}

TEST_F(NewProjectWizard, ScaleTextsAreCheckedAndTheFactorIsTheirQuotient)
{
    // Three checks in turn: a colon must be there, both sides must be numbers, and both must lie
    // in the range. The factor is the second number divided by the first, so "2:1" gives 1 / 2 =
    // 0.5.
    const struct {
        const char* FText;
        const char* FError;
        double FFactor;
    } cases[] = {
        {"1:100", "", 100},
        {"2:1", "", 0.5},
        {"1100", "图纸比例格式输入有误！正确格式如 1:1,1:100...", 0},
        {"1:a", "图纸比例必须为数字，请输入数字!", 0},
        {":1", "图纸比例必须为数字，请输入数字!", 0},
        {"0:1", "图纸比例请输入[1,88888888]间的数字!", 0},
        {"1:88888889", "图纸比例请输入[1,88888888]间的数字!", 0},
        {"1:88888888", "", 88888888},
    };
    for (const auto& c : cases) {
        double factor = 0;
        EXPECT_EQ(kvld::ScaleTextError(c.FText, factor), c.FError) << c.FText;
        // The factor is compared only for accepted texts; a refused text makes no promise about
        // it.
        if (!*c.FError) {
            EXPECT_DOUBLE_EQ(factor, c.FFactor) << c.FText;
        }
    }
}

TEST_F(NewProjectWizard, DrawingsTakeTheirRememberedScalesAndOnlyCadScalesAreEditable)
{
    FDir.Write("pics/一层平面图.dxf", "0");
    FDir.Write("pics/照片.jpg", "0");
    FDir.Write("pics/说明.txt", "0");
    FWizard.SetDocument(&FDocument);
    FDocument.SetFolder((FDir.Path() / "p" / "").string());
    const std::string folder = (FDir.Path() / "pics").string();
    const std::vector<std::string> names = FWizard.ListDrawingFolder(folder);
    // The text file is left out, as it is no drawing.
    EXPECT_EQ(names, (std::vector<std::string>{"一层平面图.dxf", "照片.jpg"}));
    // Listing a folder with drawings also records it in the history, with a separator added.
    EXPECT_EQ(FWizard.FolderHistory(), std::vector<std::string>{folder + "/"});

    FWizard.MakeTempDrawings(folder, names, true);
    ASSERT_EQ(FWizard.TempDrawings().size(), 2u);
    const TCaTempBluePrint& plan = *FWizard.TempDrawings()[0];
    EXPECT_EQ(plan.GetName(), "一层平面图");
    // Both the name and the type are derived from the file name 一层平面图.dxf.
    EXPECT_EQ(plan.GetBluePrintType(), "建筑平面图");
    EXPECT_EQ(plan.GetBluePrintScale(), "1:1");
    // The target lies in the document's folder, so the document needs its folder before the
    // drawings are made.
    EXPECT_EQ(plan.DstFileName.str(), (FDir.Path() / "p" / "图纸" / "一层平面图.dxf").string());
    EXPECT_TRUE(plan.NeedImportCadScale);
    EXPECT_TRUE(FWizard.IsScaleEditable(0));
    EXPECT_FALSE(FWizard.IsScaleEditable(1));
    EXPECT_FALSE(FWizard.SetScaleText(1, "1:100"));
    // A text without a colon is refused with a message, and the scale stays as it was.
    EXPECT_FALSE(FWizard.SetScaleText(0, "100"));
    EXPECT_EQ(LastMessage(), "图纸比例格式输入有误！正确格式如 1:1,1:100...");
    EXPECT_TRUE(FWizard.SetScaleText(0, "1:100"));
    EXPECT_TRUE(FWizard.SetScaleText(0, "1:200"));

    // Back to the drawing page and forward again: the last scale given stays.
    FWizard.MakeTempDrawings(folder, {"一层平面图.DXF"}, false);
    // The extension is in capitals this time, so the remembered scale is found regardless of case.
    // The drawings were made anew, hence the fresh look into TempDrawings instead of the use of
    // plan.
    EXPECT_EQ(FWizard.TempDrawings()[0]->GetBluePrintScale(), "1:200");
    EXPECT_DOUBLE_EQ(FWizard.TempDrawings()[0]->GetBaseScale(), 200);
}

TEST_F(NewProjectWizard, FolderHistoryKeepsFiveMostRecentFirst)
{
    std::vector<std::string> folders;
    for (int i = 0; i < 6; ++i) {
        folders.push_back((FDir.Path() / ("f" + std::to_string(i))).string());
        FDir.Write(fs::path("f" + std::to_string(i)) / "a.bmp", "0");
        // After six folders the list is f5, f4, f3, f2, f1: the oldest, f0, has dropped out.
        FWizard.ListDrawingFolder(folders.back());
    }
    // A folder that yields no drawings must not enter the history, or it would push out f1.
    FWizard.ListDrawingFolder((FDir.Path() / "empty").string());
    // f3 is listed already, so it moves to the front and nothing is dropped.
    FWizard.ListDrawingFolder(folders[3]);
    const std::vector<std::string> expected{folders[3] + "/", folders[5] + "/", folders[4] + "/", folders[2] + "/",
                                            folders[1] + "/"};
    EXPECT_EQ(FWizard.FolderHistory(), expected);
    FWizard.SaveFolderHistory();
    kvld::TNewProjectWizard next(FReader, Folders());
    next.LoadFolderHistory();
    EXPECT_EQ(next.FolderHistory(), expected);
}

TEST_F(NewProjectWizard, AFolderHistoryThatCannotBeWrittenWholeKeepsTheOneBefore)
{
    // Makes a folder with one drawing and lists it, which is what puts it into the given wizard's
    // history.
    const auto list = [&](kvld::TNewProjectWizard& Wizard, const std::string& Name) {
        FDir.Write(fs::path(Name) / "a.bmp", "0");
        Wizard.ListDrawingFolder((FDir.Path() / Name).string());
    };
    list(FWizard, "old");
    FWizard.SaveFolderHistory();
    kvld::TNewProjectWizard old(FReader, Folders());
    old.LoadFolderHistory();
    // Read back through a wizard of its own, so this is the content of the file. That wizard also
    // serves below to restore this state.
    const std::vector<std::string> before = old.FolderHistory();
    ASSERT_EQ(before.size(), 1u);
    list(FWizard, "new");
    const std::vector<std::string> after = FWizard.FolderHistory();
    ASSERT_EQ(after.size(), 2u);
    // A save without failures, run to learn how many file calls it makes; the loop then fails each
    // one in turn.
    const int calls = kvld::test::CountFileCalls([&] { FWizard.SaveFolderHistory(); });
    ASSERT_GT(calls, 2); // made, written, flushed, renamed
    int kept = 0;
    for (int error : {ENOSPC, EIO})
        for (int i = 0; i < calls; ++i) {
            // Restores the old file first. After a round in which the new history did get through,
            // the next round would otherwise not start from the old one.
            old.SaveFolderHistory();
            kvld::test::RunFailingAt(i, error, [&] { FWizard.SaveFolderHistory(); });
            kvld::TNewProjectWizard next(FReader, Folders());
            next.LoadFolderHistory();
            // Either history is acceptable as long as it is whole; a shortened or empty list means
            // the file was damaged by the failed save.
            EXPECT_TRUE(next.FolderHistory() == before || next.FolderHistory() == after) << "call " << i;
            kept += next.FolderHistory() == before;
        }
    // At least one failure must have left the old history. Without this check the loop would also
    // pass if the failures had no effect and every save went through.
    EXPECT_GT(kept, 0);
}

TEST_F(NewProjectWizard, FinishingAgainAfterAFailedCopyMakesEachSheetOnce)
{
    FDir.Write("pics/a.bmp", "0");
    FWizard.SetDocument(&FDocument);
    FDocument.SetFolder((FDir.Path() / "p" / "").string());
    const std::string folder = (FDir.Path() / "pics").string();
    FWizard.MakeTempDrawings(folder, FWizard.ListDrawingFolder(folder), false);
    // A file where the drawing folder has to go makes the first copy fail.
    const fs::path blocker = FDir.Write("p/图纸", "a file where the drawing folder goes");
    EXPECT_FALSE(FWizard.Finish());
    EXPECT_EQ(LastMessage(), "磁盘空间不足！");
    // If the failed run has already moved the project folder away, the path is gone; remove then
    // just returns false and does not throw.
    fs::remove(blocker);
    ASSERT_TRUE(FWizard.Finish());
    // The first run may already have added the sheet before its copy failed. The second must not
    // add another, nor name it "a[1]" for clashing with itself.
    ASSERT_EQ(FDocument.GetProject()->GetBluePrintList()->GetCount(), 1);
    EXPECT_EQ(FDocument.GetProject()->GetBluePrintList()->EntryAt(0)->GetName(), "a");
    EXPECT_TRUE(fs::exists(FDir.Path() / "p" / "图纸" / "a.bmp"));
}
