// Drawings written by another CAD program (tests/data/cad/other_program_*,
// made by make_other_program_drawings.py beside them): every entity that
// carries geometry comes in, curves as polylines that follow them.
#include "BusiModel/Cad/kvldCadCurves.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "CadTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>

namespace kvld::cad {
namespace {

std::filesystem::path Drawing(const std::string& Name)
{
    return std::filesystem::path(KVLD_TEST_DATA) / "cad" / ("other_program_" + Name + ".dxf");
}

std::map<TCadEntityKind, int> KindsOf(const TCadDocument& D)
{
    std::map<TCadEntityKind, int> kinds;
    for (const TCadEntity& e : D.Entities)
        ++kinds[e.Kind];
    return kinds;
}

const TCadEntity* OnLayer(const TCadDocument& D, const std::string& Layer, std::size_t Skip = 0)
{
    for (const TCadEntity& e : D.Entities)
        if (D.Layers[static_cast<std::size_t>(e.Layer)].Name == Layer && e.Kind == TCadEntityKind::Polyline && Skip-- == 0)
            return &e;
    return nullptr;
}

struct TBox {
    double MinX = 1e300, MinY = 1e300, MaxX = -1e300, MaxY = -1e300;
};

TBox BoxOf(const TCadEntity& E)
{
    TBox box;
    for (const TCadPoint& p : E.Points) {
        box.MinX = std::min(box.MinX, p.X);
        box.MinY = std::min(box.MinY, p.Y);
        box.MaxX = std::max(box.MaxX, p.X);
        box.MaxY = std::max(box.MaxY, p.Y);
    }
    return box;
}

TEST(DxfReaderCurves, AnotherProgramsEntitiesComeInByKindInEveryVersion)
{
    using K = TCadEntityKind;
    // Model space: the line, the circle, the text, the paragraph text; the
    // bulged polyline, both ellipses, both splines, the solid and the trace as
    // polylines; the hatch. R12 knows no light polyline, ellipse, spline,
    // paragraph text or hatch.
    const std::map<K, int> modern{{K::Line, 1}, {K::Circle, 1}, {K::Polyline, 7}, {K::Text, 2}, {K::Hatch, 1}};
    const std::map<K, int> r12{{K::Line, 1}, {K::Circle, 1}, {K::Polyline, 3}, {K::Text, 1}};
    for (const auto& [name, kinds] : {std::pair{"r12", r12}, std::pair{"r2000", modern}, std::pair{"r2018", modern},
                                      std::pair{"binary", modern}}) {
        const TCadDocument d = ReadCadFile(Drawing(name));
        std::map<K, int> read = KindsOf(d);
        read.erase(K::Insert); // the dimension's block, where the file has it
        EXPECT_EQ(read, kinds) << name;
        // The polyline's bulged segment is its half circle about (2000, 500).
        const TCadEntity* wall = OnLayer(d, "墙");
        ASSERT_NE(wall, nullptr) << name;
        EXPECT_TRUE(wall->Closed);
        EXPECT_NEAR(BoxOf(*wall).MaxX, 2500, 1e-6) << name;
        for (const TCadPoint& p : wall->Points) {
            if (p.X > 2000) {
                EXPECT_NEAR(std::hypot(p.X - 2000, p.Y - 500), 500, 1e-6) << name;
            }
        }
        // The solid's corners round its outline.
        const TCadEntity* solid = OnLayer(d, "柱");
        ASSERT_NE(solid, nullptr) << name;
        EXPECT_EQ(solid->Points, (std::vector<TCadPoint>{{7000, 0}, {7400, 0}, {7400, 400}, {7000, 400}})) << name;
        EXPECT_TRUE(solid->Closed);
    }
}

TEST(DxfReaderCurves, EllipsesAndSplinesFollowTheirCurves)
{
    const TCadDocument d = ReadCadFile(Drawing("r2018"));
    // The whole ellipse about (3000, 0), 600 by 300; the half ellipse with its
    // major axis upright, from its top round the left to its bottom.
    const TCadEntity* whole = OnLayer(d, "其他", 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->Closed);
    const TBox box = BoxOf(*whole);
    EXPECT_NEAR(box.MinX, 2400, 1e-6);
    EXPECT_NEAR(box.MaxX, 3600, 1e-6);
    EXPECT_NEAR(box.MinY, -300, 1e-6);
    EXPECT_NEAR(box.MaxY, 300, 1e-6);
    const TCadEntity* half = OnLayer(d, "其他", 1);
    ASSERT_NE(half, nullptr);
    EXPECT_FALSE(half->Closed);
    EXPECT_NEAR(half->Points.front().Y, 2400, 1e-6);
    EXPECT_NEAR(half->Points.back().Y, 1600, 1e-6);
    EXPECT_NEAR(BoxOf(*half).MinX, 2800, 1e-6);
    EXPECT_NEAR(BoxOf(*half).MaxX, 3000, 1e-6);
    // The clamped spline starts and ends on its end control points and stays
    // within their hull.
    const TCadEntity* spline = OnLayer(d, "其他", 3);
    ASSERT_NE(spline, nullptr);
    EXPECT_GT(spline->Points.size(), 4u);
    EXPECT_NEAR(spline->Points.front().X, 0, 1e-6);
    EXPECT_NEAR(spline->Points.front().Y, 5000, 1e-6);
    EXPECT_NEAR(spline->Points.back().X, 3000, 1e-6);
    EXPECT_NEAR(spline->Points.back().Y, 6000, 1e-6);
    EXPECT_GE(BoxOf(*spline).MinY, 5000 - 1e-6);
    EXPECT_LE(BoxOf(*spline).MaxY, 6000 + 1e-6);
}

// A dimension draws its block, a hatch its boundary; nothing of these files
// is left out.
TEST(DxfReaderCurves, DimensionsDrawTheirBlocksAndHatchesTheirBoundaries)
{
    for (const char* name : {"r2000", "r2018", "binary"}) {
        const TCadDocument d = ReadCadFile(Drawing(name));
        const auto dimension = std::find_if(d.Entities.begin(), d.Entities.end(),
                                            [](const TCadEntity& E) { return E.Kind == TCadEntityKind::Insert; });
        ASSERT_NE(dimension, d.Entities.end()) << name;
        ASSERT_GE(dimension->Block, 0) << name;
        EXPECT_FALSE(d.Blocks[static_cast<std::size_t>(dimension->Block)].Entities.empty()) << name;
        const auto hatch = std::find_if(d.Entities.begin(), d.Entities.end(),
                                        [](const TCadEntity& E) { return E.Kind == TCadEntityKind::Hatch; });
        ASSERT_NE(hatch, d.Entities.end()) << name;
        EXPECT_EQ(d.Layers[static_cast<std::size_t>(hatch->Layer)].Name, "填充") << name;
        EXPECT_EQ(hatch->Color, 2) << name;
        EXPECT_TRUE(hatch->Closed) << name;
        EXPECT_EQ(hatch->Points, (std::vector<TCadPoint>{{0, 0}, {400, 0}, {400, 400}, {0, 400}})) << name;
        EXPECT_EQ(LeftOutText(d), "") << name;
    }
    EXPECT_EQ(LeftOutText(ReadCadFile(Drawing("r12"))), "");
}

// A hatch's loops, of polyline and of edge boundaries, each as a closed
// outline of its own kind; its seed points are no part of them. What the
// reader does not take is counted by kind.
TEST(DxfReaderCurves, HatchLoopsAreOutlinesOfTheirOwnKindAndTheRestIsCounted)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w(0, "HATCH")(8, "H")(100, "AcDbHatch")(10, 0.0)(20, 0.0)(30, 0.0)(2, "ANSI31")(70, "0")(71, "0")(91, "2");
    // A polyline boundary whose second segment is a half circle from (100, 0)
    // up to (100, 100), bulging out to x = 150.
    w(92, "3")(72, "1")(73, "1")(93, "3")(10, 0.0)(20, 0.0)(42, 0.0)(10, 100.0)(20, 0.0)(42, 1.0);
    w(10, 100.0)(20, 100.0)(42, 0.0)(97, "0");
    // Edges: a line, then a clockwise arc back below it (stored mirrored).
    w(92, "16")(93, "2")(72, "1")(10, 200.0)(20, 0.0)(11, 300.0)(21, 0.0);
    w(72, "2")(10, 250.0)(20, 0.0)(40, 50.0)(50, 0.0)(51, 180.0)(73, "0")(97, "0");
    w(75, "0")(76, "1")(52, 0.0)(41, 1.0)(77, "0")(78, "0")(98, "2")(10, 5.0)(20, 5.0)(10, 900.0)(20, 900.0);
    w(0, "WIPEOUT")(8, "H")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    ASSERT_EQ(d.Entities.size(), 2u);
    for (const TCadEntity& loop : d.Entities) {
        EXPECT_EQ(loop.Kind, TCadEntityKind::Hatch);
        EXPECT_TRUE(loop.Closed);
    }
    const TBox bulged = BoxOf(d.Entities[0]);
    EXPECT_NEAR(bulged.MinX, 0, 1e-9);
    EXPECT_NEAR(bulged.MaxX, 150, 1e-6);
    EXPECT_NEAR(bulged.MaxY, 100, 1e-9);
    const TBox edges = BoxOf(d.Entities[1]);
    EXPECT_NEAR(edges.MinX, 200, 1e-9);
    EXPECT_NEAR(edges.MaxX, 300, 1e-9);
    EXPECT_NEAR(edges.MinY, -50, 1e-6);
    EXPECT_NEAR(edges.MaxY, 0, 1e-9);
    EXPECT_LT(d.Extents.Right, 900);
    EXPECT_EQ(LeftOutText(d), "WIPEOUT 1个");
}

// A drawing of nothing but kinds left out is refused saying so, not opened as
// an empty sheet.
TEST(DxfReaderCurves, ADrawingOfLeftOutKindsOnlyIsRefusedNamingThem)
{
    const kvld::test::TTempFolder folder;
    const std::filesystem::path file = folder.Path() / "wipeouts.dxf";
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    for (int i = 0; i < 2; ++i)
        w(0, "WIPEOUT")(8, "0")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "ENDSEC")(0, "EOF");
    std::ofstream(file, std::ios::binary) << w.Text();
    try {
        ReadCadFile(file);
        ADD_FAILURE() << "opened";
    } catch (const ECadNothingRead& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "图纸中没有能读入的图元，不能打开！未读入的图元：WIPEOUT 2个\r\n" + file.string());
    }
}

