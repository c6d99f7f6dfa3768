/*
 * Tests the list of overlap findings, in memory and as an XML file. The helpers build a finding
 * from two component paths and reduce a list to its path pairs, so that content and order can be
 * compared at once. The file tests load, copy and save the list, and then go through backup,
 * change, restore and reload, in which the folder's file and the list in memory are separate
 * states.
 */
#include "BusiModel/Project/unCaOverlapList.h"

#include "Platform/Core/kvldErrors.h"
#include "StorageTestSupport.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A finding of components A and B.
std::unique_ptr<TCaOverlapItem> Finding(std::string_view A, std::string_view B)
{
    auto item = kvld::MakeObject<TCaOverlapItem>();
    item->SetAIDPath(A);
    item->SetBIDPath(B);
    // For "1" and "2" the text is "1与2重叠".
    item->SetProbDesc(std::string(A) + "与" + std::string(B) + "重叠");
    return item;
}

std::vector<std::pair<std::string, std::string>> Pairs(const TCaOverlapList& List)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < List.GetCount(); ++i)
        pairs.emplace_back(List.EntryAt(i)->GetAIDPath(), List.EntryAt(i)->GetBIDPath());
    return pairs;
}

TEST(OverlapList, AcceptsFindingsOnlyAndAppendsBeyondTheEnd)
{
    auto list = kvld::MakeObject<TCaOverlapList>();
    auto other = kvld::MakeObject<TCaOverlapList>();
    // A list is no finding, so Add answers -1 and Insert does nothing. The refused object stays
    // with its smart pointer here.
    EXPECT_EQ(list->Add(other.get()), -1);
    list->Insert(0, other.get());
    EXPECT_EQ(list->GetCount(), 0);

    EXPECT_EQ(list->Add(Finding("1", "2").release()), 0);
    list->Insert(1, Finding("3", "4").release());  // at the count
    list->Insert(5, Finding("5", "6").release());  // beyond it
    // A negative index appends just like one beyond the end. The finding 7/8 therefore comes last,
    // and only the insert at 0 goes in front.
    list->Insert(-1, Finding("7", "8").release());
    list->Insert(0, Finding("9", "0").release());
    EXPECT_EQ(Pairs(*list), (decltype(Pairs(*list)){{"9", "0"}, {"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}));
    // Five entries make 5 the first index past the end, which gives null.
    EXPECT_EQ(list->GetItem(5), nullptr);
}

// A pair counts as equal in either order: 1\3 with 1\2 repeats the first, and 1\4 with 1\2 repeats
// the third. The first finding of a pair stays, and the order is kept.
TEST(OverlapList, EachPairIsFoundOnce)
{
    auto list = kvld::MakeObject<TCaOverlapList>();
    for (auto [a, b] : {std::pair{"1\\2", "1\\3"}, {"1\\3", "1\\2"}, {"1\\2", "1\\4"}, {"1\\5", "1\\6"},
                        {"1\\4", "1\\2"}})
        list->Add(Finding(a, b).release());
    list->RemoveDuplicatePairs();
    EXPECT_EQ(Pairs(*list), (decltype(Pairs(*list)){{"1\\2", "1\\3"}, {"1\\2", "1\\4"}, {"1\\5", "1\\6"}}));
}

// Compared byte for byte with the saved file, so attribute order, closing tags, escapes and the
// absence of line breaks all matter. Empty texts are written as empty attributes and not left out.
constexpr std::string_view kOverlapFile =
    R"(<OIList><OLInfo PD="KZ1与KZ2重叠" AID="1\5" BID="1\6" CL="1\5" BPN="一层平面图" FN="首层"></OLInfo>)"
    R"(<OLInfo PD="&quot;a&quot; &amp; b" AID="" BID="" CL="" BPN="" FN=""></OLInfo></OIList>)";

TEST(OverlapListFile, ReadsAndWritesEveryTextByteForByteAndReadingAgainReplaces)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaOverlapList>();
    EXPECT_EQ(list->GetFileName(), "OverlapInfo.xml");
    const auto file = folder.Write("in.xml", std::string(kOverlapFile));
    ASSERT_EQ(list->LoadFromFile(file), 0);
    // The second load must replace the first; appending would give four entries.
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 2);
    const TCaOverlapItem& first = *list->EntryAt(0);
    EXPECT_EQ(first.GetConvLocate(), "1\\5");
    EXPECT_EQ(first.GetBluePrintName(), "一层平面图");
    EXPECT_EQ(first.GetFloorName(), "首层");
    EXPECT_EQ(list->EntryAt(1)->GetProbDesc(), "\"a\" & b");

    auto copy = kvld::MakeObject<TCaOverlapList>();
    copy->Assign(list.get());
    // Saving the copy and not the list that was read also proves that Assign carries over every
    // text.
    EXPECT_EQ(kvld::test::SavedFileText(*copy, folder.Path() / "out.xml"), kOverlapFile);
}

TEST(OverlapListFile, MissingTextsAreEmptyOtherElementsAreSkippedAndBackupsRestore)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaOverlapList>();
    EXPECT_EQ(list->LoadFromFile(folder.Path() / "none.xml"), -1);
    // The file bears the name that GetFileName returns, so that the backup and save calls below
    // work on this same file.
    const auto file = folder.Write("OverlapInfo.xml", "<OIList><Other PD=\"x\"/><OLInfo AID=\"1\"/></OIList>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->EntryAt(0)->GetAIDPath(), "1");
    EXPECT_EQ(list->EntryAt(0)->GetProbDesc(), "");

    // The backup holds one finding. The save then puts two on disk, the restore brings back the
    // file with one, and the reload replaces the two in memory.
    list->BackupFiles(folder.Path());
    list->Add(Finding("2", "3").release());
    ASSERT_EQ(list->SaveToFolder(folder.Path()), 0);
    list->RestoreBackupFiles(folder.Path());
    ASSERT_EQ(list->LoadFromFile(file), 0);
    EXPECT_EQ(list->GetCount(), 1);
}

} // namespace
