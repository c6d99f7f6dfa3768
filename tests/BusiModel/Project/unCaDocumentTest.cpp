/*
 * Checks that a project folder comes back whole from saving and loading: the framed main file, the
 * list files it refers to by GUID, bookmarks, rule tables and settings. Tests save a TCaDocument
 * into a folder of their own, read it back and compare projects, files and states; MainText builds
 * main files by hand for older versions and broken attributes. The last group writes state "B"
 * over a saved state "A" while file calls fail or the process is killed, then opens the folder and
 * expects one state or the other. Save and Load expect success, so tests of failures call the
 * document directly.
 */
#include "BusiModel/Project/unCaDocument.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/kvldBookmarkFiles.h"
#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Library/Cipher/EnCryption.h"
#include "Library/Cipher/kvldPasswordDigest.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileTransaction.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldProgramVersion.h"
#include "StorageTestSupport.h"
#include "support/SuiteContext.h"
#include "support/ProgramDataScope.h"
#include "support/RuleFileScene.h"
#include "support/FileFaultRun.h"
#include "support/ErrorText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using kvld::test::ErrorText;
using kvld::test::FileNames;
using kvld::test::ReadText;
using kvld::test::TTempFolder;

// ElementOf cuts these two off by length alone, so they must match what a save writes character
// for character.
constexpr std::string_view kFrameHead = R"(<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F">)";
constexpr std::string_view kFrameTail = "</HEADER></CALCEXPRDOC>";

