/*
 * Exercises the lookup of component colours by name and the table behind it, which the whole
 * process shares through `GJDefaultColorList()`. `TCaColorBuild` reads that table without being
 * handed it, so the tests steer its answers by filling or emptying the table first. Loading is
 * tried both into the shared table from the resource folder and into a separate table from XML
 * files in a temporary folder.
 */
#include "BusiModel/Components/unCaGJDefaultColorList.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"

#include "../../support/TempFolder.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// The program's table (start-up read the shipped one), empty in each test.
class DefaultColors : public testing::Test {
protected:
    void SetUp() override { GJDefaultColorList().Clear(); }
    // Without this second clearing, a test's entries would still decide colours for whatever runs
    // next in the same process.
    void TearDown() override { GJDefaultColorList().Clear(); }

    static void AddEntry(std::string_view Name, std::string_view Color)
    {
        auto entry = kvld::MakeObject<TCaGJDefaultColor>();
        entry->SetName(Name);
        entry->SetColor(Color);
        // `release()` gives up the smart pointer's hold, so the entry is not deleted here while
        // the table still points to it.
        GJDefaultColorList().Add(entry.release());
    }
};

TEST_F(DefaultColors, KindsTakeTheColourOfTheirKeyInTheShippedTable)
{
    GJDefaultColorList().Reload(KVLD_RESOURCES);
    ASSERT_GT(GJDefaultColorList().GetCount(), 0);
    EXPECT_EQ(GJDefaultColorList().GetFolder(), std::filesystem::path(KVLD_RESOURCES) / "系统数据");
    EXPECT_EQ(TCaColorBuild::GetCompColor("梁", "框架梁"), TCaColorBuild::GetColorByName("梁"));
    // A kind with an entry of its own takes that colour and not its group's; the next check makes
    // sure the two differ, or this one would prove little.
    EXPECT_EQ(TCaColorBuild::GetCompColor("墙", "砖墙"), TCaColorBuild::GetColorByName("砖墙"));
    EXPECT_NE(TCaColorBuild::GetColorByName("砖墙"), TCaColorBuild::GetColorByName("墙"));
    EXPECT_EQ(TCaColorBuild::GetCompColor("基础工程", "筏板主筋"), TCaColorBuild::GetColorByName("板受力筋"));
    EXPECT_EQ(TCaColorBuild::GetCompColor("基础工程", "跨筏板主筋"), TCaColorBuild::GetColorByName("跨板受力筋"));
    EXPECT_EQ(TCaColorBuild::GetCompColor("基础工程", "筏板负筋"), TCaColorBuild::GetColorByName("板负筋"));
    EXPECT_EQ(TCaColorBuild::GetCompColor("基础工程", "独立基础"), TCaColorBuild::GetColorByName("基础工程"));
    // In a filled table an unknown name gives a fixed colour; the red channel is the low byte.
    EXPECT_EQ(TCaColorBuild::GetColorByName("没有的构件"), 0x0000FF);  // pure red
}

TEST_F(DefaultColors, TheLastEntryOfANameWinsAndSystemFlagsAreDropped)
{
    AddEntry("zz", "clRed");
    // Names match without regard to case, so this replaces clRed for "Zz" as well. The top byte
    // goes: $02345678 becomes 0x345678.
    AddEntry("ZZ", "$02345678");
    AddEntry("yy", "clBtnFace");
    EXPECT_EQ(TCaColorBuild::GetColorByName("Zz"), 0x345678);
    EXPECT_EQ(TCaColorBuild::GetColorByName("yy"), kvld::StringToColor("clBtnFace") & 0x00FFFFFF);
}

TEST_F(DefaultColors, AnEmptyTableGivesRandomColours)
{
    // The colour differs from call to call, so a single draw would say little about the range.
    for (int i = 0; i < 20; ++i) {
        const kvld::TColor color = TCaColorBuild::GetColorByName("梁");
        EXPECT_GE(color, 0);
        // Shifts of 0, 8 and 16 bring each colour channel to the low byte; 255 is never reached.
        for (int shift : {0, 8, 16})
            EXPECT_LE((color >> shift) & 0xFF, 254);
        EXPECT_EQ(color >> 24, 0);
    }
}

TEST_F(DefaultColors, TheFileKeepsItsEntriesAndRefusesAnEntryWithoutColour)
{
    kvld::test::TTempFolder folder;
    AddEntry("梁&板", "$00FF0000");
    AddEntry("柱", "clRed");
    ASSERT_EQ(GJDefaultColorList().SaveToFolder(folder.Path()), 0);
    std::ifstream in(folder.Path() / TCaGJDefaultColorList::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<GJCOLORLIST><GJCL NAME=\"梁&amp;板\" COLOR=\"$00FF0000\"/><GJCL NAME=\"柱\" "
                              "COLOR=\"clRed\"/></GJCOLORLIST>"),
              std::string::npos)
        << text.str();

    // A fresh table starts empty, so the entries found in it can only come from the file.
    auto table = kvld::MakeObject<TCaGJDefaultColorList>();
    ASSERT_EQ(table->LoadFromFile(folder.Path() / TCaGJDefaultColorList::kFileName), 0);
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->EntryAt(0)->GetName(), "梁&板");
    EXPECT_EQ(table->EntryAt(1)->GetColor(), "clRed");

    const auto skipped = folder.Write("a.xml", "<GJCOLORLIST><GJCL NAME=\"\" COLOR=\"clRed\"/>"
                                               "<GJCL NAME=\"板\" COLOR=\"clBlue\"/></GJCOLORLIST>");
    // Loading replaces the two entries from before, and the entry with the empty name is passed
    // over without failing the load: one remains.
    ASSERT_EQ(table->LoadFromFile(skipped), 0);
    ASSERT_EQ(table->GetCount(), 1);
    EXPECT_EQ(table->EntryAt(0)->GetName(), "板");

    const auto broken = folder.Write("b.xml", "<GJCOLORLIST><GJCL NAME=\"板\"/></GJCOLORLIST>");
    // A missing COLOR is reported by exception, not by the return code that the good loads give as
    // 0.
    EXPECT_THROW(table->LoadFromFile(broken), kvld::EReadError);
}

} // namespace
