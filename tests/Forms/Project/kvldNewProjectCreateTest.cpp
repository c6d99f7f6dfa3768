// The finishing step: the drawings of the wizard become sheets with their
// files copied, and the project folder gets its own rule and setting files.
#include "Forms/Project/kvldNewProjectCreate.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

// FDir comes first because the trash setting and the paths are built from it. FDrawings comes
// before FContent, which holds plain pointers into it: members are destroyed in reverse order, so
// the drawings outlive the content that points to them.
struct NewProjectCreation : ::testing::Test {
    kvld::test::TTempFolder FDir;
    // A folder given up goes to a trash of the test's own.
    kvld::test::TEnvVar FTrash{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    // Owns the drawings for the whole test; the content lists them by plain pointer only.
    std::vector<std::unique_ptr<TCaTempBluePrint>> FDrawings;
    kvld::TNewProjectContent FContent;

    NewProjectCreation()
    {
        FDocument.SetFolder((FDir.Path() / "work" / "新楼" / "").string());
        FContent.FDrawingFolder = FDir.Path() / "pics";
        FContent.FProgramDataFolder = FDir.Path() / "program";
        // Write returns the path of the file it made, which goes straight into the content as the
        // chosen rule file.
        FContent.FBillRuleFile = FDir.Write("program/系统数据/清单规则/13清单/甲.rul", "<x/>");
        FContent.FQuotaRuleFile = FDir.Write("program/系统数据/定额规则/乙.rul", "<x/>");
        FDir.Write("program/系统数据/钢筋数据/钢筋比重.xml", "steel");
        for (const char* name : {"构件截断规则.rul", "构件挖洞规则.rul", "构件填补规则.rul"})
            FDir.Write(fs::path("program/系统数据") / name, "<x/>");
    }
    ~NewProjectCreation() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    // Puts a source file into "pics" and describes it by a temporary drawing, as the wizard would
    // hand it over. It must be called before CreateNewProjectContent.
    void Drawing(const std::string& FileName, const std::string& Content, const std::string& Scale = "1:1")
    {
        FDir.Write(fs::path("pics") / FileName, Content);
        auto drawing = kvld::MakeObject<TCaTempBluePrint>();
        drawing->NewFileName = FileName;
        drawing->SetBluePrintScale(Scale);
        // The pointer is taken before the move on the next line; afterwards the local unique_ptr
        // is null. The object itself does not move when FDrawings grows.
        FContent.FDrawings.push_back(drawing.get());
        FDrawings.push_back(std::move(drawing));
    }
    fs::path ProjectFile(const fs::path& Relative) const { return FDir.Path() / "work" / "新楼" / Relative; }
    TCaBluePrintList& Sheets() const { return *FDocument.GetProject()->GetBluePrintList(); }
};

} // namespace

