/*
 * Exercises the steel store: filing figures under bend and hook cases, finding and naming figures,
 * and saving the library as XML and loading it again. Figure builds a figure, gives it to FStore
 * and returns a raw pointer to what the store now owns. Adding a figure also files its bend and
 * hook codes as cases, whose order the tests read through Codes. The file tests work in a
 * temporary folder and compare saved text through FileText.
 */
#include "BusiModel/SteelShapes/unCaSteelStore.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class SteelStore : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterSteelFigureClasses(); }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    TCaSysStoreSteel* Figure(const char* Code, const char* Bended = "", const char* Kink = "")
    {
        auto figure = kvld::MakeObject<TCaSysStoreSteel>();
        figure->SetCode(Code);
        figure->SetName(Code);
        figure->SetBended(Bended);
        figure->SetKink(Kink);
        // The bend and hook codes are set before this call, so that Add has them to file. The
        // unique_ptr lets go only afterwards, when the store holds the figure.
        FStore.Add(figure.get());
        return figure.release();
    }
    static std::vector<std::string> Codes(const TCaSteelCaseList& List)
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List.GetCount(); ++i)
            codes.push_back(List.CodeAt(i));
        return codes;
    }
    static std::string FileText(const std::filesystem::path& File)
    {
        // Binary mode keeps line ends as they are on disk, so texts can be compared byte for byte.
        std::ifstream in(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::unique_ptr<TCaSteelStore> FOwned = kvld::MakeObject<TCaSteelStore>();
    // Refers to the object held by FOwned, so FOwned must stay declared before it: members are
    // initialised in the order of their declaration.
    TCaSteelStore& FStore = *FOwned;
    kvld::test::TTempFolder FTemp;
};

} // namespace

TEST_F(SteelStore, TheOtherCaseStaysLastAndCasesStayUnique)
{
    TCaSteelBendedList& bends = *FStore.GetBendedList();
    // An empty code stands for the "其它" case. It is created first here, yet the case added next is
    // placed before it.
    EXPECT_EQ(bends.FindOrAdd("")->GetCode(), "其它");
    bends.FindOrAdd("90度弯折");
    EXPECT_EQ(Codes(bends), (std::vector<std::string>{"90度弯折", "其它"}));

    // Two figures with the same pair of codes must lead to one bend case holding one hook case.
    Figure("1", "两端弯折", "无弯钩");
    Figure("2", "两端弯折", "无弯钩");
    Figure("3", "", "无弯钩"); // files nothing without a bend case
    EXPECT_EQ(Codes(bends), (std::vector<std::string>{"90度弯折", "两端弯折", "其它"}));
    EXPECT_EQ(Codes(*bends.FindByCode("两端弯折")->GetKinkList()), std::vector<std::string>{"无弯钩"});

    // A hook case joins the bend case found in any letter case; a bend case
    // is then added beside it when the code differs exactly.
    bends.FindOrAdd("Ab");
    FStore.GetTypeList()->AddKink("AB", "K");
    EXPECT_EQ(Codes(*bends.FindByCode("Ab")->GetKinkList()), std::vector<std::string>{"K"});
    FStore.GetTypeList()->AddBended("AB");
    EXPECT_NE(bends.IndexOfCode("AB"), bends.IndexOfCode("Ab"));
    EXPECT_EQ(bends.CodeAt(bends.GetCount() - 1), "其它");
}

TEST_F(SteelStore, NewCasesOpenExpandedAndAFoundCaseKeepsItsState)
{
    TCaSteelBendedList& bends = *FStore.GetBendedList();
    EXPECT_TRUE(bends.GetExpanded());
    TCaSteelBended* bend = bends.FindOrAdd("两端弯折");
    EXPECT_TRUE(bend->GetExpanded());
    EXPECT_TRUE(bend->GetKinkList()->FindOrAdd("无弯钩")->GetExpanded());

    // The case is collapsed first because a new case opens expanded; otherwise the lookup below
    // could reopen it unnoticed.
    bend->Collapse(false);
    EXPECT_EQ(bends.FindOrAdd("两端弯折"), bend);
    EXPECT_FALSE(bend->GetExpanded());
}