// The payload form of an element: Base64 of the cipher of L and the zlib stream.
std::string EncodePayload(std::string_view Content, std::uint32_t Length)
{
    // compressBound gives the worst-case size. compress then puts the real size into the same
    // variable, and the buffer is cut to it, or the unused zero bytes would be enciphered with the
    // stream.
    uLongf size = compressBound(static_cast<uLong>(Content.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(Content.data()),
             static_cast<uLong>(Content.size()));
    packed.resize(size);
    std::string plain;
    // The length goes in front of the stream, lowest byte first: 300 becomes 2C 01 00 00. It is
    // passed apart from the content so that a test can state a wrong one.
    for (int i = 0; i < 4; ++i)
        plain += static_cast<char>(Length >> (8 * i) & 0xFF);
    TEnCryption cipher;
    cipher.InitKey("", "TCipher_1DES");
    return cipher.EncryptString(plain + packed);
}

// The project element of a main file.
std::string ElementOf(const std::string& MainText)
{
    // The text must start with kFrameHead and end with kFrameTail, as nothing is searched for
    // here.
    return MainText.substr(kFrameHead.size(), MainText.size() - kFrameHead.size() - kFrameTail.size());
}

void Save(TCaDocument& Document)
{
    // Starting from -1 shows that Save really answered. The assertion ends this helper only, so
    // after a failure the calling test goes on.
    int result = -1;
    Document.Save(result);
    ASSERT_EQ(result, 0);
}

std::unique_ptr<TCaDocument> Load(const fs::path& File)
{
    // GoogleTest's ASSERT macros need a function that returns void, so this one uses EXPECT and
    // hands the document back even after a bad result. Exceptions pass through to the test.
    auto document = std::make_unique<TCaDocument>();
    int result = -1;
    document->LoadFromFile(File, result);
    EXPECT_EQ(result, 0);
    return document;
}

// A project that differs from a new one in every stored setting and list.
void Fill(TCaProject& p)
{
    p.SetName("综合楼 <A&B>");
    p.SetUnitsText("米");
    kvld::TProjectOptions& o = p.Options();
    o.Calculated = true;
    o.bBatchSpec = o.bBatchFloor = o.bBatchType = true;
    o.bBatchSubType = o.bCharactorName = o.bCharactorNo = false;
    // The quotation marks here, like the angle brackets and the ampersand in the name, have to be
    // escaped in the XML and come back unchanged.
    o.PrintScheme = "方案\"1\"";
    o.NotifyExprClearScript = false;
    o.DefStatNotes = {"甲, 乙", "丙"};
    o.StoneType = "卵石";
    o.AutoSysJZAndPrjListing = o.AutoUpdateNotes = o.CBNotesShowQty = false;
    o.ExpandAllExpr = true;
    o.AutoAdjustQuota = o.ShowZeroQtyStat = o.AutoGenLQ = false;
    o.CostPattern = "定额";
    o.DesignElevation = -0.45;
    o.NaturalElevation = -0.3;
    o.BaseTopElevation = -1.5;
    o.EavesHeight = 18.6;
    o.GZZSectionLength = 250;
    o.GZZDistance = 4;
    o.BrickBaseThickness = 370;
    o.BrickBaseHeight = 0.9;
    o.CurPrjSpec = "土建工程";
    o.DELibName = "定额库";
    o.QDLibName = "清单库";
    o.HangSteelInfo = "2C16";
    o.AdditionalHoopSteelCount = "6";
    o.GenFrameAndNotFrameHangSteel = false;
    o.GenNotFrameAndNotFrameHangSteel = true;
    // Tests look for this text in the main file and must not find it, while the reloaded project
    // must still accept it.
    p.SetPrjPassword("秘密");
    p.GetPrjSurvey()->SetBzCorp("编制单位");
    p.GetPrjSurvey()->SetQDYear("2013");
    p.GetComponentList()->SetCalculated(true);
    p.GetBluePrintComponentList()->SetCalculated(true);
    p.GetQDDEItemList()->SetSpecOrders({"土建", "钢筋"});
    p.CreateDefaultFloors();
    // Moves the ID counter on, so the comparison after loading is not one between two untouched
    // counters.
    for (int i = 0; i < 5; ++i)
        p.IDGenerator().NextID();
}

// Every list kept in a file, with its folder.
std::vector<std::pair<kvld::TGuidFileStorage*, const char*>> ListFiles(TCaProject& p)
{
    // The pointers stay owned by the project. Some lists share a folder, such as the three
    // summaries, and there only the GUID in the file name keeps them apart.
    return {{p.GetPrjSurvey(), kSurveyFolder},
            {p.GetBluePrintList(), kBluePrintFolder},
            {p.GetBluePrintFileList(), kBluePrintFolder},
            {p.GetComponentList(), kComponentFolder},
            {p.GetManualInputCompList(), kManualInputFolder},
            {p.GetComponentSetList(), kComponentSetFolder},
            {p.GetBluePrintComponentList(), kBluePrintCompFolder},
            {p.GetCompSummaryList(), kSummaryFolder},
            {p.GetFarCompSummaryList(), kSummaryFolder},
            {p.GetSteelSummaryList(), kSummaryFolder}};
}

TEST(DocumentSave, ANewProjectCreatesItsFolderAndTheFramedMainFile)
{
    TTempFolder temp;
    // Neither level of this path exists yet, so the save has to create parent folders too.
    const fs::path folder = temp.Path() / "新工程" / "子";
    TCaDocument document;
    document.SetFolder(folder.string());
    EXPECT_EQ(document.GetFolderPath(), folder.string() + "/");
    document.GetProject()->SetName("工程");
    document.GetProject()->SetDirty(true);
    Save(document);

    const fs::path main = folder / "Velcar土建工程主文件.ctf";
    EXPECT_EQ(document.GetMainFilePath(), main);
    const std::string text = ReadText(main);
    // rfind from position 0 tests the beginning only: the project element must follow the frame at
    // once, with the file version as its first attribute.
    EXPECT_EQ(text.rfind(std::string(kFrameHead) + R"(<TCAPROJECT FILEVER="1.00.0015" EXEVER=")", 0), 0u);
    EXPECT_NE(text.find(R"(</QDDELIST></TCAPROJECT>)"), std::string::npos);
    EXPECT_TRUE(text.ends_with("</TCAPROJECT></HEADER></CALCEXPRDOC>"));
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    // A first save has no earlier file to copy; the backup appears with the second one below.
    EXPECT_FALSE(fs::exists(fs::path(main.native() + ".bak")));
    EXPECT_EQ(document.GetProject()->GetOperState(), posIdle);
    EXPECT_FALSE(document.GetProject()->Modified());
    // This file holds the project's state as a number: 0 after a save that went well, 4 after a
    // failed one, as a later test shows.
    EXPECT_EQ(ReadText(folder / "TmpData" / "PrjStatus.mf"), "0\n");
    for (auto [storage, sub] : ListFiles(*document.GetProject()))
        EXPECT_TRUE(fs::exists(folder / sub / (storage->GetGUID() + ".xml"))) << sub;

    Save(document);
    // The backup must hold the first save's text byte for byte, not a newly written equivalent.
    EXPECT_EQ(ReadText(fs::path(main.native() + ".bak")), text);
    // The old content stays alone under the copy's name once the main file is replaced.
    EXPECT_FALSE(fs::equivalent(main, fs::path(main.native() + ".bak")));
    // The list files got their copies too, except the steel summaries.
    const auto survey = document.GetProject()->GetPrjSurvey()->GetGUID();
    EXPECT_TRUE(fs::exists(folder / kSurveyFolder / (survey + ".xml.bak")));
    const auto steel = document.GetProject()->GetSteelSummaryList()->GetGUID();
    EXPECT_FALSE(fs::exists(folder / kSummaryFolder / (steel + ".xml.bak")));
}

TEST(DocumentSave, TheProgramWideSteelTablesAreWrittenIntoTheProjectsSteelRuleFolder)
{
    // The program-wide tables as start-up made them, whatever projects the
    // suite opened before; the row added and the table taken away here go
    // with this context.
    kvld::test::TFreshAppContext context;
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder((temp.Path() / "工程").string());
    const fs::path rules = temp.Path() / "工程" / "钢筋计算规则";
    // The three tables' files among the project's other steel rule files.
    const auto tableFiles = [&] {
        // Looks for three fixed names, so other files that the save puts into this folder do not
        // disturb the comparison.
        std::set<std::string> names;
        for (const char* name : {"混凝土保护层.xml", "抗震等级设置.xml", "基础锚固.xml"})
            if (fs::exists(rules / name))
                names.insert(name);
        return names;
    };

    // Start-up made the three tables.
    auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
    row->SetCompSet("框架梁");
    row->SetOwner(GlobalAntiEarthquakeGradeList());
    // The row's owner is set while the unique_ptr still holds it; release then hands the row over
    // to the table.
    GlobalAntiEarthquakeGradeList()->Add(row.release());
    Save(document);
    EXPECT_EQ(tableFiles(), (std::set<std::string>{"混凝土保护层.xml", "抗震等级设置.xml", "基础锚固.xml"}));
    EXPECT_NE(ReadText(rules / "抗震等级设置.xml").find(R"(CompSet="框架梁")"), std::string::npos);
    EXPECT_EQ(ReadText(rules / "基础锚固.xml"), "<BAList></BAList>");
    EXPECT_TRUE(ReadText(rules / "混凝土保护层.xml").starts_with("<ProtectiveThickSetting ID="));

    // A table the program does not hold has nothing to write.
    fs::remove_all(rules);
    // The folder was removed just before, since a file left by the first save would look like one
    // written now. With no table held, its file must not come back, while the other two must.
    SetGlobalBaseAnchoringList(nullptr);
    Save(document);
    EXPECT_EQ(tableFiles(), (std::set<std::string>{"混凝土保护层.xml", "抗震等级设置.xml"}));
}

TEST(DocumentSave, ReferencesStandForTheListFilesAndTheProjectComesBackEqual)
{
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    TCaProject& out = *document.GetProject();
    Fill(out);
    Save(document);
    const std::string text = ReadText(document.GetMainFilePath());
    // The main file holds nothing of the list but its GUID; the rows are in the list's own file.
    EXPECT_NE(text.find(R"(<COMPLIST GUID=")" + out.GetComponentList()->GetGUID() + R"("/>)"), std::string::npos);
    EXPECT_NE(text.find(R"(<TabCompSet GUID=")"), std::string::npos);
    EXPECT_EQ(text.find("秘密"), std::string::npos);

    auto loaded = Load(document.GetMainFilePath());
    TCaProject& in = *loaded->GetProject();
    EXPECT_EQ(loaded->GetFolderPath(), document.GetFolderPath());
    EXPECT_TRUE(in.Equals(&out));
    // The program's version and the working time are the file's.
    kvld::TProjectOptions read = in.Options();
    EXPECT_EQ(read.ExeVersion, kvld::ProgramVersionText());
    EXPECT_EQ(read.CostTime, out.Options().CostTime);
    // The version is the one expected difference. Once it is made equal, a single comparison
    // covers all the remaining options.
    read.ExeVersion = out.Options().ExeVersion;
    EXPECT_TRUE(read == out.Options());
    EXPECT_EQ(in.GetUnitsText(), "米");
    EXPECT_EQ(in.GetID(), out.GetID());
    // The lists read after the counter draw fresh IDs above it.
    EXPECT_GE(in.IDGenerator().Counter(), out.IDGenerator().Counter());
    EXPECT_TRUE(in.CheckPrjPassword("秘密"));
    EXPECT_EQ(in.GetPrjSurvey()->GetBzCorp(), "编制单位");
    ASSERT_GT(out.GetCompTypeList().GetFloorList().GetCount(), 0);
    EXPECT_TRUE(in.GetCompTypeList().GetFloorList().Equals(&out.GetCompTypeList().GetFloorList()));
    EXPECT_EQ(in.GetCompTypeList().GetBuildingFloorList().GetCount(), 2);
    EXPECT_EQ(in.GetFloorCount(), out.GetFloorCount());

    // Written again elsewhere, every list file is the same element for element.
    TTempFolder again;
    // The loaded lists keep their GUIDs, so both folders use the same file names. Equal texts mean
    // that loading dropped nothing a save writes.
    loaded->SetFolder(again.Path().string());
    Save(*loaded);
    for (auto [storage, sub] : ListFiles(out)) {
        const fs::path name = fs::path(sub) / (storage->GetGUID() + ".xml");
        EXPECT_EQ(ReadText(again.Path() / name), ReadText(temp.Path() / name)) << name;
    }
}

// The attributes a main file must carry.
constexpr std::string_view kRequired = R"( NM="p" CA="F" MX="7" BS="F" BF="F" BT="F" BST="T")";

// Attributes must begin with a space, as they are put straight after the element's name. With
// kRequired alone the file has no version, like a very old one.
std::string MainText(std::string_view Attributes, std::string_view Children = {})
{
    return std::string(kFrameHead) + "<TCAPROJECT" + std::string(Attributes) + ">" + std::string(Children)
        + "</TCAPROJECT>" + std::string(kFrameTail);
}

// Opening a project reads the break, dig-hole and fill-up tables of its own
// rule folder, as creating it does; the tables of the project opened before
// are gone.
// The bookmarks live in the project's folder "书签" beside the main file,
// which stays without them: a save and an open bring them back in order;
// deleting them all and saving keeps them gone; an unreadable list file
// opens the project without bookmarks and stays on disk.
TEST(DocumentLoad, BookmarksComeBackFromTheirFolderAndStayGoneOnceDeleted)
{
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    TCaBookmarkList& list = *document.GetProject()->GetBookmarkList();
    for (const char* name : {"首层 A轴", "二层"}) {
        auto* bookmark = kvld::NewObject<TCaBookmark>();
        bookmark->SetOwner(&list);
        bookmark->SetName(name);
        bookmark->SetBluePrintID(7);
        bookmark->SetZoom(0.5);
        list.Add(bookmark);
    }
    Save(document);
    // The bookmarks must not leak into the main file, not even as a reference.
    EXPECT_EQ(ReadText(document.GetMainFilePath()).find("Bookmark"), std::string::npos);
    const fs::path listFile = temp.Path() / kvld::kBookmarkFolder / list.GetFileName();
    ASSERT_TRUE(fs::is_regular_file(listFile));

    auto loaded = Load(document.GetMainFilePath());
    TCaBookmarkList& back = *loaded->GetProject()->GetBookmarkList();
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetBookmark(0)->GetName(), "首层 A轴");
    EXPECT_EQ(back.GetBookmark(1)->GetName(), "二层");
    EXPECT_EQ(back.GetBookmark(1)->GetBluePrintID(), 7);
    EXPECT_DOUBLE_EQ(back.GetBookmark(1)->GetZoom(), 0.5);

    // Clearing in memory is not enough: the save has to take away the list written before, or the
    // next load would bring both bookmarks back.
    back.Clear();
    Save(*loaded);
    EXPECT_EQ(Load(document.GetMainFilePath())->GetProject()->GetBookmarkList()->GetCount(), 0);

    // Saving the first document again puts a list file back, which the next line can then damage.
    Save(document);
    // The element is never closed, so it cannot be parsed. The file must still be there after the
    // load, so that its content is not lost.
    kvld::test::WriteText(listFile, "<BookmarkList X=\"1\">");
    EXPECT_EQ(Load(document.GetMainFilePath())->GetProject()->GetBookmarkList()->GetCount(), 0);
    EXPECT_TRUE(fs::is_regular_file(listFile));
}

TEST(DocumentLoad, TheProjectsDeductionTablesAreReadWithIt)
{
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    Save(document);
    TCaBreakRuleList own;
    kvld::test::AddAnswer(own, "自定义墙", "构件大类", "柱", "是");
    fs::create_directories(temp.Path() / "计算规则");
    ASSERT_EQ(own.SaveToFile(temp.Path() / "计算规则" / "构件截断规则.rul"), 0);
    // The rule tables are shared by the whole program and not held by the document. The row
    // planted here stands for an earlier project's and must be gone after the load, although this
    // project has no such file.
    TCaDeductionRule& rules = GetDeductionRule();
    kvld::test::AddAnswer(rules.GetDigHoleRuleList(), "前一工程", "构件大类", "柱", "是");

    auto loaded = Load(document.GetMainFilePath());
    EXPECT_NE(rules.GetBreakRuleList().FindRule("自定义墙"), nullptr);
    EXPECT_EQ(rules.GetDigHoleRuleList().GetCount(), 0) << "the project has no dig-hole table of its own";
    // The shared tables are emptied again, so that later tests do not find this project's rules.
    // The casts give the three list types one common base to loop over.
    for (TCaRuleTableList* list : {static_cast<TCaRuleTableList*>(&rules.GetBreakRuleList()),
                                   static_cast<TCaRuleTableList*>(&rules.GetDigHoleRuleList()),
                                   static_cast<TCaRuleTableList*>(&rules.GetFillUpRuleList())})
        list->Clear();
}

TEST(DocumentLoad, MissingOptionalAttributesReadTheirDefaults)
{
    TTempFolder temp;
    // Without templates the opening steps add no setting rows, which would take IDs.
    const kvld::test::TProgramDataScope noTemplates(temp.Path() / "none");
    auto loaded = Load(temp.Write("Velcar土建工程主文件.ctf", MainText(kRequired)));
    TCaProject& p = *loaded->GetProject();
    // Units, section length and ExpandAllExpr differ from a new project's values checked at the
    // end: 毫米 against mm, 400 against 200, true against false. An attribute absent from a file
    // must therefore not be filled from the constructor's defaults.
    EXPECT_EQ(p.GetUnitsText(), "毫米");
    EXPECT_EQ(p.Options().CurPrjSpec, "电气工程");
    EXPECT_EQ(p.Options().GZZSectionLength, 400);
    EXPECT_EQ(p.Options().GZZDistance, 6);
    EXPECT_TRUE(p.Options().ExpandAllExpr);
    EXPECT_EQ(p.Options().AdditionalHoopSteelCount, "0");
    EXPECT_EQ(p.Options().ExeVersion, "未知");
    EXPECT_EQ(p.GetFileVersion(), "1.00.0000");
    // Exactly the MX value of kRequired, which holds only because no setting row took an ID while
    // loading.
    EXPECT_EQ(p.IDGenerator().Counter(), 7u);
    // Loading alone does not end the loading state; RunAfterOpenSteps does that, as a test below
    // shows.
    EXPECT_EQ(p.GetOperState(), posLoadingOrCalculating);
    // A new project has other values.
    TCaProject fresh;
    EXPECT_EQ(fresh.GetUnitsText(), "mm");
    EXPECT_EQ(fresh.Options().GZZSectionLength, 200);
    EXPECT_FALSE(fresh.Options().ExpandAllExpr);
}

// A project saved while its figures are out of date (changed since its last
// calculation in full) opens out of date; saved up to date, it opens up to
// date, and so does a main file of an older version, which lacks the mark.
TEST(DocumentLoad, FiguresOutOfDateAreKeptThroughSavingAndAnOlderFileReadsUpToDate)
{
    TTempFolder temp;
    const kvld::test::TProgramDataScope noTemplates(temp.Path() / "none");
    TCaDocument document;
    document.SetFolder((temp.Path() / "工程").string());
    kvld::SetFiguresOutOfDate(*document.GetProject(), true);
    Save(document);
    auto loaded = Load(document.GetMainFilePath());
    EXPECT_TRUE(kvld::ChangedSinceFullCalculation(*loaded->GetProject()));
    kvld::SetFiguresOutOfDate(*loaded->GetProject(), false);
    Save(*loaded);
    EXPECT_FALSE(kvld::ChangedSinceFullCalculation(*Load(document.GetMainFilePath())->GetProject()));
    // Written beside the folder 工程, not into it, so it does not replace the main file saved above.
    auto older = Load(temp.Write("Velcar土建工程主文件.ctf", MainText(kRequired)));
    EXPECT_FALSE(kvld::ChangedSinceFullCalculation(*older->GetProject()));
}

// A main file large enough to be parsed on a thread of its own (thousands of
// precision rules inline) reads every rule in order, and writes the same
// rules back byte for byte.
TEST(DocumentLoad, AMainFileOfThousandsOfRulesReadsEachInOrderAndWritesThemBackTheSame)
{
    TTempFolder temp;
    const kvld::test::TProgramDataScope noTemplates(temp.Path() / "none");
    constexpr int kRules = 3000;
    std::string rules = "<TCaPrecisionList>";
    // The values cycle with different periods, so a rule read at the wrong place is likely to
    // show. Rule 0 gets the default "-0", which a detour through a number would turn into "0".
    for (int i = 0; i < kRules; ++i) {
        const std::string n = std::to_string(i);
        rules += "<RULE CODE=\"Value" + n + "\" NAME=\"数值&amp;" + n + "\"><DECIDE CONDNAME=\"\" DEFARATE=\"-"
            + std::to_string(i % 3) + "\">" + std::to_string(i % 7) + "</DECIDE></RULE>";
    }
    rules += "</TCaPrecisionList>";
    const std::string main = MainText(kRequired, rules);
    // A rule takes about 97 bytes, so 3000 make some 290,000 against the 262,144 needed here.
    // Lowering kRules much would bring the file under the bound, and this line would say so.
    ASSERT_GT(main.size(), 256u * 1024);
    auto loaded = Load(temp.Write("Velcar土建工程主文件.ctf", main));
    const TCaPrecisionList& read = *loaded->GetProject()->GetPrecisionList();
    ASSERT_EQ(read.GetCount(), kRules);
    // Samples both ends and the middle. For 2999 the default is "-2", as 2999 % 3 is 2, and the
    // value is "3", as 2999 % 7 is 3.
    for (const int i : {0, 1, kRules / 2, kRules - 1}) {
        SCOPED_TRACE(i);
        const TCaPrecisionItem& item = *read.GetItem(i);
        EXPECT_EQ(item.GetCode(), "Value" + std::to_string(i));
        EXPECT_EQ(item.GetName(), "数值&" + std::to_string(i));
        ASSERT_NE(item.GetRule(), nullptr);
        EXPECT_EQ(item.GetRule()->GetDefValue(), "-" + std::to_string(i % 3));
        EXPECT_EQ(item.GetRule()->GetValue(), std::to_string(i % 7));
    }

    TTempFolder again;
    loaded->SetFolder(again.Path().string());
    Save(*loaded);
    // Finding the whole block as one piece checks order, escaping and bytes at once.
    EXPECT_NE(ReadText(again.Path() / kMainFileName).find(rules), std::string::npos);
}

TEST(DocumentLoad, MissingRequiredAttributesAndBadCountersFailTheLoad)
{
    TTempFolder temp;
    for (const char* name : {"NM", "CA", "MX", "BS", "BF", "BT", "BST"}) {
        std::string attributes(kRequired);
        // The leading space and the "=" make the match exact: " BS=" cannot hit BST. The erasure
        // runs from that space to the closing quotation mark, so for CA the seven characters of `
        // CA="F"` go.
        const std::size_t at = attributes.find(std::string(" ") + name + "=");
        attributes.erase(at, attributes.find('"', attributes.find('"', at) + 1) + 1 - at);
        const fs::path file = temp.Write(std::string(name) + "/main.ctf", MainText(attributes));
        TCaDocument document;
        // Neither 0 nor -1, so the -1 checked below must have been set by the failing load, before
        // the exception left it.
        int result = 5;
        EXPECT_THROW(document.LoadFromFile(file, result), kvld::Exception) << name;
        EXPECT_EQ(result, -1);
    }
    std::string bad(kRequired);
    // The six characters MX="7" are replaced, leaving the attribute present but not a number. That
    // must fail as well and not count as 0.
    bad.replace(bad.find("MX=\"7\""), 6, "MX=\"x\"");
    const fs::path file = temp.Write("mx.ctf", MainText(bad));
    TCaDocument document;
    int result = 0;
    const std::string error = ErrorText<kvld::Exception>([&] { document.LoadFromFile(file, result); });
    EXPECT_NE(error.find("TRdIDGenerator LoadFromString Type Error: Not A Integer."), std::string::npos) << error;
    EXPECT_THROW(document.LoadFromFile(temp.Path() / "none.ctf", result), kvld::Exception);
}

TEST(DocumentLoad, PlainPasswordsOfOlderFilesAreCheckedAndNotWrittenAgain)
{
    TTempFolder temp;
    const fs::path file = temp.Write("Velcar土建工程主文件.ctf", MainText(std::string(kRequired) + R"( PS="" PW="abc")"));
    // The order matters: the pass with "abc" saves over the file, so "abd" is then checked against
    // the digest and no longer against the plain text.
    for (const char* entered : {"abc", "abd"}) {
        TCaDocument document;
        // The project leaves the decision to this callback. If it does not accept, LoadFromFile
        // throws and answers -1.
        document.GetProject()->OnCheckPrjPassWord = [&](std::string_view Stored, bool& Accepted) {
            Accepted = kvld::PasswordMatches(Stored, entered);
        };
        int result = 0;
        if (std::string_view(entered) == "abd") {
            EXPECT_THROW(document.LoadFromFile(file, result), kvld::Exception);
            EXPECT_EQ(result, -1);
            continue;
        }
        document.LoadFromFile(file, result);
        EXPECT_TRUE(document.GetProject()->CheckPrjPassword("abc"));
        Save(document);
        // The main file was loaded from its regular name, so the save went to the same path, and
        // reading it again shows what replaced the plain password.
        const std::string text = ReadText(file);
        EXPECT_EQ(text.find(R"(PW="abc")"), std::string::npos);
        EXPECT_NE(text.find(R"(PW="SHA256$)"), std::string::npos);
    }
}

// Counts the change notices a project sends, so a test can tell one announcement from none or from
// several.
class TCountingObserver : public TObject, public ICaProjectObserver {
public:
    void ProjectChanged(TCaProject*) override { ++FTold; }
    int FTold = 0;
};

TEST(DocumentLoad, OnlyFilesOlderThanThePresentDefinitionsAreAnnouncedWhenTheyEnd)
{
    TTempFolder temp;
    // The boundary lies between 0010 and 0011: the older file is announced once, the others not at
    // all.
    const std::vector<std::pair<std::string, int>> cases = {{"1.00.0010", 1}, {"1.00.0011", 0}, {"1.00.0015", 0}};
    for (const auto& [version, told] : cases) {
        const fs::path file
            = temp.Write(version + "/main.ctf", MainText(std::string(kRequired) + " FILEVER=\"" + version + "\""));
        TCaDocument document;
        TCountingObserver observer;
        document.GetProject()->AddObserver(&observer);
        std::vector<std::string> steps;
        // Collects the progress texts, so the test can check which step came last.
        document.GetProject()->OnStepSysBar = [&](TCaProject*, std::string_view Text, int) { steps.emplace_back(Text); };
        int result = -1;
        document.LoadFromFile(file, result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(observer.FTold, told) << version;
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), "正在处理构件相关数据");
        // Still loading: the recalculation's notice changed nothing.
        EXPECT_FALSE(document.GetProject()->Modified()) << version;
        EXPECT_FALSE(document.GetProject()->GetRecalculatingAll());
    }
}

TEST(DocumentOpen, TheAfterOpenStepsFollowTheFileVersion)
{
    struct TCase {
        const char* FVersion;
        bool FUpgraded;
        bool FRebuilt;
    };
    // The cases sit on both sides of two boundaries. Up to 0005 the summaries are upgraded, from
    // 0007 on the inter floors are rebuilt, and 0006 gets neither.
    for (const TCase& c : {TCase{"1.00.0005", true, false}, TCase{"1.00.0006", false, false},
                           TCase{"1.00.0007", false, true}, TCase{"1.00.0015", false, true}}) {
        TTempFolder temp;
        TCaDocument document;
        document.SetFolder(temp.Path().string());
        TCaProject& p = *document.GetProject();
        p.CreateDefaultFloors();
        TCaInterFloorList& inter = p.GetCompTypeList().GetInterFloorList();
        // Emptied first, so that any inter floor found afterwards was made by the steps under
        // test.
        inter.Clear();
        p.SetFileVersion(c.FVersion);
        std::vector<int> states;
        // Recording the state for every call checks two things together: that the hook ran once or
        // not at all, and that the project was in its loading state at that moment.
        p.OnBeforeFarCompSumCompatible = [&](TCaProject* q) { states.push_back(q->GetOperState()); };
        document.RunAfterOpenSteps();
        EXPECT_EQ(states, c.FUpgraded ? std::vector<int>{posLoadingOrCalculating} : std::vector<int>{}) << c.FVersion;
        EXPECT_EQ(inter.GetCount() > 0, c.FRebuilt) << c.FVersion;
        EXPECT_EQ(p.GetOperState(), posIdle);
        EXPECT_EQ(ReadText(temp.Path() / "TmpData" / "PrjStatus.mf"), "0\n");
    }
}

TEST(DocumentSave, AMainFileOfAnotherKindInTheFolderIsLeftAlone)
{
    TTempFolder temp;
    // Same name, different extension: a save that matched files by stem would take this one for
    // its own main file.
    const fs::path sameName = temp.Write("Velcar土建工程主文件.caf", "旧格式");
    const fs::path other = temp.Write("工程.caf", "另一个");
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    // An old version makes the save clean up stale list files as well.
    document.GetProject()->SetFileVersion("1.00.0003");
    Save(document);
    // The first save finds no .ctf to back up. The second one makes that backup, and it must not
    // make one of the .caf.
    Save(document);
    EXPECT_EQ(ReadText(sameName), "旧格式");
    EXPECT_EQ(ReadText(other), "另一个");
    EXPECT_FALSE(fs::exists(sameName.string() + ".bak"));
    EXPECT_TRUE(fs::exists(document.GetMainFilePath().string() + ".bak"));
}

TEST(DocumentSave, WithoutAFolderNothingIsWritten)
{
    TCaDocument document;
    // A missing folder is reported twice over: the exception carries the message, and the result
    // changes from 0 to 1. A medium that fails during writing gives only the result, without an
    // exception.
    int result = 0;
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { document.Save(result); }), "未设置文档保存路径！");
    EXPECT_EQ(result, 1);
}

