// Beams drawn on their centre lines along y = 0 with their spans on storey 1
// given by hand: one box per span, as long as the span and as wide as its
// span's component, moved across by the span's offset; a rectangular span
// whose bottom (a foundation beam's top) slopes alone is the intersection of
// the box of its larger section with its side profile; one sloping as a
// whole is drawn along the slope uncut; another section is carried along
// the span; lintels give one solid per plan polygon.
#include "BusiModel/View3D/unCaGirder3DRender.h"
#include "BusiModel/View3D/unCaLintel3DRender.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"
#include "BusiModel/View3D/unCaCombinedComp3DRender.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"
#include "LineAreaRenderScene.h"

#include <chrono>
#include <cmath>
#include <string>

namespace {

using kvld::test::BoxOf;
using kvld::test::TProps;

struct TElevations {
    double StartTop = 3000, EndTop = 3000, StartBottom = 2400, EndBottom = 2400;
};

struct GirderRender : kvld::test::TLineAreaRenderScene {
    TCaBluePrintComponent* FBeam = nullptr;
    TCaDigitizerShape* FShape = nullptr;
    TCaFloorMultiPolygonItem* FItem = nullptr;
    // The boolean operation's container and its master and slave groups.
    kvld::TSceneNode FContainer{kvld::TSceneNodeKind::Group};
    kvld::TSceneNode FFeedback{kvld::TSceneNodeKind::Group};
    TCa3DObjectBoolOper FBoolOper;
    GPointF FTowards{1, 0};

    GirderRender()
    {
        FFeedback.AddChild(kvld::TSceneNodeKind::Group);
        FFeedback.AddChild(kvld::TSceneNodeKind::Group);
        FBoolOper.Bind(&FContainer, &FFeedback);
    }

    static std::string Text(double Value) { return std::to_string(Value); }

    // A beam of the kind and section from 0 to Length on y = 0, 300 wide, its
    // elevations those of E, with the floor item of storey 1 and no spans.
    void DrawBeam(const char* SubClass, const char* ShapeClass, double Length, const TElevations& E = {},
                  GPointF Towards = {1, 0})
    {
        FTowards = Towards;
        const std::string st = Text(E.StartTop), et = Text(E.EndTop), sb = Text(E.StartBottom),
                          eb = Text(E.EndBottom), top = Text(std::max(E.StartTop, E.EndTop)),
                          bottom = Text(std::min(E.StartBottom, E.EndBottom));
        FBeam = PlaceKind("KL1", "梁", SubClass, ShapeClass,
                          {{"顶标高", top.c_str(), "mm"},
                           {"底标高", bottom.c_str(), "mm"},
                           {"线宽", "300", "mm"},
                           {"起点顶标高", st.c_str(), "mm"},
                           {"终点顶标高", et.c_str(), "mm"},
                           {"起点底标高", sb.c_str(), "mm"},
                           {"终点底标高", eb.c_str(), "mm"}});
        FShape = DrawLine(*FBeam, {{0, 0}, At(Length)}, 150);
        ASSERT_EQ(FBeam->GetFloorComponent(0)->Calculate(), 0);
        TCaFloorMultiPolygonList* floors = FShape->GetFloorMultiPolygonList();
        if (!floors->FindByFloor("1")) {
            floors->SetItemCount(1);
            floors->GetFloorItem(0)->SetFloor("1");
            floors->GetFloorItem(0)->SetPolygons(floors->GetPolygons());
        }
        FItem = floors->FindByFloor("1");
        ASSERT_NE(FItem, nullptr);
        while (FItem->GetSpanList()->GetCount() > 0)
            FItem->GetSpanList()->Delete(0);
    }
    GPointF At(double Distance) const { return {FTowards.X * Distance, FTowards.Y * Distance}; }
    // A span from X0 to X1 along the beam and, when Width is given, its sub-component of that
    // width with its section.
    TCaPrjCompSpan* AddSpan(double X0, double X1, double Width = 0)
    {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetOwner(FItem->GetSpanList());
        span->SetStartPoint(At(X0).X, At(X0).Y);
        span->SetEndPoint(At(X1).X, At(X1).Y);
        FItem->GetSpanList()->Add(span);
        if (Width > 0) {
            TCaComponent* beam = FBeam->GetFloorComponent(0);
            auto* sub = kvld::NewObject<TCaComponent>();
            sub->Assign(beam);
            beam->AddChild(sub);
            sub->GetParamList()->SetParamExprByCode("线宽", Text(Width));
            sub->GetParamList()->CalculateParamList();
            EXPECT_EQ(sub->GetParamValue("线宽"), Width);
            TCaSpanParameterizeShapeList* sections = FBeam->GetSpanShapeList();
            TCaBaseParameterizeShape* section = kvld::test::NewShape("TCaRectangleParameterizeShape").release();
            section->SetOwner(sections);
            sections->Add(section);
        }
        // The width is read once, as the plan does, before an offset is set.
        span->GetLineWidth();
        return span;
    }
    void Render(kvld::TSceneNode& Root, const char* ShapeKind = "矩形")
    {
        TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().FindExact("梁", "框架梁", ShapeKind);
        ASSERT_NE(render, nullptr);
        render->CentreX = 0;
        render->CentreY = 0;
        render->Render(FBeam->GetFloorComponent(0), Root, "1", &FBoolOper, FSheet);
    }
};

TEST_F(GirderRender, EverySpanIsABoxOfItsLengthAndItsComponentsWidth)
{
    DrawBeam("框架梁", "TCaRectangleParameterizeShape", 9000);
    const double widths[] = {300, 250, 200};
    for (int i = 0; i < 3; ++i)
        AddSpan(3000 * i, 3000 * (i + 1), widths[i]);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root);
    ASSERT_EQ(root.GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const kvld::TSceneNode& box = root.GetChild(i);
        EXPECT_NEAR(box.Position.X, 15 + 30 * i, 1e-9);
        // Where the plan draws it: a narrower span keeps to the band's edge.
        EXPECT_NEAR(box.Position.Z, -(300 - widths[i]) / 200, 1e-9);
        EXPECT_NEAR(box.Position.Y, 27, 1e-9);
        EXPECT_NEAR(box.Direction.X, 1, 1e-12);
        const kvld::test::TSceneBox extent = BoxOf(box.Mesh);
        EXPECT_NEAR(extent.High.X - extent.Low.X, 30, 1e-9);
        EXPECT_NEAR(extent.High.Z - extent.Low.Z, widths[i] / 100, 1e-9);
        EXPECT_NEAR(extent.Low.Y, -3, 1e-9);
        EXPECT_NEAR(kvld::GetMeshVolume(box.Mesh), 30 * widths[i] / 100 * 6, 1e-9) << "closed, outward faces";
    }
    EXPECT_EQ(FContainer.GetChildCount(), 0) << "nothing cut";
}

