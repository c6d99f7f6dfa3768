// Reading irregular pillar details: the kinds of their texts, the cleaning of
// bar notations, which loops count as section outlines, and the pairing of
// each pillar name with the detail above it.
#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"

#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

#include <cmath>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

using TEngine = TCaAbnormityPillarSampleDistinguish;

TEST(AbnormityPillarSampleTexts, KindsFollowTheOrderOfTheTests)
{
    const std::pair<const char*, int> cases[] = {
        {"KZ1", TEngine::kNameText},       {"GBZ1", TEngine::kNameText},      {"Z1", TEngine::kNameText},
        {"DZ", TEngine::kNameText},        {"4C25", TEngine::kLongSteelText}, {"A10@100", TEngine::kHoopSteelText},
        {"Φ8@100", TEngine::kHoopSteelText}, {"600", TEngine::kNumberText},  {"-12.5", TEngine::kNumberText},
        {"@x", TEngine::kOtherText},       {"C", TEngine::kOtherText},        {"说明", TEngine::kOtherText},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(TEngine::ClassifySampleText(text), kind) << text;
    EXPECT_EQ(TEngine::SampleString("\\A1;KZ\\A1;1"), "KZ1");
}

TEST(AbnormityPillarSampleTexts, CleaningKeepsTheNotationOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4C25(角筋)", "4C25"},
        {"A10@100/200(加密区)", "A10@100/200"},
        {"12Φ20", "1220"},
        {"4C25", "4C25"},
        {"4C25)x(", "4C25)xx("},
    };
    for (const auto& [text, cleaned] : cases) {
        std::string out = "-";
        TEngine::CleanSteelText(text, out);
        EXPECT_EQ(out, cleaned) << text;
    }
}

class AbnormityPillarSample : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.SetShapeTextDistance(1000);
        FEngine.SetNameToSteelDistance(500);
    }
    static void Square(TRecognitionDrawing& D, double X, double Y, double Size)
    {
        D.Line("OUT", X, Y, X + Size, Y).Line("OUT", X + Size, Y, X + Size, Y + Size);
        D.Line("OUT", X + Size, Y + Size, X, Y + Size).Line("OUT", X, Y + Size, X, Y);
    }
    std::string Text(const kvld::cad::TCadEntityHandle& Handle) const
    {
        return FImage.GetCadGraphic().Resolve(Handle)->Text;
    }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TEngine FEngine{&FCommand};
};

TEST_F(AbnormityPillarSample, LoopsWithMoreThanThreeSlantedCornersAreDropped)
{
    TRecognitionDrawing d;
    // A rhombus, a regular hexagon, a triangle, a square as a closed run of
    // polyline vertices with one side in two lines, and a polyline square
    // whose last vertex is not its first.
    d.Line("OUT", 0, 500, 400, 0).Line("OUT", 400, 0, 800, 500).Line("OUT", 800, 500, 400, 1000);
    d.Line("OUT", 400, 1000, 0, 500);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3, b = (i + 1) * M_PI / 3;
        d.Line("OUT", 3000 + 500 * std::cos(a), 500 * std::sin(a), 3000 + 500 * std::cos(b), 500 * std::sin(b));
    }
    d.Line("OUT", 5000, 0, 6000, 0).Line("OUT", 6000, 0, 5500, 800).Line("OUT", 5500, 800, 5000, 0);
    d.Polyline("OUT", {{8000, 0}, {8400, 0}, {8400, 600}, {8000, 600}});
    d.Line("OUT", 8000, 600, 8000, 300).Line("OUT", 8000, 300, 8000, 0);
    d.Polyline("OUT", {{10000, 0}, {10400, 0}, {10400, 600}, {10000, 600}}, true);
    d.Line("TXT", 0, 5000, 10, 5000);
    Load(d);
    FEngine.SetPickMode(TEngine::kPickTexts);
    EXPECT_FALSE(FEngine.PickSample(200, 250)) << "a line in the text mode";
    FEngine.SetPickMode(TEngine::kPickOutlines);
    ASSERT_TRUE(FEngine.PickSample(200, 250));
    EXPECT_EQ(FEngine.GetLists().OutlineEntities.Count(), 17u) << "lines and polylines of the layer";
    FEngine.GroupOutlines();
    const auto& groups = FEngine.GetLists().OutlineGroups;
    ASSERT_EQ(groups.size(), 2u);
    std::vector<std::size_t> sizes;
    for (const auto& g : groups)
        sizes.push_back(g->size());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 4})) << "the square's split side is one segment";
}

