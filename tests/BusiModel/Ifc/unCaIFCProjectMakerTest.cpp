// The project maker over hand-written exchange files: storeys, blank sheets,
// axis nets from grids, dispatch of products, and its refusals.
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

struct TMakerScene {
    kvld::test::TTempFolder FFolder;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();

    TMakerScene()
    {
        FProject->SetProjectFolder(FFolder.Path() / "工程");
        FProject->SetName("样例");
        FProject->SetOperState(5);
        Messages().clear();
    }
    static std::vector<kvld::TRecordingNotifier::TEntry>& Messages()
    {
        return dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
    }
    bool Import(std::string_view Json)
    {
        TCaIFCProjectMaker maker;
        return maker.Import(FFolder.Write("model.json", Json), FProject.get());
    }
    TTexts StoreyTexts() const
    {
        TTexts texts;
        for (TCaBaseFloor* floor : FProject->GetBuildingFloorList()->Floors())
            texts.push_back(floor->GetFloorNo() + " " + floor->GetFloorType() + " " +
                            std::to_string(static_cast<int>(floor->GetHeight())));
        return texts;
    }
    static TTexts Axes(TCaAxisList& List)
    {
        TTexts texts;
        for (int i = 0; i < List.GetCount(); ++i)
            texts.push_back(List.AxisAt(i)->GetAxisNo() + "=" + List.AxisAt(i)->GetAxisInterExpr());
        return texts;
    }
    std::vector<TCaBaseAxisNet*> Nets() const { return FProject->GetAxisNetList()->GetAxisNets(); }
};

std::string Storeys(std::initializer_list<double> Elevations, std::string_view Products = "")
{
    std::string list;
    int k = 0;
    for (double e : Elevations) {
        list += (list.empty() ? "" : ",") + std::string(R"({"Name":"S)") + std::to_string(k) + R"(","GlobalID":"G)" +
                std::to_string(k) + R"(","Elevation":)" + std::to_string(e);
        if (k == 0 && !Products.empty())
            list += std::string(R"(,"ProductList":)") + std::string(Products);
        list += "}";
        ++k;
    }
    return R"("FloorList":[)" + list + "]";
}

std::string Axis(std::string_view Tag, double X1, double Y1, double X2, double Y2)
{
    return std::string(R"({"AxisTag":")") + std::string(Tag) + R"(","Polyline":[{"x":)" + std::to_string(X1) +
           R"(,"y":)" + std::to_string(Y1) + R"(},{"x":)" + std::to_string(X2) + R"(,"y":)" + std::to_string(Y2) +
           "}]}";
}

std::string Grid(std::string_view Name, std::string_view U, std::string_view V, std::string_view Type = "")
{
    std::string grid = std::string(R"({"Name":")") + std::string(Name) +
                       R"(","MaxX":12000,"MinX":0,"MaxY":4500,"MinY":0,"UAxes":[)" + std::string(U) +
                       R"(],"VAxes":[)" + std::string(V) + "]";
    if (!Type.empty())
        grid += std::string(R"(,"GridType":")") + std::string(Type) + "\"";
    return grid + "}";
}

const std::string kRectU = Axis("B", 0, 4500, 12000, 4500) + "," + Axis("A", 0, 0, 12000, 0);
const std::string kRectV = Axis("3", 12000, 0, 12000, 4500) + "," + Axis("1", 0, 0, 0, 4500) + "," +
                           Axis("2", 6000, 0, 6000, 4500);

} // namespace

TEST(IFCProjectMaker, StoreysAreNumberedTypedAndSorted)
{
    TMakerScene scene;
    scene.Import("{" + Storeys({-4500, -3000, 0, 3600, 7200}) + "}");
    EXPECT_EQ(scene.StoreyTexts(), (TTexts{"0 基础层 1500", "B1 地下室 3000", "1 首层 3600", "2 标准层 3600",
                                           "3 顶层 3600"}));
    TCaBaseFloor* first = scene.FProject->GetBuildingFloorList()->FloorAt(2);
    EXPECT_DOUBLE_EQ(first->GetBotElevation(), 0);
    EXPECT_TRUE(first->GetReinforce());
    EXPECT_EQ(dynamic_cast<TCaBuildingFloor*>(first)->GetIfcFloorGlobalID(), "G2");

    // Without "GridList": one blank sheet per storey, of scale 0, and nothing else.
    TCaBluePrintList& sheets = *scene.FProject->GetBluePrintList();
    ASSERT_EQ(sheets.GetCount(), 5);
    for (int i = 0; i < sheets.GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i));
        EXPECT_DOUBLE_EQ(sheet->GetHorzScale(), 0);
        EXPECT_EQ(sheet->GetImageKind(), 2);
    }
    EXPECT_EQ(dynamic_cast<TCaBluePrint*>(sheets.GetItem(0))->GetIfcFloorGlobalID(), "G0");
    EXPECT_TRUE(scene.Nets().empty());
    EXPECT_TRUE(scene.Messages().empty());
}

