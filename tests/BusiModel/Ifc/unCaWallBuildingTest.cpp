// Walls of an imported model become walls along their centre lines; a wall
// that cannot be placed leaves nothing on the sheet and is recorded by hand.
#include "BusiModel/Ifc/unCaWallBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using WallImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

std::string Wall(std::string_view Name, const kvld::test::TCorners& Corners, std::string_view Properties)
{
    return kvld::test::Product("IfcWallStandardCase", Name, Corners, Properties);
}

// Reads the position from the instance's first floor component. An instance without floor
// components gives an empty text, so the comparison fails instead of the test crashing.
std::string WallPosition(TCaBluePrintComponent& Instance)
{
    const std::vector<TCaComponent*> floors = Instance.GetFloorComponents();
    return floors.empty() ? "" : floors.front()->GetParamList()->GetParamExprByCode("墙位置");
}

} // namespace

// Three walls can be placed and the fourth cannot. The checks cover both sides: what the placed
// walls become, and that the failed one leaves no instance, shape or definition behind.
TEST_F(WallImport, WallsAreDrawnAlongTheirCentreLines)
{
    const std::string thick = R"({"Name":"厚度","Value":"200"})";
    // Corners are in metres, property values in millimetres. The brick wall has its thickness
    // under ExtendToStructure instead of 厚度. The last outline is a triangle and its one property
    // is a volume, so neither gives a thickness.
    Import(Wall("内墙200", Rectangle(0, 0, 6, 0.2), thick) + "," + Wall("外墙200", Rectangle(0, 4.5, 6, 0.2), thick) +
           "," + Wall("砖墙240", Rectangle(6, 0, 0.24, 4.5), R"({"Name":"ExtendToStructure","Value":"240"})") + "," +
           Wall("墙X", {{0, 2}, {6, 2}, {3, 3}}, R"({"Name":"体积","Value":"1.2"})"));
    // The wall that is no band and names no thickness is told of as an item by hand.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcWallStandardCase 1个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u) << "the wall without a thickness leaves no instance";
    TCaComponentSet* inner = instances[0]->GetComponentSetObj();
    EXPECT_EQ(inner->GetCompSubClass(), "砼墙");
    // The first two walls share a definition but differ in position, which is why the position is
    // read from the floor component and not from the definition.
    EXPECT_EQ(WallPosition(*instances[0]), "内墙");
    EXPECT_EQ(WallPosition(*instances[1]), "外墙");
    EXPECT_EQ(instances[2]->GetComponentSetObj()->GetCompSubClass(), "砖墙");

    TCaShapeList& shapes = *FProject.GetCurBluePrint()->GetShapeList();
    ASSERT_EQ(shapes.GetCount(), 3);
    auto* first = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetPointList()->GetCount(), 2);
    // The outline runs from y = 0 to 0.2 m, so its centre line is at 0.1 m, or 100 mm. On the
    // sheet y has the opposite sign, hence -100; x keeps its sign and runs from 0 to 6000.
    EXPECT_EQ(first->GetPointList()->GetPoint(0)->GetGPointF(), (GPointF{0, -100}));
    EXPECT_EQ(first->GetPointList()->GetPoint(1)->GetGPointF(), (GPointF{6000, -100}));
    EXPECT_NE(FProject.GetManualInputCompList()->FindComponentByName("墙X"), nullptr);
    // One definition serves the two 200 walls and one the 240 brick wall.
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), 2)
        << "the walls of equal thickness share one; the one made for the failed wall went with it";
}

// An exporter that names no sizes: the thickness is the width of the plan
// outline, the height that of the body where it differs from the storey's.
TEST_F(WallImport, AWallWithoutNamedSizesTakesThemFromItsGeometry)
{
    // The only property is a volume, so the thickness has to come from the outline: its short side
    // of 0.27 m is the 270 expected below.
    std::string wall = Wall("Q1", Rectangle(0, 0, 5, 0.27), R"({"Name":"体积","Value":"2.7"})");
    // Inserted before the closing brace, so the height belongs to the product and is not one of
    // its properties.
    wall.insert(wall.size() - 1, R"(,"OverallHeight":2000)");
    Import(wall);
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 1u);
    const std::vector<TCaComponent*> floors = instances[0]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    TCaCompParamList& params = *floors.front()->GetParamList();
    EXPECT_DOUBLE_EQ(params.GetParamFloatByCode("墙体厚度"), 270);
    EXPECT_DOUBLE_EQ(params.GetParamFloatByCode("墙高"), 2000);
}

// Brick walls take their mortar grade from "标记"; the library's M5 is no
// change of the user's, also over a grade an earlier wall set.
TEST_F(WallImport, MortarGradesFromTheMarkAndM5CountsAsUnchanged)
{
    const auto mark = [](std::string_view Thickness, std::string_view Grade) {
        return R"({"Name":"ExtendToStructure","Value":")" + std::string(Thickness) + R"("})" +
               (Grade.empty() ? std::string()
                              : R"(,{"Name":"标记","Value":"\\X2\\78026D465F3A5EA67B497EA7\\X0\\:)" +
                                    std::string(Grade) + R"(;"})");
    };
    // The order matters: the first wall sets M7.5 on the 240 definition, and the last wall, also
    // 240 but without a mark, comes back to that definition after the 370 wall.
    Import(Wall("砖墙1", Rectangle(0, 0, 6, 0.24), mark("240", "M7.5")) + "," +
           Wall("砖墙3", Rectangle(0, 2, 6, 0.37), mark("370", "M10")) + "," +
           Wall("砖墙2", Rectangle(0, 4, 6, 0.24), mark("240", "")));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    ASSERT_EQ(instances[2]->GetComponentSetObj(), instances[0]->GetComponentSetObj()) << "the same thickness";
    // The grade is held by the current template of the definition, so walls that share a
    // definition also share this parameter.
    const auto mortar = [](TCaBluePrintComponent& Instance) {
        return Instance.GetComponentSetObj()->GetCurrentTemplate()->GetParamList()->FindParamByCode("砂浆强度等级");
    };
    // The lookup result is a pointer that is dereferenced below, so a missing parameter has to end
    // the test here.
    ASSERT_TRUE(mortar(*instances[0]) && mortar(*instances[1]));
    EXPECT_EQ(mortar(*instances[1])->GetParamExpr(), "M10");
    EXPECT_TRUE(mortar(*instances[1])->GetIsCompParamChanged());
    // The shared 240 definition ends at M5 although its first wall asked for M7.5, and the changed
    // flag must be off again with it.
    EXPECT_EQ(mortar(*instances[0])->GetParamExpr(), "M5");
    EXPECT_FALSE(mortar(*instances[0])->GetIsCompParamChanged());
}
