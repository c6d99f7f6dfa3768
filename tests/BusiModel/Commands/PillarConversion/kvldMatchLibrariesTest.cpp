/*
 * Holds the shipped match libraries and the pattern recogniser to the sample outlines they rest
 * on. One test recomputes a signature for each sample, groups the rows by the count that comes
 * with it and compares them cell by cell with the sheets in the program's data folder. The other
 * gives turned, moved and scaled sections to the recogniser and expects the plain section names. A
 * change to the signature, the samples or their order fails here until the libraries are rebuilt.
 */
#include "BusiModel/Commands/PillarConversion/OutlineFigures.h"
#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

using kvld::test::Turned;

// Scales about the origin before shifting, so Dx and Dy are not scaled: (400, 600) at 2.5 without
// a shift becomes (1000, 1500).
TArrayGPointF Moved(const TArrayGPointF& P, double Dx, double Dy, double Scale = 1)
{
    TArrayGPointF out;
    for (const GPointF& p : P)
        out.push_back({p.X * Scale + Dx, p.Y * Scale + Dy});
    return out;
}

// Rebuild with `cmake --build <build> --target kvld_match_libraries`.
TEST(MatchLibraries, TheShippedLibrariesAreWhatTheProgramComputes)
{
    EXPECT_EQ(TCaPatternRecognition::LoadShapeNames(TCaPatternRecognition::ShapeTextsFile()),
              kvld::MatchShapeNames());
    // Keyed by the count OutlineSignature reports, as each count has its own library. Rows keep
    // the order of the samples, which must also be the row order of the sheet.
    std::map<std::size_t, std::vector<std::pair<std::vector<double>, int>>> expected;
    for (const kvld::TMatchSampleOutline& sample : kvld::MatchSampleOutlines()) {
        std::vector<double> signature;
        std::size_t count = 0;
        ASSERT_TRUE(TCaPatternRecognition::OutlineSignature(sample.Points, signature, count));
        expected[count].emplace_back(std::move(signature), sample.Label);
    }
    const kvld::TXlsMatchLibrarySource source(kvld::ProgramDataFolder());
    for (const auto& [count, rows] : expected) {
        ASSERT_TRUE(source.HasLibrary(count)) << count;
        const auto library = source.OpenLibrary(count);
        ASSERT_EQ(library->RowCount(), rows.size()) << count;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Columns 0 to 99 hold the signature, column 100 the label. The comparison is exact,
            // so a stored number must read back to the very same double.
            for (std::size_t c = 0; c < 100; ++c)
                ASSERT_EQ(kvld::StrToFloat(library->CellText(r, c)), rows[r].first[c]) << count << " " << r;
            ASSERT_EQ(kvld::StrToInt(library->CellText(r, 100)), rows[r].second);
        }
    }
}

TEST(MatchLibraries, TheProgramsRecogniserNamesTheSectionsItServes)
{
    TCaPatternRecognition& recogniser = GetPatternRecognition();
    const TArrayGPointF rect{{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    const TArrayGPointF l{{0, 0}, {600, 0}, {600, 250}, {250, 250}, {250, 600}, {0, 600}};
    const TArrayGPointF cross{{300, 0},   {600, 0},   {600, 300}, {900, 300}, {900, 600}, {600, 600},
                              {600, 900}, {300, 900}, {300, 600}, {0, 600},   {0, 300},   {300, 300}};
    TArrayGPointF hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon.push_back({250 * std::cos(i * std::numbers::pi / 3), 250 * std::sin(i * std::numbers::pi / 3)});
    // An angled L of the program's section at proportions the samples do not have.
    const TArrayGPointF angledL = kvld::SectionShapeOutline(
        "TCaLeShapedParameterizeShape", {{"jd", "125"}, {"C1", "90"}, {"C2", "90"}, {"L2", "400"}});
    struct Case {
        TArrayGPointF Points;
        const char* Name;
    };
    const Case cases[] = {
        {rect, "矩形"},
        {Turned(rect, 30), "矩形"},
        {Moved(Turned(rect, 7), 50000, -20000), "矩形"},
        {Moved(rect, 0, 0, 2.5), "矩形"},
        {{{0, 0}, {900, 0}, {650, 400}, {250, 400}}, "梯形"},
        {l, "L形"},
        {Turned(l, 90), "L形"},
        {cross, "十字形"},
        {hexagon, "正六边形"},
        {{{0, 0}, {800, 0}, {400, 600}}, "等腰三角形"},
        {angledL, "L-e形"},
        {Moved(Turned(angledL, 200), 3000, 1000), "L-e形"},
    };
    for (const Case& c : cases) {
        std::string name;
        recogniser.RecognizeShape(c.Points, name);
        // Several cases share a name, so the message tells them apart by point count and second
        // point.
        EXPECT_EQ(name, c.Name) << c.Points.size() << " " << c.Points[1].X;
    }
}

} // namespace
