#include "BusiModel/Project/unCaBaseAnchoringList.h"

#include "MaterialTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using AnchoringTable = kvld::test::SteelRuleTables;

TEST_F(AnchoringTable, ValueOfTheConcreteGradeColumn)
{
    AddAnchoring(0, "一级抗震(说明)", {"45", "39", "35", "32", "29", "28", "26", "25", "24"});
    const std::string_view kind = kvld::kSteelGradeGroups[0];
    const struct {
        std::string_view FGrade, FValue;
    } cases[] = {
        {"C20", "45"}, {"C15", "45"}, {"C10", "45"}, {"c25", "39"}, {"C55", "25"},
        {"C60", "24"}, {"C65", "24"}, {"", "24"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FAnchoring->GetAnchorValue(kind, "一级抗震", c.FGrade), c.FValue) << c.FGrade;
    EXPECT_EQ(FAnchoring->GetAnchorValue(kind, "二级抗震", "C20"), "");
    EXPECT_EQ(FAnchoring->GetAnchorValue(kvld::kSteelGradeGroups[1], "一级抗震", "C20"), "");
}

TEST_F(AnchoringTable, ColumnLabelsDecideTheColumn)
{
    TCaBaseAnchoring* row = AddAnchoring(0, "非抗震", {"1", "2", "3"});
    row->SetColumnLabel(1, "C30");
    EXPECT_EQ(FAnchoring->GetAnchorValue(kvld::kSteelGradeGroups[0], "非抗震", "C30"), "2");
    EXPECT_EQ(FAnchoring->GetAnchorValue(kvld::kSteelGradeGroups[0], "非抗震", "C25"), ""); // last column, empty
}

TEST(AnchoringList, AcceptsAnchorageRowsOnlyAndInsertsRowsItOwns)
{
    auto list = kvld::MakeObject<TCaBaseAnchoringList>();
    auto other = kvld::MakeObject<TCaBaseMaterial>();
    EXPECT_EQ(list->Add(other.get()), -1);
    EXPECT_EQ(list->GetCount(), 0);

    auto stranger = kvld::MakeObject<TCaBaseAnchoring>();
    EXPECT_THROW(list->Insert(0, stranger.get()), kvld::EAssertionFailed);
    EXPECT_EQ(list->GetCount(), 0);
    for (const char* kind : {"a", "b", "c"}) {
        auto row = kvld::MakeObject<TCaBaseAnchoring>();
        row->SetOwner(list.get());
        row->SetSteelKinds(kind);
        list->Insert(kind[0] == 'c' ? 0 : 7, row.release());
    }
    EXPECT_EQ(list->EntryAt(0)->GetSteelKinds(), "c");
    EXPECT_EQ(list->EntryAt(2)->GetSteelKinds(), "b");
}

constexpr std::string_view kAnchoringFile =
    R"x(<BAList><BaseAnchoring SK="HRB400(C) HRBF400(CF) RRB400(D)" SL="一级抗震(一、二级)" LC20="C20" LC25="C25" )x"
    R"x(LC30="C30" LC35="C35" LC40="C40" LC45="C45" LC50="C50" LC55="C55" LC60="C60" CLC20="46" CLC25="40" )x"
    R"x(CLC30="37" CLC35="33" CLC40="32" CLC45="31" CLC50="30" CLC55="29" CLC60="28"></BaseAnchoring></BAList>)x";

TEST(AnchoringTableFile, ReadsAndWritesEveryColumnByteForByte)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaBaseAnchoringList>();
    EXPECT_EQ(table->GetFileName(), "基础锚固.xml");
    ASSERT_EQ(table->LoadFromFile(folder.Write("in.xml", std::string(kAnchoringFile))), 0);
    ASSERT_EQ(table->GetCount(), 1);
    EXPECT_EQ(table->GetAnchorValue(kvld::kSteelGradeGroups[2], "一级抗震", "C35"), "33");

    auto copy = kvld::MakeObject<TCaBaseAnchoringList>();
    copy->Assign(table.get());
    EXPECT_EQ(kvld::test::SavedFileText(*copy, folder.Path() / "out.xml"), kAnchoringFile);
    ASSERT_EQ(copy->LoadFromFile(folder.Path() / "out.xml"), 0);
    EXPECT_EQ(copy->GetCount(), 1);
}

TEST(AnchoringTableFile, MissingLabelsTakeTheirDefaultsAndMissingValuesStopTheReading)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaBaseAnchoringList>();
    std::string values;
    for (int i = 0; i < 9; ++i)
        values += " CLC" + std::to_string(i == 8 ? 60 : 20 + 5 * i) + "=\"" + std::to_string(i) + "\"";
    ASSERT_EQ(table->LoadFromFile(folder.Write("in.xml", "<BAList><BaseAnchoring SK=\"k\" SL=\"l\" LC25=\"C28\""
                                                             + values + "/></BAList>")),
              0);
    const TCaBaseAnchoring* row = table->EntryAt(0);
    EXPECT_EQ(row->GetColumnLabel(0), "C20");
    EXPECT_EQ(row->GetColumnLabel(1), "C28");
    EXPECT_EQ(row->GetColumnLabel(8), "C60");
    EXPECT_EQ(row->GetColumnValue(8), "8");
    EXPECT_EQ(table->LoadFromFile(folder.Path() / "none.xml"), -1);
    EXPECT_THROW(table->LoadFromFile(folder.Write("bad.xml", "<BAList><BaseAnchoring SK=\"k\" SL=\"l\"/></BAList>")),
                 kvld::EReadError);
}

} // namespace
