// Columns of an imported model become pillars of the storey's sheet.
#include "BusiModel/Ifc/unCaPillarBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include <gtest/gtest.h>

#include <string>

using PillarImport = kvld::test::IfcImportScene;
using kvld::test::Circle;
using kvld::test::Square;

namespace {

std::string Column(std::string_view Name, const kvld::test::TCorners& Corners, std::string_view Properties)
{
    return kvld::test::Product("IfcColumn", Name, Corners, Properties);
}

} // namespace

TEST_F(PillarImport, ColumnsBecomePillarsWithTheirSectionShapes)
{
    const std::string size = R"({"Name":"b","Value":"400"},{"Name":"h","Value":"400"})";
    const std::string big = R"({"Name":"b","Value":"500"},{"Name":"h","Value":"500"})";
    Import(Column("KZ1", Square(0, 0, 0.4), size) + "," + Column("KZ1", Square(6, 0, 0.4), size) + "," +
           Column("KZ2", Square(6, 4.5, 0.4), size + R"(,{"Name":"混凝土强度等级","Value":"C40"})") + "," +
           Column("YZ1", Circle(0, 4.5, 0.3, 24), "") + "," + Column("GZ构造柱", Square(3, 0, 0.24), "") + "," +
           Column("KZ3", Square(9, 0, 0.5), big) + "," + Column("KZ3", Square(9, 4.5, 0.5), big));
    const auto& messages = Messages();
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 7u);
    TCaComponentSet* first = instances[0]->GetComponentSetObj();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCompSubClass(), "砼柱");
    ASSERT_NE(first->GetParameterizeShape(), nullptr);
    EXPECT_STREQ(first->GetParameterizeShape()->ClassName(), "TCaRectangleParameterizeShape");
    EXPECT_EQ(instances[1]->GetComponentSetObj(), first) << "an equal second column reuses its definition";
    EXPECT_NE(instances[2]->GetComponentSetObj(), first) << "another grade";
    EXPECT_NE(instances[2]->GetComponentSetObj()->GetName(), first->GetName());
    EXPECT_STREQ(instances[3]->GetComponentSetObj()->GetParameterizeShape()->ClassName(), "TCaRoundParameterizeShape");
    EXPECT_EQ(instances[4]->GetComponentSetObj()->GetCompSubClass(), "构造柱");
    EXPECT_NE(instances[5]->GetComponentSetObj(), first) << "another size";
    EXPECT_EQ(instances[6]->GetComponentSetObj(), instances[5]->GetComponentSetObj())
        << "the size the first one set on its definition";
    EXPECT_EQ(FProject.GetManualInputCompList()->GetCount(), 0);
}

// Outlines of other corner counts are named by the section pattern
// recogniser.
TEST_F(PillarImport, OtherOutlinesTakeTheShapeTheRecogniserNames)
{
    Import(Column("YZ6", Circle(0, 0, 0.3, 6), "") + "," +
           Column("YZ3", {{3, 0}, {3.4, 0}, {3.1, 0.7}}, ""));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_STREQ(instances[0]->GetComponentSetObj()->GetParameterizeShape()->ClassName(),
                 "TCaHexagonPillarParameterizeShape");
    EXPECT_STREQ(instances[1]->GetComponentSetObj()->GetParameterizeShape()->ClassName(),
                 "TCaCustomParameterizeShape")
        << "a triangle is no pillar figure";
}