TEST(DocumentLoad, ListReferencesNameFilesOnlyByTheirExactGUID)
{
    TTempFolder temp;
    const std::string guid = "{0123ABCD-0123-4567-89AB-0123456789AB}";
    // A missing list file leaves the list as it is, under the reference's GUID.
    auto loaded = Load(temp.Write(
        "a/main.ctf", MainText(kRequired, "<COMPLIST GUID=\"" + guid + "\"/><TabCompSet GUID=\"x\"/>")));
    EXPECT_EQ(loaded->GetProject()->GetComponentList()->GetGUID(), guid);
    // A list file whose own GUID could name no file keeps the reference's.
    temp.Write(fs::path("a") / kComponentFolder / (guid + ".xml"),
               R"(<COMPLIST ID="9" CA="T"><SData GUID="..\x" ParentID=""></SData></COMPLIST>)");
    // The same main file is read again, now with a list file present. The flag CA="T" proves that
    // the file was read, although the GUID inside it was not taken over.
    loaded = Load(temp.Path() / "a" / "main.ctf");
    EXPECT_EQ(loaded->GetProject()->GetComponentList()->GetGUID(), guid);
    EXPECT_TRUE(loaded->GetProject()->GetComponentList()->GetCalculated());
    // The second one starts with a well-formed GUID, so checking only the beginning would let it
    // through; the whole text has to match. An empty reference fails the load too.
    for (const char* bad : {"../../outside", "{0123ABCD-0123-4567-89AB-0123456789AB}/../x", ""}) {
        const fs::path file
            = temp.Write("b/main.ctf", MainText(kRequired, "<COMPLIST GUID=\"" + std::string(bad) + "\"/>"));
        TCaDocument document;
        int result = 0;
        EXPECT_THROW(document.LoadFromFile(file, result), kvld::Exception) << bad;
    }
}

