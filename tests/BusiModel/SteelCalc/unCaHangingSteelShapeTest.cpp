// Hanging-bar and additional-hoop symbols drawn on a sheet as plan shapes.
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/LineAreaWorld.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/SteelCalc/unCaAdditionalSteelData.h"
#include "BusiModel/SteelShapes/unCaSteelPointList.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <gtest/gtest.h>

namespace {

// Registers the symbol classes before a test uses its graphic. ExtendData gives null both when the
// graphic's data is of another class and when it carries no additional-steel data. The "this->" is
// needed because the base class depends on the template parameter.
template <class G> struct TSymbolWorld : kvld::test::TLineAreaWorld<G> {
    TSymbolWorld() { RegisterHangSteelShapeClasses(); }
    TCaAdditionalSteelData* ExtendData()
    {
        auto* data = dynamic_cast<TCaDigitizerShapeData*>(this->Graphic().GetData());
        return data ? dynamic_cast<TCaAdditionalSteelData*>(data->GetExtendShapeData()) : nullptr;
    }
};

// Records the lines drawn: colour, ends and width; dashed selection lines apart.
class TLineCanvas : public kvld::IShapeCanvas {
public:
    struct TLine {
        kvld::TColor32 Color;
        double X1, Y1, X2, Y2, Width;
    };
    // Kept in drawing order, so a test can pick out a stroke by its index.
    std::vector<TLine> FLines;
    int FDashed = 0;

    void DrawLine(kvld::TColor32 Color, double X1, double Y1, double X2, double Y2, kvld::TColor32,
                  double Width) override
    {
        FLines.push_back({Color, X1, Y1, X2, Y2, Width});
    }
    // Dashed lines are only counted, which keeps the selection marks out of the recorded strokes.
    void DrawDashedLine(kvld::TColor32, kvld::TColor32, double, double, double, double) override { ++FDashed; }
    // This and the other empty overrides drop what they are given, so anything drawn through them
    // goes unnoticed by the tests.
    void DrawBandSides(kvld::TColor32, double, double, double, double, double) override {}
    void DrawPolygon(const kvld::TArrayGPointF&, kvld::TColor32, kvld::TColor32) override {}
    void FillRect(const kvld::TRect&, kvld::TColor32) override {}
    void FrameRect(const kvld::TRect&, kvld::TColor32) override {}
    void DrawTextAlongSegment(double, double, double, double, double, double, int, const kvld::TTextFont&,
                              std::string_view) override
    {
    }
    void DrawRotatedText(double, double, double, const kvld::TTextFont&, std::string_view) override {}
    void DrawTextInRect(const kvld::TRect&, std::string_view, const kvld::TTextFont&, int) override {}
    kvld::TTextExtent MeasureText(std::string_view, const kvld::TTextFont&) override { return {}; }
    void DrawPicture(const kvld::TBitmap32&, double, double, double, double) override {}
};

using HangingSymbol = TSymbolWorld<TCaHangingSteelShape>;
using AdditionalHoopSymbol = TSymbolWorld<TCaAdditionalSteelShape>;

} // namespace

TEST(TCaSteelShapeGraphicFactory, FindsBothSymbolsUnderTheirKindsAndForgetsThemOnRemoval)
{
    // This test has no fixture to register the classes, so it does so itself.
    RegisterHangSteelShapeClasses();
    TCaSteelShapeGraphicFactory& factory = GetSteelShapeGraphicFactory();
    // A beam of any sub-class finds the symbol under its category alone.
    EXPECT_EQ(factory.FindClass("梁吊筋"), kvld::GraphicClassOf<TCaHangingSteelShape>());
    EXPECT_EQ(factory.FindClass("框架梁吊筋"), kvld::GraphicClassOf<TCaHangingSteelShape>());
    EXPECT_EQ(factory.FindClass("梁附加箍筋"), kvld::GraphicClassOf<TCaAdditionalSteelShape>());
    // The kind alone is no key; a beam category or sub-class has to come before it.
    EXPECT_EQ(factory.FindClass("吊筋"), nullptr);
    UnregisterHangSteelShapeClasses();
    EXPECT_EQ(factory.FindClass("梁吊筋"), nullptr);
    EXPECT_EQ(factory.FindClass("框架梁吊筋"), nullptr);
    EXPECT_EQ(GetExtendShapeDataFactory().FindClass("TCaAdditionalSteelData"), nullptr);
    // The factories are shared by the whole process. Registering again restores what the removal
    // above took away from tests that run later.
    RegisterHangSteelShapeClasses();
    EXPECT_NE(GetExtendShapeDataFactory().FindClass("TCaAdditionalSteelData"), nullptr);
}

TEST_F(HangingSymbol, NamesItsKindInRedAndCarriesItsOwnExtendedData)
{
    EXPECT_EQ(Graphic().GetCategory(), "梁");
    EXPECT_EQ(Graphic().GetSubClass(), "框架梁");
    EXPECT_EQ(Graphic().GetSteelKind(), "吊筋");
    // The alpha byte comes first: FF is opaque, followed by full red with no green or blue.
    EXPECT_EQ(Graphic().GetColor(), 0xFFFF0000u);
    ASSERT_NE(ExtendData(), nullptr);
    Graphic().SetSpanText("2");
    EXPECT_EQ(Graphic().GetSpanText(), "2");
}