TEST_F(NewProjectCreation, DrawingsBecomeSheetsWithTheirFilesCopied)
{
    // The first two names differ only in case. They are two files on a case-sensitive file system,
    // but their sheet names clash.
    Drawing("x.dwg", "one", "1:100");
    Drawing("X.dwg", "two");
    Drawing("一层柱平面图.bmp", "three");
    ASSERT_TRUE(kvld::CreateNewProjectContent(FDocument, FContent));
    ASSERT_EQ(Sheets().GetCount(), 3);
    EXPECT_EQ(Sheets().EntryAt(0)->GetName(), "x");
    EXPECT_EQ(Sheets().EntryAt(0)->GetBluePrintScale(), "1:100");
    // The clash is solved in the sheet's name alone: the second sheet becomes "X[1]" while its
    // file stays X.dwg, so the file name cannot be derived from the sheet name.
    EXPECT_EQ(Sheets().EntryAt(1)->GetName(), "X[1]");
    // The type is found from the drawing's name, here 一层柱平面图.
    EXPECT_EQ(Sheets().EntryAt(2)->GetBluePrintType(), "结构-柱图");
    // The sheet added last becomes the current one.
    EXPECT_EQ(Sheets().GetCurrentBluePrintID(), Sheets().EntryAt(2)->GetID());
    EXPECT_EQ(Sheets().EntryAt(1)->GetImageFileName(), "X.dwg");
    EXPECT_EQ(kvld::test::TTempFolder::Read(ProjectFile("图纸/X.dwg")), "two");
    EXPECT_EQ(FDocument.GetProject()->GetBluePrintFileList()->GetCount(), 3);
    // The project is still in this state when the creation returns, so leaving it is up to the
    // caller.
    EXPECT_EQ(FDocument.GetProject()->GetOperState(), posLoadingOrCalculating);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(NewProjectCreation, AProjectWithoutDrawingsGetsItsFolderAndSettingFiles)
{
    // Written before the creation runs, with contents unlike the shipped "<x/>", so that an
    // overwritten file would show.
    FDir.Write("work/新楼/计算规则/构件挖洞规则.rul", "<own/>");
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The state before is remembered instead of assuming one, since the manager is a single shared
    // instance. The creation has to put back whatever it found.
    const bool suspended = undo.Suspended();
    ASSERT_TRUE(kvld::CreateNewProjectContent(FDocument, FContent));
    EXPECT_EQ(undo.Suspended(), suspended);
    EXPECT_TRUE(fs::is_directory(ProjectFile("图纸")));
    // The chosen file was called 甲.rul. In the project it gets a fixed name, with a backup copy
    // beside it, whatever the source was called.
    EXPECT_EQ(kvld::test::TTempFolder::Read(ProjectFile("清单规则/清单规则.rul")), "<x/>");
    EXPECT_TRUE(fs::exists(ProjectFile("清单规则/清单规则备份.rul")));
    EXPECT_TRUE(fs::exists(ProjectFile("定额规则/定额规则.rul")));
    EXPECT_TRUE(fs::exists(ProjectFile("定额规则/定额规则备份.rul")));
    EXPECT_EQ(kvld::test::TTempFolder::Read(ProjectFile("钢筋计算规则/钢筋比重.xml")), "steel");
    EXPECT_EQ(kvld::test::TTempFolder::Read(ProjectFile("计算规则/构件截断规则.rul")), "<x/>");
    // A deduction rule the folder holds already is kept.
    EXPECT_EQ(kvld::test::TTempFolder::Read(ProjectFile("计算规则/构件挖洞规则.rul")), "<own/>");
}

TEST_F(NewProjectCreation, AFailedDrawingCopyRecyclesTheFolderAndStops)
{
    Drawing("a.dwg", "one");
    // The project's drawing folder cannot be made: a file stands in its place.
    FDir.Write("work/新楼/图纸", "not a folder");
    EXPECT_FALSE(kvld::CreateNewProjectContent(FDocument, FContent));
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "磁盘空间不足！");
    // The whole project folder goes, not just the failed drawing. The trash it moves to lies under
    // FDir, because XDG_DATA_HOME points there.
    EXPECT_FALSE(fs::exists(ProjectFile("")));
    // The sheet made for the drawing is still listed after the failed copy. A caller that tries
    // again has to reckon with it.
    EXPECT_EQ(Sheets().GetCount(), 1);
}

TEST_F(NewProjectCreation, TheSurveysSeismicGradeReachesTheRowsTheUserLeft)
{
    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    // Two rows that are alike except for the mark that the user changed them, so any difference in
    // the result comes from that mark.
    for (bool changed : {false, true}) {
        auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
        row->SetFloor(kAllFloors);
        row->SetCompSet("柱");
        row->SetGrade("三级抗震");
        row->SetIsAntiComp(true);
        row->SetIsChanged(changed);
        // release gives up ownership, since the list takes over the row.
        grades->Add(row.release());
    }
    grades->SaveToFile(FDir.Path() / "program/系统数据/钢筋数据/抗震等级设置.xml");
    // Kept before the move, after which grades is null; the checks below reach the table through
    // this pointer.
    TCaAntiEarthquakeGradeList* table = grades.get();
    SetGlobalAntiEarthquakeGradeList(std::move(grades));
    FDocument.GetProject()->GetPrjSurvey()->SetKzGrade("二级抗震");
    ASSERT_TRUE(kvld::CreateNewProjectContent(FDocument, FContent));
    ASSERT_EQ(table->GetCount(), 2);
    // The row without the mark takes the survey's 二级抗震, and the marked one keeps its 三级抗震.
    EXPECT_EQ(table->GetRow(0)->GetGrade(), "二级抗震");
    EXPECT_EQ(table->GetRow(1)->GetGrade(), "三级抗震");
    auto saved = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    // The project's own copy must hold the adapted grade, not the 三级抗震 of the file saved in the
    // program folder.
    saved->LoadFromFile(ProjectFile("钢筋计算规则/抗震等级设置.xml"));
    ASSERT_EQ(saved->GetCount(), 2);
    EXPECT_EQ(saved->GetRow(0)->GetGrade(), "二级抗震");
}

