// The shipped steel tables, read through the program's own readers, hold the
// standards' figures.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kSteelData = std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据";

} // namespace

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