TEST_F(AbnormityPillarSample, OutlinesAboveTheSegmentMaximumFailRatherThanGiveNoDetails)
{
    for (const int segments : {TEngine::kMaxOutlineSegments, TEngine::kMaxOutlineSegments + 1}) {
        TRecognitionDrawing d;
        Square(d, 0, 0, 600);
        for (int i = 4; i < segments; ++i)
            d.Line("OUT", 2000 + 20.0 * (i % 100), 2000 + 20.0 * (i / 100), 2005 + 20.0 * (i % 100),
                   2000 + 20.0 * (i / 100));
        Load(d);
        FEngine.ClearAll();
        FEngine.SetPickMode(TEngine::kPickOutlines);
        ASSERT_TRUE(FEngine.PickSample(300, 0));
        ASSERT_EQ(FEngine.GetLists().OutlineEntities.Count(), static_cast<std::size_t>(segments));
        const bool within = segments <= TEngine::kMaxOutlineSegments;
        EXPECT_EQ(FEngine.Recognise(), within) << segments;
        EXPECT_EQ(FEngine.GetLists().OutlineGroups.size(), within ? 1u : 0u) << segments;
    }
}

TEST_F(AbnormityPillarSample, ANameTakesTheNearestDetailAboveIt)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600);     // above the name
    Square(d, 0, -2400, 600); // nearer, but below it
    d.Line("TXT", 0, 650, 600, 650).Text("TXT", 300, 700, "600");
    d.Text("TXT", 300, -1000, "KZ1").Text("TXT", 300, -1200, "4C25(角筋)").Text("TXT", 300, -1400, "A10@100");
    d.Text("TXT", 8300, 0, "KZ2"); // the detail above lies 8000 or more away
    d.Text("TXT", 5000, 5000, "说明");
    Load(d);
    FEngine.SetPickMode(TEngine::kPickOutlines);
    ASSERT_TRUE(FEngine.PickSample(300, 0));
    FEngine.SetPickMode(TEngine::kPickTexts);
    ASSERT_TRUE(FEngine.PickSample(320, 720));
    EXPECT_EQ(FEngine.GetLists().SampleTexts.Count(), 6u);
    EXPECT_EQ(FEngine.GetTextLayerLines().Count(), 1u);
    ASSERT_TRUE(FEngine.Recognise());

    EXPECT_EQ(FEngine.GetLists().NameGroups.size(), 2u);
    EXPECT_EQ(FEngine.GetLists().ShapeTextGroups.size(), 1u);
    EXPECT_EQ(FEngine.GetLists().SampleTexts.Count(), 1u) << "only the note is left";
    ASSERT_EQ(FEngine.GetSampleInfos().size(), 1u);
    const TCaPillarSampeleInfoGroup& info = FEngine.GetSampleInfos()[0];
    std::string text;
    FEngine.GetNameText(*info.NameGroup, text);
    EXPECT_EQ(text, "KZ1");
    FEngine.GetLongSteelText(*info.NameGroup, text);
    EXPECT_EQ(text, "4C25");
    FEngine.GetHoopSteelText(*info.NameGroup, text);
    EXPECT_EQ(text, "A10@100");
    ASSERT_EQ(info.ShapeTextGroup->size(), 1u);
    EXPECT_EQ(Text((*info.ShapeTextGroup)[0]), "600");
    EXPECT_EQ(info.Angle, 0);
    TArrayGPointF points;
    TEngine::GetOutlinePoints(*info.Outline, points);
    ASSERT_EQ(points.size(), 4u);
    for (const GPointF& p : points)
        EXPECT_GE(p.Y, 0) << "the detail above the name";

    FEngine.ClearAll();
    EXPECT_TRUE(FEngine.GetSampleInfos().empty());
    EXPECT_TRUE(FEngine.GetLists().OutlineEntities.IsEmpty());
}

TEST_F(AbnormityPillarSample, ADimensionNumberAtTheLimitStaysOut)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600);
    // Box centre (900, 1100): 1000 from the outline's centre (300, 300).
    d.Text("TXT", 825, 1050, "600");
    Load(d);
    for (const auto& [limit, groups] : {std::pair{1000, 0u}, std::pair{1001, 1u}}) {
        FEngine.ClearAll();
        FEngine.SetShapeTextDistance(limit);
        FEngine.SetPickMode(TEngine::kPickOutlines);
        ASSERT_TRUE(FEngine.PickSample(300, 0));
        FEngine.SetPickMode(TEngine::kPickTexts);
        ASSERT_TRUE(FEngine.PickSample(850, 1080));
        FEngine.Recognise();
        EXPECT_EQ(FEngine.GetLists().ShapeTextGroups.size(), groups) << limit;
    }
}

