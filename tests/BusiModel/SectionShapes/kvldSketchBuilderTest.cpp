// The dimension groups of the sketches: the standard layout and the
// departures the girder sketches state.
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::TXY;

namespace {

// Keeps the stored order of the points, so the tests also pin down which end a line or an arrow
// starts from.
std::vector<TXY> Points(const TCaParamDrawingList& List, int Index)
{
    std::vector<TXY> points;
    const TCaPointList& list = *List.GetDrawing(Index)->GetPointList();
    for (int i = 0; i < list.GetCount(); ++i)
        points.emplace_back(list.GetPoint(i)->GetX(), list.GetPoint(i)->GetY());
    return points;
}

// The index of the note labelled Label.
int NoteOf(const TCaParamDrawingList& List, const std::string& Label)
{
    // The first match wins, and -1 means no such label. The note closes a dimension group of five
    // (two lines, two arrows, note), so callers reach the other parts by counting back from it,
    // down to note - 4 for the first line.
    for (int i = 0; i < List.Count(); ++i)
        if (List.GetDrawing(i)->GetText() == Label)
            return i;
    return -1;
}

// The size is asserted first so that Expected is not read past its end; a mismatch leaves only
// this helper, and the calling test goes on. The tolerance is needed for coordinates with thirds
// such as 160.0 / 3.
void ExpectNear(const std::vector<TXY>& Actual, const std::vector<TXY>& Expected, const char* What)
{
    ASSERT_EQ(Actual.size(), Expected.size()) << What;
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].first, Expected[i].first, 1e-9) << What << " point " << i;
        EXPECT_NEAR(Actual[i].second, Expected[i].second, 1e-9) << What << " point " << i;
    }
}

} // namespace

TEST(SketchBuilder, StandardGroupsOnEachSide)
{
    TCaParamDrawingList list;
    // Measures from 100 to 160 against an edge at 50. The end lines run from 48 to 32, a gap of 2
    // and a length of 16, centred on 40. The arrows start 10 either side of the middle, at 120 and
    // 140, and stop 2 short of the ends, at 102 and 158. The note spans the middle 130 by 8 each
    // way.
    kvld::AddDimension(list, kvld::TSketchDimension("a", kvld::TDimSide::Above, 100, 160, 50));
    kvld::AddDimension(list, kvld::TSketchDimension("b", kvld::TDimSide::Left, 100, 160, 50));
    ASSERT_EQ(list.Count(), 10);
    ExpectNear(Points(list, 0), {{100, 48}, {100, 32}}, "above: line at the start");
    ExpectNear(Points(list, 2), {{120, 40}, {102, 40}}, "above: first arrow");
    ExpectNear(Points(list, 3), {{140, 40}, {158, 40}}, "above: second arrow");
    ExpectNear(Points(list, 4), {{122, 32}, {138, 48}}, "above: note");
    // Not a plain swap of x and y: the line above starts at the edge side, 48, whereas this one
    // starts at the outer side, 32. Arrows and note do swap directly.
    ExpectNear(Points(list, 5), {{32, 100}, {48, 100}}, "left: line, outer side first");
    ExpectNear(Points(list, 7), {{40, 120}, {40, 102}}, "left: first arrow");
    ExpectNear(Points(list, 9), {{32, 122}, {48, 138}}, "left: note");
}

TEST(SketchBuilder, GirderSketchesKeepTheirDepartures)
{
    kvld::test::TProgramSeparator separator;
    const struct {
        const char* Class;
        int Count;
    } counts[] = {
        {"TCaTShapedGirderParameterizeShape", 26},  {"TCaIShapedGirderParameterizeShape", 28},
        {"TCaFBShapedGirderParameterizeShape", 28}, {"TCaAShapedGirderParameterizeShape", 33},
        {"TCaIIShapedGirderParameterizeShape", 28},
    };
    for (const auto& c : counts) {
        auto shape = kvld::test::NewShape(c.Class);
        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        EXPECT_EQ(sketch.Count(), c.Count) << c.Class;
        // The sketches in the table end with the same two primitives: a single point at (141, 132)
        // and the note with the shape's name. A dimension added after them would break these two
        // checks.
        ExpectNear(Points(sketch, sketch.Count() - 2), {{141, 132}}, c.Class);
        ExpectNear(Points(sketch, sketch.Count() - 1), {{103, 236}, {183, 248}}, c.Class);
        EXPECT_EQ(sketch.GetDrawing(sketch.Count() - 1)->GetText(), shape->GetName());
    }

    auto t = kvld::test::NewShape("TCaTShapedGirderParameterizeShape");
    const TCaParamDrawingList& tSketch = *t->GetDrawingList();
    const int b = NoteOf(tSketch, "b");
    // Counting back from the note, b - 3 is the group's second line. Only its place at 61 is
    // special; it keeps the usual gap of 2 and length of 16 below the edge at 52 + 160 / 3.
    ExpectNear(Points(tSketch, b - 3), {{61, 52 + 160.0 / 3 + 2}, {61, 52 + 160.0 / 3 + 18}}, "T: b has its line at 61");
    EXPECT_STREQ(tSketch.GetDrawing(b - 2)->ClassInfo().FName, "TCaParamDrawingArrow");

    auto basket = kvld::test::NewShape("TCaFBShapedGirderParameterizeShape");
    const TCaParamDrawingList& fb = *basket->GetDrawingList();
    const int h1 = NoteOf(fb, "h1");
    // The arrow is 8 long, from 74 to 82, where the standard group above has 18.
    ExpectNear(Points(fb, h1 - 1), {{231, 74}, {231, 82}}, "basket A: h1's second arrow from 74");
    const int bottom = NoteOf(fb, "b");
    // The arrows are not symmetric. Their tips, 103 and 179, lie evenly about 141, but they start
    // 6 to its left and 8 to its right.
    ExpectNear(Points(fb, bottom - 2), {{135, 222}, {103, 222}}, "basket A: b's arrows from 135");
    ExpectNear(Points(fb, bottom - 1), {{149, 222}, {179, 222}}, "and from 149");

    auto haunched = kvld::test::NewShape("TCaIIShapedGirderParameterizeShape");
    const TCaParamDrawingList& ii = *haunched->GetDrawingList();
    const int h2 = NoteOf(ii, "h2");
    // The group's first line reaches from 239 back to about 169.67, some 69 long where the
    // standard is 16.
    ExpectNear(Points(ii, h2 - 4), {{239, 116}, {61 + 320.0 / 3 + 2, 116}}, "haunched I: h2's long line");
    // The box is 16 by 12, not 16 by 16, and its first corner is the right one, 239, whereas
    // standard notes start at the smaller x.
    ExpectNear(Points(ii, h2), {{239, 126}, {223, 138}}, "haunched I: h2's small note");
}