TEST_F(SteelStore, FiguresAreFoundByCodeAndNamedUniquely)
{
    TCaSysStoreSteel* first = Figure("a8002");
    Figure("A8002");
    Figure("N");
    Figure("N[1]");
    // Both "a8002" and "A8002" match, since letter case is ignored, and the earlier figure is
    // returned even though the later one has the exact spelling.
    EXPECT_EQ(FStore.FindByCode("A8002"), first);
    EXPECT_EQ(FStore.FindByCode(""), nullptr);
    EXPECT_EQ(FStore.FindByCode("9"), nullptr);
    // The suffix is added to the last name tried, not counted up: "N" is taken, "N[1]" is taken as
    // well, so the result is "N[1][1]" and not "N[2]".
    EXPECT_EQ(FStore.UniqueName("N"), "N[1][1]");
    EXPECT_EQ(FStore.UniqueName("M"), "M");

    auto inserted = kvld::MakeObject<TCaSysStoreSteel>();
    inserted->SetName("N");
    // Insert settles the name itself: the figure comes in as "N", which is taken, and leaves as
    // "N[1][1]", with its canvas renamed alike.
    FStore.Insert(0, inserted.get());
    EXPECT_EQ(FStore.Figures(0)->GetName(), "N[1][1]");
    EXPECT_EQ(inserted.release()->GetSteelCanvas()->GetName(), "N[1][1]");
    // The type list is not a figure, so Add refuses it with -1 and the count stays at five.
    EXPECT_EQ(FStore.Add(FStore.GetTypeList()), -1);

    // The order is now the inserted figure, a8002, A8002, N, N[1]. Deleting the last one leaves
    // "N" at index 3.
    FStore.Delete(FStore.GetCount() - 1);
    EXPECT_EQ(FStore.GetCount(), 4);
    EXPECT_EQ(FStore.Figures(3)->GetName(), "N");
}

TEST_F(SteelStore, AStoreWrittenAndReadBackKeepsFiguresCanvasesAndCases)
{
    TCaSysStoreSteel* hoop = Figure("8002", "其它", "135度弯钩");
    hoop->SetSteelType(TCaSysStoreSteel::kHoopBar);
    hoop->SetFormula("2*(B+H)");
    TCaSteelStoreDigitizerShape* line =
        hoop->GetSteelCanvas()->AddDigitizerShape(TCaSteelStoreShapeLine::StaticClassInfo());
    line->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 0, 0);
    line->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 100, 50);
    Figure("0001", "两端弯折", "无弯钩");
    Figure("0002");
    FStore.SetFolder(FTemp.Path());
    ASSERT_EQ(FStore.Save(), 0);
    // Save is given only the folder; the subfolder and the file name below it come from the store.
    const std::filesystem::path file = FTemp.Path() / "文件" / "钢筋库.xml";
    const std::string written = FileText(file);
    EXPECT_NE(written.find("<SteelStore ID=\"0\"><SData"), std::string::npos) << written;
    // The first figure was filed under "其它", but the list is written with "两端弯折" in front, because
    // "其它" stays last.
    EXPECT_NE(written.find("<TypeList HL=\"\" ID=\"0\"><BendedList><Bended Code=\"两端弯折\"><Kink Code=\"无弯钩\">"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("<SysSteel ID=\"0\" NM=\"8002\" CD=\"8002\" SB=\"其它\" SK=\"135度弯钩\" SF=\"2*(B+H)\" "
                           "ST=\"KJ\"><SteelCanvas"),
              std::string::npos)
        << written;

    auto owned = kvld::MakeObject<TCaSteelStore>();
    TCaSteelStore& read = *owned;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.Figures(0)->GetCode(), "8002");
    EXPECT_EQ(read.Figures(0)->GetSteelType(), TCaSysStoreSteel::kHoopBar);
    EXPECT_EQ(read.Figures(0)->GetFormula(), "2*(B+H)");
    EXPECT_EQ(read.Figures(0)->GetSteelCanvas()->GetSteelDigitShapeList()->GetCount(), 1);
    // This figure was never given a bar type, so it comes back with the straight one.
    EXPECT_EQ(read.Figures(2)->GetSteelType(), TCaSysStoreSteel::kStraightBar);
    EXPECT_EQ(Codes(*read.GetBendedList()), (std::vector<std::string>{"两端弯折", "其它"}));
    // Written again alike, but for the storage data's own GUID (the store does
    // not read its storage data back).
    read.SetFolder(FTemp.Path() / "again");
    ASSERT_EQ(read.Save(), 0);
    // Cuts the storage data out of a copy of the text. The 8 is the length of "</SData>", so the
    // cut includes the closing tag: with the opening at 25 and the closing tag at 60, 60 + 8 - 25
    // = 43 characters go.
    const auto withoutStorageData = [](std::string Text) {
        const std::size_t from = Text.find("<SData");
        return Text.erase(from, Text.find("</SData>") + 8 - from);
    };
    EXPECT_EQ(withoutStorageData(FileText(FTemp.Path() / "again" / "文件" / "钢筋库.xml")),
              withoutStorageData(written));
    EXPECT_EQ(read.LoadFromFile(FTemp.Path() / "none.xml"), -1);
}