// A crowded sheet of details: squares, L shapes, squares over their corners
// and lines that cross or nearly meet outlines, dimension lines turned both ways with
// numbers on them, names with bar notations above and below, loose numbers and
// notes, all jittered. The fold of every detail is the engine's answer from
// when every segment was cut against every other, every outline asked every
// text and every name every outline, bar notation and dimension line.
TEST_F(AbnormityPillarSample, ACrowdedSheetReadsAsAskingEveryTextAndSegmentDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    int name = 0;
    GPointF outline, text;
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 10; ++k) {
            const double x = k * 2500 + jitter(400), y = r * 3500 + jitter(400);
            const double b = 400 + jitter(5) * 100, h = 400 + jitter(5) * 100;
            if (r == 0 && k == 0)
                outline = {x + b / 2, y};
            if (jitter.OneIn(3)) {
                const double arm = b / 2;
                d.Line("OUT", x, y, x + b, y).Line("OUT", x + b, y, x + b, y + arm).Line("OUT", x + b, y + arm, x + arm, y + arm);
                d.Line("OUT", x + arm, y + arm, x + arm, y + h).Line("OUT", x + arm, y + h, x, y + h).Line("OUT", x, y + h, x, y);
            } else if (jitter.OneIn(2)) {
                d.Polyline("OUT", {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, true);
            } else {
                Square(d, x, y, b);
            }
            // A square over the outline's corner, cutting its edges midway.
            if (jitter.OneIn(4))
                Square(d, x + b / 2, y + h / 2, 300 + jitter(300));
            // A line across or just short of the outline.
            if (jitter.OneIn(3)) {
                const double gap = jitter(2) == 0 ? 0.5 : -30;
                d.Line("OUT", x - 200, y + h / 3, x - gap, y + h / 3);
            }
            const bool turned = jitter.OneIn(3);
            const double dy = y + h + 50 + jitter(100);
            if (turned)
                d.Line("TXT", x - 60, y, x - 60, y + h).TurnedText("TXT", x - 40, y + h / 2, std::to_string(static_cast<int>(h)), 90);
            else
                d.Line("TXT", x, dy, x + b, dy).Text("TXT", x + b / 2, dy + 20, std::to_string(static_cast<int>(b)));
            if (jitter.OneIn(2)) {
                const double at[] = {jitter(600), jitter(600)};
                d.Text("TXT", x + at[0], y + at[1], std::to_string(100 + static_cast<int>(at[0])));
            }
            const double nx = x + jitter(300), ny = y - 600 - jitter(600);
            if (r == 0 && k == 0)
                text = {nx + 20, ny + 20};
            if (!jitter.OneIn(6))
                d.Text("TXT", nx, ny, "KZ" + std::to_string(++name));
            const double bars[] = {jitter(300), jitter(300)};
            d.Text("TXT", nx + bars[0] - 150, ny - 200, jitter.OneIn(2) ? "4C25(角筋)" : "12C20");
            d.Text("TXT", nx + bars[1] - 150, ny - 380, "A10@100/200");
            if (jitter.OneIn(4))
                d.Text("TXT", nx + 900, ny, "说明");
        }
    Load(d);
    FEngine.SetPickMode(TEngine::kPickOutlines);
    ASSERT_TRUE(FEngine.PickSample(outline.X, outline.Y));
    FEngine.SetPickMode(TEngine::kPickTexts);
    ASSERT_TRUE(FEngine.PickSample(text.X, text.Y));
    ASSERT_TRUE(FEngine.Recognise());
    kvld::cad::test::TResultFold fold;
    for (const TCaPillarSampeleInfoGroup& info : FEngine.GetSampleInfos()) {
        std::string part;
        for (const auto get : {&TEngine::GetNameText, &TEngine::GetLongSteelText, &TEngine::GetHoopSteelText}) {
            (FEngine.*get)(*info.NameGroup, part);
            fold.Take(part);
        }
        for (const kvld::cad::TCadEntityHandle& h : *info.ShapeTextGroup)
            fold.Take(std::to_string(h.Index));
        TArrayGPointF points;
        TEngine::GetOutlinePoints(*info.Outline, points);
        for (const GPointF& p : points) {
            fold.Take(p.X);
            fold.Take(p.Y);
        }
        fold.Take(info.Angle);
    }
    for (const kvld::cad::TCadEntityHandle& h : FEngine.GetLists().SampleTexts)
        fold.Take(std::to_string(h.Index));
    EXPECT_EQ(FEngine.GetLists().OutlineGroups.size(), 112u);
    EXPECT_EQ(FEngine.GetSampleInfos().size(), 85u);
    EXPECT_EQ(fold.Value(), 7855993100861645837ull);
}

} // namespace
