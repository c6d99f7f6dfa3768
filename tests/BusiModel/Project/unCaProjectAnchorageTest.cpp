#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Project/unCaPrjSurvey.h"
#include "MaterialTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ProjectAnchorage : public kvld::test::SteelRuleTables {
protected:
    // Rows of the group of grade C whose every column holds Value.
    void AddRow(std::string_view Level, const char* Value)
    {
        AddAnchoring(2, Level, {Value, Value, Value, Value, Value, Value, Value, Value, Value});
    }
};

TEST_F(ProjectAnchorage, DiameterTimesTheMultipleOfTheGradesGroupAndLevel)
{
    AddRow("非抗震", "32");
    AddRow("一级抗震", "40");
    AddRow("二级抗震(说明)", "37");
    AddGrade("框架柱", "二级抗震");
    TCaProject project;
    project.CreateDefaultFloors();
    project.GetPrjSurvey()->SetKzGrade("一级抗震");

    EXPECT_DOUBLE_EQ(project.GetNonAntiAnchorLength("柱", "框架柱", "1", "C", "20"), 640);
    // The level of the seismic-grade table, else the project's grade.
    EXPECT_DOUBLE_EQ(project.GetAntiAnchorLength("柱", "框架柱", "1", "C", "20"), 740);
    EXPECT_DOUBLE_EQ(project.GetAntiAnchorLength("梁", "框架梁", "1", "C", "20"), 800);
    // No number, no row: 0.
    EXPECT_EQ(project.GetNonAntiAnchorLength("柱", "框架柱", "1", "C", "Φ20"), 0);
    EXPECT_EQ(project.GetNonAntiAnchorLength("柱", "框架柱", "1", "A", "20"), 0);
    EXPECT_EQ(project.GetNonAntiAnchorLength("柱", "框架柱", "1", "", "20"), 0);
}

} // namespace
