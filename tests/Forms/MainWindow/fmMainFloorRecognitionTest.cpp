// A whole floor drawing recognised through the real main window, command
// after command as a user would: the axis net from its labelled axes, the
// beams from their edges and label, the walls under the outer beams, and the
// door beside one wall.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

constexpr double kBay = 6000;
constexpr double kHalfBeam = 150;
constexpr double kHalfWall = 120;

struct TFloorRecognitionWindow : kvld::test::TCadRecognitionScene {
    TFloorRecognitionWindow()
    {
        kvld::test::LoadShippedSystemLibrary();
        // Brick walls, as the confirm form offers first.
        kvld::wall::SetWallKindQuestion([](std::uint8_t& Kind) {
            Kind = 0;
            return true;
        });
    }
    ~TFloorRecognitionWindow() override { kvld::wall::SetWallKindQuestion(nullptr); }

    // Axes 1-4 and A-D 6000 apart on "AXIS", numbered on "AXTEXT"; beams 300
    // wide on every axis, their edges on "BEAM" broken where they cross, the
    // beam on B carrying the collective label KL1 300x600 and each other one a
    // leader naming it KL1, on "LABEL"; 240
    // walls along the outer axes on "WALL"; M1021 below the lower wall on "MC";
    // a frame around it all on "FRAME".
    // Later entities lie on top, so a pick on a wall line takes the wall.
    std::filesystem::path WriteFloor() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        const auto text = [&w](const char* Layer, double X, double Y, const char* Text) {
            w(0, "TEXT")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, 300.0)(1, Text);
        };
        const char* numbers[] = {"1", "2", "3", "4"};
        const char* letters[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            const double at = i * kBay;
            w.Line("AXIS", at, -1500, at, 3 * kBay + 1500);
            text("AXTEXT", at - 75, 3 * kBay + 1800, numbers[i]);
            w.Line("AXIS", -1500, at, 3 * kBay + 1500, at);
            text("AXTEXT", -2300, at - 150, letters[i]);
        }
        for (int i = 0; i < 4; ++i)
            for (int bay = 0; bay < 3; ++bay) {
                const double at = i * kBay;
                const double from = bay * kBay + kHalfBeam;
                const double to = (bay + 1) * kBay - kHalfBeam;
                w.Line("BEAM", from, at - kHalfBeam, to, at - kHalfBeam).Line("BEAM", from, at + kHalfBeam, to, at + kHalfBeam);
                w.Line("BEAM", at - kHalfBeam, from, at - kHalfBeam, to).Line("BEAM", at + kHalfBeam, from, at + kHalfBeam, to);
            }
        w.Line("LABEL", 1500, 6000 + kHalfBeam, 1500, 7000);
        w(0, "TEXT")(8, "LABEL")(10, 1530.0)(20, 6500.0)(30, 0.0)(40, 100.0)(1, "KL1(3) 300x600");
        w(0, "TEXT")(8, "LABEL")(10, 1530.0)(20, 6750.0)(30, 0.0)(40, 100.0)(1, "A8@100/200(2)");
        // Every other beam named by a leader of its own.
        for (int i = 0; i < 4; ++i) {
            const double at = i * kBay;
            if (i != 1) {
                w.Line("LABEL", 4500, at + kHalfBeam, 4500, at + 1000);
                w(0, "TEXT")(8, "LABEL")(10, 4530.0)(20, at + 500)(30, 0.0)(40, 100.0)(1, "KL1");
            }
            w.Line("LABEL", at + kHalfBeam, 4500, at + 1000, 4500);
            w(0, "TEXT")(8, "LABEL")(10, at + 500)(20, 4530.0)(30, 0.0)(40, 100.0)(1, "KL1");
        }
        for (const double at : {0.0, 3 * kBay}) {
            w.Line("WALL", 0, at - kHalfWall, 3 * kBay, at - kHalfWall).Line("WALL", 0, at + kHalfWall, 3 * kBay, at + kHalfWall);
            w.Line("WALL", at - kHalfWall, 0, at - kHalfWall, 3 * kBay).Line("WALL", at + kHalfWall, 0, at + kHalfWall, 3 * kBay);
        }
        w(0, "TEXT")(8, "MC")(10, 3000.0)(20, -450.0)(30, 0.0)(40, 150.0)(1, "M1021");
        constexpr double kLow = -4000;
        constexpr double kHigh = 3 * kBay + 4000;
        w.Line("FRAME", kLow, kLow, kHigh, kLow).Line("FRAME", kHigh, kLow, kHigh, kHigh);
        w.Line("FRAME", kHigh, kHigh, kLow, kHigh).Line("FRAME", kLow, kHigh, kLow, kLow);
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("floor.dxf", w.Text());
    }

    void Start(const char* Action)
    {
        QAction* start = FForm.FindAction(Action);
        ASSERT_NE(start, nullptr) << Action;
        // The ribbon offers these on the components page, which need not show.
        start->setEnabled(true);
        start->trigger();
        ASSERT_FALSE(CurrentCommand().empty()) << Action;
    }
    // Each pick zoomed in at its point, as a user does on a whole floor: the
    // board picks within a few drawing units only.
    void Picks(std::initializer_list<std::pair<double, double>> Points)
    {
        for (const auto& [x, y] : Points) {
            Board().ZoomToFit();
            const kvld::TImagePoint at = Board().CadToImagePoint(x, y);
            Board().ZoomAtPoint(true, 8, Board().ImageToScreenX(at.X), Board().ImageToScreenY(at.Y));
            Click(kvld::kLeftButton, x, y);
        }
        Board().ZoomToFit();
        Click(kvld::kRightButton, 9000, 9000);
    }
    static std::string DefinitionName(TCaDigitizerShape& Shape)
    {
        auto* set = dynamic_cast<TCaComponentSet*>(Shape.GetComponentSetObj());
        return set ? set->GetName() : "";
    }
    // The distance of the shape's line from the nearest axis: the larger of
    // its ends' and its middle's.
    static double OffAxis(TCaOrthoAxisNet& Net, TCaDigitizerShape& Shape)
    {
        TCaPointList* points = Shape.GetPointList();
        if (!points || points->GetCount() != 2)
            return 1e9;
        const GPointF p0 = points->GetPoint(0)->GetGPointF();
        const GPointF p1 = points->GetPoint(1)->GetGPointF();
        double worst = 0;
        for (const GPointF& p : {p0, p1, GPointF{(p0.X + p1.X) / 2, (p0.Y + p1.Y) / 2}})
            worst = std::max(worst, Net.GetNearestAxisDistanceToPoint(p));
        return worst;
    }
    static std::vector<std::string> AxisNumbers(TCaAxisList& List)
    {
        std::vector<std::string> numbers;
        for (int i = 0; i < List.GetCount(); ++i) {
            auto* axis = dynamic_cast<TCaBaseAxis*>(List.GetItem(i));
            numbers.push_back(axis ? axis->GetAxisNo() + ":" + axis->GetAxisInterExpr() : "?");
        }
        return numbers;
    }
};

