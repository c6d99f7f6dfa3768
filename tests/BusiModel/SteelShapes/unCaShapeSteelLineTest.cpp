// A bar drawn over its support on a sheet, with the real steel line data.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/LineAreaWorld.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaSteelLineParamIntf.h"
#include "BusiModel/Steel/unCaSteelLineData.h"
#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TLineComponent;

// Stands in for the component that a bar belongs to: tests set its category and steel parameters
// directly, and the graphics read them through the interface.
class TBarComponent : public TLineComponent, public ICaSteelLineParams {
    KVLD_CLASS(TBarComponent, TLineComponent)

public:
    std::string Category = "板";
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> Steel;
    std::string GetCompCategory() override { return Category; }
    bool GetSteelParamValue(std::string_view Name, std::string& Value) override
    {
        const auto it = Steel.find(Name);
        // An absent name returns false and leaves Value alone, which is how a test leaves a
        // parameter unset.
        if (it == Steel.end())
            return false;
        Value = it->second;
        return true;
    }
};

// Sets up a sheet whose shape uses graphic G and whose component is a TBarComponent. AddPoints
// gives the support line or area, and AddBar gives the bar drawn over it.
template <class G> struct TBarWorld : kvld::test::TLineAreaWorld<G> {
    TBarWorld()
    {
        // Registration comes first because the graphics made below create their line data and end
        // figures from these classes.
        kvld::RegisterSteelLineDataClasses();
        kvld::RegisterLineAreaClasses();
        kvld::RegisterSteelFigureClasses();
        this->Component = kvld::MakeObject<TBarComponent>();
        // The section holds a plain pointer, so it must be moved to the new component, and the
        // shape must then drop what it remembered of the earlier one.
        this->Section->Component = this->Component.get();
        this->Shape->DropComponentCaches();
        // Made again now that the end-hook figures can be made.
        this->Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
        // Passing through TCaShapeLine makes this a real change of class, so that a new graphic is
        // built.
        this->Shape->SetGraphicClass(kvld::GraphicClassOf<G>());
    }
    // The static cast holds because the constructor has put a TBarComponent in this place.
    TBarComponent& Bar() { return static_cast<TBarComponent&>(*this->Component); }
    // The bar's two ends go in as extend points, apart from the points of the support.
    void AddBar(GPointF A, GPointF B)
    {
        this->Shape->AddExtendPoint(nullptr, A.X, A.Y);
        this->Shape->AddExtendPoint(nullptr, B.X, B.Y);
    }
    GPointF BarPoint(int I)
    {
        const TCaPoint* p = this->Graphic().GetBarPoints()->GetPoint(I);
        return {p->GetX(), p->GetY()};
    }
};

using NegativeBar = TBarWorld<TCaShapeSteelLine>;

// Follows one bar through its life: the labels set its length, and later moves of the support
// carry it along.
TEST_F(NegativeBar, TakesTheSteelLineDataAndKeepsTheBarAcrossItsSupport)
{
    ASSERT_STREQ(Shape->GetShapeGraphic()->ClassName(), "TCaShapeSteelLine");
    Bar().SubClass = "板负筋";
    Bar().Steel = {{"左标注", "300"}, {"右标注", "500"}};
    AddPoints({{0, 0}, {1000, 0}});
    AddBar({200, -100}, {200, 100});
    ASSERT_NE(Graphic().GetBarPoints(), nullptr);

    // n is the support direction turned a quarter counter-clockwise on screen.
    GPointF left, right;
    // The support runs to the right, so its left side points up the screen, towards negative Y.
    // The left end is therefore at -300 and the right end at 500.
    ASSERT_TRUE(Graphic().GetSteelEnds({500, 0}, left, right, 500, 300));
    EXPECT_NEAR(left.Y, -300, 1e-9);
    EXPECT_NEAR(right.Y, 500, 1e-9);

    // The bar was drawn 200 long; the update stretches it to 300 + 500 = 800 and keeps it at X
    // 200, where it crosses the support.
    ASSERT_TRUE(Graphic().UpdateSteelPoints());
    EXPECT_NEAR(BarPoint(0).X, 200, 1e-9);
    EXPECT_NEAR(BarPoint(1).X, 200, 1e-9);
    EXPECT_NEAR(std::abs(BarPoint(0).Y - BarPoint(1).Y), 800, 1e-9);

    // Moving the last vertex keeps the crossing at the same fraction (0.2).
    Graphic().MovePointBy(1, 1000, 0);
    // The support now ends at 2000, and 0.2 of that is 400.
    EXPECT_NEAR(BarPoint(0).X, 400, 1e-6);

    Graphic().MoveBy(10, 20);
    // Moving the whole shape shifts the bar and the support together, by 10 and 20.
    EXPECT_NEAR(BarPoint(0).X, 410, 1e-6);
    EXPECT_NEAR(Graphic().GetPointList()->GetPoint(0)->GetY(), 20, 1e-9);
}

