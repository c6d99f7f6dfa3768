/*
 * Runs the pillar shapes of one table through declaration, offsetting and a save and reload, and
 * takes the regular polygons further through their measures and sketches. Shapes are made by class
 * name, and the helpers read back their expressions, evaluated outlines and results. Expected
 * figures come from plane geometry, so outline and results are checked against each other as well
 * as against numbers. An offset is kept as a tail on the vertex expressions, which is why several
 * tests compare expression text and not only coordinates.
 */
#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// One row for each pillar class. The tests loop over the table, so a row added there is taken
// through declaration, offsets and files without further code.
struct TPolygonPillar {
    const char* ClassName;
    const char* Name;
    const char* FileName;
    const char* FirstCode; // the first parameter a second declaration stops at
    // The expected number of outline points; the evaluated corners follow from it.
    int Vertices;
};

constexpr TPolygonPillar kPillars[] = {
    {"TCaPentagonPillarParameterizeShape", "正五边形", "正五边形柱.xml", "a", 5},
    {"TCaHexagonPillarParameterizeShape", "正六边形", "正六边形柱.xml", "a", 6},
    {"TCaOctagonPillarParameterizeShape", "正八边形", "正八边形柱.xml", "a", 8},
    {"TCaDyPentagonPillarParameterizeShape", "等腰五边形", "等腰五边形柱.xml", "B", 5},
    {"TCaDyHexagonPillarParameterizeShape", "等腰六边形", "等腰六边形柱.xml", "A", 6},
};

// Evaluated values are rounded to two decimals.
constexpr double kTwoDecimals = 0.005;

// Compares in order, so the same polygon listed from another starting vertex fails. Vertices are
// counted from 1 in the messages.
void ExpectNear(const std::vector<TXY>& Actual, const std::vector<TXY>& Expected, const char* Name)
{
    // The fatal check keeps the loop from indexing past the shorter list. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(Actual.size(), Expected.size()) << Name;
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].first, Expected[i].first, 1e-3) << Name << " vertex " << i + 1;
        EXPECT_NEAR(Actual[i].second, Expected[i].second, 1e-3) << Name << " vertex " << i + 1;
    }
}

// Swallows the expected exception, so the caller can go on and inspect the state the failed
// declaration left behind. An exception of another type is not caught here and fails the test.
void ExpectDuplicateCode(const std::function<void()>& Declare, const char* Name)
{
    try {
        Declare();
        ADD_FAILURE() << Name << ": a second declaration must fail";
    } catch (const kvld::Exception& Error) {
        EXPECT_STREQ(Error.what(), "参数代号重复,无法新增!") << Name;
    }
}

} // namespace