TEST(DocumentSave, TheFileVersionWrittenIsTheCurrentOneAndOldFilesLoseStaleListFiles)
{
    TTempFolder temp;
    const fs::path main
        = temp.Write("Velcar土建工程主文件.ctf", MainText(std::string(kRequired) + R"( FILEVER="1.00.0003")"));
    const fs::path stale = temp.Write(fs::path(kComponentFolder) / "{11111111-2222-3333-4444-555555555555}.xml");
    // Its name is no GUID, so the clean-up of old list files must leave it alone even in a summary
    // folder.
    const fs::path notes = temp.Write(fs::path(kSummaryFolder) / "说明.xml");
    const fs::path other = temp.Write(fs::path(kBluePrintFolder) / "{11111111-2222-3333-4444-555555555555}.xml");
    auto loaded = Load(main);
    Save(*loaded);
    EXPECT_NE(ReadText(main).find(R"(FILEVER="1.00.0015")"), std::string::npos);
    // The current version goes to the file only; the project in memory still tells which version
    // it was opened from.
    EXPECT_EQ(loaded->GetProject()->GetFileVersion(), "1.00.0003");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(notes));
    // A list file of no sheet or drawing file is gone from the drawing folder
    // after any save, whatever the file version.
    EXPECT_FALSE(fs::exists(other));
    const auto own = loaded->GetProject()->GetCompSummaryList()->GetGUID();
    EXPECT_TRUE(fs::exists(temp.Path() / kSummaryFolder / (own + ".xml")));
}

