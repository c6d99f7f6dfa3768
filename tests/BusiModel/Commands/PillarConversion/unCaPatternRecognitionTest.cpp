/*
 * Checks how an outline of points becomes a shape name: spare vertices are dropped, the rest is
 * ordered from the top vertex and resampled, and the 100 values of its signature are compared with
 * the samples of the library kept for that vertex count. The fixture runs the whole path on
 * libraries in memory, which a test can swap or extend between two recognitions, while the step
 * tests call the static stages one at a time. Messages go through one program-wide notifier,
 * replaced by a recorder for a scope. The remaining tests use temporary folders for the names
 * file, a library on disk and the work file.
 */
#include "BusiModel/Commands/PillarConversion/OutlineFigures.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using kvld::test::Reversed;

using TRecognition = TCaPatternRecognition;

TArrayGPointF Rect(double W, double H) { return {{0, 0}, {W, 0}, {W, H}, {0, H}}; }

// Samples are computed by the recogniser's own code, so a sample and a query of the same outline
// agree. The check inside does not stop the test: after a failure the caller still gets whatever
// the vector holds.
std::vector<double> SignatureOf(const TArrayGPointF& Points)
{
    std::vector<double> signature;
    std::size_t count = 0;
    EXPECT_TRUE(TRecognition::OutlineSignature(Points, signature, count));
    return signature;
}

// Messages shown while the scope lives.
struct TMessages {
    kvld::TRecordingNotifier FNotifier;
    // Must stay below FNotifier: the initialiser installs the recorder's address and keeps the
    // notifier that was set before. The destructor puts that one back before the recorder is
    // destroyed.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    ~TMessages() { kvld::SetNotifier(FPrevious); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        return texts;
    }
};

class PatternRecognition : public testing::Test {
protected:
    PatternRecognition()
    {
        auto four = std::make_shared<kvld::TMemoryMatchLibrary>();
        // The sample is 410 wide while the tests ask for 400, so a rectangle is found by nearness
        // and not by equality. Labels count from 1 into the recogniser's names: 1 is 矩形, 2 is 梯形,
        // 3 is 风筝形.
        four->AddSample(SignatureOf(Rect(410, 600)), 1);
        four->AddSample(SignatureOf({{0, 0}, {1000, 0}, {700, 500}, {300, 500}}), 2);
        four->AddSample(SignatureOf({{0, 300}, {300, 0}, {600, 300}, {300, 900}}), 3);
        // The key is the number of vertices left after cleaning, so these samples serve
        // quadrilaterals.
        FSource->FLibraries[4] = four;
    }
    std::string Recognize(const TArrayGPointF& Points)
    {
        // A start value that is no possible result shows up a recognition that leaves the name
        // unset.
        std::string name = "?";
        FRecogniser.RecognizeShape(Points, name);
        return name;
    }

    // Declared before FRecogniser, whose constructor takes it. Both share the source, so a library
    // put in here later is found by the next recognition.
    std::shared_ptr<kvld::TMemoryMatchLibrarySource> FSource = std::make_shared<kvld::TMemoryMatchLibrarySource>();
    TRecognition FRecogniser{{"矩形", "梯形", "风筝形"}, FSource};
};