TEST_F(GirderRender, ASpanIsMovedAcrossByItsOffset)
{
    DrawBeam("框架梁", "TCaRectangleParameterizeShape", 6000);
    AddSpan(0, 6000)->SetSpanOffSetValue(100);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root);
    ASSERT_EQ(root.GetChildCount(), 1);
    // Offset 100 of width 300: 50 to the left of the span's direction.
    EXPECT_NEAR(root.GetChild(0).Position.Z, 0.5, 1e-9);
    EXPECT_NEAR(kvld::GetMeshVolume(root.GetChild(0).Mesh), 60 * 3 * 6, 1e-9);
}

TEST_F(GirderRender, ASlopingBottomOrFoundationTopIsCutByTheSideProfile)
{
    const struct {
        const char* SubClass;
        TElevations E;
        GPointF Towards;
        bool Cut;
        double Volume; // scene units
        double Box;    // of the larger section; uncut: from the top to the bottom
    } cases[] = {
        {"框架梁", {3000, 3000, 2400, 2200}, {1, 0}, true, 60 * 3 * 7, 60 * 3 * 8},
        // Parallel to neither axis: the profile still takes the whole width.
        {"框架梁", {3000, 3000, 2400, 2200}, {0.6, 0.8}, true, 60 * 3 * 7, 60 * 3 * 8},
        {"框架梁", {3000, 2800, 2400, 2400}, {1, 0}, false, 60 * 3 * 6, 60 * 3 * 6},
        {"基础梁", {3000, 2800, 2400, 2400}, {1, 0}, true, 60 * 3 * 5, 60 * 3 * 6},
        {"基础梁", {3000, 3000, 2400, 2200}, {1, 0}, false, 60 * 3 * 8, 60 * 3 * 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.SubClass) + (c.Cut ? " cut" : " uncut"));
        FContainer.DeleteChildren();
        DrawBeam(c.SubClass, "TCaRectangleParameterizeShape", 6000, c.E, c.Towards);
        AddSpan(0, 6000);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        const auto start = std::chrono::steady_clock::now();
        Render(root);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        const kvld::TSceneNode& placed = c.Cut ? FContainer.GetChild(0) : root.GetChild(0);
        EXPECT_EQ(FContainer.GetChildCount(), c.Cut ? 1 : 0);
        EXPECT_EQ(root.GetChildCount(), c.Cut ? 0 : 1);
        EXPECT_NEAR(kvld::GetMeshVolume(placed.Mesh), c.Volume, 1e-6);
        if (!c.Cut)
            continue;
        // The box of the larger section, hidden with its profile.
        const kvld::TSceneNode& box = FBoolOper.GetMasterGroup()->GetChild(0);
        EXPECT_NEAR(kvld::GetMeshVolume(box.Mesh), c.Box, 1e-6);
        EXPECT_FALSE(FBoolOper.GetMasterGroup()->Visible);
        EXPECT_EQ(placed.MaterialName, FBeam->GetFloorComponent(0)->GetFloorName() + ";梁;" + c.SubClass + ";KL1");
    }
}

