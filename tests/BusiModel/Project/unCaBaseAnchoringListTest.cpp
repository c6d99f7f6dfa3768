#include "BusiModel/Project/unCaBaseAnchoringList.h"

#include "MaterialTestSupport.h"

#include <gtest/gtest.h>

namespace {

using AnchoringTable = kvld::test::SteelRuleTables;

TEST_F(AnchoringTable, ValueOfTheConcreteGradeColumn)
{
    AddAnchoring(0, "一级抗震(说明)", {"45", "39", "35", "32", "29", "28", "26", "25", "24"});
    const std::string_view kind = kvld::kSteelGradeGroups[0];
    const struct {
        std::string_view grade, value;
    } cases[] = {
        {"C20", "45"}, {"C15", "45"}, {"C10", "45"}, {"c25", "39"}, {"C55", "25"},
        {"C60", "24"}, {"C65", "24"}, {"", "24"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(anchoring->GetAnchorValue(kind, "一级抗震", c.grade), c.value) << c.grade;
    EXPECT_EQ(anchoring->GetAnchorValue(kind, "二级抗震", "C20"), "");
    EXPECT_EQ(anchoring->GetAnchorValue(kvld::kSteelGradeGroups[1], "一级抗震", "C20"), "");
}

TEST_F(AnchoringTable, ColumnLabelsDecideTheColumn)
{
    TCaBaseAnchoring* row = AddAnchoring(0, "非抗震", {"1", "2", "3"});
    row->SetColumnLabel(1, "C30");
    EXPECT_EQ(anchoring->GetAnchorValue(kvld::kSteelGradeGroups[0], "非抗震", "C30"), "2");
    EXPECT_EQ(anchoring->GetAnchorValue(kvld::kSteelGradeGroups[0], "非抗震", "C25"), ""); // last column, empty
}

TEST(AnchoringList, AcceptsAnchorageRowsOnly)
{
    auto list = kvld::MakeObject<TCaBaseAnchoringList>();
    auto other = kvld::MakeObject<TCaBaseMaterial>();
    EXPECT_EQ(list->Add(other.get()), -1);
    EXPECT_EQ(list->GetCount(), 0);
}

} // namespace