TEST_F(TFloorRecognitionWindow, AFloorDrawingBecomesOneNetItsBeamsWallsAndADoor)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenCadSheet(WriteFloor());
    sheet.GetWorkspaceData().HasWorkspace = true;
    TCaProject& project = *FForm.GetProject();
    TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
    ASSERT_NE(storey, nullptr);
    sheet.GetMapToFloor()->AddFloor(*storey);
    Board().FillFloorBox();
    for (const char* diameter : {"8", "25"})
        project.GetProjectSettingsMngrs()->GetSteelProportionList()->AddProportion(diameter, "1", "1", "普通钢筋");

    // The axis net: an axis where nothing else lies, then its number.
    Start("actAxisnetDistinguish");
    Picks({{0, -1000}, {0, 3 * kBay + 1950}});
    TCaAxisNetList& nets = *project.GetAxisNetList();
    ASSERT_EQ(nets.GetCount(), 1) << "the assistant net got nothing and went again";
    auto* net = dynamic_cast<TCaOrthoAxisNet*>(nets.GetItem(0));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetName(), "轴网1");
    using Texts = std::vector<std::string>;
    EXPECT_EQ(AxisNumbers(net->GetDownAxisList()), (Texts{"1:0", "2:6000", "3:6000", "4:6000"}));
    EXPECT_EQ(AxisNumbers(net->GetLeftAxisList()), (Texts{"A:0", "B:6000", "C:6000", "D:6000"}));

    // The beams: an inner edge, then the label.
    Start("actAutoCADGirder");
    Picks({{3000, kBay + kHalfBeam}, {1600, 6540}});
    const std::vector<TCaDigitizerShape*> beams = PlacedOf(sheet, "框架梁");
    ASSERT_EQ(beams.size(), 8u);
    for (TCaDigitizerShape* beam : beams) {
        EXPECT_EQ(DefinitionName(*beam), "KL1");
        EXPECT_LT(OffAxis(*net, *beam), 1e-6);
        TCaPointList& ends = *beam->GetPointList();
        const GPointF a = ends.GetPoint(0)->GetGPointF();
        const GPointF b = ends.GetPoint(1)->GetGPointF();
        EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 3 * kBay, 1e-6) << "from outer axis to outer axis";
    }

    // The walls under the outer beams.
    Start("actWallDistinguish");
    Picks({{3000, -kHalfWall}});
    const std::vector<TCaDigitizerShape*> walls = PlacedOf(sheet, "砖墙");
    ASSERT_EQ(walls.size(), 4u);
    for (TCaDigitizerShape* wall : walls) {
        EXPECT_EQ(DefinitionName(*wall).substr(0, 3), "砖") << DefinitionName(*wall);
        EXPECT_LT(OffAxis(*net, *wall), 1e-6);
    }

    // The door beside the lower wall.
    Start("actAutoDistingguishWinDoor");
    Picks({{3200, -375}});
    EXPECT_EQ(FNotifier.FMessages.back().FText, "标识识别完毕,共成功匹配 1 个门窗.");
    const std::vector<TCaDigitizerShape*> doors = PlacedOf(sheet, "门");
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(DefinitionName(*doors.front()), "M1021");
    auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(doors.front()->GetPointList()->GetPoint(0));
    ASSERT_NE(hosted, nullptr);
    TCaDigitizerShape* host = hosted->GetHostShape();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCompSubClass(), "砖墙");
    const GPointF a = host->GetPointList()->GetPoint(0)->GetGPointF();
    const GPointF b = host->GetPointList()->GetPoint(1)->GetGPointF();
    EXPECT_NEAR(a.Y, b.Y, 1e-6) << "the lower wall runs along x";
}

} // namespace