TEST_F(NegativeBar, HitsSixteenPixelsFromTheBar)
{
    AddPoints({{0, 0}, {1000, 0}});
    AddBar({200, -100}, {200, 100});
    // The bar stands at X 200, so 216 is exactly at the limit and 217 is past it.
    EXPECT_TRUE(Graphic().IsPointOnShape(216, 50, 1));
    EXPECT_FALSE(Graphic().IsPointOnShape(217, 50, 1));
    EXPECT_EQ(Graphic().HitTest(216, 50, 1), 2);
    Graphic().SetSelected(true);
    // This point is 300 away from the bar but only 5 from the middle of the support, and the shape
    // was selected first.
    EXPECT_EQ(Graphic().HitTestVertex(500, 5, 1), 5);
}

// With labels on both sides each grows by half of 240, so 100 and 200 become 220 and 320, unless
// the labels already include the support. With one label the chosen edge decides: the inner edge
// gives 100 + 60 = 160, the outer edge 0 + 70 - 240 = -170, and without a choice it is 50 + 70 -
// 120 = 0.
TEST_F(NegativeBar, LabelLengthsWidenOrTakeTheSupportSide)
{
    struct Case {
        std::map<std::string, std::string, std::less<>> Steel;
        double Left, Right, WantLeft, WantRight;
    };
    const Case cases[] = {
        {{}, 100, 200, 220, 320},
        {{{"非单边标注含支座", "是"}}, 100, 200, 100, 200},
        {{{"单边标注位置", "支座内边线"}}, 100, 0, 160, 0},
        {{{"单边标注位置", "支座外边线"}}, 0, 0, 0, 70 - 240},
        {{}, 0, 50, 0, 70 + 50 - 120},
    };
    for (const Case& c : cases) {
        Bar().Steel = c.Steel;
        // The lengths are changed in place, so each case works on copies.
        double left = c.Left, right = c.Right;
        Graphic().AdjustLabelLengths(left, right, 60, 70, 240);
        EXPECT_DOUBLE_EQ(left, c.WantLeft);
        EXPECT_DOUBLE_EQ(right, c.WantRight);
    }
}

TEST_F(NegativeBar, HooksOfTopAndBottomBarsLieOnOppositeSides)
{
    // The bar lies level at Y 500, so the offset of a hook shows up as a plain difference in Y.
    AddPoints({{0, 0}, {1000, 0}});
    AddBar({0, 500}, {1000, 500});
    Bar().SubClass = "板负筋";
    Bar().Steel = {{"左弯折", "0"}, {"右弯折", "50"}};
    const TSteelEndHook flat = Graphic().BuildEndHook(true);
    ASSERT_EQ(flat.Marks.size(), 2u);
    EXPECT_DOUBLE_EQ(flat.Marks[1].P.Y, flat.Marks[0].P.Y); // no start hook with 左弯折 0
    // Taken before the subclass changes, because the sign is needed later to compare the sides.
    const double top = Graphic().BuildEndHook(false).Marks[1].P.Y - 500;
    Bar().SubClass = "筏板负筋";
    const TSteelEndHook bottom = Graphic().BuildEndHook(false);
    // The raft bar's hook comes with a tick mark, so its offset is read from mark 2 and not from
    // mark 1.
    ASSERT_EQ(bottom.Marks.size(), 4u);
    EXPECT_TRUE(bottom.Marks[1].Tick);
    // A hook is drawn at twice its bend length, so 50 gives 100.
    EXPECT_DOUBLE_EQ(std::abs(top), 100);
    // A negative product means that the two offsets have opposite signs, whichever side the top
    // bar uses.
    EXPECT_LT(top * (bottom.Marks[2].P.Y - 500), 0);

    // The same bar drawn from right to left keeps its hooks on that side.
    Graphic().GetBarPoints()->Clear();
    AddBar({1000, 500}, {0, 500});
    EXPECT_DOUBLE_EQ(Graphic().BuildEndHook(false).Marks[2].P.Y, bottom.Marks[2].P.Y);
}

