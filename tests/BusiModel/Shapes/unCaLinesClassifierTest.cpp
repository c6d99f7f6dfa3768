#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

TGCompLineSeg Seg(double X1, double Y1, double X2, double Y2) { return {X1, Y1, X2, Y2, "B"}; }

// The segments of a grid of Columns by Rows bays of 1000, each bay side a
// segment of its own.
TGCompLineSegList Grid(int Columns, int Rows)
{
    TGCompLineSegList segments;
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            segments.push_back(Seg(c * 1000, r * 1000, (c + 1) * 1000, r * 1000));
    for (int c = 0; c <= Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            segments.push_back(Seg(c * 1000, r * 1000, c * 1000, (r + 1) * 1000));
    return segments;
}

// The loop closes and runs end to start.
void ExpectClosed(const TGCompLineSegList& Loop)
{
    ASSERT_FALSE(Loop.empty());
    for (std::size_t i = 0; i < Loop.size(); ++i) {
        const TGCompLineSeg& next = Loop[(i + 1) % Loop.size()];
        EXPECT_NEAR(Loop[i].EndX, next.StartX, 1e-9) << i;
        EXPECT_NEAR(Loop[i].EndY, next.StartY, 1e-9) << i;
    }
}

double Area(const TGCompLineSegList& Loop)
{
    double twice = 0;
    for (const TGCompLineSeg& s : Loop)
        twice += s.StartX * s.EndY - s.EndX * s.StartY;
    return std::abs(twice) / 2;
}

TEST(LinesClassifier, GridsGiveTheirBaysNotTheOuterBoundary)
{
    struct TCase {
        int FColumns;
        int FRows;
    };
    for (const TCase c : {TCase{1, 1}, TCase{2, 1}, TCase{2, 2}, TCase{3, 1}}) {
        TCaLinesClassifier classifier;
        TGCompLoopList loops;
        classifier.Classify(Grid(c.FColumns, c.FRows), loops);
        ASSERT_EQ(loops.size(), static_cast<std::size_t>(c.FColumns * c.FRows)) << c.FColumns << "x" << c.FRows;
        for (const TGCompLineSegList& loop : loops) {
            EXPECT_EQ(loop.size(), 4u);
            ExpectClosed(loop);
            EXPECT_DOUBLE_EQ(Area(loop), 1000.0 * 1000);
        }
        EXPECT_EQ(classifier.GetLoops().size(), loops.size());
    }
}

TEST(LinesClassifier, CoveredSegmentsGoAndDanglingOnesAreDiscarded)
{
    TGCompLineSegList segments = Grid(1, 1);
    segments.push_back(Seg(1000, 0, 0, 0));        // the bottom again, reversed
    segments.push_back(Seg(200, 1000, 600, 1000)); // on the top
    segments.push_back(Seg(1000, 1000, 1500, 1500)); // a dangling end
    segments.push_back(Seg(5000, 0, 6000, 0));     // a group too small
    segments.push_back(Seg(6000, 0, 6000, 500));
    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    TGCompLineSegList discarded;
    classifier.Classify(segments, loops, &discarded);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);
    ASSERT_EQ(discarded.size(), 3u);
    EXPECT_TRUE(kvld::LoopHasSegment(discarded, Seg(1000, 1000, 1500, 1500)));
    EXPECT_TRUE(kvld::LoopHasSegment(discarded, Seg(5000, 0, 6000, 0)));

    TCaLinesClassifier::RemoveCovered(segments);
    EXPECT_EQ(segments.size(), 7u) << "the doubled bottom and the piece of the top";
}

// The walk over every pair the classifier made before it looked only at
// segments near each other: what it keeps, in its order, is the answer.
void RemoveCoveredPairwise(TGCompLineSegList& Segments)
{
    const auto liesOn = [](const TGCompLineSeg& Inner, const TGCompLineSeg& Outer) {
        return IsPointOnSegment(Outer.Line(), Inner.Start(), 0.01, 0.01)
               && IsPointOnSegment(Outer.Line(), Inner.End(), 0.01, 0.01);
    };
    for (std::size_t p = 0; p < Segments.size(); ++p)
        for (std::size_t q = Segments.size() - 1; q > p; --q) {
            if (liesOn(Segments[p], Segments[q])) {
                Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(p));
                if (p >= Segments.size())
                    return;
                q = Segments.size();
            } else if (liesOn(Segments[q], Segments[p])) {
                Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(q));
            }
        }
}

