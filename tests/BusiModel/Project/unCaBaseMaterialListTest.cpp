#include "BusiModel/Project/unCaBaseMaterialList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "MaterialTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::THostProject;

namespace {

const std::string_view kGroup1 = kvld::kSteelGradeGroups[0];
const std::string_view kGroup3 = kvld::kSteelGradeGroups[2];

template <class Row, class TTable>
Row* AddRow(TTable& Table, std::string_view Floor, std::string_view Concrete, std::string_view Cell3 = "")
{
    auto row = kvld::MakeObject<Row>();
    row->SetOwner(&Table);
    row->SetFloor(Floor);
    row->SetConcreteLevel(Concrete);
    row->SetSteelGrade(2, Cell3);
    Table.Add(row.get());
    return row.release();
}

TEST(AnchorCell, FirstPartUpTo25MmSecondAbove)
{
    const struct {
        std::string_view FCell, FDiameter;
        double FValue;
    } cases[] = {
        {"35/39", "25", 35}, {"35/39", "28", 39}, {"35/39", "25.5", 39}, {"35", "25", 35},
        {"35", "28", 35},    {"", "28", 0},        {"12.5", "8", 12.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvld::ReadAnchorCell(c.FCell, c.FDiameter), c.FValue) << c.FCell << " d=" << c.FDiameter;
    EXPECT_THROW(kvld::ReadAnchorCell("35/x", "28"), kvld::EConvertError);
    EXPECT_THROW(kvld::ReadAnchorCell("x", "28"), kvld::EConvertError);
    EXPECT_EQ(kvld::SteelGradeGroupIndex("hrb400(c) hrbf400(cf) rrb400(d)"), 2);
    EXPECT_EQ(kvld::SteelGradeGroupIndex("HRB400"), -1);
}

using DefaultAnchorage = kvld::test::SteelRuleTables;

// la = lab x 1.1 over 25 mm and laE = la x the seismic factor, each rounded to
// the nearest whole multiple, halves up: 43 x 1.1 = 47.3 gives 47; grade one,
// 38 x 1.15 = 43.7 gives 44 and (38 x 1.1 = 41.8 -> 42) x 1.15 = 48.3 gives 48;
// 50 x 1.15 = 57.5 gives 58; grade three, (40 -> 44) x 1.05 = 46.2 gives 46.
TEST_F(DefaultAnchorage, EachStepRoundedToTheNearestMultiple)
{
    AddNonSeismicAnchoring();
    const struct {
        std::string_view FGrade, FConcrete;
        TAnchorCells FCells;
    } cases[] = {
        {"非抗震", "C30", {"30", "30/33", "35/39", "43/47"}},
        {"非抗震", "C20", {"20", "38/42", "40/44", "50/55"}},
        {"一级抗震", "C20", {"23", "44/48", "46/51", "58/63"}},
        {"二级抗震", "C20", {"23", "44/48", "46/51", "58/63"}},
        {"三级抗震", "C20", {"21", "40/44", "42/46", "53/58"}},
        {"四级抗震", "C15", {"20", "38/42", "40/44", "50/55"}},
        {"特一级", "C30", {"0", "0/0", "0/0", "0/0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaBaseMaterialList::ComputeDefaultAnchorFactors(c.FGrade, c.FConcrete), c.FCells)
            << c.FGrade << " " << c.FConcrete;
}

TEST_F(DefaultAnchorage, NoTableOrNoIntegerLeavesTheGroupEmpty)
{
    AddAnchoring(0, "非抗震", {"20", "", "30.5"});
    AddAnchoring(2, "非抗震", {"40", "", "35"});
    EXPECT_EQ(TCaBaseMaterialList::ComputeDefaultAnchorFactors("非抗震", "C30"),
              (TAnchorCells{"", "", "35/39", ""}));
    SetGlobalBaseAnchoringList(nullptr);
    EXPECT_EQ(TCaBaseMaterialList::ComputeDefaultAnchorFactors("非抗震", "C30"), TAnchorCells{});
    SetGlobalBaseAnchoringList(kvld::MakeObject<TCaBaseAnchoringList>());
    FAnchoring = GlobalBaseAnchoringList();
}

TEST_F(DefaultAnchorage, AGivenTableDerivesInPlaceOfTheProgramsOne)
{
    AddNonSeismicAnchoring();
    auto working = kvld::MakeObject<TCaBaseAnchoringList>();
    working->Assign(FAnchoring);
    working->EntryAt(0)->SetColumnValue(2, "40");
    EXPECT_EQ(TCaBaseMaterialList::ComputeAnchorValues(working.get(), "一级抗震", "C30")[0], "46");
    EXPECT_EQ(TCaBaseMaterialList::ComputeDefaultAnchorFactors("一级抗震", "C30")[0], "35");
    EXPECT_EQ(TCaBaseMaterialList::ComputeAnchorValues(nullptr, "一级抗震", "C30"), TAnchorCells{});
}

TEST_F(DefaultAnchorage, SeismicGradeOfTheRowsSubClass)
{
    AddNonSeismicAnchoring();
    AddGrade("砼柱", "一级抗震");
    AddGrade("砼墙", "非抗震", true); // follows the project: the default given
    auto pillars = kvld::MakeObject<TCaPillarMaterialList>();
    auto pillar = kvld::MakeObject<TCaPillarMaterial>();
    pillars->FillDefaultAnchorFactors(*pillar, "三级抗震", "");
    EXPECT_EQ(pillar->GetSteelGrade(0), "35"); // C30, times 1.15
    auto wall = kvld::MakeObject<TCaWallMaterial>();
    pillars->FillDefaultAnchorFactors(*wall, "三级抗震", "C20");
    EXPECT_EQ(wall->GetSteelGrade(0), "21");
    auto ring = kvld::MakeObject<TCaQLMaterial>(); // no row for 圈梁: no grade, values 0
    pillars->FillDefaultAnchorFactors(*ring, "三级抗震", "C20");
    EXPECT_EQ(ring->GetSteelGrade(1), "0/0");
}

using MaterialTable = kvld::test::SteelRuleTables;

TEST_F(MaterialTable, PillarAnchorageFromItsRowOnlyForTheRowsConcrete)
{
    AddNonSeismicAnchoring();
    AddGrade("砼柱", "非抗震");
    auto table = kvld::MakeObject<TCaPillarMaterialList>();
    AddRow<TCaPillarMaterial>(*table, "1-5", "C30", "37/41");
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "25", kGroup3, "3", "c30"), 37);
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "28", kGroup3, "3", "C30"), 41);
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "25", kGroup3, "3", "C35"), 32); // defaults for C35
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "28", kGroup3, "3", "C35"), 35); // 32 x 1.1 = 35.2
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "28", kGroup3, "7", "C30"), 39); // no row for 7
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "28", kGroup1, "3", "C30"), 0);  // empty cell
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "28", "HRB400", "3", "C30"), 0);

    // A row of another kind is not the table's own: defaults.
    AddRow<TCaWallMaterial>(*table, "6", "C30", "99");
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("一级抗震", "25", kGroup3, "6", "C30"), 35);
    // The lintel table answers no anchorage.
    auto lintels = kvld::MakeObject<TCaGLMaterialList>();
    AddRow<TCaGLMaterial>(*lintels, "1-5", "C30", "37");
    EXPECT_DOUBLE_EQ(lintels->GetAnchorFactor("一级抗震", "25", kGroup3, "3", "C30"), 0);
}