TEST(DocumentSave, AReadOnlyMainFileIsSavedOverAndStaysWritable)
{
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    Save(document);
    const fs::path main = document.GetMainFilePath();
    // These are all the permissions left, so no one may write the file. The save must still
    // succeed, and the file must end up writable for its owner.
    fs::permissions(main, fs::perms::owner_read | fs::perms::group_read);
    document.GetProject()->SetName("改名");
    Save(document);
    EXPECT_NE(ReadText(main).find(R"(NM="改名")"), std::string::npos);
    EXPECT_NE(fs::status(main).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST(DocumentLoad, OldFilesGetTheDefaultRulesForTheirBillYearBeforeTheirSettings)
{
    TTempFolder temp;
    TTempFolder program;
    // While this lives, the program's shipped data is looked up in the second folder, so the
    // default rule files written below are the ones found.
    const kvld::test::TProgramDataScope shipped(program.Path());
    const fs::path data = program.Path() / "系统数据";
    const fs::path bill13 = data / "清单规则" / "13清单" / "默认计算规则.rul";
    const fs::path quota = data / "定额规则" / "默认计算规则.rul";
    for (const auto& [path, text] : {std::pair{bill13, "13"}, std::pair{quota, "定额"}}) {
        fs::create_directories(path.parent_path());
        kvld::test::WriteText(path, text);
    }
    TCaDocument survey;
    survey.SetFolder(temp.Path().string());
    survey.GetProject()->GetPrjSurvey()->SetQDYear("2013");
    Save(survey);
    const std::string guid = survey.GetProject()->GetPrjSurvey()->GetGUID();
    // The survey stands before the settings, as its bill year, 2013, selects the folder 13清单 from
    // which the default rules are copied.
    const std::string children = "<PRJSURVEY GUID=\"" + guid + "\"/><ProjectSetting></ProjectSetting>";
    for (const char* version : {"1.00.0011", "1.00.0012"}) {
        // Without this, the rule file copied in the round for 0011 would still be there in the
        // round for 0012 and hide that nothing was copied.
        fs::remove_all(temp.Path() / "清单规则");
        const fs::path main = temp.Write(kMainFileName,
                                         MainText(std::string(kRequired) + " FILEVER=\"" + version + "\"", children));
        auto loaded = Load(main);
        const bool old = std::string_view(version) == "1.00.0011";
        EXPECT_EQ(fs::exists(temp.Path() / "清单规则" / "清单规则.rul"), old) << version;
        if (old) {
            EXPECT_EQ(ReadText(temp.Path() / "清单规则" / "清单规则.rul"), "13");
            EXPECT_EQ(ReadText(temp.Path() / "定额规则" / "定额规则.rul"), "定额");
        }
        kvld::TVariant year;
        EXPECT_EQ(loaded->GetProject()->GetProp("QDYear", year), 0);
    }
}

// Files of the process may grow only to Limit bytes while it lives.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Limit)
    {
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error instead, as it would on a full medium.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        // Only the soft limit is lowered. A lowered hard limit could not be raised again without
        // privileges, and every later test would run under it.
        rlimit limit = FOld;
        limit.rlim_cur = Limit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        // Undone in reverse order: the limit is lifted while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

TEST(DocumentSave, AMainFileThatCannotBeCompletedLeavesThePreviousFiles)
{
    TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    TCaProject& p = *document.GetProject();
    Save(document);
    // A second save is needed so that a backup exists. At this point the backup holds the first
    // save and the main file the second.
    p.SetName("第二次");
    Save(document);
    const fs::path main = document.GetMainFilePath();
    const fs::path backup(main.native() + ".bak");
    const std::string previous = ReadText(main);

    // The medium fills up while the main file is written.
    p.SetName(std::string(64 * 1024, 'x'));
    // The name alone takes 64 KiB, twice the limit set below, so the main file cannot be finished.
    p.SetDirty(true);
    int result = 0;
    {
        // The limit holds for this block only, so the checks afterwards and the repeated save
        // write without it.
        TFileSizeLimit limit(32 * 1024);
        document.Save(result);
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.GetOperState(), posSaveFailed);
    EXPECT_TRUE(p.SaveFailed());
    EXPECT_TRUE(p.Modified());
    EXPECT_EQ(ReadText(main), previous);
    // The backup has moved on to the second save's text, so the copy was made before the main file
    // failed. Main file and backup now read the same.
    EXPECT_EQ(ReadText(backup), previous);
    // The copy is one of its own: writing into the main file leaves it.
    EXPECT_FALSE(fs::equivalent(main, backup));
    EXPECT_EQ(ReadText(temp.Path() / "TmpData" / "PrjStatus.mf"), "4\n");
    // No temporary file is left behind.
    for (const std::string& name : FileNames(temp.Path()))
        EXPECT_NE(name.front(), '.') << name;

    // Once the medium has room again, the next save writes the change.
    document.Save(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.GetOperState(), posIdle);
    EXPECT_FALSE(p.Modified());
    EXPECT_NE(ReadText(main).find(std::string(64 * 1024, 'x')), std::string::npos);
    EXPECT_EQ(ReadText(backup), previous);
    EXPECT_EQ(ReadText(temp.Path() / "TmpData" / "PrjStatus.mf"), "0\n");
}

// A saved project whose main file is rewritten in the payload form.
struct TPayloadFixture {
    TTempFolder FTemp;
    TCaDocument FOriginal;
    std::string FElement;
    fs::path FMain;

    TPayloadFixture()
    {
        // The folder, its list files and FOriginal stay as saved; only the main file is rewritten
        // later, so a loaded project can be compared with FOriginal.
        FOriginal.SetFolder(FTemp.Path().string());
        Fill(*FOriginal.GetProject());
        int result = -1;
        FOriginal.Save(result);
        FMain = FOriginal.GetMainFilePath();
        FElement = ElementOf(ReadText(FMain));
    }
    // Replaces the main file by one with the given header attributes and the payload in a CDATA
    // section. The list files beside it are left as they are.
    void Write(std::string_view Header, const std::string& Payload)
    {
        kvld::test::WriteText(FMain, "<CALCEXPRDOC><HEADER " + std::string(Header) + "><THEDATA><![CDATA[" + Payload
                                        + "]]></THEDATA></HEADER></CALCEXPRDOC>");
    }
};

TEST(DocumentLoad, APayloadIsDecodedIntoAPrivateCopyThatStandsForTheMainFile)
{
    TPayloadFixture f;
    // The small "t" shows that the header's flags are read without regard to case.
    f.Write(R"(ENCRYPT="T" COMPRESS="t")", EncodePayload(f.FElement, static_cast<std::uint32_t>(f.FElement.size())));
    TCaDocument document;
    fs::path copy;
    document.PrepareLoadCopy(f.FMain, copy);
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(copy.parent_path(), f.FMain.parent_path());
    EXPECT_EQ(ReadText(copy), std::string(kFrameHead) + f.FElement + std::string(kFrameTail));
    int result = -1;
    // The document that prepared the copy must also be the one to load it, as it has to look for
    // the list files beside the real main file and not beside the copy.
    document.LoadFromFile(copy, result);
    EXPECT_EQ(result, 0);
    // Loading uses up the decoded copy, so no plain text of the project is left lying about.
    EXPECT_FALSE(fs::exists(copy));
    // The lists were read from the main file's folder, which stays the project's.
    EXPECT_EQ(document.GetFolderPath(), f.FOriginal.GetFolderPath());
    EXPECT_EQ(document.GetProject()->GetPrjSurvey()->GetBzCorp(), "编制单位");
    EXPECT_TRUE(document.GetProject()->Equals(f.FOriginal.GetProject()));
}

TEST(DocumentLoad, OnlyBothHeaderValuesTrueMeanAPayload)
{
    TPayloadFixture f;
    // One flag says T, yet the element is plain. It has to be read as it stands, without any
    // decoding.
    kvld::test::WriteText(f.FMain, R"(<CALCEXPRDOC><HEADER ENCRYPT="T" COMPRESS="F">)" + f.FElement
                                      + std::string(kFrameTail));
    TCaDocument document;
    // Starts with a name in it, so an empty path afterwards shows that the call cleared it.
    fs::path copy = "x";
    document.PrepareLoadCopy(f.FMain, copy);
    EXPECT_TRUE(copy.empty());
    int result = -1;
    document.LoadFromFile(f.FMain, result);
    EXPECT_TRUE(document.GetProject()->Equals(f.FOriginal.GetProject()));
}

TEST(DocumentLoad, APayloadThatDoesNotInflateToItsLengthFailsTheOpen)
{
    TPayloadFixture f;
    const auto size = static_cast<std::uint32_t>(f.FElement.size());
    // One byte too many, one too few, and the largest value four bytes can hold. The last must be
    // refused like the others.
    for (std::uint32_t length : {size + 1, size - 1, 0xFFFFFFFFu}) {
        f.Write(R"(ENCRYPT="T" COMPRESS="T")", EncodePayload(f.FElement, length));
        TCaDocument document;
        fs::path copy;
        EXPECT_THROW(document.PrepareLoadCopy(f.FMain, copy), kvld::EReadError) << length;
        EXPECT_TRUE(copy.empty());
    }
    f.Write(R"(ENCRYPT="T" COMPRESS="T")", "no base64!");
    TCaDocument document;
    fs::path copy;
    EXPECT_THROW(document.PrepareLoadCopy(f.FMain, copy), kvld::Exception);
}

// A short main file can name storeys that stand for any number of floors, and
// formulas nested deep: opening it answers at once, refusing the floors with a
// message, and the formulas evaluate at once.
TEST(DocumentOpen, StoreysOfEndlessFloorsAreRefusedAndDeepFormulasAnswerAtOnce)
{
    // The same full range 29 times over: a short text that asks for far more floors than a project
    // may have.
    std::string repeated = "B999-999";
    for (int i = 0; i < 28; ++i)
        repeated += ",B999-999";
    std::string nested = "5";
    // Each level wraps the one before in a condition that is true, so the answer stays 5. An
    // evaluator that worked out a branch twice per level would need about 2 to the power of 100
    // steps. The ">" is escaped because the formula goes into an attribute.
    for (int level = 0; level < 100; ++level)
        nested = "_IF(1&gt;0," + nested + ",2)";
    const std::string storeys = R"(<TYPELIST><BFList><BF FR=")" + repeated + R"(" TY="首层" HT="3000"/><BF FR="1000" HT="3000" AA=")"
        + nested + R"("/></BFList></TYPELIST>)";
    TTempFolder temp;
    // Processor time of this thread, not the wall clock: the bound tells an
    // answer at once from one that never comes, however busy the machine is.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    const double start = cpuSeconds();
    auto document = Load(temp.Write("Velcar土建工程主文件.ctf",
                                    MainText(std::string(kRequired) + R"( FILEVER="1.00.0015")", storeys)));
    TCaProject& p = *document->GetProject();
    // Loading takes both storeys as they are written; the refusal comes only with the steps after
    // opening.
    ASSERT_EQ(p.GetBuildingFloorList()->GetCount(), 2);
    // The step that raises leaves the project in the state it was found in.
    p.SetOperState(posSaving);
    try {
        document->RunAfterOpenSteps();
        ADD_FAILURE() << "the inter floors were rebuilt";
    } catch (const kvld::EConvertError& e) {
        EXPECT_STREQ(e.what(), "楼层数超过1999层，请输入[B999, 999]之间不重复的楼层！");
    }
    EXPECT_EQ(p.GetOperState(), posSaving);
    // The refusal comes before any floor is made, so no half-built list is left behind.
    EXPECT_EQ(p.GetCompTypeList().GetInterFloorList().GetCount(), 0);
    // The stored area formula, as the evaluator reads it.
    kvld::TVariant area;
    // The second storey carries the nested formula in its AA attribute.
    ASSERT_EQ(kvld::SharedCalcObj().Calculate(nullptr, p.GetBuildingFloorList()->FloorAt(1)->GetAreaExpr(), area), 0);
    EXPECT_EQ(area.AsString(), "5");
    EXPECT_LT(cpuSeconds() - start, 5.0);
}

} // namespace