TEST(LinesClassifier, RemovingCoveredSegmentsKeepsWhatComparingEveryPairKeeps)
{
    // Pieces of a few lines close together (0.005 and 0.02 apart), pieces that
    // stop short of or run past another's end by less and more than the
    // tolerances, duplicates both ways round, points, tiny pieces and pieces
    // whose ends are no numbers, in a scrambled order.
    std::mt19937 random(76);
    const double offsets[] = {0, 0.004, 0.009, 0.011, 0.3, 0.99, 1.5, 3};
    const auto pick = [&](int Bound) { return static_cast<int>(random() % static_cast<unsigned>(Bound)); };
    TGCompLineSegList segments;
    for (int i = 0; i < 600; ++i) {
        const double from = pick(24) * 250 + offsets[pick(8)];
        const double length = pick(3) == 0 ? offsets[pick(8)] : pick(12) * 250 + offsets[pick(8)];
        const double across = std::array{0.0, 0.005, 0.02, 1000.0, 2000.5}[static_cast<std::size_t>(pick(5))];
        TGCompLineSeg segment;
        switch (pick(3)) {
        case 0: segment = Seg(from, across, from + length, across); break;
        case 1: segment = Seg(across, from, across, from + length); break;
        default: segment = Seg(from, from + across, from + length, from + length + across); break;
        }
        if (pick(2) == 0)
            segment = segment.Reversed();
        segments.push_back(segment);
        if (pick(10) == 0)
            segments.push_back(pick(2) == 0 ? segment : segment.Reversed());
    }
    segments.push_back(Seg(std::nan(""), 0, 1000, 0));
    segments.push_back(Seg(0, 0, HUGE_VAL, 0));
    segments.push_back(Seg(500, 0, 500, 0));
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i].IDPath = std::to_string(i);

    TGCompLineSegList expected = segments;
    RemoveCoveredPairwise(expected);
    TCaLinesClassifier::RemoveCovered(segments);
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
        EXPECT_EQ(segments[i].IDPath, expected[i].IDPath) << i;
    EXPECT_LT(expected.size(), 500u) << "the scene must cover many pieces";
}

TEST(LinesClassifier, TheOuterBoundaryStartsAtTheLeftmostHighestPoint)
{
    const TGCompLineSegList outer = TCaLinesClassifier::TraceOuter(Grid(2, 1));
    ASSERT_EQ(outer.size(), 6u);
    ExpectClosed(outer);
    EXPECT_EQ(outer[0].Start(), (GPointF{0, 1000}));
    EXPECT_EQ(outer[0].End(), (GPointF{1000, 1000})) << "the flat top before the upright side";
    EXPECT_DOUBLE_EQ(Area(outer), 2000.0 * 1000);

    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    classifier.ClassifyOuter(Grid(2, 2), loops);
    ASSERT_EQ(loops.size(), 1u) << "the inner cross dangles once the outer boundary is found";
    EXPECT_EQ(loops[0].size(), 8u);
}

TEST(LinesClassifier, LoopPointsBecomeVerticesOfAShape)
{
    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    classifier.Classify(Grid(1, 1), loops);
    ASSERT_EQ(loops.size(), 1u);
    const TArrayGPointF points = TCaLinesClassifier::ToPointArray(loops[0]);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], loops[0][0].Start());

    auto shape = kvld::MakeObject<TCaDigitizerShape>();
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
    EXPECT_FALSE(TCaLinesClassifier::AddPointsToShape(points, -1, *shape));
    EXPECT_TRUE(TCaLinesClassifier::AddPointsToShape(points, 2, *shape));
    EXPECT_EQ(shape->GetVertexCount(), 3);
}

} // namespace