TEST_F(MaterialTable, SlabDefaultsAreForC30)
{
    AddNonSeismicAnchoring();
    AddGrade("现浇板", "非抗震");
    auto table = kvld::MakeObject<TCaBoardMaterialList>();
    AddRow<TCaBoardMaterial>(*table, "1-5", "C35", "31");
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("", "25", kGroup3, "3", "C35"), 31);
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("", "25", kGroup3, "7", "C35"), 35);
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("", "25", kGroup3, "3", "C20"), 35);
}

TEST_F(MaterialTable, BeamAnchorageByBeamKind)
{
    AddNonSeismicAnchoring();
    AddGrade("框架梁", "二级抗震");
    auto table = kvld::MakeObject<TCaGirderMaterialList>();
    auto* row = AddRow<TCaGirderMaterial>(*table, "1-5", "C35");
    row->SetCell(TCaGirderMaterial::csBoard, 2, "31");
    row->SetCell(TCaGirderMaterial::csFrameWork, 2, "40/44");
    EXPECT_DOUBLE_EQ(table->GetBeamAnchorFactor("现浇板", "", "25", kGroup3, "3", ""), 31);
    EXPECT_DOUBLE_EQ(table->GetBeamAnchorFactor("屋面框架梁", "", "28", kGroup3, "3", "C35"), 44);
    // Another kind without a concrete grade: defaults for C30, 35 x 1.15 = 40.25
    // gives 40, and (35 x 1.1 = 38.5 -> 39) x 1.15 = 44.85 gives 45.
    EXPECT_DOUBLE_EQ(table->GetBeamAnchorFactor("框架梁", "", "25", kGroup3, "3", ""), 40);
    EXPECT_DOUBLE_EQ(table->GetBeamAnchorFactor("框架梁", "", "28", kGroup3, "3", ""), 45);
    EXPECT_DOUBLE_EQ(table->GetBeamAnchorFactor("悬挑梁", "", "25", kGroup3, "3", "C35"), 0);
    EXPECT_DOUBLE_EQ(table->GetAnchorFactor("", "25", kGroup3, "3", "C35"), 0);
}