// ---- a save is whole or not at all ----------------------------------------------

// What tells one save from another: a text in the main file and in the survey's
// file, flags in the files of the components and of the blueprint components, a
// calculation setting in its settings file, and a sheet that save "B" adds.
TCaCalcSettingParamList& MarkSettings(TCaProject& p)
{
    // The kind asked for and the type cast to belong together and must be changed together, as a
    // mismatch would give a null pointer here.
    return *dynamic_cast<TCaCalcSettingParamList*>(
        p.GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::CalcSettingParam));
}

// "A" has to be set before "B": it adds the two bookmarks of which "B" deletes one and renames the
// other.
void Mark(TCaProject& p, const std::string& Text)
{
    p.SetName(Text);
    p.GetPrjSurvey()->SetBzCorp(Text);
    p.GetComponentList()->SetCalculated(Text == "B");
    p.GetBluePrintComponentList()->SetCalculated(Text == "B");
    TCaCalcSettingParamList& settings = MarkSettings(p);
    // The row is made once, by the first call; later calls find it by its code and change only the
    // value.
    if (!settings.FindByCode("MARK")) {
        auto* row = kvld::NewObject<TCaCalcSettingParam>();
        row->SetCode("MARK");
        row->SetCalType("0");
        settings.Add(row);
        row->SetOwner(&settings);
    }
    settings.FindByCode("MARK")->SetValue(Text);
    TCaBookmarkList& bookmarks = *p.GetBookmarkList();
    if (Text == "B") {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(p.GetBluePrintList());
        // Fill adds no sheet, so MarksOf can tell the two saves apart by a count of exactly one.
        p.GetBluePrintList()->Add(sheet);
        // One bookmark goes, the other's own file changes.
        bookmarks.Delete(0);
        bookmarks.GetBookmark(0)->SetName("B");
    } else {
        for (const char* name : {"A1", "A2"}) {
            auto* bookmark = kvld::NewObject<TCaBookmark>();
            bookmark->SetOwner(&bookmarks);
            bookmark->SetName(name);
            bookmarks.Add(bookmark);
        }
    }
    // Tests read Modified() after a failed save, so the changes must count as unsaved from the
    // start.
    p.SetDirty(true);
}

