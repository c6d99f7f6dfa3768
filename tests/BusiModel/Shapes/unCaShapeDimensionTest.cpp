/*
 * Checks a two-point graphic that works as a ruler, or as a scale line once SetScaleParams has
 * been called. The fixture puts points straight into the shape's list, while the drawing tests go
 * through BeginDraw and AddPoint. The second point of a scale line ends the drawing and sets the
 * sheet's horizontal or vertical scale to the given length divided by the drawn one.
 */
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "GraphicTestSupport.h"
#include "support/ElementHolder.h"

#include <cmath>

using kvld::test::GraphicTest;
using kvld::test::TGraphicSheet;

namespace {

struct DimensionTest : GraphicTest {
    TCaShapeDimension& Dimension(TGraphicSheet* On, std::initializer_list<std::pair<double, double>> Points)
    {
        auto* shape = On->AddNew<TCaDigitizerShape>();
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
        for (const auto& [x, y] : Points)
            shape->GetPointList()->AddXY(nullptr, x, y);
        return GraphicOf<TCaShapeDimension>(shape);
    }
    TCaShapeDimension& Dimension(std::initializer_list<std::pair<double, double>> Points) { return Dimension(Sheet, Points); }
};

} // namespace

TEST_F(DimensionTest, PitchAngleAndMeasures)
{
    struct Case {
        double X2, Y2;
        const char* Pitch;
    };
    // Pitch is the height over the width without its sign: 2 / 4 gives 0.5 and -9 / 3 gives 3. A
    // width of 0 has no quotient and gets the text for infinity, as does a single point below.
    for (const Case& c : {Case{0, 5, "无穷大"}, Case{4, 2, "0.5"}, Case{3, -9, "3"}})
        EXPECT_EQ(Dimension({{0, 0}, {c.X2, c.Y2}}).GetPitch(), c.Pitch);
    EXPECT_EQ(Dimension({{0, 0}}).GetPitch(), "无穷大");
    auto& d = Dimension({{0, 0}, {30, -40}});
    EXPECT_DOUBLE_EQ(d.GetDiagonal(), 50);
    EXPECT_DOUBLE_EQ(d.GetHorizontal(), 30);
    EXPECT_DOUBLE_EQ(d.GetVertical(), 40);
    // The arctangent of 40 / 30 is 53.1301 degrees, kept to two decimals and without the sign of
    // the slope.
    EXPECT_DOUBLE_EQ(d.GetAngle(), 53.13);
}

TEST_F(DimensionTest, RulerHintShowsTheRubberLengthWithTheUnitCaption)
{
    auto& ruler = Dimension({{0, 0}});
    ruler.BeginDraw();
    ruler.GetRecordPoint()->SetXY(1000, 0);
    EXPECT_EQ(ruler.GetHintText(), "1,000.00mm");
    EXPECT_EQ(ruler.GetPromptText(), "选择第二点完成画标尺");
    ruler.SetScaleParams("mm", false, false, 3000);
    EXPECT_EQ(ruler.GetHintText(), "");
    EXPECT_EQ(ruler.GetPromptText(), "选择第二点完成画比例尺");
}

TEST_F(DimensionTest, ScaleLineSetsTheScaleOfItsDirection)
{
    auto& line = Dimension({});
    line.SetScaleParams("mm", false, false, 3000);
    line.BeginDraw();
    EXPECT_EQ(line.AddPoint(nullptr, 100, 50), 0);
    // AddPoint answers the index of the new point, or -1 for one that repeats the last.
    EXPECT_EQ(line.AddPoint(nullptr, 100, 50), -1);
    EXPECT_EQ(line.AddPoint(nullptr, 700, 50), 1);
    EXPECT_FALSE(line.IsDrawing());
    // The line is 600 long and stands for 3000, so the scale is 3000 / 600 = 5. The points are
    // rescaled too, which is why their distance becomes 3000 below.
    EXPECT_DOUBLE_EQ(Sheet->Horz, 5);
    EXPECT_DOUBLE_EQ(Sheet->Vert, 1);
    TCaPointList* points = line.GetPointList();
    EXPECT_DOUBLE_EQ(points->GetPoint(1)->GetX() - points->GetPoint(0)->GetX(), 3000);
    EXPECT_EQ(line.AddPoint(nullptr, 900, 50), -1);
    EXPECT_EQ(line.GetPointCount(), 2);
}