TEST_F(SteelStore, TheBarTypeReadsAsStraightUnlessMarkedAHoop)
{
    for (const auto& [attribute, expected] : std::vector<std::pair<std::string, std::uint8_t>>{
             {" ST=\"KJ\"", TCaSysStoreSteel::kHoopBar},
             {" ST=\"ZJ\"", TCaSysStoreSteel::kStraightBar},
             {" ST=\"kj\"", TCaSysStoreSteel::kStraightBar},
             {" ST=\"X\"", TCaSysStoreSteel::kStraightBar},
             {"", TCaSysStoreSteel::kStraightBar}}) {
        const auto file = FTemp.Write("st.xml", "<SteelStore ID=\"0\"><TypeList/><SysSteel ID=\"q\" CD=\"1\"" +
                                                    attribute + "/></SteelStore>");
        auto owned = kvld::MakeObject<TCaSteelStore>();
        TCaSteelStore& store = *owned;
        ASSERT_EQ(store.LoadFromFile(file), 0) << attribute;
        ASSERT_EQ(store.GetCount(), 1);
        EXPECT_EQ(store.Figures(0)->GetSteelType(), expected) << attribute;
        // The ID in the file is "q", which is no number; it reads as 0 and does not make the load
        // fail.
        EXPECT_EQ(store.Figures(0)->GetIDValue(), 0u);
    }
}

TEST_F(SteelStore, AFileReadOnlyInPartIsNeverWrittenOver)
{
    const std::string good = "<SteelStore ID=\"0\"><TypeList/><SysSteel CD=\"1\"/><SysSteel CD=\"2\"/></SteelStore>";
    // The last 31 characters are the second figure and the closing tag. Dropping 30 of them leaves
    // just the "<" of that figure, so the first figure is complete and the file breaks off right
    // after it.
    const auto file = FTemp.Write("文件/钢筋库.xml", good.substr(0, good.size() - 30));
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    // With this folder Save would write to the very file that is read below, so the refusal is
    // tested where it matters.
    FStore.SetFolder(FTemp.Path());
    EXPECT_EQ(FStore.LoadFromFile(file), -1);
    // The notifier is a local object, so the previous one is put back before the test can end and
    // leave a dangling pointer behind.
    kvld::SetNotifier(previous);
    EXPECT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(FStore.GetCount(), 1) << "what was read stays";
    EXPECT_FALSE(FStore.GetCanSave());
    EXPECT_EQ(FStore.Save(), -1);
    EXPECT_EQ(FileText(file), good.substr(0, good.size() - 30));

    FTemp.Write("文件/钢筋库.xml", good);
    // A complete read of the same file lifts the block that the broken read had set.
    ASSERT_EQ(FStore.LoadFromFile(file), 0);
    EXPECT_TRUE(FStore.GetCanSave());
    EXPECT_EQ(FStore.Save(), 0);
}
