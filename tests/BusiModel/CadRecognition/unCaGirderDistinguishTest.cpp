#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "Platform/Core/kvldErrors.h"

#include "BeamScene.h"
#include "ResultFold.h"

#include <string>
#include <variant>

using namespace kvld::girder;
using namespace kvld::girder::test;

namespace {

using GirderDistinguish = BeamScene;

TEST_F(GirderDistinguish, PickingAnEdgeTakesItsLayerAndClassInsideTheWorkArea)
{
    TRecognitionDrawing d;
    HorizontalBeam(d, 0, 6000, 0, 300);
    d.Line("beam", 0, 1000, 6000, 1000).Line("OTHER", 0, 2000, 6000, 2000);
    d.Polyline(kEdgeLayer, {{0, 3000}, {6000, 3000}}).Polyline(kEdgeLayer, {{0, 3300}, {6000, 3300}});
    d.Line(kEdgeLayer, 20000, 0, 26000, 0);
    Load(d);
    FImage.GetCadGraphic().SetWorkArea({-100, -100, 10000, 10000});
    FImage.GetCadGraphic().SetWorkAreaEnabled(true);
    Pick(3000, 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 3);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 0);
    Pick(3000, 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 3);
    FEngine.FreeList();
    FEngine.EnsureList();
    Pick(3000, 3000);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 2);
    EXPECT_FALSE(FEngine.PickEntity(23000, 0));
}

TEST_F(GirderDistinguish, ALineOnALayerWithTextsMakesItALabelLayer)
{
    TRecognitionDrawing d;
    HorizontalBeam(d, 0, 6000, 0, 300);
    UpLeader(d, 1500, 150, "KL1(3) 300x600");
    UpLeader(d, 4500, 150, "KL2(3) 300x600");
    Load(d);
    Pick(1500, 1000);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 2);
    EXPECT_EQ(List().GetLeaderLines().size(), 2u);
    // A text of the layer: its texts again, and its lines once more.
    Pick(1540, 660);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 2);
    EXPECT_EQ(List().GetLeaderLines().size(), 4u);
    Pick(3000, 0);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 1);
    EXPECT_EQ(FEngine.GetGirderSets().size(), 2u);
}

TEST_F(GirderDistinguish, ALineIsPickedNearerThan300AndTheSmallerTextBoxWins)
{
    TRecognitionDrawing d;
    d.Line(kEdgeLayer, 0, 0, 6000, 0);
    d.Text(kLabelLayer, 10000, 0, "KL1(3) 300x600", 200).Text(kLabelLayer, 10100, 50, "A8@100", 100);
    Load(d);
    for (const double y : {299.0, 300.0}) {
        const auto hit = FEngine.PickLineAt(3000, y);
        EXPECT_EQ(hit.has_value(), y < 300) << y;
    }
    const auto text = FEngine.PickTextAt(10150, 80);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, Handle(2));
    EXPECT_EQ(FEngine.PickLineAt(10150, 80), Handle(2));
    EXPECT_FALSE(FEngine.PickEntity(20000, 5000));
    FImage.GetCadGraphic().SetWorkArea({5000, -100, 20000, 1000});
    FImage.GetCadGraphic().SetWorkAreaEnabled(true);
    EXPECT_FALSE(FEngine.PickLineAt(3000, 100));
    EXPECT_FALSE(FEngine.PickEntity(3000, 0));
}

// A paragraph text is picked by its box as an insert is: only when it holds a
// line of text.
TEST_F(GirderDistinguish, AParagraphTextIsPickedOnlyWhenItHoldsALine)
{
    struct TCase {
        std::string_view Text;
        bool Picked;
    };
    for (const TCase c : {TCase{"KL1\\PA8@100", true}, TCase{"\\P\\P", false}}) {
        TRecognitionDrawing d;
        d.Text(kLabelLayer, 10000, 0, "KL1(3) 300x600", 200).Paragraph(kLabelLayer, 10100, 50, c.Text, 20);
        Load(d);
        const auto text = FEngine.PickTextAt(10120, 60);
        ASSERT_TRUE(text) << c.Text;
        EXPECT_EQ(*text, Handle(c.Picked ? 1 : 0)) << c.Text;
    }
}

TEST_F(GirderDistinguish, OtherKindsAreRefusedAndAnUnloadedDrawingRaises)
{
    TRecognitionDrawing d;
    d.Circle(kEdgeLayer, 0, 0, 500);
    Load(d);
    EXPECT_FALSE(FEngine.PickEntity(500, 0));
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    TCaCadImage empty;
    FEngine.SetCadImage(&empty);
    try {
        FEngine.PickEntity(0, 0);
        FAIL() << "no exception";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "CAD Image Not Loading!");
    }
    TCaGirderDistinguish unbound(&FCommand);
    EXPECT_FALSE(unbound.PickEntity(0, 0));
    unbound.Recognize();
    EXPECT_EQ(unbound.GetGirderCount(), 0);
}

