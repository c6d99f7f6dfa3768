// Windows and doors of an imported model hang in the wall under their centre;
// without a wall under them they are recorded by hand.
#include "BusiModel/Ifc/unCaWinDoorBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using WinDoorImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

// The wall 内墙200 from (0, 0) to (6, 0) m, 200 thick.
std::string Wall()
{
    return kvld::test::Product("IfcWallStandardCase", "内墙200", Rectangle(0, 0, 6, 0.2),
                               R"({"Name":"厚度","Value":"200"})");
}

// X, Y are in metres while Width and Height are in millimetres, so the outline takes Width / 1000:
// 1200 becomes 1.2. The outline is 0.1 m deep; at Y = 0.05 it covers 0.05 to 0.15 and lies within
// the wall's 0 to 0.2.
std::string Opening(std::string_view ClassName, std::string_view Name, double X, double Y, double Width,
                    double Height, std::string_view Properties)
{
    std::string opening = kvld::test::Product(ClassName, Name, Rectangle(X, Y, Width / 1000, 0.1), Properties);
    // The sizes go in before the closing brace, as members of the product beside its PropertySet.
    opening.insert(opening.size() - 1, R"(,"OverallHeight":)" + std::to_string(Height) + R"(,"OverallWidth":)" +
                                           std::to_string(Width));
    return opening;
}

TCaComponent* FirstFloor(TCaBluePrintComponent& Instance)
{
    const std::vector<TCaComponent*> floors = Instance.GetFloorComponents();
    return floors.empty() ? nullptr : floors.front();
}

// Gives -1 when the definition has no section shape of the list kind; as no expected size is
// negative, the comparison then fails.
double SectionNumber(TCaComponentSet& Definition, std::string_view Code)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
    return section ? section->GetShapeParamList()->GetParamFloatByCode(Code) : -1;
}

// The wall the first point of the instance's plan shape hangs on.
TCaDigitizerShape* HostOf(TCaBluePrint& Sheet, TCaBluePrintComponent& Instance)
{
    // Shapes of other instances are skipped, and so is a shape whose first point is not a
    // parasitic one. Null therefore means that no point of the instance hangs on a host.
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
        if (kvld::ComponentOf(shape) == &Instance)
            if (auto* point = dynamic_cast<TCaBaseParasiticPoint*>(shape->GetPointList()->GetFirst()))
                return point->GetHostShape();
    return nullptr;
}

} // namespace

TEST_F(WinDoorImport, WindowsAndDoorsHangInTheWallUnderTheirCentre)
{
    const std::string sill = R"({"Name":"底高度","Value":"900"})";
    // The first window spans x = 1 to 2.2, so its centre is (1.6, 0.1), on the wall's centre line.
    // C0909 has its centre at y = 3.05, far outside the wall.
    Import(Wall() + "," + Opening("IfcWindow", "C1215", 1, 0.05, 1200, 1500, sill) + "," +
           Opening("IfcWindowStandardCase", "C1215", 4, 0.05, 1200, 1500, "") + "," +
           Opening("IfcDoor", "M0921", 2.5, 0.05, 900, 2100, "") + "," +
           Opening("IfcWindow", "C0909", 1, 3, 900, 900, ""));
    // The window under no wall is told of as an item by hand.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcWindow 1个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    // The instances follow the order of the products, and the failed window leaves no gap, so the
    // door is at index 3.
    ASSERT_EQ(instances.size(), 4u) << "the wall, two windows and the door";
    TCaBluePrint& sheet = *FProject.GetCurBluePrint();
    TCaDigitizerShape* wall = nullptr;
    // The wall's shape is looked up by its component, so the test does not depend on the order of
    // shapes on the sheet.
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(sheet))
        if (kvld::ComponentOf(shape) == instances[0])
            wall = shape;
    ASSERT_NE(wall, nullptr);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(HostOf(sheet, *instances[i]), wall) << i;

    TCaComponentSet& window = *instances[1]->GetComponentSetObj();
    EXPECT_EQ(window.GetCompSubClass(), "窗");
    EXPECT_STREQ(window.GetParameterizeShape()->ClassName(), "TCaRectangleWindowParameterizeShape");
    EXPECT_DOUBLE_EQ(SectionNumber(window, "b"), 1200);
    EXPECT_DOUBLE_EQ(SectionNumber(window, "h"), 1500);
    // The second window has another IFC class and no sill property, yet shares the definition: the
    // sill height is kept on the floor component, as the next check reads it.
    EXPECT_EQ(instances[2]->GetComponentSetObj(), &window) << "the same size reuses the definition";
    ASSERT_NE(FirstFloor(*instances[1]), nullptr);
    EXPECT_EQ(FirstFloor(*instances[1])->GetParamList()->GetParamExprByCode("离地高度"), "900");
    TCaComponentSet& door = *instances[3]->GetComponentSetObj();
    EXPECT_EQ(door.GetCompSubClass(), "门");
    EXPECT_STREQ(door.GetParameterizeShape()->ClassName(), "TCaRectangleDoorParameterizeShape");
    EXPECT_DOUBLE_EQ(SectionNumber(door, "b"), 900);

    EXPECT_NE(FProject.GetManualInputCompList()->FindComponentByName("C0909"), nullptr)
        << "no wall under its centre";
    // The three are the wall, the 1200 x 1500 window and the door.
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), 3) << "the failed window's definition went with it";
}

// SillHeight is called without an instance, so this test needs no imported scene.
TEST(WinDoorBuilding, SillHeightTakesTheFirstNumberOfItsPieces)
{
    struct TCase {
        std::string_view Text;
        std::optional<double> Height;
    };
    // A piece between spaces counts only if it is a number as a whole, apart from quotes around
    // it. In "h=1 750" the piece "h=1" is passed over and 750 is taken; in the escaped text the
    // digits between the escapes do not count, and 1200 is taken.
    const TCase cases[] = {{"900", 900},
                           {"'600'", 600},
                           {"\\X2\\5E95\\X0\\ 1200 mm", 1200},
                           {"h=1 750", 750},
                           {"高", std::nullopt},
                           {"", std::nullopt}};
    // An empty optional equals only an empty optional, so a text without a number is kept apart
    // from a height of 0.
    for (const TCase& c : cases)
        EXPECT_EQ(TCaWinDoorBuilding::SillHeight(c.Text), c.Height) << c.Text;
}

// Both windows have a placement level of 600, and only the first also names 底高度. It must keep its
// 900, while the second falls back to 600.
TEST_F(WinDoorImport, TheSillIsTheModelsOwnElseTheLevelOfThePlacementAboveTheStorey)
{
    std::string own = Opening("IfcWindow", "C1215", 1, 0.05, 1200, 1500, R"({"Name":"底高度","Value":"900"})");
    std::string placed = Opening("IfcWindow", "C1215", 4, 0.05, 1200, 1500, "");
    own.insert(own.size() - 1, R"(,"SillHeight":600)");
    placed.insert(placed.size() - 1, R"(,"SillHeight":600)");
    Import(Wall() + "," + own + "," + placed);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    // FirstFloor gives null for an instance without floor components, and both results are
    // dereferenced next.
    ASSERT_TRUE(FirstFloor(*instances[1]) && FirstFloor(*instances[2]));
    EXPECT_EQ(FirstFloor(*instances[1])->GetParamList()->GetParamExprByCode("离地高度"), "900");
    EXPECT_EQ(FirstFloor(*instances[2])->GetParamList()->GetParamExprByCode("离地高度"), "600");
}