TEST_F(DimensionTest, TheDiagonalsSplitBetweenVerticalAndHorizontal)
{
    const double h = std::sqrt(2.0) / 2;
    struct Case {
        double DX, DY;
        bool Vertical;
    };
    // The image distance is 1000; s is DY / 1000.
    for (const Case& c : {Case{1000 * h, 1000 * h, true}, Case{1000 * h, -1000 * h, false}}) {
        // The previous case changed one of the scales, and the checks below look for a value other
        // than 1.
        Sheet->Horz = Sheet->Vert = 1;
        auto& line = Dimension({{0, 0}});
        line.SetScaleParams("mm", false, false, 2000);
        // Both lines lie at exactly 45 degrees, where s is about 0.707 or -0.707. The positive
        // limit counts as vertical, the negative one as horizontal.
        line.AddPoint(nullptr, c.DX, c.DY);
        EXPECT_EQ(Sheet->Vert != 1, c.Vertical) << c.DY;
        EXPECT_EQ(Sheet->Horz != 1, !c.Vertical) << c.DY;
    }
}

TEST_F(DimensionTest, ApplyAllPagesLeavesSheetsWithPlanShapes)
{
    auto* empty = Root->AddNew<TGraphicSheet>();
    // A sheet with plan shapes keeps its scale of 1 even though the line is drawn on it; the empty
    // sheet gets 3000 / 600 = 5.
    Sheet->PlanShapes = 1;
    auto& line = Dimension({{0, 0}});
    line.SetScaleParams("mm", true, true, 3000);
    line.AddPoint(nullptr, 600, 0);
    EXPECT_DOUBLE_EQ(Sheet->Horz, 1);
    EXPECT_DOUBLE_EQ(empty->Horz, 5);
    EXPECT_FALSE(line.GetVisible());
}

TEST_F(DimensionTest, DrawsInGreenWithARedRubberLine)
{
    kvld::TRecordingShapeCanvas canvas;
    auto& ruler = Dimension({{0, 0}});
    ruler.BeginDraw();
    ruler.GetRecordPoint()->SetXY(10, 0);
    ruler.DrawOn(canvas, false, {});
    EXPECT_EQ(canvas.Calls, std::vector<std::string>{"Line 0xFFFF0000 0xFFFF0000 0 0 0 10 0"});
    // The log still holds the red rubber line, which would shift the indexes used below.
    canvas.Calls.clear();
    ruler.AddPoint(nullptr, 100, 0);
    ruler.DrawOn(canvas, false, {});
    ASSERT_GE(canvas.Calls.size(), 4u);
    EXPECT_EQ(canvas.Calls[0], "Line 0xFF007F00 0xC8007F00 2 0 0 100 0");
    EXPECT_EQ(canvas.Calls[1], "Polygon 0xFF007F00 0xC8007F00 0 8 -1 8 -1 -8 0 -8");
    EXPECT_TRUE(canvas.Calls[3].starts_with("TextAlong 100 mm 宋体 12 255")) << canvas.Calls[3];
}

TEST_F(DimensionTest, ElementKeepsOnlyTheLookAndReadsItsDefaults)
{
    auto& ruler = Dimension({{0, 0}, {1, 1}});
    ruler.SetTextHeight(20);
    const std::string written = kvld::test::Written(ruler);
    // The two points are absent from the element. 4278222592 is the green 0xFF007F00 in decimal.
    EXPECT_EQ(written, R"(<ShapeGraphic GraphicType="TCaShapeDimension" DGC="4278222592" FN="宋体" TH="20" FC="255"></ShapeGraphic>)");
    auto& read = Dimension({});
    ASSERT_TRUE(kvld::test::TElementHolder(read, "ShapeGraphic").Read(R"(<ShapeGraphic GraphicType="TCaShapeDimension"/>)"));
    // A missing DGC reads as opaque black, not as the green of a new graphic.
    EXPECT_EQ(read.GetColor(), 0xFF000000u);
    EXPECT_EQ(read.GetFontName(), "宋体");
    EXPECT_EQ(read.GetTextHeight(), 12);
    EXPECT_EQ(read.GetFontColor(), 255);
}