TEST(IFCProjectMaker, StoreyEdgeCases)
{
    const struct {
        std::initializer_list<double> FElevations;
        TTexts FStoreys;
    } cases[] = {
        {{-2000, 0, 2000}, {"0 基础层 2000", "1 首层 2000", "2 顶层 2000"}},
        {{-800, 3000}, {"1 首层 3800", "2 顶层 3800"}},
        {{0}, {"1 首层 3000"}},
        {{-4000, -2000, 1000}, {"0 基础层 2000", "B1 地下室 3000", "1 首层 3000"}},
    };
    for (const auto& c : cases) {
        TMakerScene scene;
        scene.Import("{" + Storeys(c.FElevations) + "}");
        EXPECT_EQ(scene.StoreyTexts(), c.FStoreys);
    }
}

TEST(IFCProjectMaker, MissingKeysStopTheImportAndKeepWhatWasMade)
{
    const struct {
        std::string FJson;
        std::size_t FStoreys;
    } cases[] = {
        {R"({"GridList":[]})", 0},
        {"{" + Storeys({0, 3000}) + R"(,"GridList":[{"MinX":0,"MaxY":1,"MinY":0,"UAxes":[],"VAxes":[]}]})", 2},
        {"{" + Storeys({0}) + R"(,"GridList":[)" + Grid("G", kRectU, kRectV) +
             R"(],"Others":[{"Name":"x","PropertySet":[{"Value":1}]}]})",
         1},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        TMakerScene scene;
        EXPECT_FALSE(scene.Import(c.FJson)) << "no project to open or save: " << c.FJson;
        ASSERT_EQ(scene.Messages().size(), 1u) << c.FJson;
        EXPECT_EQ(scene.Messages().front().FText, "转化Velcar建筑模型过程出错");
        EXPECT_EQ(scene.Messages().front().FKind, kvld::TMessageKind::Warning);
        EXPECT_EQ(scene.StoreyTexts().size(), c.FStoreys) << c.FJson;
    }
}

TEST(IFCProjectMaker, RectangularGridsBecomeOrthogonalNets)
{
    TMakerScene scene;
    scene.Import("{" + Storeys({0, 3000}) + R"(,"GridList":[)" + Grid("轴网", kRectU, kRectV, "rectangular") + "," +
                 Grid("轴网", kRectU, kRectV) + "," + Grid("空", "", kRectV) + "," +
                 Grid("无号", kRectU, R"({"Polyline":[{"x":0,"y":0},{"x":0,"y":4500}]},)"
                                      R"({"Polyline":[{"x":8000,"y":0},{"x":8000,"y":4500}]})") +
                 "]}");
    EXPECT_TRUE(scene.Messages().empty()) << "a grid without axes on one side is skipped";
    const std::vector<TCaBaseAxisNet*> nets = scene.Nets();
    ASSERT_EQ(nets.size(), 3u);
    EXPECT_EQ(TMakerScene::Axes(nets[2]->GetDownAxisList()), (TTexts{"1=0", "2=8000"}))
        << "axes without a tag keep the list's numbers";
    EXPECT_EQ(nets[0]->GetName(), "轴网");
    EXPECT_EQ(nets[1]->GetName(), "轴网[1]");
    EXPECT_EQ(TMakerScene::Axes(nets[0]->GetDownAxisList()), (TTexts{"1=0", "2=6000", "3=6000"}));
    EXPECT_EQ(TMakerScene::Axes(nets[0]->GetLeftAxisList()), (TTexts{"A=0", "B=4500"}));
    auto* sheet = dynamic_cast<TCaBluePrint*>(scene.FProject->GetBluePrintList()->GetItem(1));
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
    EXPECT_TRUE(link->GetHasAxisNet());
    EXPECT_DOUBLE_EQ(link->GetRefY(), 3779) << "the bottom-left corner of the blank page";
    EXPECT_NEAR(sheet->GetHorzScale(), 12000 / (100 * 96 / 2.54), 1e-9);
}