TEST(PolygonPillarSections, DeclareTheirRowsCategoriesAndFile)
{
    // Declared before the shapes, so it is still alive while they are created and destroyed.
    kvld::test::TProgramSeparator separator;
    for (const TPolygonPillar& pillar : kPillars) {
        // With false the shape comes without its shape parameters, as the zero count below shows;
        // the form without that argument yields the filled shape used further down.
        auto fresh = NewShape(pillar.ClassName, false);
        ASSERT_TRUE(fresh) << pillar.ClassName;
        EXPECT_EQ(fresh->GetName(), pillar.Name);
        // Fatal, because Items(0) and Items(1) are read next.
        ASSERT_EQ(fresh->GetSteelParamList()->Count(), 2) << "the steel rows come with construction";
        const TCaCompSteelParam* all = fresh->GetSteelParamList()->Items(0);
        const TCaCompSteelParam* hoop = fresh->GetSteelParamList()->Items(1);
        EXPECT_EQ(all->GetCode(), "全部纵筋");
        EXPECT_EQ(all->GetParamEditType(), etPopuWindow);
        EXPECT_EQ(hoop->GetCode(), "箍筋");
        EXPECT_EQ(hoop->GetParamEditType(), etEditBox);
        for (const TCaCompSteelParam* row : {all, hoop}) {
            EXPECT_EQ(row->GetParamType(), ptText);
            EXPECT_EQ(row->GetGroup(), "钢筋属性");
        }
        EXPECT_EQ(fresh->GetShapeParamList()->Count(), 0);

        auto shape = NewShape(pillar.ClassName);
        EXPECT_EQ(shape->GetOutlinePointList()->Count(), pillar.Vertices) << pillar.ClassName;
        EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
        EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
        EXPECT_EQ(shape->GetStorageFileName(), pillar.FileName);
        EXPECT_TRUE(shape->MatchesCategory("柱", "框架柱")) << pillar.ClassName;
        EXPECT_TRUE(shape->MatchesCategory("墙", "端柱"));
        EXPECT_TRUE(shape->MatchesCategory("墙", "暗柱"));
        EXPECT_FALSE(shape->MatchesCategory("墙", "砼墙"));
        EXPECT_FALSE(shape->MatchesCategory("梁", "框架梁"));

        // The evaluated outline has the perimeter and the area the results
        // state (results are held to two decimals).
        const std::vector<TXY> outline = OutlineOf(*shape);
        // Area and perimeter are reached by two routes: from the evaluated corners and from the
        // shape's own result formulas. A wrong sign in a vertex expression would make them differ.
        EXPECT_NEAR(kvld::test::PolygonArea(outline), ResultOf(*shape, "断面面积"), kTwoDecimals) << pillar.ClassName;
        EXPECT_NEAR(kvld::test::PolygonLength(outline), ResultOf(*shape, "断面周长"), kTwoDecimals)
            << pillar.ClassName;

        // Taken before the second declaration, since the count differs between the classes: one
        // row for a regular polygon, five for the isosceles hexagon.
        const int params = shape->GetShapeParamList()->Count();
        ExpectDuplicateCode([&] { shape->InitParams(); }, pillar.ClassName);
        EXPECT_EQ(shape->GetShapeParamList()->Count(), params) << "the rows before stay, none is added";
        ExpectDuplicateCode([&] { shape->InitSteelParams(); }, pillar.ClassName);
        EXPECT_EQ(shape->GetSteelParamList()->Count(), 2);
    }
}