TEST_F(PatternRecognition, AnOutlineIsNamedWhateverItsOrderClosingAndSpareVertices)
{
    TMessages messages;
    const TArrayGPointF rect = Rect(400, 600);
    EXPECT_EQ(Recognize(rect), "矩形");
    TArrayGPointF closed = rect;
    closed.push_back(rect.front());
    EXPECT_EQ(Recognize(closed), "矩形");
    EXPECT_EQ(Recognize(Reversed(rect)), "矩形");
    // Five points come in, but (200, 0) lies on the bottom side and goes, so the library for four
    // vertices is still the one asked.
    EXPECT_EQ(Recognize({{0, 0}, {200, 0}, {400, 0}, {400, 600}, {0, 600}}), "矩形");
    EXPECT_EQ(Recognize({{0, 0}, {1000, 0}, {700, 500}, {300, 500}}), "梯形");
    EXPECT_TRUE(FRecogniser.GetOutline().empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PatternRecognition, WhatCannotBeMatchedIsUnknownAndOnlyBrokenInputIsSaid)
{
    TMessages messages;
    TArrayGPointF octagon;
    // Eight true corners, none of which cleaning can drop, and no entry for 8 in the source. A
    // missing entry stays silent, unlike the entry with a null library further down, which is
    // reported.
    for (int i = 0; i < 8; ++i)
        octagon.push_back({300 * std::cos(i * std::numbers::pi / 4), 300 * std::sin(i * std::numbers::pi / 4)});
    EXPECT_EQ(Recognize(octagon), "UNKNOWN SHAPE");
    EXPECT_TRUE(messages.Texts().empty());

    // Going out and straight back cleans down to two points, which is no figure; the empty outline
    // is treated the same way. Each of the two calls adds its own message.
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 0}}), "UNKNOWN SHAPE");
    EXPECT_EQ(Recognize({}), "UNKNOWN SHAPE");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"图形有误！", "图形有误！"}));

    // A library that cannot be opened, one without rows, labels outside the names.
    FSource->FLibraries[3] = nullptr;
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 100}}), "UNKNOWN SHAPE");
    EXPECT_EQ(messages.Texts().back(), "匹配数据库打开失败！");
    // A library that opens but holds no rows gives no match and no message.
    FSource->FLibraries[3] = std::make_shared<kvld::TMemoryMatchLibrary>();
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 100}}), "UNKNOWN SHAPE");
    auto stray = std::make_shared<kvld::TMemoryMatchLibrary>();
    // The sample fits the outline exactly, but label 9 lies beyond the three names, so no name can
    // be given.
    stray->AddSample(SignatureOf({{0, 0}, {100, 0}, {0, 100}}), 9);
    FSource->FLibraries[3] = stray;
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 100}}), "UNKNOWN SHAPE");
    // Two messages for the broken figures and one for the null library; the empty library and the
    // stray label added none.
    EXPECT_EQ(messages.Texts().size(), 3u);

    // Rows whose cells are empty or no numbers, or that are shorter than a
    // sample, are passed over: the good samples beside them still decide.
    auto damaged = std::make_shared<kvld::TMemoryMatchLibrary>();
    // 101 cells are the width of a full sample, 100 signature values and the label, so these two
    // rows fail by their content and the third by its length.
    damaged->AddRow(std::vector<std::string>(101, "x"));
    damaged->AddRow(std::vector<std::string>(101, ""));
    damaged->AddRow({"1", "2"});
    FSource->FLibraries[3] = damaged;
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 100}}), "UNKNOWN SHAPE");
    // The good row joins the same library object that has just been searched, so rows added after
    // a recognition must count in the next one.
    damaged->AddSample(SignatureOf({{0, 0}, {100, 0}, {0, 100}}), 3);
    EXPECT_EQ(Recognize({{0, 0}, {100, 0}, {0, 100}}), "风筝形");
    EXPECT_EQ(messages.Texts().size(), 3u);
}

TEST_F(PatternRecognition, WithTwoSamplesTheNearestAloneDecides)
{
    auto two = std::make_shared<kvld::TMemoryMatchLibrary>();
    // The two samples differ in apex height, 100 against 900. A query at 800 is nearer to the
    // second and gets label 3, one at 150 is nearer to the first and gets label 2.
    two->AddSample(SignatureOf({{0, 0}, {1000, 0}, {500, 100}}), 2);
    two->AddSample(SignatureOf({{0, 0}, {1000, 0}, {500, 900}}), 3);
    FSource->FLibraries[3] = two;
    EXPECT_EQ(Recognize({{0, 0}, {1000, 0}, {500, 800}}), "风筝形");
    EXPECT_EQ(Recognize({{0, 0}, {1000, 0}, {500, 150}}), "梯形");
}