TEST(DxfReaderCurves, CurveDataThatMakeNoCurveGiveTheirPointsOrNothing)
{
    // A knot vector of the wrong length, knots out of order, a weight of 0.
    const std::vector<TCadPoint> control{{0, 0}, {1, 1}, {2, 0}};
    EXPECT_TRUE(SplinePoints(2, control, {}, {0, 0, 1, 1}).empty());
    EXPECT_TRUE(SplinePoints(2, control, {}, {0, 0, 0, 1, 0.5, 1}).empty());
    EXPECT_TRUE(SplinePoints(2, control, {1, 0, 1}, {0, 0, 0, 1, 1, 1}).empty());
    EXPECT_TRUE(SplinePoints(0, control, {}, {0, 1, 2}).empty());
    // A quadratic Bezier: its middle is a quarter of the way between the ends and the middle point.
    const std::vector<TCadPoint> bezier = SplinePoints(2, control, {}, {0, 0, 0, 1, 1, 1});
    ASSERT_EQ(bezier.size() % 2, 1u);
    EXPECT_NEAR(bezier[bezier.size() / 2].X, 1, 1e-12);
    EXPECT_NEAR(bezier[bezier.size() / 2].Y, 0.5, 1e-12);
    // A straight segment, a bulge of nothing, a segment of no length.
    std::vector<TCadPoint> out;
    AppendBulgeArc(out, {0, 0}, {10, 0}, 0);
    AppendBulgeArc(out, {10, 0}, {10, 0}, 1);
    AppendBulgeArc(out, {10, 0}, {20, 0}, std::nan(""));
    EXPECT_EQ(out, (std::vector<TCadPoint>{{10, 0}, {10, 0}, {20, 0}}));
    EXPECT_TRUE(EllipsePoints({0, 0}, {1, 0}, 0.5, std::nan(""), 1).empty());
    // An end angle far below the start is one turn at most, found at once.
    EXPECT_LE(EllipsePoints({0, 0}, {1, 0}, 0.5, 1e300, 0).size(), 100u);
}

} // namespace
} // namespace kvld::cad