namespace {

// The grouping and the pruning as every pair of segments decides them: what
// the classifier's grid of end points must give, order included.
bool Near(const GPointF& A, const GPointF& B) { return std::fabs(A.X - B.X) < 0.01 && std::fabs(A.Y - B.Y) < 0.01; }
bool TouchesEnd(const TGCompLineSeg& S, const GPointF& P) { return Near(S.Start(), P) || Near(S.End(), P); }

void PruneEveryPair(TGCompLineSegList& Group, TGCompLineSegList& Discarded)
{
    const auto shared = [&](std::size_t Index, const GPointF& P) {
        for (std::size_t i = 0; i < Group.size(); ++i)
            if (i != Index && TouchesEnd(Group[i], P))
                return true;
        return false;
    };
    for (std::size_t i = Group.size(); i-- > 0;) {
        if (shared(i, Group[i].Start()) && shared(i, Group[i].End()))
            continue;
        Discarded.push_back(Group[i]);
        Group.erase(Group.begin() + static_cast<std::ptrdiff_t>(i));
        i = Group.size();
    }
}

TGCompLoopList GroupEveryPair(TGCompLineSegList Segments)
{
    TGCompLoopList groups;
    while (!Segments.empty()) {
        TGCompLineSegList group{Segments.front()};
        Segments.erase(Segments.begin());
        for (bool added = true; added;) {
            added = false;
            for (std::size_t k = Segments.size(); k-- > 0;)
                if (std::any_of(group.begin(), group.end(), [&](const TGCompLineSeg& m) {
                        return TouchesEnd(m, Segments[k].Start()) || TouchesEnd(m, Segments[k].End());
                    })) {
                    group.push_back(Segments[k]);
                    Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(k));
                    added = true;
                }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::string Text(const TGCompLineSegList& Segments)
{
    std::string text;
    for (const TGCompLineSeg& s : Segments)
        text += s.IDPath + " ";
    return text;
}

} // namespace

TEST(LinesClassifier, GroupingAndPruningGiveWhatEveryPairGives)
{
    std::mt19937 random(20270101);
    // Ends on a lattice of 1000, moved by less or more than the tolerance,
    // some far out or not finite: touching, nearly touching and dangling.
    const double offsets[] = {0, 0, 0, 0.004, -0.009, 0.011, 0.3, 639.995};
    const auto coordinate = [&](int Cells) {
        std::uniform_int_distribution<int> cell(0, Cells), offset(0, 7);
        return cell(random) * 1000.0 + offsets[offset(random)];
    };
    for (int round = 0; round < 300; ++round) {
        const int cells = 2 + round % 6;
        TGCompLineSegList segments;
        const int count = 3 + round % 40;
        for (int i = 0; i < count; ++i)
            segments.push_back({coordinate(cells), coordinate(cells), coordinate(cells), coordinate(cells),
                                std::to_string(i)});
        if (round % 25 == 0)
            segments.push_back({1e300, 0, std::nan(""), 1000, "far"});
        TGCompLoopList groups;
        TGCompLineSegList discarded;
        TCaLinesClassifier::GroupConnected(segments, groups, &discarded);
        TGCompLoopList expected = GroupEveryPair(segments);
        TGCompLineSegList expectedDiscarded;
        for (std::size_t g = expected.size(); g-- > 0;) {
            if (expected[g].size() > 2) {
                PruneEveryPair(expected[g], expectedDiscarded);
                if (!expected[g].empty())
                    continue;
            } else {
                expectedDiscarded.insert(expectedDiscarded.end(), expected[g].begin(), expected[g].end());
            }
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(g));
        }
        ASSERT_EQ(groups.size(), expected.size()) << "round " << round;
        for (std::size_t g = 0; g < groups.size(); ++g)
            EXPECT_EQ(Text(groups[g]), Text(expected[g])) << "round " << round << " group " << g;
        EXPECT_EQ(Text(discarded), Text(expectedDiscarded)) << "round " << round;
    }
}

namespace {

// FNV-1a over the parts of the loops, each closed by a separator.
void FoldLoop(std::uint64_t& Fold, const TGCompLineSegList& Loop)
{
    for (const TGCompLineSeg& s : Loop)
        for (const std::string& part : {std::to_string(s.StartX), std::to_string(s.StartY), std::to_string(s.EndX),
                                        std::to_string(s.EndY), s.IDPath})
            for (const char c : part + "|")
                Fold = (Fold ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Fold = (Fold ^ '#') * 1099511628211ull;
}

// Folds the outer loops peeled from Segments; answers how many there are.
std::size_t FoldPeeled(std::uint64_t& Fold, const TGCompLineSegList& Segments)
{
    TCaLinesClassifier classifier;
    TGCompLoopList outer;
    classifier.ClassifyOuter(Segments, outer);
    for (const TGCompLineSegList& loop : outer)
        FoldLoop(Fold, loop);
    return outer.size();
}

// Lattice floors with segments from one point in one direction but of other
// lengths (so that two turn alike), ends within and beyond the tolerance,
// segments drawn again reversed: the outer boundary traced from each group
// and the outer loops found by peeling are folded into the value taken when
// each step of the trace asked every segment of its group, and each segment
// every loop found.
TEST(LinesClassifier, TracingAndPeelingOuterBoundariesGiveWhatAskingEverySegmentGave)
{
    std::mt19937 random(20270104);
    const double offsets[] = {0, 0, 0, 0, 0.004, -0.009, 0.3};
    std::uint64_t traced = 14695981039346656037ull;
    std::uint64_t peeled = 14695981039346656037ull;
    std::size_t loops = 0;
    for (int round = 0; round < 200; ++round) {
        const int cells = 2 + round % 5;
        std::uniform_int_distribution<int> cell(0, cells);
        std::uniform_int_distribution<int> offset(0, 6);
        std::uniform_int_distribution<int> kind(0, 5);
        const auto coordinate = [&] {
            const int c = cell(random);
            const int o = offset(random);
            return c * 1000.0 + offsets[o];
        };
        TGCompLineSegList segments;
        const int count = 6 + round % 30;
        for (int i = 0; i < count; ++i) {
            const double x1 = coordinate();
            const double y1 = coordinate();
            const double x2 = coordinate();
            const double y2 = coordinate();
            segments.push_back({x1, y1, x2, y2, std::to_string(i)});
            const int k = kind(random);
            if (k == 0)
                segments.push_back({x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, std::to_string(i) + "h"});
            else if (k == 1)
                segments.push_back({x2, y2, x1, y1, std::to_string(i) + "r"});
        }
        TGCompLoopList groups;
        TCaLinesClassifier::GroupConnected(segments, groups, nullptr);
        for (const TGCompLineSegList& group : groups)
            FoldLoop(traced, TCaLinesClassifier::TraceOuter(group));
        loops += FoldPeeled(peeled, segments);
    }
    EXPECT_EQ(loops, 46u);
    EXPECT_EQ(traced, 5522976727512166219ull);
    EXPECT_EQ(peeled, 13930595552395072726ull);
}

} // namespace

namespace {

// Crowded floors of many rings: a jittered lattice of 1000 with most sides
// drawn, some split in two, some drawn again reversed, diagonals, dangling
// strokes, ends that miss by less and by more than the tolerance, a court of
// missing bays, a gap that splits the inner rings in two, lines across two
// bays, and separate rooms beside the floor. Peeling them takes many rounds,
// regroups what is left each time and meets near ties of the start point
// and of the turns: the loops are
// folded into the value taken when every round grouped, pruned and traced
// all that was left.
TEST(LinesClassifier, PeelingCrowdedFloorsOfManyRingsGivesTheLoopsOfRegroupingEveryRound)
{
    std::mt19937 random(20270106);
    const double jitters[] = {0, 0, 0, 0, 0, 0.004, -0.006, 0.3, 37};
    std::uniform_int_distribution<int> jitter(0, 8);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uint64_t peeled = 14695981039346656037ull;
    std::size_t loops = 0;
    for (int floor = 0; floor < 6; ++floor) {
        const int side = 6 + 3 * floor;
        std::vector<GPointF> lattice;
        for (int r = 0; r <= side; ++r)
            for (int c = 0; c <= side; ++c) {
                const double jx = jitters[jitter(random)];
                const double jy = jitters[jitter(random)];
                lattice.push_back({c * 1000.0 + jx, r * 1000.0 + jy});
            }
        const auto at = [&](int C, int R) { return lattice[static_cast<std::size_t>(R * (side + 1) + C)]; };
        // Bays of the court: their sides inside it are not drawn.
        const int courtLow = side / 3;
        const int courtHigh = side / 3 + 1 + floor % 3;
        // On every other floor a gap two bays wide cuts the floor in two but
        // for a corridor along the lowest row of bays: once the outer ring
        // goes, the two halves are groups of their own.
        const int gap = side / 2 + 1;
        const auto inCourt = [&](double C, double R) {
            const bool court = C > courtLow && C < courtHigh && R > courtLow && R < courtHigh;
            return court || (floor % 2 == 1 && C > gap && C < gap + 2 && R > 1);
        };
        TGCompLineSegList segments;
        const auto draw = [&](GPointF A, GPointF B, const std::string& Name) {
            const int how = percent(random);
            if (how < 8)
                return;
            if (how < 14) {
                const GPointF middle{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
                segments.push_back({A.X, A.Y, middle.X, middle.Y, Name + "a"});
                segments.push_back({middle.X, middle.Y, B.X, B.Y, Name + "b"});
                return;
            }
            if (how < 20) {
                const double miss = jitters[jitter(random)];
                B.X += miss;
            }
            segments.push_back({A.X, A.Y, B.X, B.Y, Name});
            if (how >= 95)
                segments.push_back({B.X, B.Y, A.X, A.Y, Name + "r"});
        };
        for (int r = 0; r <= side; ++r)
            for (int c = 0; c <= side; ++c) {
                const std::string name = std::to_string(floor) + ":" + std::to_string(c) + "," + std::to_string(r);
                if (c < side && !inCourt(c + 0.5, r))
                    draw(at(c, r), at(c + 1, r), name + "h");
                if (r < side && !inCourt(c, r + 0.5))
                    draw(at(c, r), at(c, r + 1), name + "v");
                // A line across two bays over the two sides there: dropped
                // as covered where they run straight, else leaving their
                // start at a turn the angle tolerance makes equal.
                if (c + 2 <= side && percent(random) < 5 && !inCourt(c + 0.5, r) && !inCourt(c + 1.5, r))
                    draw(at(c, r), at(c + 2, r), name + "l");
                const int extra = percent(random);
                if (c < side && r < side && extra < 6 && !inCourt(c + 0.5, r + 0.5))
                    draw(at(c, r), at(c + 1, r + 1), name + "d");
                else if (extra > 94) {
                    const double length = 100.0 + percent(random);
                    segments.push_back({at(c, r).X, at(c, r).Y, at(c, r).X + length, at(c, r).Y + length, name + "s"});
                }
            }
        // Rooms beside the floor, one touching another at a corner.
        for (int room = 0; room < 3; ++room) {
            const double x = (side + 2 + room) * 1000.0;
            const double y = room * 600.0;
            segments.push_back({x, y, x + 1000, y, "room" + std::to_string(room) + "s"});
            segments.push_back({x + 1000, y, x + 1000, y + 600, "room" + std::to_string(room) + "e"});
            segments.push_back({x + 1000, y + 600, x, y + 600, "room" + std::to_string(room) + "n"});
            segments.push_back({x, y + 600, x, y, "room" + std::to_string(room) + "w"});
        }
        std::shuffle(segments.begin(), segments.end(), random);
        loops += FoldPeeled(peeled, segments);
    }
    EXPECT_EQ(loops, 67u);
    EXPECT_EQ(peeled, 14906260001425522019ull);
}

} // namespace