TEST(PolygonPillarSections, OffsetsAccumulateToFourDecimalsInOneTail)
{
    kvld::test::TProgramSeparator separator;
    for (const TPolygonPillar& pillar : kPillars) {
        auto shape = NewShape(pillar.ClassName);
        const int count = shape->GetOutlinePointList()->Count();
        // X and Y are kept as one string joined by "|", for example "[JD!X]-[pm!a]|[JD!Y]", and
        // are cut apart again at that sign below.
        std::vector<std::string> before;
        for (int i = 0; i < count; ++i)
            before.push_back(OutlineExpr(*shape, i, "X") + "|" + OutlineExpr(*shape, i, "Y"));
        // Evaluated first, so that the cleared flag below tells of the offset and not of a shape
        // that was never calculated.
        shape->Calculate();
        shape->ApplyOffset(0, 0);
        EXPECT_FALSE(shape->IsCalculated()) << pillar.ClassName << ": a zero offset still notifies";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(OutlineExpr(*shape, i, "X") + "|" + OutlineExpr(*shape, i, "Y"), before[static_cast<std::size_t>(i)]);

        // Two moves add up to 12.5 - 2.5 = 10 along X and 0 + 3 = 3 along Y.
        shape->ApplyOffset(12.5, 0);
        shape->ApplyOffset(-2.5, 3);
        EXPECT_EQ(shape->GetOffsetX(), 10);
        EXPECT_EQ(shape->GetOffsetY(), 3);
        ASSERT_EQ(shape->GetOutlinePointList()->Count(), count);
        for (int i = 0; i < count; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            // The second move replaces the tail of the first: the expression ends in "-(10)", not
            // in "-(12.5)-(-2.5)". Without that the text would grow with each move.
            EXPECT_EQ(OutlineExpr(*shape, i, "X"), before[at].substr(0, before[at].find('|')) + "-(10)");
            EXPECT_EQ(OutlineExpr(*shape, i, "Y"), before[at].substr(before[at].find('|') + 1) + "-(3)");
        }
        EXPECT_EQ(shape->GetBasePointX(), 150) << "the base point stays";

        auto fresh = NewShape(pillar.ClassName);
        // 0.00004 rounds to 0 at four decimals, yet the move itself was not zero, so the tail
        // "-(0)" is written. The exact zero move above left the expressions without a tail.
        fresh->ApplyOffset(0.00004, 0);
        EXPECT_EQ(fresh->GetOffsetX(), 0);
        EXPECT_TRUE(OutlineExpr(*fresh, 0, "X").ends_with("-(0)")) << OutlineExpr(*fresh, 0, "X");
        // Half a step rounds up: 0.00005 becomes 0.0001.
        fresh->ApplyOffset(0.00005, 0);
        EXPECT_DOUBLE_EQ(fresh->GetOffsetX(), 0.0001);
        EXPECT_TRUE(OutlineExpr(*fresh, 0, "X").ends_with("-(0.0001)")) << OutlineExpr(*fresh, 0, "X");
    }

    auto hexagon = NewShape("TCaHexagonPillarParameterizeShape");
    hexagon->ApplyOffset(12.5, 0);
    // In a regular hexagon the corners lie one side length from the centre, so vertices 1 and 4
    // are simply the base point minus and plus a.
    EXPECT_EQ(OutlineExpr(*hexagon, 1, "X"), "[JD!X]-[pm!a]-(12.5)");
    // A move along X alone still writes a tail on Y, here "-(0)".
    EXPECT_EQ(OutlineExpr(*hexagon, 1, "Y"), "[JD!Y]-(0)");
    EXPECT_EQ(OutlineExpr(*hexagon, 4, "X"), "[JD!X]+[pm!a]-(12.5)");
    EXPECT_EQ(OutlineExpr(*hexagon, 4, "Y"), "[JD!Y]-(0)");
    auto pentagon = NewShape("TCaDyPentagonPillarParameterizeShape");
    pentagon->ApplyOffset(12.5, 0);
    EXPECT_EQ(OutlineExpr(*pentagon, 0, "X"), "[JD!X]-(12.5)");
    EXPECT_EQ(OutlineExpr(*pentagon, 0, "Y"), "[JD!Y]-[pm!b]-(0)");
    // The vertices move by the offset against the base point.
    pentagon->SetBasePoint(0, 0);
    // The first vertex has the X expression "[JD!X]-(12.5)"; with the base point at 0 it evaluates
    // to -12.5. A positive offset thus moves the outline towards smaller X.
    EXPECT_NEAR(OutlineOf(*pentagon).front().first, -12.5, 1e-9);
}

TEST(PolygonPillarSections, FilesReadBackIntoShapesOfTheClass)
{
    kvld::test::TProgramSeparator separator;
    // One folder serves all rows, which works because each pillar has a file name of its own.
    kvld::test::TTempFolder folder;
    for (const TPolygonPillar& pillar : kPillars) {
        auto shape = NewShape(pillar.ClassName);
        // Moved before saving, so the file has to carry the offset too; -5 also checks that the
        // sign survives.
        shape->ApplyOffset(10, -5);
        ASSERT_EQ(shape->SaveToFolder(folder.Path()), 0) << pillar.ClassName;
        ASSERT_TRUE(std::filesystem::exists(folder.Path() / pillar.FileName));
        // Starts without shape parameters, so those compared below have to come from the file.
        auto read = NewShape(pillar.ClassName, false);
        ASSERT_EQ(read->LoadFromFile(folder.Path() / pillar.FileName), 0);
        EXPECT_EQ(kvld::test::Written(*read), kvld::test::Written(*shape)) << pillar.ClassName;
        EXPECT_EQ(read->GetDrawingList()->Count(), shape->GetDrawingList()->Count());
        EXPECT_EQ(read->GetOffsetY(), -5);
        EXPECT_DOUBLE_EQ(ResultOf(*read, "断面面积"), ResultOf(*shape, "断面面积"));
    }
}