// Gives "A" or "B" only for the exact bookmarks of that save. Anything else is shown as "?" with
// the names found, so no bookmarks at all read as a bare "?".
std::string BookmarkMark(TCaProject& p)
{
    std::string names;
    const TCaBookmarkList& bookmarks = *p.GetBookmarkList();
    for (int i = 0; i < bookmarks.GetCount(); ++i)
        names += bookmarks.GetBookmark(i)->GetName() + ";";
    return names == "A1;A2;" ? "A" : names == "B;" ? "B" : "?" + names;
}

// Joins seven marks with "|", taken from different files of the folder. A save applied in part
// would show as a mixture, such as B|B|A|A|A|A|A, and match neither of the expected texts.
std::string MarksOf(TCaProject& p)
{
    return p.GetName() + "|" + p.GetPrjSurvey()->GetBzCorp() + "|" + (p.GetComponentList()->GetCalculated() ? "B" : "A")
        + "|" + (p.GetBluePrintComponentList()->GetCalculated() ? "B" : "A") + "|"
        + MarkSettings(p).GetValueByCode("MARK") + "|" + (p.GetBluePrintList()->GetCount() == 1 ? "B" : "A") + "|"
        + BookmarkMark(p);
}

// A folder in memory where the system has one, as these tests save hundreds
// of times and what they show does not depend on the medium.
struct TMemoryFolder {
    fs::path FFolder;
    TMemoryFolder()
    {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp replaces the six X in place, so it needs a buffer of its own that it can write
        // to. If it fails, the path stays empty.
        std::string name = (base / "kvld-save-XXXXXX").string();
        FFolder = ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
    }
    ~TMemoryFolder()
    {
        // With an error code remove_all reports failures without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(FFolder, ec);
    }
    const fs::path& Path() const { return FFolder; }
};

