// Slabs of an imported model: one instance per group of joined faces.
#include "BusiModel/Ifc/unCaSlabBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SlabImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

} // namespace

TEST_F(SlabImport, SeparateGroupsOfFacesAreInstancesOfOneDefinition)
{
    // Two rectangles in one face list: the second fan shares no edge with the first.
    std::string twoParts =
        kvld::test::Product("IfcSlab", "B120", Rectangle(0, 0, 6, 4.5), R"({"Name":"板厚","Value":"120"})");
    const std::string second = kvld::test::Product("IfcSlab", "x", Rectangle(6.5, 0, 3, 4.5), "");
    const std::size_t faces = second.find("\"FaceList\":[") + 12;
    const std::string secondFaces = second.substr(faces, second.find("],\"PropertySet\"") - faces);
    twoParts.insert(twoParts.find("],\"PropertySet\""), "," + secondFaces);
    Import(twoParts + "," +
           kvld::test::Product("IfcSlab", "基础底板", Rectangle(0, 0, 6, 4.5), R"({"Name":"厚度","Value":"500"})"));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[0]->GetComponentSetObj(), instances[1]->GetComponentSetObj());
    EXPECT_EQ(instances[0]->GetComponentSetObj()->GetCompSubClass(), "现浇板");
    const std::vector<TCaComponent*> floors = instances[1]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("板厚"), "120") << "the library's slabs carry 板厚";
    EXPECT_EQ(instances[2]->GetComponentSetObj()->GetCompSubClass(), "筏板");
}