TEST(PolygonPillarSections, RegularPolygonsMeasureTheirSide)
{
    kvld::test::TProgramSeparator separator;
    struct TCase {
        const char* ClassName;
        double Height;
        double Perimeter;
        double Area;
    };
    // For side a = 400 the perimeter is n * a. The pentagon's height is 200/sin(36°) +
    // 200/tan(36°) = 340.260 + 275.276, the hexagon's 400 * sqrt(3), the octagon's 400 * (1 +
    // sqrt(2)).
    const TCase cases[] = {
        {"TCaPentagonPillarParameterizeShape", 615.537, 2000, 2.752764e5},
        {"TCaHexagonPillarParameterizeShape", 692.820, 2400, 4.156922e5},
        {"TCaOctagonPillarParameterizeShape", 965.685, 3200, 7.725483e5},
    };
    for (const TCase& c : cases) {
        auto shape = NewShape(c.ClassName);
        ASSERT_EQ(shape->GetShapeParamList()->Count(), 1);
        EXPECT_EQ(shape->GetShapeParamList()->Items(0)->GetCode(), "a");
        EXPECT_EQ(shape->GetShapeParamList()->Items(0)->GetParamExpr(), "400");
        EXPECT_EQ(shape->GetShapeParamList()->Items(0)->GetUnits(), "mm");
        double width = 0;
        double height = 0;
        EXPECT_TRUE(shape->GetWidth(width));
        EXPECT_TRUE(shape->GetHeight(height));
        EXPECT_EQ(width, 400) << c.ClassName << ": the side, not the extent";
        EXPECT_NEAR(height, c.Height, 2 * kTwoDecimals) << c.ClassName;
        EXPECT_NEAR(ResultOf(*shape, "断面周长"), c.Perimeter, 1e-9);
        EXPECT_NEAR(ResultOf(*shape, "断面面积"), c.Area, 1);
        // "高" is the extent along Y.
        double minY = 1e9;
        // The start values lie far outside the outline, so the first vertex replaces both. The
        // base point drops out of the difference, so it need not be set to the origin here.
        double maxY = -1e9;
        for (const TXY& point : OutlineOf(*shape)) {
            minY = std::min(minY, point.second);
            maxY = std::max(maxY, point.second);
        }
        EXPECT_NEAR(maxY - minY, height, kTwoDecimals) << c.ClassName;
        EXPECT_EQ(shape->GetShapeResultList()->Items(3)->GetUnits(), "mm2");
    }

    auto pentagon = NewShape("TCaPentagonPillarParameterizeShape");
    pentagon->SetBasePoint(0, 0);
    // The tip lies 400 / (2 * sin(36°)) = 340.260 from the centre. The opposite side runs from
    // -200 to 200 at 400 / (2 * tan(36°)) = 275.276.
    ExpectNear(OutlineOf(*pentagon),
               {{0, -340.260}, {-323.607, -105.146}, {-200, 275.276}, {200, 275.276}, {323.607, -105.146}},
               "pentagon");
    auto octagon = NewShape("TCaOctagonPillarParameterizeShape");
    octagon->SetBasePoint(0, 0);
    const std::vector<TXY> corners = OutlineOf(*octagon);
    EXPECT_NEAR(corners[0].first, -200, 1e-9);
    // Half the side plus the slanted part: 200 + 400 * cos(45°) = 200 + 282.843.
    EXPECT_NEAR(corners[1].first, -482.843, 1e-3) << "the slanted sides span a*cos(pi/4)";
    EXPECT_NEAR(corners[2].second, 200, 1e-9);
}