TEST(IFCProjectMaker, GridOriginAndUnusableGrids)
{
    TMakerScene scene;
    TCaIFCProjectMaker maker;
    maker.SetProject(scene.FProject.get());
    const nlohmann::json shifted = kvld::ParseIfcJson(
        Grid("G", Axis("A", -100, 200, 9000, 200) + "," + Axis("B", -100, 5000, 9000, 5000),
             Axis("1", 300, -50, 300, 6000) + "," + Axis("2", 8300, -50, 8300, 6000)));
    EXPECT_TRUE(maker.MakeRectangularGrid(shifted));
    EXPECT_DOUBLE_EQ(maker.GetGridOriginX(), 300);
    EXPECT_DOUBLE_EQ(maker.GetGridOriginY(), 200);

    const nlohmann::json skewed = kvld::ParseIfcJson(
        Grid("G", Axis("A", 0, 0, 9000, 0) + "," + Axis("B", 0, 4000, 9000, 5000), Axis("1", 0, 0, 0, 6000)));
    EXPECT_FALSE(maker.MakeRectangularGrid(skewed)) << "horizontal axes that are not parallel";
    EXPECT_FALSE(maker.MakeRadialGrid(skewed)) << "and no arcs";
    EXPECT_FALSE(maker.MakeRectangularGrid(kvld::ParseIfcJson(Grid("G", kRectU, kRectV, "Radial"))));
}

namespace {

std::string Arc(std::string_view Tag, double Radius, double CX = 1000, double CY = 2000)
{
    return std::string(R"({"AxisTag":")") + std::string(Tag) + R"(","Radius":)" + std::to_string(Radius) +
           R"(,"Position":{"x":)" + std::to_string(CX) + R"(,"y":)" + std::to_string(CY) + "}}";
}

// Radial lines from the centre (1000, 2000) at the angles given (counter-
// clockwise, the IFC y axis up), in file order.
std::string Rays(std::initializer_list<double> Degrees)
{
    std::string rays;
    int k = 0;
    for (double d : Degrees) {
        const double r = d * 3.14159265358979323846 / 180;
        rays += (rays.empty() ? "" : ",") +
                Axis(std::to_string(++k), 1000, 2000, 1000 + 5000 * std::cos(r), 2000 + 5000 * std::sin(r));
    }
    return rays;
}

} // namespace

TEST(IFCProjectMaker, RadialGridsBecomeArcNets)
{
    const struct {
        std::string FArcs;
        std::string FRays;
        bool FMade;
        TTexts FAngles;
        TTexts FRadii;
    } cases[] = {
        {Arc("a", 8000) + "," + Arc("b", 3000), Rays({0, 90, 180, 270}), true, {"1=0", "2=90", "3=90", "4=90", "5=90"},
         {"A=0", "b=3000", "a=5000"}},
        {Arc("a", 3000), Rays({90, 0, 180, 270}), true, {"1=0", "2=0", "1=90", "3=90", "4=90", "6=90"}, {"A=0", "a=3000"}},
        {Arc("a", 3000) + "," + Arc("b", 6000, 1006, 2000), Rays({0, 90}), false, {}, {}},
    };
    for (const auto& c : cases) {
        TMakerScene scene;
        TCaIFCProjectMaker maker;
        maker.SetProject(scene.FProject.get());
        const nlohmann::json grid = kvld::ParseIfcJson(Grid("R", c.FArcs, c.FRays));
        ASSERT_EQ(maker.MakeRadialGrid(grid), c.FMade) << c.FRays;
        if (!c.FMade) {
            EXPECT_TRUE(scene.Nets().empty());
            continue;
        }
        TCaBaseAxisNet* net = scene.Nets().at(0);
        EXPECT_STREQ(net->ClassName(), "TCaArcAxisNet");
        EXPECT_EQ(TMakerScene::Axes(net->GetDownAxisList()), c.FAngles);
        EXPECT_EQ(TMakerScene::Axes(net->GetLeftAxisList()), c.FRadii);
        EXPECT_DOUBLE_EQ(maker.GetGridOriginX(), 1000);
    }
}

TEST(IFCProjectMaker, ProductsOfUnhandledClassesBecomeManualInputItems)
{
    TMakerScene scene;
    const std::string products =
        R"([{"ClassName":"IfcFurnishingElement","Name":"Sofa:1","FaceList":[],"PropertySet":[{"Name":"体积","Value":"2"}]}])";
    scene.Import("{" + Storeys({0}, products) + R"(,"GridList":[)" + Grid("G", kRectU, kRectV) +
                 R"(],"Others":[{"Name":"Sofa:2","PropertySet":[{"Name":"体积","Value":"1"}]}]})");
    ASSERT_EQ(scene.Messages().size(), 1u);
    EXPECT_EQ(scene.Messages()[0].FText,
              "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcFurnishingElement 1个、未知类型 1个");
    TCaManualInputCompList& items = *scene.FProject->GetManualInputCompList();
    ASSERT_EQ(items.GetCount(), 1);
    EXPECT_EQ(items.FindComponentByName("Sofa")->GetName(), "Sofa");
}