TEST_F(NegativeBar, DrawsTheBarItsHooksAndTheSelectedSupportWithAGreyCross)
{
    ASSERT_NE(Graphic().GetStartEndpoint(), nullptr);
    Bar().SubClass = "板负筋";
    Bar().Steel = {{"左弯折", "10"}, {"右弯折", "10"}};
    AddPoints({{20, 50}, {180, 50}});
    AddBar({60, 20}, {60, 80});
    Graphic().SetSelected(true);
    kvld::TBitmap32 bitmap(200, 100);
    bitmap.Clear(0xFFFFFFFFu);
    Graphic().Draw(bitmap, true, kvld::TViewTransform{});

    const kvld::TColor32 white = 0xFFFFFFFFu;
    EXPECT_NE(bitmap.PixelS(60, 40), white);
    // A hook 20 long at right angles to the bar at its start, on one side.
    EXPECT_NE(bitmap.PixelS(50, 20) != white, bitmap.PixelS(70, 20) != white);
    // The support's middle is (100, 50), and a point 4 to the right and 4 down lies on an arm of
    // the cross.
    const kvld::TColor32 cross = bitmap.PixelS(104, 54);
    EXPECT_NE(cross, white);
    EXPECT_EQ(cross & 0xFF, (cross >> 8) & 0xFF); // grey
    EXPECT_EQ(bitmap.PixelS(140, 54), white); // one cross, at the middle
}

// A 240 wide beam along the support from (0, 0) to (1000, 0).
struct NegativeBarOnBeam : NegativeBar {
    // The members below are set up before this body runs, so the beam's section and shape already
    // exist here.
    NegativeBarOnBeam()
    {
        // Distinct IDs, so that each shape finds its own section.
        Section->SetID("1");
        // The path is built from the ID, so the ID has to be set first.
        Shape->SetSectionShapeIdPath(Section->GetIDPath());
        Shape->DropComponentCaches();
        BeamSection->SetID("2");
        Shape->SetID("3");
        BeamShape->SetID("4");
        BeamSection->Component = Beam.get();
        BeamShape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        BeamShape->SetSectionShapeIdPath(BeamSection->GetIDPath());
        BeamShape->GetShapeGraphic()->AddPoint(nullptr, 0, 0);
        BeamShape->GetShapeGraphic()->AddPoint(nullptr, 1000, 0);
        // The beam's polygons are built from its points, so both must be in place before this call
        // and before the shapes are linked.
        dynamic_cast<TCaShapeLineArea&>(*BeamShape->GetShapeGraphic()).BuildFloorPolygons();
        Shape->GetIntersectShapes()->AddShape(BeamShape);
        Bar().SubClass = "板负筋";
        AddPoints({{0, 0}, {1000, 0}});
        AddBar({500, -300}, {500, 300});
    }
    // Rebuilds on each call and returns the shape's own list. Ask again after changing a label or
    // the crossing shapes instead of relying on an earlier result.
    TCaMultiPolygonList& Range()
    {
        Shape->RebuildPolygons();
        return *Shape->GetFloorPolygons()->GetPolygons();
    }
    std::unique_ptr<TLineComponent> Beam = kvld::MakeObject<TLineComponent>();
    kvld::test::TAreaSection* BeamSection = Root->AddNew<kvld::test::TAreaSection>();
    TCaDigitizerShape* BeamShape = Sheet->AddNew<TCaDigitizerShape>();
};

TEST_F(NegativeBarOnBeam, RangeIsOneRectangleWidenedByHalfTheBeamOnBothSides)
{
    Bar().Steel = {{"左标注", "300"}, {"右标注", "500"}};
    TCaMultiPolygonList& range = Range();
    ASSERT_EQ(range.GetCount(), 1);
    // 1000 along the support, 300 + 120 and 500 + 120 across it.
    EXPECT_NEAR(range.GetPolygon(0)->GetArea(), 1000.0 * 1040, 1);

    // Without a beam the range takes the labels alone.
    Shape->GetIntersectShapes()->Clear();
    ASSERT_EQ(Range().GetCount(), 1);
    EXPECT_NEAR(Range().GetPolygon(0)->GetArea(), 1000.0 * 800, 1);
}

