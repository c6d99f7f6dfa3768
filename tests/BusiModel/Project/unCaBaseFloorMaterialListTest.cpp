#include "BusiModel/Project/unCaBaseFloorMaterialList.h"

#include "support/FloorTestSupport.h"
#include "MaterialTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::THostProject;

namespace {

const std::string_view kGroup3 = kvld::kSteelGradeGroups[2];

TCaBaseFloorMaterial* AddRow(TCaBaseFloorMaterialList& Table, std::string_view Type, std::string_view Concrete,
                             std::string_view Cell3 = "")
{
    auto row = kvld::MakeObject<TCaBaseFloorMaterial>();
    row->SetOwner(&Table);
    row->SetCompType(Type);
    row->SetConcreteLevel(Concrete);
    row->SetSteelGrade(2, Cell3);
    Table.Add(row.get());
    return row.release();
}

using FoundationTable = kvld::test::SteelRuleTables;

TEST_F(FoundationTable, AnchorageFromTheFirstRowContainingTheType)
{
    AddNonSeismicAnchoring();
    AddGrade("基础", "非抗震");
    auto table = kvld::MakeObject<TCaBaseFloorMaterialList>();
    AddRow(*table, "基础", "C35");
    AddRow(*table, "基础梁", "C30", "33");
    EXPECT_DOUBLE_EQ(table->GetFoundationAnchorFactor("", "25", kGroup3, "基础梁", "C30"), 33);
    EXPECT_DOUBLE_EQ(table->GetFoundationAnchorFactor("", "25", kGroup3, "基础梁", ""), 33);
    EXPECT_DOUBLE_EQ(table->GetFoundationAnchorFactor("", "25", kGroup3, "基础梁", "C35"), 0);
    EXPECT_DOUBLE_EQ(table->GetFoundationAnchorFactor("", "25", kGroup3, "承台", "C30"), 0);
    // The row of 基础 has no cell: the defaults of its concrete grade, over
    // 25 mm 32 x 1.1 = 35.2, 35.
    EXPECT_DOUBLE_EQ(table->GetFoundationAnchorFactor("", "28", kGroup3, "基础", "C35"), 35);
}

TEST(FoundationTableLookups, GradesByExactTypeAndAssign)
{
    auto table = kvld::MakeObject<TCaBaseFloorMaterialList>();
    auto* row = AddRow(*table, "基础梁", "C30");
    row->SetBrickLevel("MU7.5");
    row->SetProtectiveThick("40");
    row->SetIsMortarLevelChange(true);
    EXPECT_EQ(table->GetConcreteLevelByCompType("基础梁"), "C30");
    EXPECT_EQ(table->GetBrickLevelByCompType("基础梁"), "MU7.5");
    EXPECT_EQ(table->GetConcreteLevelByCompType("基础"), "");
    EXPECT_EQ(table->FindByCompTypePart("础梁"), row);
    EXPECT_EQ(kvld::MakeObject<TCaBaseFloorMaterial>()->GetProtectiveThick(), "");

    auto copy = kvld::MakeObject<TCaBaseFloorMaterialList>();
    copy->Assign(table.get());
    auto* copied = copy->FindByCompType("基础梁");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetProtectiveThick(), "40");
    EXPECT_TRUE(copied->GetIsMortarLevelChange());
    EXPECT_TRUE(copy->Equals(table.get()));
}

TEST(FoundationTableXml, RoundTripAndDefaults)
{
    THostProject out;
    auto* table = out.Host<TCaBaseFloorMaterialList>("BFMList");
    auto* row = AddRow(*table, "垫层", "C15");
    row->SetIsConcreteLevelChange(true);
    const std::string text = out.SaveText();
    EXPECT_NE(text.find("<BFM ID=\"0\" FN=\"\" CT=\"垫层\" CL=\"C15\" BL=\"\" ML=\"\" PT=\"\" SG1=\"\" SG2=\"\" "
                        "SG3=\"\" SG4=\"\" ICLC=\"T\" IBLC=\"F\" IMLC=\"F\"></BFM>"),
              std::string::npos)
        << text;
    THostProject in;
    auto* read = in.Host<TCaBaseFloorMaterialList>("BFMList");
    ASSERT_EQ(in.Read(text), "");
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_TRUE(read->FindByCompType("垫层")->GetIsConcreteLevelChange());

    THostProject old;
    auto* oldTable = old.Host<TCaBaseFloorMaterialList>("BFMList");
    ASSERT_EQ(old.Read("<BFMList ID=\"3\"><BFM ID=\"1\" FN=\"\" CT=\"基础\" CL=\"C35\" BL=\"\" ML=\"\"/>"
                       "<BM ID=\"2\" FN=\"\" FL=\"1\" CL=\"C30\" BL=\"\" ML=\"\"/></BFMList>"),
              "");
    ASSERT_EQ(oldTable->GetCount(), 1); // "BM" is no row of this table
    EXPECT_EQ(oldTable->FindByCompType("基础")->GetProtectiveThick(), "30");
}

} // namespace