TEST(PatternRecognitionSteps, CleaningDropsRepeatsAndVerticesOnASide)
{
    struct Case {
        TArrayGPointF In;
        TArrayGPointF Out;
    };
    const TArrayGPointF rect = Rect(400, 600);
    // The expected outlines keep the order and the start of the input, unless the start itself is
    // the spare vertex. The last case shrinks to two points, the form that a recognition refuses
    // as a broken figure.
    const Case cases[] = {
        {{{0, 0}, {400, 0}, {400, 600}, {0, 600}, {0, 0}}, rect},
        {{{0, 0}, {0, 0}, {400, 0}, {400, 600}, {400, 600}, {0, 600}}, rect},
        {{{0, 0}, {200, 0}, {400, 0}, {400, 600}, {0, 600}}, rect},
        {{{0, 0}, {400, 0}, {400, 300}, {400, 600}, {0, 600}}, rect},
        // The first point in the middle of the closing side goes.
        {{{0, 300}, {0, 0}, {400, 0}, {400, 600}, {0, 600}}, {{0, 0}, {400, 0}, {400, 600}, {0, 600}}},
        // A sloped side with a point on it.
        {{{0, 0}, {100, 100}, {200, 200}, {0, 200}}, {{0, 0}, {200, 200}, {0, 200}}},
        {{{0, 0}, {5, 5}, {0, 0}}, {{0, 0}, {5, 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRecognition::RemoveRedundantVertices(c.In), c.Out) << c.In.size();
    // A deviation of 0.000001 still counts as on the line. The second check starts from a vertical
    // pair, which has no finite slope, and a point 1 beside it must be told apart.
    EXPECT_TRUE(TRecognition::IsOnLineThrough({0, 0}, {10, 10}, {20, 20.000001}));
    EXPECT_FALSE(TRecognition::IsOnLineThrough({0, 0}, {0, 10}, {1, 20}));
}

TEST(PatternRecognitionSteps, SmallOutlinesAreEnlargedAndTheTopVertexStartsClockwise)
{
    TArrayGPointF small = Rect(12.5, 12.5);
    EXPECT_DOUBLE_EQ(TRecognition::GetPerimeter(small), 50);
    // The perimeter of 50 is below the limit of 100, so the coordinates grow by 9.4 and 12.5
    // becomes 117.5. The square of side 25 has a perimeter of exactly 100 and stays as it is.
    TRecognition::ScaleSmallOutline(small, 100, 1.0);
    EXPECT_DOUBLE_EQ(small[2].X, 12.5 * 9.4);
    EXPECT_DOUBLE_EQ(small[2].Y, 12.5 * 9.4);
    TArrayGPointF enough = Rect(25, 25);
    TRecognition::ScaleSmallOutline(enough, 100, 1.0);
    EXPECT_EQ(enough, Rect(25, 25));

    // Two vertices share the top Y of 600, and the left one starts. The same list must come out
    // whichever vertex the input begins with and whichever way it runs.
    const TArrayGPointF clockwise{{0, 600}, {400, 600}, {400, 0}, {0, 0}};
    EXPECT_EQ(TRecognition::OrderFromTopVertex(Rect(400, 600)), clockwise);
    EXPECT_EQ(TRecognition::OrderFromTopVertex(Reversed(Rect(400, 600))), clockwise);
    EXPECT_EQ(TRecognition::OrderFromTopVertex({{400, 0}, {400, 600}, {0, 600}, {0, 0}}), clockwise);
}

TEST(PatternRecognitionSteps, ResamplingWalksTheEdgesAndStopsAtTheSheetsLastRow)
{
    // The step starts anew at each vertex: a side of 2.5 gives points at 0, 1 and 2, then comes
    // the corner, and the remaining 0.5 is not carried over. The closing side is walked too, but
    // the first point is not repeated, which makes 12 points.
    const TArrayGPointF resampled = TRecognition::ResampleOutline({{0, 2.5}, {2.5, 2.5}, {2.5, 0}, {0, 0}}, 1.0);
    const TArrayGPointF expected{{0, 2.5}, {1, 2.5}, {2, 2.5}, {2.5, 2.5}, {2.5, 1.5}, {2.5, 0.5},
                                 {2.5, 0},  {1.5, 0}, {0.5, 0}, {0, 0},     {0, 1},     {0, 2}};
    EXPECT_EQ(resampled, expected);
    // The first side is 5 long, so a step of 1 moves by 0.6 and 0.8, and the fourth step lands on
    // (2.4, 3.2).
    const TArrayGPointF slope = TRecognition::ResampleOutline({{0, 0}, {3, 4}, {3, 0}}, 1.0);
    ASSERT_GE(slope.size(), 5u);
    EXPECT_NEAR(slope[1].X, 0.6, 1e-12);
    EXPECT_NEAR(slope[1].Y, 0.8, 1e-12);
    EXPECT_NEAR(slope[4].X, 2.4, 1e-9);
    EXPECT_NEAR(slope[4].Y, 3.2, 1e-9);

    // The two long sides alone would give some 80000 points at this step, so the limit has to cut
    // the walk short.
    EXPECT_EQ(TRecognition::ResampleOutline(TRecognition::OrderFromTopVertex(Rect(40000, 10)), 1.0).size(),
              TRecognition::kMaxResampledRows);
    // Fewer than 100 rows give no samples.
    TCaPatternWorkTables tables;
    tables.Resampled = TArrayGPointF(99, GPointF{1, 2});
    EXPECT_FALSE(TRecognition::ComputeSignature(tables));
    // Enough rows this time, but they are copies of one point: an outline without extent has no
    // signature either.
    tables.Resampled = TArrayGPointF(200, GPointF{1, 2});
    EXPECT_FALSE(TRecognition::ComputeSignature(tables));
    const std::vector<double> signature = SignatureOf(Rect(400, 600));
    ASSERT_EQ(signature.size(), 100u);
    // The signature is scaled to unit length, so its squares add up to 1.
    double squares = 0;
    for (double v : signature)
        squares += v * v;
    EXPECT_NEAR(squares, 1, 1e-12);
}

TEST(PatternRecognitionSteps, TheVoteTakesTheBestAverageUnlessTheNearestIsExact)
{
    // Label 5 has two votes, but its average is (0.12 + 0.30) / 2 = 0.21, and label 2 wins with
    // 0.10. In the next case 5 averages 0.11 and beats 0.30.
    EXPECT_EQ(TRecognition::VoteLabel({{2, 0.10}, {5, 0.12}, {5, 0.30}}, 6), 2);
    EXPECT_EQ(TRecognition::VoteLabel({{2, 0.30}, {5, 0.12}, {5, 0.10}}, 6), 5);
    EXPECT_EQ(TRecognition::VoteLabel({{4, 0.00005}, {5, 0.00006}, {5, 0.00007}}, 6), 4);
    // At equal averages the lower label wins, even when it is listed later.
    EXPECT_EQ(TRecognition::VoteLabel({{3, 0.2}, {1, 0.2}}, 6), 1);
    // The second argument is the highest valid label; 7 exceeds 6, and 0 stands for no label, as
    // it does for an empty list.
    EXPECT_EQ(TRecognition::VoteLabel({{7, 0.2}}, 6), 0);
    EXPECT_EQ(TRecognition::VoteLabel({}, 6), 0);

    TKNNRecords records{{1, 0.5}, {2, 0.1}, {3, 0.9}, {4, 0.3}, {5, 0.7}, {6, 0.2}};
    // Both bounds are inclusive, so six records are sorted with 0 and 5.
    TRecognition::SortByDistance(records, 0, 5);
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end(),
                               [](const TKNNRecord& a, const TKNNRecord& b) { return a.Distance < b.Distance; }));
    EXPECT_EQ(records.front().Label, 2);
    // A large library of equal distances sorts without deep recursion.
    TKNNRecords equal(65536, TKNNRecord{1, 0.5});
    // The one smaller distance starts at the far end and has to travel past all the equal ones to
    // the front.
    equal.back() = {2, 0.1};
    TRecognition::SortByDistance(equal, 0, static_cast<int>(equal.size()) - 1);
    EXPECT_EQ(equal.front().Label, 2);
}

TEST(PatternRecognitionFiles, NamesAreReadOneALineAndAnUnreadableLibraryFails)
{
    kvld::test::TTempFolder folder;
    // The names are stored with two bytes to a Chinese character and Windows line ends. They must
    // come back as UTF-8 text without the line ends, and the final line end must not add an empty
    // name.
    const auto names = folder.Write("ShapeTexts.txt", "\xBE\xD8\xD0\xCE\r\nL\xD0\xCE\r\n");
    EXPECT_EQ(TRecognition::LoadShapeNames(names), (std::vector<std::string>{"矩形", "L形"}));
    EXPECT_TRUE(TRecognition::LoadShapeNames(folder.Path() / "none.txt").empty());

    folder.Write("MatchLibrary_4.xls", "no workbook");
    const kvld::TXlsMatchLibrarySource source(folder.Path());
    // The file's presence is enough for HasLibrary, whatever it contains. That it is no workbook
    // comes out when it is opened, as an exception.
    EXPECT_TRUE(source.HasLibrary(4));
    EXPECT_FALSE(source.HasLibrary(5));
    EXPECT_THROW(source.OpenLibrary(4), kvld::EReadError);
}

} // namespace