TEST_F(HangingSymbol, MovingCarriesTheExtendedPointsAndTheMementoTakesThemBack)
{
    AddPoints({{0, 0}, {100, 0}, {200, 300}});
    ExtendData()->GetSteelPoints()->AddXY(nullptr, 10, 20);
    TCaAdditionalSteelDataMemenTo memento;
    // The state must be saved before the move, while the extended point is still at (10, 20). The
    // move by (5, -5) takes it to (15, 15).
    memento.SaveState(ExtendData());

    EXPECT_TRUE(Graphic().MoveBy(5, -5));
    EXPECT_EQ(Graphic().GetPointList()->GetPoint(2)->GetX(), 205);
    const TCaPoint* moved = ExtendData()->GetSteelPoints()->GetPoint(0);
    EXPECT_EQ(moved->GetX(), 15);
    EXPECT_EQ(moved->GetY(), 15);

    memento.RestoreState(ExtendData());
    EXPECT_EQ(ExtendData()->GetSteelPoints()->GetPoint(0)->GetX(), 10);
}

TEST_F(HangingSymbol, HitsThePolylineThroughAllItsPoints)
{
    AddPoints({{0, 0}, {100, 0}, {100, 100}});
    // The point lies 11 off the first stroke, within reach at zoom 1. At zoom 2 the same distance
    // is 22 on the screen and misses.
    EXPECT_EQ(Graphic().HitTest(50, 11, 1), 3);
    // The bend between the second and third points is part of the symbol.
    EXPECT_EQ(Graphic().HitTest(111, 50, 1), 3);
    // The point is 50 away from both strokes. It would be inside the outline if the shape were
    // closed, but only the line itself counts.
    EXPECT_EQ(Graphic().HitTest(50, 50, 1), 0);
    // The reach shrinks as the view zooms in.
    EXPECT_EQ(Graphic().HitTest(50, 11, 2), 0);
}

TEST_F(AdditionalHoopSymbol, HitsEachStrokeWithinTwelveScreenUnitsAndNotTheGapsBetween)
{
    EXPECT_EQ(Graphic().GetSteelKind(), "附加箍筋");
    // Unlike the hanging-bar symbol, this one carries no additional-steel data.
    EXPECT_EQ(ExtendData(), nullptr);
    AddPoints({{0, 0}, {0, 200}, {50, 0}, {50, 200}});
    struct Case {
        double X, Y;
        int Hit;
    };
    // At zoom 1 drawing and screen units agree, so 10 beside a stroke hits and 13 misses. The
    // points at X 25 lie between the ends of the two strokes, 25 from each, where no line joins
    // them.
    for (const Case& c : {Case{-10, 100, 3}, Case{-13, 100, 0}, Case{60, 100, 3}, Case{25, 0, 0}, Case{25, 200, 0}})
        EXPECT_EQ(Graphic().HitTest(c.X, c.Y, 1), c.Hit) << c.X << "," << c.Y;
}

TEST_F(AdditionalHoopSymbol, AnswersAVertexOnlyWhileSelected)
{
    AddPoints({{0, 0}, {0, 200}});
    // The same end point answers 3 as part of the stroke while unselected and 1 as a vertex once
    // selected.
    EXPECT_EQ(Graphic().HitTest(0, 200, 1), 3);
    Graphic().SetSelected(true);
    EXPECT_EQ(Graphic().HitTest(0, 200, 1), 1);
    EXPECT_EQ(Graphic().HitTestVertex(0, 200, 1), 1);
}

TEST_F(AdditionalHoopSymbol, DrawsOneStrokePerPairInItsColourWithTheSettingsTransparency)
{
    // Points are taken two by two, so the fifth has no partner and must draw nothing.
    AddPoints({{0, 0}, {0, 200}, {50, 0}, {50, 200}, {99, 99}});
    kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    // The settings are global, so a copy is kept. It is put back right after drawing and before
    // the ASSERT, which could otherwise leave the function with the changed values in place.
    const kvld::TShapeDrawSettings saved = settings;
    settings.LinearTransparency = 0x40;
    settings.LineWidth = 2;
    const kvld::TViewTransform view{0, 0, 10, 0, 2};
    TLineCanvas canvas;
    Graphic().DrawOn(canvas, false, view);
    settings = saved;
    ASSERT_EQ(canvas.FLines.size(), 2u);
    // The transparency setting 0x40 replaces the alpha of the symbol's opaque red; the colour
    // itself stays.
    EXPECT_EQ(canvas.FLines[1].Color, 0x40FF0000u);
    EXPECT_EQ(canvas.FLines[1].Width, 2);
    // The view multiplies by the zoom and then subtracts the scroll: 50 * 2 - 10 = 90 across, and
    // 200 * 2 - 0 = 400 down.
    EXPECT_EQ(canvas.FLines[1].X1, 50 * 2 - 10);
    EXPECT_EQ(canvas.FLines[1].Y2, 400);
    EXPECT_EQ(canvas.FDashed, 0);

    Graphic().SetSelected(true);
    TLineCanvas selected;
    Graphic().DrawOn(selected, false, view);
    // Selection adds one dashed line for each of the two strokes.
    EXPECT_EQ(selected.FDashed, 2);

    // The symbol is still selected here, yet a hidden one draws no stroke.
    Graphic().SetVisible(false);
    TLineCanvas hidden;
    Graphic().DrawOn(hidden, false, view);
    EXPECT_TRUE(hidden.FLines.empty());
}

TEST_F(HangingSymbol, DrawsAPolylineThroughAllItsPoints)
{
    AddPoints({{0, 0}, {100, 0}, {100, 100}});
    TLineCanvas canvas;
    Graphic().DrawOn(canvas, true, kvld::TViewTransform{});
    // Three points give two joined strokes: the second starts at (100, 0), where the first ends.
    // Taken in pairs, they would give only one.
    ASSERT_EQ(canvas.FLines.size(), 2u);
    EXPECT_EQ(canvas.FLines[1].X1, 100);
    EXPECT_EQ(canvas.FLines[1].Y2, 100);
}