TEST_F(GirderRender, AFoundationBeamIsDrawnByTheFrameBeamWithItsCut)
{
    DrawBeam("基础梁", "TCaRectangleParameterizeShape", 6000, {3000, 2800, 2400, 2400});
    AddSpan(0, 6000);
    FBeam->GetFloorComponent(0)->FindParam("线宽")->SetIsCombinParam(true);
    TCaBase3DObjectRender* foundation = kvld::Get3DObjectRenderList().FindExact("基础工程", "基础梁", "矩形");
    ASSERT_NE(dynamic_cast<TCaBaseCombinedComp3DRender*>(foundation), nullptr);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    foundation->Render(FBeam->GetFloorComponent(0), root, "1", &FBoolOper, FSheet);
    // The sloping top cut from the box by the frame beam's side profile.
    ASSERT_EQ(FContainer.GetChildCount(), 1);
    EXPECT_NEAR(kvld::GetMeshVolume(FContainer.GetChild(0).Mesh), 60 * 3 * 5, 1e-6);
    EXPECT_NEAR(kvld::GetMeshVolume(FBoolOper.GetMasterGroup()->GetChild(0).Mesh), 60 * 3 * 6, 1e-6);
    // Nothing but the cushion under Parent.
    for (int i = 0; i < root.GetChildCount(); ++i)
        EXPECT_EQ(root.GetChild(i).Diffuse, kvld::kCushionColour);
}

TEST_F(GirderRender, ABeamSlopingAsAWholeRunsAlongTheSlopeUncut)
{
    DrawBeam("框架梁", "TCaRectangleParameterizeShape", 6000, {3000, 2800, 2400, 2200});
    AddSpan(0, 6000);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root);
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_EQ(FContainer.GetChildCount(), 0);
    const kvld::TSceneNode& beam = root.GetChild(0);
    EXPECT_NEAR(kvld::GetMeshVolume(beam.Mesh), 60 * 3 * 6, 1e-6);
    // The top at each end: 3000 at the start, 2800 at the end.
    double startTop = -1e9, endTop = -1e9;
    for (const kvld::TPoint3D& v : beam.Mesh.Vertices)
        (v.X < 0 ? startTop : endTop) = std::max(v.X < 0 ? startTop : endTop, beam.Position.Y + v.Y);
    EXPECT_NEAR(startTop, 30, 1e-9);
    EXPECT_NEAR(endTop, 28, 1e-9);
}

TEST_F(GirderRender, AnotherSectionIsCarriedAlongTheSpan)
{
    DrawBeam("框架梁", "TCaRectangleParameterizeShape", 6000);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(FBeam->GetParameterizeShape());
    section->GetShapeParamList()->SetParamExprByCode("b", "300");
    section->GetShapeParamList()->SetParamExprByCode("h", "600");
    AddSpan(0, 6000);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root, "异形");
    ASSERT_EQ(root.GetChildCount(), 1);
    const kvld::TSceneNode& beam = root.GetChild(0);
    EXPECT_NEAR(beam.Position.X, 0, 1e-9) << "from the span's start";
    EXPECT_NEAR(kvld::GetMeshVolume(beam.Mesh), 60 * 3 * 6, 1e-6);
    EXPECT_NEAR(BoxOf(beam.Mesh).High.X, 60, 1e-9);
}

TEST_F(GirderRender, ATSectionStandsWithItsFlangeOnTop)
{
    // The section drawn with its y down, the flange at the top.
    DrawBeam("框架梁", "TCaTShapedGirderParameterizeShape", 6000);
    AddSpan(0, 6000);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root, "异形");
    ASSERT_EQ(root.GetChildCount(), 1);
    const kvld::TSceneMesh& mesh = root.GetChild(0).Mesh;
    const kvld::test::TSceneBox box = BoxOf(mesh);
    double topWidth = 0, bottomWidth = 0;
    for (const kvld::TPoint3D& v : mesh.Vertices) {
        if (std::fabs(v.Y - box.High.Y) < 1e-9)
            topWidth = std::max(topWidth, 2 * std::fabs(v.Z));
        if (std::fabs(v.Y - box.Low.Y) < 1e-9)
            bottomWidth = std::max(bottomWidth, 2 * std::fabs(v.Z));
    }
    EXPECT_GT(topWidth, bottomWidth);
}

