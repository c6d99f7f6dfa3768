// The shipped steel tables, read through the program's own readers, hold the
// standards' figures.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kSteelData = std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据";

// The concrete grades of the anchorage tables' columns.
constexpr std::array<const char*, 9> kConcretes = {"C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
using TMultiples = std::array<int, 9>;

std::string Cell(const TMultiples& Row, std::size_t Column) { return std::to_string(Row[Column]); }

} // namespace

// 22G101-1's basic anchorage lab and seismic basic anchorage labE (grades one
// and two, grade three) by steel group and concrete grade, typed from the
// standard; grade four and the non-seismic rows hold lab.
TEST(ShippedAnchorageTable, EveryRowHoldsTheStandardsMultiples)
{
    auto table = kvld::MakeObject<TCaBaseAnchoringList>();
    ASSERT_EQ(table->LoadFromFile(kSteelData / "基础锚固.xml"), 0);
    const struct {
        const char* FGroup;
        TMultiples FLab, FLabE12, FLabE3;
    } standard[] = {
        {"HPB235(A) HPB300(A)",
         {39, 34, 30, 28, 25, 24, 23, 22, 21},
         {45, 39, 35, 32, 29, 28, 26, 25, 24},
         {41, 36, 32, 29, 26, 25, 24, 23, 22}},
        {"HRB335(B) HRBF335(BF)",
         {38, 33, 29, 27, 25, 23, 22, 21, 21},
         {44, 38, 33, 31, 29, 26, 25, 24, 24},
         {40, 35, 30, 28, 26, 24, 23, 22, 22}},
        {"HRB400(C) HRBF400(CF) RRB400(D)",
         {46, 40, 35, 32, 29, 28, 27, 26, 25},
         {53, 46, 40, 37, 33, 32, 31, 30, 29},
         {48, 42, 37, 34, 30, 29, 28, 27, 26}},
        {"HRB500(E) HRBF500(EF)",
         {55, 48, 43, 39, 36, 34, 32, 31, 30},
         {63, 55, 49, 45, 41, 39, 37, 36, 35},
         {58, 50, 45, 41, 38, 36, 34, 33, 32}},
    };
    ASSERT_EQ(table->GetCount(), static_cast<int>(std::size(standard) * 5));
    for (const auto& group : standard)
        for (std::size_t column = 0; column < kConcretes.size(); ++column) {
            const char* concrete = kConcretes[column];
            const std::pair<const char*, const TMultiples*> rows[] = {{"一级抗震", &group.FLabE12},
                                                                      {"二级抗震", &group.FLabE12},
                                                                      {"三级抗震", &group.FLabE3},
                                                                      {"四级抗震", &group.FLab},
                                                                      {"非抗震", &group.FLab}};
            for (const auto& [grade, multiples] : rows)
                EXPECT_EQ(table->GetAnchorValue(group.FGroup, grade, concrete), Cell(*multiples, column))
                    << group.FGroup << " " << grade << " " << concrete;
            // The material tables derive the seismic cells from lab alone and
            // meet the standard's labE rows.
            const auto cell = [&](const char* Grade) {
                const TAnchorCells cells = TCaBaseMaterialList::ComputeAnchorValues(table.get(), Grade, concrete);
                const std::string& text = cells[static_cast<std::size_t>(kvld::SteelGradeGroupIndex(group.FGroup))];
                return text.substr(0, text.find('/'));
            };
            EXPECT_EQ(cell("一级抗震"), Cell(group.FLabE12, column)) << group.FGroup << " " << concrete;
            EXPECT_EQ(cell("三级抗震"), Cell(group.FLabE3, column)) << group.FGroup << " " << concrete;
            EXPECT_EQ(cell("非抗震"), Cell(group.FLab, column)) << group.FGroup << " " << concrete;
        }
}

// Bars over 25 mm: la = 1.1 lab, and laE = 1.15 la (grades one and two) or
// 1.05 la (grade three), each rounded as the standard's la and laE tables
// (HRB400: C25 44, C30 39; grade two C30 45, C45 36; HRB500 in C60 of grade one 35/38).
TEST(ShippedAnchorageTable, BarsOver25MmAnchorAsTheStandardsLaAndLaETables)
{
    auto table = kvld::MakeObject<TCaBaseAnchoringList>();
    ASSERT_EQ(table->LoadFromFile(kSteelData / "基础锚固.xml"), 0);
    const struct {
        const char* FGrade;
        const char* FConcrete;
        TAnchorCells FCells;
    } cases[] = {
        {"非抗震", "C25", {"34", "33/36", "40/44", "48/53"}},
        {"非抗震", "C30", {"30", "29/32", "35/39", "43/47"}},
        {"二级抗震", "C30", {"35", "33/37", "40/45", "49/54"}},
        {"二级抗震", "C45", {"28", "26/29", "32/36", "39/43"}},
        {"三级抗震", "C30", {"32", "30/34", "37/41", "45/49"}},
        {"一级抗震", "C60", {"24", "24/26", "29/32", "35/38"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaBaseMaterialList::ComputeAnchorValues(table.get(), c.FGrade, c.FConcrete), c.FCells)
            << c.FGrade << " " << c.FConcrete;
}

// 22G101-1's least cover by environment category: slabs and walls, beams and
// pillars; foundations 40 over a cushion; C25 and lower add 5.
TEST(ShippedCoverTable, EveryEnvironmentHoldsTheStandardsCovers)
{
    auto table = kvld::MakeObject<TCaProtectiveThickList>();
    ASSERT_EQ(table->LoadFromFile(kSteelData / "混凝土保护层.xml"), 0);
    const struct {
        const char* FEnvironment;
        const char* FSlabWall;
        const char* FBeamPillar;
    } standard[] = {{"一", "15", "20"}, {"二a", "20", "25"}, {"二b", "25", "35"}, {"三a", "30", "40"}, {"三b", "40", "50"}};
    ASSERT_EQ(table->GetCount(), static_cast<int>(std::size(standard)));
    for (const auto& figures : standard) {
        const TCaProtectiveThickItem* row = table->FindRow(figures.FEnvironment);
        ASSERT_NE(row, nullptr) << figures.FEnvironment;
        EXPECT_EQ(row->GetBoardThick(), figures.FSlabWall) << figures.FEnvironment;
        EXPECT_EQ(row->GetWallThick(), figures.FSlabWall) << figures.FEnvironment;
        EXPECT_EQ(row->GetGirderThick(), figures.FBeamPillar) << figures.FEnvironment;
        EXPECT_EQ(row->GetPillarThick(), figures.FBeamPillar) << figures.FEnvironment;
        EXPECT_EQ(row->GetBaseCompThick(), "40") << figures.FEnvironment;
    }
    EXPECT_EQ(table->GetConcreteLevel(), "C25");
    EXPECT_EQ(table->GetExtendLength(), "5");
}

// The hoop formulas' extra lengths are given: the hooks' straight parts are
// the whole addition to the outer-face lengths.
TEST(ShippedHoopFormulas, TheExtraLengthsOfHoopsAndTiesAreFilled)
{
    auto table = kvld::MakeObject<TCaSteelHoopFormulaList>();
    ASSERT_EQ(table->LoadFromFile(kSteelData / "箍筋公式.xml"), 0);
    EXPECT_EQ(table->GetSingleSteelLength(), "0");
    EXPECT_EQ(table->GetDoubleSteelLength(), "0");
    EXPECT_GT(table->GetCount(), 0);
}
