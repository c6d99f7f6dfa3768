#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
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

// A row of the table for floor 1 at C30 whose grade-C cell holds Cell.
template <class Row, class TTable> void AddMaterialRow(TTable& Table, std::string_view Cell)
{
    auto row = kvld::MakeObject<Row>();
    row->SetOwner(&Table);
    row->SetFloor("1");
    row->SetConcreteLevel("C30");
    row->SetSteelGrade(2, Cell);
    Table.Add(row.release());
}

TEST_F(ProjectAnchorage, BarsAskTheCoefficientOfTheirKindsMaterialList)
{
    TCaProject project;
    project.CreateDefaultFloors();
    TCaCompBusiType& types = project.GetCompTypeList();
    AddMaterialRow<TCaPillarMaterial>(types.GetPillarMaterialList(), "38");
    AddMaterialRow<TCaGZZMaterial>(types.GetGZZMaterialList(), "31");
    AddMaterialRow<TCaQLMaterial>(types.GetQLMaterialList(), "33");
    AddMaterialRow<TCaWallMaterial>(types.GetWallMaterialList(), "36/40");
    auto foundation = kvld::MakeObject<TCaBaseFloorMaterial>();
    foundation->SetOwner(&types.GetBaseFloorMaterialList());
    foundation->SetCompType("基础");
    foundation->SetConcreteLevel("C30");
    foundation->SetSteelGrade(2, "29");
    types.GetBaseFloorMaterialList().Add(foundation.release());

    const struct {
        const char *Diameter, *SubClass, *Category;
        double Coefficient;
    } cases[] = {
        {"25", "砼柱", "柱", 38},   {"25", "构造柱", "柱", 31}, {"25", "圈梁", "梁", 33}, {"25", "过梁", "梁", 33},
        {"25", "压顶", "其它", 33}, {"25", "砼墙", "墙", 36},   {"28", "砼墙", "墙", 40}, {"25", "基础", "基础工程", 29},
        {"25", "独立基础", "基础工程", 29}, {"25", "门", "门窗", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(project.GetAnchorCoefficient(c.Diameter, "C", "C30", "1", c.SubClass, c.Category),
                         c.Coefficient)
            << c.SubClass;
        const double d = c.Diameter[1] == '5' ? 25 : 28;
        EXPECT_DOUBLE_EQ(project.GetAnchorLengthByKind(c.Diameter, "C", "C30", "1", c.SubClass, c.Category),
                         d * c.Coefficient)
            << c.SubClass;
        EXPECT_DOUBLE_EQ(project.GetAnchorLengthEByKind(c.Diameter, "C", "C30", "1", c.SubClass, c.Category),
                         d * c.Coefficient)
            << "the seismic form answers the same";
    }
    EXPECT_EQ(project.GetAnchorLengthByKind("Φ25", "C", "C30", "1", "砼柱", "柱"), 0);
}

TEST_F(ProjectAnchorage, BasicLookupsOfTheBarsAreTheTablesLengths)
{
    AddRow("非抗震", "32");
    AddRow("二级抗震", "37");
    AddGrade("框架柱", "二级抗震");
    TCaProject project;
    project.CreateDefaultFloors();
    EXPECT_DOUBLE_EQ(project.GetBasicAnchorLength("20", "C", "1", "框架柱", "柱"), 640);
    EXPECT_DOUBLE_EQ(project.GetBasicAnchorLengthE("20", "C", "1", "框架柱", "柱"), 740);
}

} // namespace