// A folder holding save "A" and a document about to save "B" over it.
struct TSaveOverA {
    // Declared before the document, so the folder exists first and is removed only after the
    // document is gone.
    TMemoryFolder FTemp;
    TCaDocument FDocument;
    TSaveOverA()
    {
        FDocument.SetFolder(FTemp.Path().string());
        Fill(*FDocument.GetProject());
        Mark(*FDocument.GetProject(), "A");
        int result = -1;
        FDocument.Save(result);
        EXPECT_EQ(result, 0);
        // From here on the folder holds "A" while the document in memory holds "B", unsaved.
        Mark(*FDocument.GetProject(), "B");
    }
    // Returns the result unchecked, as the tests that use it expect failures too.
    int SaveB()
    {
        int result = -1;
        FDocument.Save(result);
        return result;
    }
    // How the folder opens; no temporary file or journal stays after it.
    std::string Opened() const
    {
        // Opening comes first, because it has to finish or drop an interrupted save; only
        // afterwards must the folder be free of temporary files and journals.
        auto document = Load(FTemp.Path() / kMainFileName);
        for (const auto& entry : fs::recursive_directory_iterator(FTemp.Path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(kvld::IsTemporaryFileName(name) || name == kvld::kFileJournalName) << entry.path();
        }
        return MarksOf(*document->GetProject());
    }
};

// One letter for each mark, in the order MarksOf joins them; a mark added there needs a letter
// more in both texts.
constexpr std::string_view kMarksA = "A|A|A|A|A|A|A";
constexpr std::string_view kMarksB = "B|B|B|B|B|B|B";

TEST(DocumentSaveWhole, AFailureAtAnyCallOpensAsThePreviousSaveOrTheNewOne)
{
    // An undisturbed save on a fixture of its own tells how many file calls there are, so the loop
    // below can let each of them fail in turn.
    const int calls = [] {
        TSaveOverA fixture;
        return kvld::test::CountFileCalls([&] { EXPECT_EQ(fixture.SaveB(), 0); });
    }();
    // A hook that saw no calls would give empty loops and a test that passes without checking
    // anything.
    ASSERT_GT(calls, 30);
    int failed = 0;
    for (int error : {ENOSPC, EIO}) {
        for (int i = 0; i < calls; ++i) {
            // A new fixture for every call, as a failed or completed save leaves the folder in a
            // different state.
            TSaveOverA fixture;
            int result = -1;
            kvld::test::RunFailingAt(i, error, [&] { result = fixture.SaveB(); });
            const std::string opened = fixture.Opened();
            // A failure is reported; a save that answers 0 is whole.
            if (result == 0) {
                EXPECT_EQ(opened, kMarksB) << "call " << i;
            } else {
                // Either state is right after a failure, because the call that fails may come
                // after the new files have already been committed.
                EXPECT_TRUE(opened == kMarksA || opened == kMarksB) << "call " << i << ": " << opened;
                TCaProject& p = *fixture.FDocument.GetProject();
                EXPECT_EQ(p.GetOperState(), posSaveFailed);
                // Nothing of the changes is lost: they stay unsaved in memory, and
                // a save that can write them does.
                EXPECT_EQ(MarksOf(p), kMarksB) << "call " << i;
                EXPECT_TRUE(p.Modified()) << "call " << i;
                // Puts the state back by hand, so the repeated save starts as an ordinary one.
                p.SetOperState(posIdle);
                EXPECT_EQ(fixture.SaveB(), 0) << "call " << i;
                EXPECT_EQ(fixture.Opened(), kMarksB) << "call " << i;
                ++failed;
            }
        }
    }
    // Both errors together give twice as many runs as there are calls, and more than a quarter of
    // them must have reported a failure: with 40 calls, over 20 of the 80 runs. This shows that
    // the injected errors really reach the save.
    EXPECT_GT(failed, calls / 2);
}

// Deleting every bookmark is part of the save: a save that fails at any call
// opens with the previous save's bookmarks or with none, and says which.
TEST(DocumentSaveWhole, DeletingAllBookmarksIsSavedWithTheRestOrNotAtAll)
{
    const auto saveWithoutBookmarks = [](TSaveOverA& Fixture) {
        // Clears the bookmarks of state "B" in memory, while the folder still holds the two of
        // save "A".
        Fixture.FDocument.GetProject()->GetBookmarkList()->Clear();
        return Fixture.SaveB();
    };
    const int calls = [&] {
        TSaveOverA fixture;
        return kvld::test::CountFileCalls([&] { EXPECT_EQ(saveWithoutBookmarks(fixture), 0); });
    }();
    for (int i = 0; i < calls; ++i) {
        TSaveOverA fixture;
        int result = -1;
        kvld::test::RunFailingAt(i, EIO, [&] { result = saveWithoutBookmarks(fixture); });
        const std::string opened = fixture.Opened();
        // The seventh mark is cut off and replaced by "?", which is what BookmarkMark gives for an
        // empty list. The other six marks stay B.
        const std::string withoutBookmarks = std::string(kMarksB.substr(0, kMarksB.size() - 1)) + "?";
        if (result == 0)
            EXPECT_EQ(opened, withoutBookmarks) << "call " << i;
        else
            EXPECT_TRUE(opened == kMarksA || opened == withoutBookmarks) << "call " << i << ": " << opened;
    }
}

TEST(DocumentSaveWhole, AKillAtAnyCallOpensAsThePreviousSaveOrTheNewOne)
{
    const int calls = [] {
        TSaveOverA fixture;
        return kvld::test::CountFileCalls([&] { fixture.SaveB(); });
    }();
    int newer = 0;
    for (int i = 0; i < calls; ++i) {
        TSaveOverA fixture;
        ASSERT_TRUE(kvld::test::RunKilledAt(i, [&] { fixture.SaveB(); })) << "call " << i;
        const std::string opened = fixture.Opened();
        EXPECT_TRUE(opened == kMarksA || opened == kMarksB) << "call " << i << ": " << opened;
        // Counts the runs that opened as the new save.
        newer += opened == kMarksB;
    }
    // Both outcomes have to occur. Kills before the commit must open as "A" and kills after it as
    // "B"; if one were absent, the switch between the two would not have been covered.
    EXPECT_GT(newer, 0);
    EXPECT_LT(newer, calls);
}

TEST(DocumentSaveWhole, TemporaryFilesOfACutShortSaveGoAtTheNextSave)
{
    TSaveOverA fixture;
    // The name has the form of a temporary file of a save, here for a file that no list owns. It
    // has to be recognised by that form alone, as no journal mentions it.
    const fs::path stale = fixture.FTemp.Path() / kComponentFolder / ".x.xml.kvldtmp.AbC123";
    kvld::test::WriteText(stale, "half");
    EXPECT_EQ(fixture.SaveB(), 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(fixture.Opened(), kMarksB);
}

TEST(DocumentSaveWhole, AFolderWhoseLastSaveCannotBeFinishedNeitherSavesNorOpens)
{
    TSaveOverA fixture;
    const fs::path folder = fixture.FTemp.Path();
    // A save cut short after its journal, in a folder that refuses renames.
    const std::string temp = std::string(".") + kMainFileName + ".kvldtmp.Zz00Yy";
    kvld::test::WriteText(folder / temp, "new main file");
    // The journal names the temporary file, then the file it is to replace, and closes with END.
    // It stands for a save whose files were all written but not yet renamed.
    kvld::test::WriteText(folder / kvld::kFileJournalName,
                          "KVLD FILE TRANSACTION 1\n" + temp + "\n" + kMainFileName + "\nEND\n");
    {
        // Only renames fail, with the error of a read-only file system; reading and writing still
        // work. The journal therefore cannot be carried out, and neither a save nor a load may go
        // on past it.
        kvld::TFileFaultScope refuse([](kvld::TFileCall Call) { return Call == kvld::TFileCall::Rename ? EROFS : 0; });
        EXPECT_EQ(fixture.SaveB(), 1);
        EXPECT_EQ(fixture.FDocument.GetProject()->GetOperState(), posSaveFailed);
        TCaDocument other;
        int result = 0;
        // Loading raises an error naming the folder, where the save above only answered 1.
        EXPECT_EQ(ErrorText<kvld::EReadError>([&] { other.LoadFromFile(folder / kMainFileName, result); }),
                  "无法完成上次保存的工程文件: " + folder.string());
    }
    // Once renames work again, the save is finished.
    kvld::RecoverFolder(folder);
    // The text comes from the journal's temporary file, so recovery completed the interrupted
    // save, and the refused save "B" left no trace in the main file.
    EXPECT_EQ(ReadText(folder / kMainFileName), "new main file");
    EXPECT_FALSE(fs::exists(folder / kvld::kFileJournalName));
}