TEST_F(GirderDistinguish, SettingsReachTheListAndADrawingLoadedAnewEmptiesThePicks)
{
    FEngine.SetMaxWidth(0);
    FEngine.SetLeaderExtend(100);
    FEngine.SetSupportExtend(200);
    FEngine.SetBeamExtend(300);
    EXPECT_EQ(List().GetMaxWidth(), 500);
    EXPECT_EQ(List().GetSupportExtend(), 200);
    PickLabelledBeam().LoadInto(FImage);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
    EXPECT_TRUE(List().GetSpanLines().empty());
}

TEST_F(GirderDistinguish, ClearingAfterARunLeavesNothingBehind)
{
    PickLabelledBeam();
    FEngine.Recognize();
    ASSERT_EQ(FEngine.GetGirderCount(), 1);
    List().Clear();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    EXPECT_TRUE(List().GetSpanLines().empty());
    EXPECT_EQ(List().GetSpanObjectGroups().Count(), 0u);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
}

// A crowded floor at a scale of 1.25 drawing units to the model unit: jogged
// and gapped spans of many widths, leaders on both layers, in-situ texts,
// number texts beside hoops, names without leaders and noise, all jittered.
// The fold of every beam, span, label and girder set is the engine's answer
// from when every routine asked every line, text and span.
TEST_F(GirderDistinguish, ACrowdedFloorRecognisesAsAskingEveryLineTextAndSpanDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    int name = 0;
    const auto label = [&](double X, double Y, bool Up, std::string_view Layer) {
        ++name;
        const std::string n =
            "KL" + std::to_string(name) + "(" + std::to_string(1 + name % 3) + ") 250x" + std::to_string(400 + name % 5 * 50);
        const double at[] = {jitter(60), jitter(60)};
        if (Up)
            d.Line(Layer, X, Y, X, Y + 1000)
                .Text(kLabelLayer, X + 20 + at[0], Y + 850, n)
                .Text(kLabelLayer, X + 20 + at[1], Y + 700, "A8@100/200(2)")
                .Text(kLabelLayer, X + 30, Y + 550, "2C25;4C25");
        else
            d.Line(Layer, X, Y, X + 1000, Y)
                .Text(kLabelLayer, X + 100 + at[0], Y + 30, n)
                .Text(kLabelLayer, X + 500, Y + 20 + at[1], "A8@100/200(2)")
                .Text(kLabelLayer, X + 100, Y - 130, "2C25;4C25");
    };
    GPointF edge, text;
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 7; ++k) {
            const double x0 = k * 11000 + jitter(400), y0 = r * 6000 + jitter(400);
            const double width = 200 + jitter(180);
            double y = y0;
            for (int s = 0; s < 3; ++s) {
                const double x = x0 + s * 3400 + jitter(150), length = 2800 + jitter(400);
                if (s > 0 && jitter.OneIn(4))
                    y = y0 + jitter(static_cast<int>(width / 3));
                if (!jitter.OneIn(9))
                    HorizontalBeam(d, x, x + length, y, width + (jitter.OneIn(3) ? jitter(40) : 0));
                // Short edges just past a span's end, and spans offset from it.
                if (jitter.OneIn(3)) {
                    const double at[] = {jitter(250), jitter(static_cast<int>(width)), jitter(60)};
                    d.Line(kEdgeLayer, x + length + at[0], y + at[1], x + length + at[0] + 6 + at[2], y + at[1]);
                }
                if (jitter.OneIn(5)) {
                    const double at[] = {jitter(300), jitter(250)};
                    HorizontalBeam(d, x + length + 100 + at[0], x + length + 1600, y + at[1], width);
                }
                if (r == 0 && k == 0 && s == 0)
                    edge = {x + 500, y};
            }
            if (r == 0 && k == 0)
                text = {x0 + 1500 + 20 + 10, y0 + width / 2 + 850 + 10};
            if (r == 0 && k == 0)
                label(x0 + 1500, y0 + width / 2, true, kLabelLayer);
            else if (!jitter.OneIn(6)) {
                // Several draws for one call are made in a braced list, whose
                // elements are taken left to right on every compiler.
                const double at[] = {jitter(2000), jitter(static_cast<int>(width)), jitter(4)};
                label(x0 + 500 + at[0], y0 + at[1], true, at[2] == 0 ? kEdgeLayer : kLabelLayer);
            }
            if (jitter.OneIn(2)) {
                const double at[] = {jitter(600), jitter(200)};
                d.Text(kLabelLayer, x0 + 3800 + at[0], y0 + width + 60 + at[1], "4C25");
            }
            if (jitter.OneIn(3)) {
                const double hx = x0 + 7200 + jitter(500), hy = y0 + width + 80;
                const double gap = jitter(500);
                d.Text(kLabelLayer, hx, hy, "A10@150(4)").Text(kLabelLayer, hx + 300 + gap, hy + 150, "2/2");
            }
            if (jitter.OneIn(4)) {
                const double at[] = {jitter(9000), jitter(200), jitter(2)};
                d.Text(kLabelLayer, x0 + at[0], y0 - 300 + at[1], at[2] == 0 ? "12" : "300x500");
            }
            if (jitter.OneIn(5)) {
                const double at[] = {jitter(9000), jitter(3000)};
                d.Text(kLabelLayer, x0 + at[0], y0 + at[1], "L" + std::to_string(k));
            }
            // A number drawn before an in-situ text near it: its partner.
            if (jitter.OneIn(2)) {
                const double at[] = {jitter(9000), jitter(900), jitter(400)};
                d.Text(kLabelLayer, x0 + at[0], y0 - 200, "16").Text(kLabelLayer, x0 + at[0] + at[1], y0 - 200 + at[2], "2C20");
            }
            if (r + 1 < 9) {
                const double xv = x0 + 10300 + jitter(200), vw = 200 + jitter(150);
                for (int s = 0; s < 3; ++s) {
                    const double yv = y0 + width + 100 + s * 1800 + jitter(100);
                    if (!jitter.OneIn(8))
                        VerticalBeam(d, xv, yv, yv + 1500 + jitter(200), vw);
                }
                if (!jitter.OneIn(5))
                    label(xv + vw / 2, y0 + 1000 + jitter(3000), false, kLabelLayer);
                if (jitter.OneIn(2)) {
                    const double at[] = {jitter(2000), jitter(2)};
                    d.TurnedText(kLabelLayer, xv - 150, y0 + 2000 + at[0], at[1] == 0 ? "2C22" : "12", 90);
                }
            }
            const double n[] = {jitter(9000), jitter(5000), jitter(900), jitter(900)};
            d.Line("NOISE", x0 + n[0], y0 + n[1], x0 + n[0] + n[2], y0 + n[1] + n[3]);
            if (jitter.OneIn(3)) {
                const double stub = 3 + jitter(3);
                d.Line(kEdgeLayer, x0 + n[0], y0 + n[1], x0 + n[0] + stub, y0 + n[1]);
            }
        }
    FCommand.Scale = 1.25;
    Load(d);
    Pick(edge.X, edge.Y);
    Pick(text.X, text.Y);
    FEngine.Recognize();
    kvld::cad::test::TResultFold fold;
    const auto takePoint = [&](const GPointF& P) {
        fold.Take(P.X);
        fold.Take(P.Y);
    };
    const auto takeHandles = [&](const std::vector<kvld::cad::TCadEntityHandle>& Handles) {
        fold.Take("[" + std::to_string(Handles.size()));
        for (const kvld::cad::TCadEntityHandle& h : Handles)
            fold.Take(std::to_string(h.Index));
    };
    for (const auto& girder : FEngine.GetGirders()) {
        takePoint(girder->AxisStart);
        takePoint(girder->AxisEnd);
        takePoint(girder->CadStart);
        takePoint(girder->CadEnd);
        for (const auto& span : girder->Spans) {
            takePoint(span->P1);
            takePoint(span->P2);
            fold.Take(span->Width);
            fold.Take(span->HalfWidth);
        }
        for (const TGirderLabel& l : girder->Labels) {
            if (const auto* leader = std::get_if<TDirectLine*>(&l)) {
                fold.Take("leader " + std::to_string((*leader)->GetEntity().Index));
                takeHandles((*leader)->LabelTexts);
            } else if (const auto* handle = std::get_if<kvld::cad::TCadEntityHandle>(&l))
                fold.Take("text " + std::to_string(handle->Index));
            else
                takeHandles(std::get<TCaGroupGirderDXFText*>(l)->Texts);
        }
    }
    for (const auto& set : FEngine.GetGirderSets()) {
        fold.Take(set->Name + " " + set->SpanNotation);
        fold.Take(std::to_string(set->Width) + "x" + std::to_string(set->Height));
    }
    EXPECT_EQ(FEngine.GetGirderCount(), 86);
    EXPECT_EQ(FEngine.GetGirderSets().size(), 97u);
    EXPECT_EQ(fold.Value(), 342978983932244792ull);
}

} // namespace