namespace {

TEST_F(PatternRecognition, AskedForItARecognitionLeavesItsFiveTablesInTheWorkFile)
{
    kvld::test::TTempFolder folder;
    const TArrayGPointF rect = Rect(400, 600);
    EXPECT_EQ(Recognize(rect), "矩形");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    // The work folder does not exist yet, so writing the file has to create it.
    const auto file = folder.Path() / "work" / TRecognition::kWorkFileName;
    FRecogniser.SetWorkFile(file);
    EXPECT_EQ(Recognize(rect), "矩形");
    // Cleaning first and ordering second repeats the recogniser's own sequence. The cells are
    // compared for exact equality, so the numbers written must read back without loss.
    const TArrayGPointF vertices =
        TRecognition::OrderFromTopVertex(TRecognition::RemoveRedundantVertices(rect));
    const kvld::TXlsMatchLibrary corners(file, 0);
    ASSERT_EQ(corners.RowCount(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(kvld::StrToFloat(corners.CellText(r, 0)), vertices[r].X);
        EXPECT_EQ(kvld::StrToFloat(corners.CellText(r, 1)), vertices[r].Y);
    }
    // The second constructor argument picks the sheet: 0 holds the corners, 1 the resampled
    // points, 2 and 3 have 100 rows, and 4 holds the signature as one row.
    EXPECT_EQ(kvld::TXlsMatchLibrary(file, 1).RowCount(), TRecognition::ResampleOutline(vertices, 1.0).size());
    EXPECT_EQ(kvld::TXlsMatchLibrary(file, 2).RowCount(), 100u);
    EXPECT_EQ(kvld::TXlsMatchLibrary(file, 3).RowCount(), 100u);
    const kvld::TXlsMatchLibrary signature(file, 4);
    ASSERT_EQ(signature.RowCount(), 1u);
    const std::vector<double> expected = SignatureOf(rect);
    for (std::size_t c = 0; c < 100; ++c)
        EXPECT_EQ(kvld::StrToFloat(signature.CellText(0, c)), expected[c]) << c;
}

TEST_F(PatternRecognition, AWorkFileThatCannotBeWrittenIsSaidAndTheShapeStillNamed)
{
    kvld::test::TTempFolder folder;
    // A plain file stands where the work file's folder should be, so neither the folder nor the
    // file can be created. The failure costs one message and not the result.
    const auto blocker = folder.Write("file", "not a folder");
    FRecogniser.SetWorkFile(blocker / TRecognition::kWorkFileName);
    TMessages messages;
    EXPECT_EQ(Recognize(Rect(400, 600)), "矩形");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"文件创建失败！"});
}

TEST(PatternRecognitionFiles, TheProgramsRecogniserWritesTheWorkFileOnlyWhenTheEnvironmentAsks)
{
    kvld::test::TTempFolder folder;
    {
        // The inner block ends this scope before the next one begins. This half relies on the
        // variable not being set in the environment the tests run in.
        kvld::test::TProgramDataScope scope{folder.Path()};
        EXPECT_TRUE(GetPatternRecognition().GetWorkFile().empty());
    }
    // Set before the recogniser is asked for under the second folder, since that is when the work
    // file's path is expected to appear.
    kvld::test::TEnvVar asked("KVLD_RECOGNITION_WORK_FILE", "1");
    kvld::test::TProgramDataScope scope{folder.Path() / "other"};
    EXPECT_EQ(GetPatternRecognition().GetWorkFile(), kvld::UserProgramFolder() / "exlapp1.xls");
}

} // namespace