TEST(MaterialTableLookups, GradesByFloorAndTheirDefaults)
{
    auto table = kvld::MakeObject<TCaWallMaterialList>();
    auto* row = AddRow<TCaWallMaterial>(*table, "1-5,7", "C35");
    row->SetBrickLevel("MU10");
    AddRow<TCaWallMaterial>(*table, "", "C40");
    AddRow<TCaWallMaterial>(*table, "B2-B1", "C45");
    EXPECT_EQ(table->GetConcreteLevel("3"), "C35");
    EXPECT_EQ(table->GetConcreteLevel("2-4"), "C35");
    EXPECT_EQ(table->GetConcreteLevel("5-7"), "C30"); // 6 is not covered
    EXPECT_EQ(table->GetConcreteLevel("b1"), "C45");
    EXPECT_EQ(table->GetConcreteLevel(""), "C30");
    EXPECT_EQ(table->GetBrickLevel("7"), "MU10");
    EXPECT_EQ(table->GetBrickLevel("9"), "");
    EXPECT_EQ(table->GetMortarLevel("9"), "");
    EXPECT_EQ(table->GetProtectiveThick("1"), "30");
    EXPECT_EQ(table->GetProtectiveThick("9"), "");
    TStringList ranges;
    table->GetFloorRanges(ranges);
    EXPECT_EQ(kvld::test::Lines(ranges), (kvld::test::TLines{"1-5,7", "B2-B1"}));
}

TEST(MaterialTableRows, KindsNameTheirSubClasses)
{
    EXPECT_EQ(kvld::MakeObject<TCaPillarMaterial>()->GetCompSubClass(), "砼柱");
    EXPECT_EQ(kvld::MakeObject<TCaBoardMaterial>()->GetCompSubClass(), "现浇板");
    EXPECT_EQ(kvld::MakeObject<TCaWallMaterial>()->GetCompSubClass(), "砼墙");
    EXPECT_EQ(kvld::MakeObject<TCaGZZMaterial>()->GetCompSubClass(), "构造柱");
    EXPECT_EQ(kvld::MakeObject<TCaQLMaterial>()->GetCompSubClass(), "圈梁");
    EXPECT_EQ(kvld::MakeObject<TCaGirderMaterial>()->GetCompSubClass(), "");
    EXPECT_EQ(kvld::MakeObject<TCaBaseMaterial>()->GetProtectiveThick(), "30");
}

TEST(MaterialTableList, ListOperationsAssignEqualsAndCreator)
{
    auto table = kvld::MakeObject<TCaPillarMaterialList>();
    auto floor = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(table->Add(floor.get()), -1);
    auto* a = AddRow<TCaPillarMaterial>(*table, "1", "C30");
    auto* b = AddRow<TCaPillarMaterial>(*table, "2", "C35");
    b->SetName("b");
    auto c = kvld::MakeObject<TCaPillarMaterial>();
    table->Insert(9, c.get());
    EXPECT_EQ(table->IndexOf(c.release()), 2);
    table->Delete(7);
    EXPECT_EQ(table->GetCount(), 3);
    EXPECT_EQ(table->GetItem(3), nullptr);
    EXPECT_EQ(a->GetIDValue(), 0u); // rows take no ID from their owner

    auto copy = kvld::MakeObject<TCaPillarMaterialList>();
    copy->Assign(table.get());
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->EntryAt(1)->GetConcreteLevel(), "C35");
    EXPECT_EQ(copy->EntryAt(1)->GetOwner(), copy.get());
    EXPECT_TRUE(copy->EntryAt(1)->Is<TCaPillarMaterial>());
    EXPECT_TRUE(copy->Equals(table.get()));
    copy->EntryAt(1)->SetName("B");
    EXPECT_FALSE(copy->Equals(table.get()));
    auto walls = kvld::MakeObject<TCaWallMaterialList>();
    copy->Assign(walls.get()); // another kind: ignored
    EXPECT_EQ(copy->GetCount(), 3);
    EXPECT_FALSE(walls->Equals(kvld::MakeObject<TCaWallMaterialList>().get())); // two empty tables

    TCaBaseMaterialCreator* creator = table->GetCreator();
    EXPECT_EQ(creator->GetListClass(), &TCaPillarMaterialList::StaticClassInfo());
    EXPECT_EQ(creator->GetOwner(), table.get());
    creator->SetCode("x");
    EXPECT_EQ(creator->GetCode(), "");
    EXPECT_TRUE(creator->Equals(copy->GetCreator()));
    EXPECT_FALSE(creator->Equals(walls->GetCreator()));
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { table->SetCreator(nullptr); }), "不支持设置Creator");
}