TEST(PolygonPillarSections, RegularSketchesShowThePolygonItsSideAndName)
{
    kvld::test::TProgramSeparator separator;
    struct TCase {
        const char* ClassName;
        int Vertices;
        TXY FirstLineFrom; // the first extension line starts 2 off the dimensioned side
        // A zero marks the coordinate that is not compared: {150, 0} checks X only, {0, 150}
        // checks Y only.
        TXY FirstArrowTail;
    };
    // The sketch centre is (150, 150). The pentagon is drawn with side 80, so its flat side lies
    // 40/tan(36°) = 55.06 below the centre and the line starts at 207.06. Hexagon and octagon use
    // side 60; the hexagon's line starts above it, the octagon's to the right.
    const TCase cases[] = {
        {"TCaPentagonPillarParameterizeShape", 5, {110, 150 + 40 / std::tan(std::numbers::pi / 5) + 2}, {150, 0}},
        {"TCaHexagonPillarParameterizeShape", 6, {120, 150 - 30 * std::sqrt(3.0) - 2}, {150, 0}},
        {"TCaOctagonPillarParameterizeShape", 8, {150 + 30 / std::tan(std::numbers::pi / 8) + 2, 120}, {0, 150}},
    };
    for (const TCase& c : cases) {
        auto shape = NewShape(c.ClassName);
        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        // The order matters, as the checks below address drawings by index: 0 is the polygon, 1
        // the base point, 2 and 3 the lines, 4 and 5 the arrows, 6 and 7 the notes.
        EXPECT_EQ(kvld::test::SketchKinds(sketch), "RPLLAANN") << c.ClassName;
        EXPECT_EQ(kvld::test::SketchNotes(sketch), "a " + shape->GetName() + " ");
        EXPECT_EQ(sketch.GetDrawing(0)->GetPointList()->GetCount(), c.Vertices);
        EXPECT_EQ(kvld::test::SketchPoint(sketch, 1, 0), (TXY{150, 150})) << "the base point at the centre";
        // The octagon's line is stored the other way round, so its near end is point 1. The
        // std::string makes this a comparison of text, not of pointers.
        const TXY line = c.ClassName == std::string("TCaOctagonPillarParameterizeShape")
                             ? kvld::test::SketchPoint(sketch, 2, 1)
                             : kvld::test::SketchPoint(sketch, 2, 0);
        EXPECT_NEAR(line.first, c.FirstLineFrom.first, 1e-9) << c.ClassName;
        EXPECT_NEAR(line.second, c.FirstLineFrom.second, 1e-9) << c.ClassName;
        // The arrows run from the side's middle outwards.
        const TXY tail = kvld::test::SketchPoint(sketch, 4, 0);
        if (c.FirstArrowTail.first != 0)
            EXPECT_EQ(tail.first, c.FirstArrowTail.first) << c.ClassName;
        else
            EXPECT_EQ(tail.second, c.FirstArrowTail.second) << c.ClassName;
        // The title below the polygon.
        double bottom = 0;
        // Y grows downwards in the sketch, so the lowest corner has the largest Y.
        for (int i = 0; i < c.Vertices; ++i)
            bottom = std::max(bottom, kvld::test::SketchPoint(sketch, 0, i).second);
        EXPECT_GT(kvld::test::SketchPoint(sketch, 7, 0).second, bottom) << c.ClassName;
        EXPECT_EQ(kvld::test::SketchPoint(sketch, 7, 0).first, 110);

        kvld::TBitmap32 picture(300, 300);
        picture.Clear(0xFFFFFFFF);
        EXPECT_TRUE(shape->DrawExample(picture));
        // The sketch centre falls on the middle of the 300 by 300 picture, which must no longer be
        // white.
        EXPECT_NE(picture.PixelS(150, 150), 0xFFFFFFFFu) << "the polygon is drawn";
    }
}