TEST_F(NegativeBarOnBeam, SupportPartlyOverTheBeamSplitsIntoPieces)
{
    // The support runs along the beam's middle and on past its end: the part
    // over the beam takes the beam, the rest none.
    Graphic().MovePointBy(0, 0, 120);
    Graphic().MovePointBy(1, 500, 120);
    Bar().Steel = {{"左标注", "300"}, {"右标注", "500"}};
    // The whole support starts as one piece without a polygon, and the call below splits it in
    // place where the beam ends, at X 1000.
    std::vector<TCaSegmentWithPolygon> pieces{{{{0, 120}, {1500, 120}}, nullptr}};
    kvld::AssignPiecesTo(pieces, *BeamShape->GetMultiPolygonList()->GetPolygon(0));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NE(pieces[0].Polygon, nullptr);
    EXPECT_EQ(pieces[1].Polygon, nullptr);
    double first = 0, second = 0;
    // The support lies in the beam's middle, so the width of 240 divides into 120 on each side.
    EXPECT_DOUBLE_EQ(pieces[0].MeasureSupport(first, second), 240);
    EXPECT_DOUBLE_EQ(first, 120);
    EXPECT_DOUBLE_EQ(second, 120);
    // 1000 x (800 + 240) over the beam and 500 x 800 beyond, united.
    TCaMultiPolygonList& range = Range();
    ASSERT_EQ(range.GetCount(), 1);
    // 1040000 over the beam plus 400000 beyond it makes 1440000, counted once because the pieces
    // are united.
    EXPECT_NEAR(range.GetPolygon(0)->GetArea(), 1000.0 * 1040 + 500.0 * 800, 1);
}

TEST_F(NegativeBarOnBeam, OtherKindsKeepTheirOutlineAndMirroringSwapsTheSupport)
{
    Bar().Steel = {{"左标注", "300"}, {"右标注", "500"}};
    Bar().Category = "梁";
    // With the category changed, the labels no longer widen the shape, and a line of two points
    // encloses no area.
    EXPECT_NEAR(Range().GetPolygon(0)->GetArea(), 0, 1e-9); // the two-point outline

    Bar().Category = "板";
    Shape->FlipVertical();
    // Mirroring turns the support round, so its first point is now the one at 1000. The bar still
    // stands upright and keeps its 800.
    EXPECT_DOUBLE_EQ(Graphic().GetPointList()->GetPoint(0)->GetX(), 1000);
    EXPECT_NEAR(BarPoint(0).X, BarPoint(1).X, 1e-9);
    EXPECT_NEAR(std::abs(BarPoint(0).Y - BarPoint(1).Y), 800, 1e-9);
}

using SpanBar = TBarWorld<TCaShapeSpanSteelLine>;

// No bend length is set here, so the hook falls back to 90 and is drawn 180 long.
TEST_F(SpanBar, StressBarHookIsTwiceNinetyAndEndsFollowTheSpan)
{
    Bar().SubClass = "跨板受力筋";
    Bar().Steel = {{"左标注", "100"}, {"右标注", "200"}};
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    AddBar({100, 500}, {900, 500});
    const TSteelEndHook hook = Graphic().BuildEndHook(true);
    ASSERT_EQ(hook.Marks.size(), 2u);
    EXPECT_DOUBLE_EQ(std::abs(hook.Marks[1].P.Y - 500), 180);

    ASSERT_TRUE(Graphic().UpdateSteelPoints());
    // The ends are measured from the edges of the square and not from the drawn bar: 0 - 100 =
    // -100 and 1000 + 200 = 1200.
    EXPECT_NEAR(BarPoint(0).X, -100, 1e-6);
    EXPECT_NEAR(BarPoint(1).X, 1200, 1e-6);
}

} // namespace

// No factory is given, since TBarWorld makes this component directly and nothing here creates it
// from its class info.
KVLD_DEFINE_CLASS_INLINE(TBarComponent, kvld::test::TLineComponent, nullptr, {})