// The section turned half about the span: upright and its x across to the
// other side, so an L's leg that lies towards the section's +x ends up
// towards plan +Y of a beam along +X (local x is up x direction, plan -Y).
TEST_F(GirderRender, ATurnedSectionBringsItsXAcrossTheSpan)
{
    DrawBeam("框架梁", "TCaLShapedGirderParameterizeShape", 6000);
    AddSpan(0, 6000);
    TCaVertDataTo3DCoord section;
    section.ConvertCentred(FBeam->GetFloorComponent(0)->GetParameterizeShapeObj());
    ASSERT_FALSE(section.Points.empty());
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    Render(root, "异形");
    ASSERT_EQ(root.GetChildCount(), 1);
    const kvld::TSceneMesh& mesh = root.GetChild(0).Mesh;
    // The mean across of the section's top row (least y, drawn downwards)
    // and of the solid's top face.
    double lowest = section.Points.front().Y;
    for (const GPointF& p : section.Points)
        lowest = std::min(lowest, p.Y);
    double sectionAcross = 0, solidAcross = 0;
    for (const GPointF& p : section.Points)
        sectionAcross += std::fabs(p.Y - lowest) < 1e-6 ? p.X : 0;
    const double top = BoxOf(mesh).High.Y;
    for (const kvld::TPoint3D& v : mesh.Vertices)
        solidAcross += std::fabs(v.Y - top) < 1e-9 ? v.Z : 0;
    ASSERT_GT(std::fabs(sectionAcross), 1) << "the top row lies to one side";
    EXPECT_EQ(solidAcross > 0, sectionAcross > 0);
}

TEST_F(GirderRender, ALintelGivesOneSolidPerPlanPolygon)
{
    DrawBeam("过梁", "TCaRectangleParameterizeShape", 2000);
    // Two pieces of the lintel on storey 1.
    TCaMultiPolygonList pieces;
    for (const double x : {0.0, 3000.0}) {
        TCaMultiPolygon& piece = pieces.AddNew();
        for (const GPointF& p : std::vector<GPointF>{{x, -120}, {x + 1000, -120}, {x + 1000, 120}, {x, 120}})
            piece.GetOuterLoop().AddPoint(p.X, p.Y);
    }
    FItem->SetPolygons(&pieces);
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find("梁", "过梁", "TCaRectangleParameterizeShape");
    ASSERT_NE(render, nullptr);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    render->Render(FBeam->GetFloorComponent(0), root, "1", &FBoolOper, FSheet);
    ASSERT_EQ(root.GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const kvld::TSceneNode& prism = root.GetChild(i);
        EXPECT_NEAR(prism.Position.X, 5 + 30 * i, 1e-9);
        EXPECT_NEAR(prism.Position.Y, 30, 1e-9) << "hangs from the top";
        EXPECT_NEAR(kvld::GetMeshVolume(prism.Mesh), 10 * 2.4 * 6, 1e-6);
    }
}

TEST_F(GirderRender, ANonRectangularLintelCarriesItsSectionAlongTheCentreLine)
{
    DrawBeam("连梁", "TCaRectangleParameterizeShape", 2000);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(FBeam->GetParameterizeShape());
    section->GetShapeParamList()->SetParamExprByCode("b", "300");
    section->GetShapeParamList()->SetParamExprByCode("h", "600");
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().FindExact("梁", "连梁", "异形");
    ASSERT_NE(render, nullptr);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    render->Render(FBeam->GetFloorComponent(0), root, "1", &FBoolOper, FSheet);
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_NEAR(kvld::GetMeshVolume(root.GetChild(0).Mesh), 20 * 3 * 6, 1e-6);
    EXPECT_NEAR(root.GetChild(0).Direction.X, 1, 1e-9);
}

TEST_F(GirderRender, RegistrationKeepsEveryGirderKind)
{
    for (const auto& [category, subClass] : {std::pair{"梁", "框架梁"}, {"梁", "非框架梁"}, {"梁", "独立梁"},
                                             {"梁", "屋面框架梁"}, {"梁", "过梁"}, {"梁", "连梁"}, {"墙", "暗梁"}})
        for (const char* shape : {"矩形", "异形"})
            EXPECT_NE(kvld::Get3DObjectRenderList().FindExact(category, subClass, shape), nullptr)
                << subClass << shape;
    for (const char* subClass : {"砼墙", "砖墙", "填充墙", "电梯井墙"})
        EXPECT_NE(kvld::Get3DObjectRenderList().FindExact("墙", subClass, "异形"), nullptr) << subClass;
}

} // namespace
