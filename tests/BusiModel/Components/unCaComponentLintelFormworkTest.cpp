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

    ComponentLintelFormwork()
    {
        kvld::RegisterParasiticPointClasses();
        DrawLines = true;
        Draw("墙", "砼墙", "1", 0, 0, 6000, 0);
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
    void Window(double X, std::string_view B)
    {
        DrawLines = true;
        TCaComponent* window = Draw("门窗洞口", "窗", "1", X - 100, 500, X + 100, 500);
        DrawLines = false;
        Hang(LastShape, X);
        kvld::test::GiveRectangle(*dynamic_cast<TCaBasePrjComp*>(window->GetBluePrintComponentObj()), "1500", B);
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