namespace {

// Names only, from the folder itself and not from subfolders. The copied drawings are left out by
// their extension. A set is used because a directory is listed in no fixed order, and two listings
// have to compare equal.
std::set<std::string> XmlFilesIn(const fs::path& Folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder))
        if (entry.path().extension() == ".xml")
            names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST_F(NewProjectCreation, AProjectMadeWithDrawingsReopensWithEveryDrawingAndSavesLeaveNoOrphans)
{
    Drawing("一层.dxf", "one");
    Drawing("二层.png", "two");
    ASSERT_TRUE(kvld::CreateNewProjectContent(FDocument, FContent));
    // Starts at -1, so that a Save that never sets the result cannot pass for the 0 of success.
    int result = -1;
    FDocument.Save(result);
    ASSERT_EQ(result, 0);
    const std::set<std::string> firstSave = XmlFilesIn(ProjectFile("图纸"));
    // Two lists, two sheets, two drawing files.
    EXPECT_EQ(firstSave.size(), 6u);
    FDocument.Save(result);
    ASSERT_EQ(result, 0);
    // The second save has to reuse the same file names. New names would leave the first save's
    // files behind as orphans.
    EXPECT_EQ(XmlFilesIn(ProjectFile("图纸")), firstSave);

    // Asked for before NewDocument is called; from there on the test works with the reopened
    // document and no longer touches FDocument.
    const fs::path main = FDocument.GetMainFilePath();
    TCaDocument& reopened = kvld::AppContext()->NewDocument();
    reopened.SetFolder(ProjectFile("").string());
    reopened.LoadFromFile(main, result);
    ASSERT_EQ(result, 0);
    TCaBluePrintList& sheets = *reopened.GetProject()->GetBluePrintList();
    ASSERT_EQ(sheets.GetCount(), 2);
    const TCaImageProxy proxy;
    for (const auto& [sheet, content] : {std::pair{sheets.EntryAt(0), "one"}, std::pair{sheets.EntryAt(1), "two"}}) {
        const fs::path file = proxy.GetSheetFile(*sheet);
        // The sheet must find its drawing in the project folder, not at the place in "pics" where
        // it came from.
        EXPECT_EQ(file.parent_path(), ProjectFile("图纸"));
        EXPECT_EQ(kvld::test::TTempFolder::Read(file), content) << sheet->GetName();
    }
    reopened.Save(result);
    ASSERT_EQ(result, 0);
    // Saving after a reopening gives the same names again, so the identities in the file names
    // survive the round trip.
    EXPECT_EQ(XmlFilesIn(ProjectFile("图纸")), firstSave);

    // A sheet taken away takes its file with it at the next save; the
    // drawing-file entry, still listed, keeps its own.
    const std::string gone = sheets.EntryAt(1)->GetGUID() + ".xml";
    ASSERT_TRUE(firstSave.contains(gone));
    sheets.Delete(1);
    reopened.Save(result);
    ASSERT_EQ(result, 0);
    std::set<std::string> expected = firstSave;
    expected.erase(gone);
    EXPECT_EQ(XmlFilesIn(ProjectFile("图纸")), expected);
}

TEST_F(NewProjectCreation, ASheetThatCannotBeWrittenFailsTheSave)
{
    Drawing("一层.dxf", "one");
    ASSERT_TRUE(kvld::CreateNewProjectContent(FDocument, FContent));
    // A folder stands where the sheet's file would go.
    fs::create_directories(ProjectFile("图纸") / (Sheets().EntryAt(0)->GetGUID() + ".xml"));
    int result = -1;
    // The sheet's file is named by its GUID, so the folder of that name keeps the file from being
    // opened for writing.
    FDocument.Save(result);
    EXPECT_EQ(result, 1) << "not reported as saved, since the next opening would lose the sheet";
}