TEST(MaterialTableXml, RoundTripWithRowsOfTheTablesKind)
{
    THostProject out;
    auto* table = out.Host<TCaGirderMaterialList>("LBMList");
    table->SetIDValue(77);
    auto* row = AddRow<TCaGirderMaterial>(*table, "1-5", "C30");
    row->SetIDValue(5);
    row->SetName("梁<1>");
    row->SetCell(TCaGirderMaterial::csNotFrameWork, 1, "30/33");
    const std::string text = out.SaveText();
    EXPECT_EQ(text, "<LBMList ID=\"77\"><BM ID=\"5\" FN=\"梁&lt;1&gt;\" FL=\"1-5\" CL=\"C30\" FGSG1=\"\" FGSG2=\"\" "
                    "FGSG3=\"\" FGSG4=\"\" NFGSG1=\"\" NFGSG2=\"30/33\" NFGSG3=\"\" NFGSG4=\"\" BSG1=\"\" BSG2=\"\" "
                    "BSG3=\"\" BSG4=\"\"></BM></LBMList>");

    THostProject in;
    auto* read = in.Host<TCaGirderMaterialList>("LBMList");
    ASSERT_EQ(in.Read(text), "");
    EXPECT_EQ(read->GetIDValue(), 77u);
    ASSERT_EQ(read->GetCount(), 1);
    auto* readRow = dynamic_cast<TCaGirderMaterial*>(read->EntryAt(0));
    ASSERT_NE(readRow, nullptr);
    EXPECT_EQ(readRow->GetIDValue(), 5u);
    EXPECT_EQ(readRow->GetName(), "梁<1>");
    EXPECT_EQ(readRow->GetCell(TCaGirderMaterial::csNotFrameWork, 1), "30/33");
}

TEST(MaterialTableXml, MissingAttributesTakeTheirDefaultsOrFail)
{
    THostProject in;
    auto* table = in.Host<TCaPillarMaterialList>("ZBMList");
    ASSERT_EQ(in.Read("<ZBMList ID=\"1\"><BM ID=\"2\" FN=\"\" FL=\"1\" CL=\"C30\" BL=\"\" ML=\"\"/>"
                      "<Other/></ZBMList>"),
              "");
    ASSERT_EQ(table->GetCount(), 1);
    EXPECT_EQ(table->EntryAt(0)->GetProtectiveThick(), "30");
    EXPECT_EQ(table->EntryAt(0)->GetSteelGrade(3), "");
    EXPECT_FALSE(table->EntryAt(0)->GetIsChanged());
    EXPECT_TRUE(table->EntryAt(0)->Is<TCaPillarMaterial>());

    THostProject beams;
    auto* girders = beams.Host<TCaGirderMaterialList>("LBMList");
    ASSERT_EQ(beams.Read("<LBMList ID=\"1\"><BM ID=\"2\" FN=\"\" FL=\"1\" CL=\"C30\" FGSG1=\"35\"/></LBMList>"), "");
    auto* beam = dynamic_cast<TCaGirderMaterial*>(girders->EntryAt(0));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetCell(TCaGirderMaterial::csFrameWork, 0), "35");
    EXPECT_EQ(beam->GetCell(TCaGirderMaterial::csFrameWork, 1), "0");

    const char* failing[] = {
        "<ZBMList><BM ID=\"2\" FN=\"\" FL=\"1\" CL=\"C30\" BL=\"\" ML=\"\"/></ZBMList>",
        "<ZBMList ID=\"1\"><BM ID=\"2\" FN=\"\" CL=\"C30\" BL=\"\" ML=\"\"/></ZBMList>",
        "<ZBMList ID=\"1\"><BM ID=\"x\" FN=\"\" FL=\"1\" CL=\"C30\" BL=\"\" ML=\"\"/></ZBMList>",
    };
    for (const char* xml : failing) {
        THostProject bad;
        auto* badTable = bad.Host<TCaPillarMaterialList>("ZBMList");
        EXPECT_NE(bad.Read(xml), "") << xml;
        EXPECT_EQ(badTable->GetCount(), 0) << xml;
    }
}

} // namespace
