// A lintel's formwork length from the doors and windows on its host wall, on
// real sheets of a project.
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ComponentLintelFormwork : ::testing::Test, kvld::test::TDrawnProject {
    TCaDigitizerShape* FWall = nullptr;
    TCaComponent* FWallComponent = nullptr;

    ComponentLintelFormwork()
    {
        kvld::RegisterParasiticPointClasses();
        DrawLines = true;
        FWallComponent = Draw("墙", "砼墙", "1", 0, 0, 6000, 0);
        FWall = LastShape;
        DrawLines = false;
        // Vertices that hosted points can name.
        FWall->GetPointList()->Clear();
        FWall->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), 0, 0);
        FWall->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), 6000, 0);
    }
    ~ComponentLintelFormwork() override { kvld::UnregisterParasiticPointClasses(); }

    // Shape gets a vertex at (X, 0) hung on the wall's only edge.
    void Hang(TCaDigitizerShape* Shape, double X)
    {
        const int index = Shape->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), X, 0);
        auto* point = dynamic_cast<TCaBaseParasiticPoint*>(Shape->GetPointList()->GetPoint(index));
        const auto vertex = [this](int Index) {
            return dynamic_cast<TCaDigitizerPoint*>(FWall->GetPointList()->GetPoint(Index));
        };
        point->SetFirstPoint(vertex(0));
        point->SetSecondPoint(vertex(1));
        FWall->AddParasiticPointPath(point->GetIDPath());
    }
    // A window of width B (mm) hung on the wall at X.
    TCaComponent* Window(double X, std::string_view B)
    {
        DrawLines = true;
        TCaComponent* window = Draw("门窗洞口", "窗", "1", X - 100, 500, X + 100, 500);
        DrawLines = false;
        Hang(LastShape, X);
        kvld::test::GiveRectangle(*dynamic_cast<TCaBasePrjComp*>(window->GetBluePrintComponentObj()), "1500", B);
        return window;
    }
};

} // namespace

TEST_F(ComponentLintelFormwork, TheLastOpeningWithinTheLintelGivesItsLength)
{
    TCaComponent* lintel = Draw("梁", "过梁", "1", 1000, -100, 5000, 100);
    EXPECT_EQ(lintel->GetLintelFormworkLength(), "0") << "not hung on a wall yet";
    Hang(LastShape, 1000);
    EXPECT_EQ(lintel->GetLintelFormworkLength(), "0") << "no opening on the wall";
    Window(2000, "900");
    Window(4000, "1200");
    Window(5500, "600"); // beyond the lintel
    EXPECT_EQ(lintel->GetLintelFormworkLength(), "1.2") << "the last one found in the wall's order";
    EXPECT_EQ(lintel->GetInheritedParamExpr("模板长度", "0.5"), "1.2");

    // A master adds up what its polygon sub-components' polygons hold.
    kvld::test::AddChildComponent(*lintel, "a");
    kvld::test::AddChildComponent(*lintel, "b");
    EXPECT_EQ(lintel->GetLintelFormworkLength(), "4.2") << "two polygons over both windows";
}

TEST_F(ComponentLintelFormwork, AnOpeningTakesALintelWhenLargeEnoughAndRoomIsLeftAbove)
{
    TCaComponent* wall = FWallComponent;
    TCaCompParam* clear = kvld::test::AddNumber(*wall, "墙净高", "3");
    TCaComponent* window = Window(2000, "900");
    kvld::test::AddNumber(*window, "离地高度", "900");
    TCaCompParam* area = kvld::test::AddNumber(*window, "洞口面积", "1.35");
    wall->Calculate();
    window->Calculate();
    EXPECT_DOUBLE_EQ(window->GetHostWallClearHeight(), 0) << "not parasitic: no host";
    EXPECT_FALSE(window->CanGenLintelComp());

    dynamic_cast<TCaBaseComponent*>(window->GetBluePrintComponentObj())->SetIsParasitic(true);
    ASSERT_DOUBLE_EQ(window->GetHostWallClearHeight(), 3) << "the wall it hangs on";
    const double top = window->GetWinDoorHeight();
    ASSERT_GE(top, 0.9);
    // No lintel distance in a project without settings: what is left above counts.
    const struct {
        const char* FArea;
        double FRoomAbove;
        bool FCan;
    } cases[] = {
        {"1.35", 0.6, true},
        {"0.3", 0.6, false}, // the area must exceed 0.3
        {"0.31", 0.6, true},
        {"1.35", 0, false}, // no room above the opening
        {"1.35", 0.01, true},
    };
    for (const auto& c : cases) {
        area->SetParamExpr(c.FArea);
        clear->SetParamExpr(kvld::FloatToStr(top + c.FRoomAbove));
        wall->Calculate();
        window->Calculate();
        EXPECT_EQ(window->CanGenLintelComp(), c.FCan) << c.FArea << " / " << c.FRoomAbove;
    }
    window->SetCompCategory("墙");
    EXPECT_FALSE(window->CanGenLintelComp()) << "only an opening";
}
