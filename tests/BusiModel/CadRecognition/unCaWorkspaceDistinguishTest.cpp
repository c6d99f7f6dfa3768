/*
 * Checks how drawing frames are found from picked points and how a frame gets its name from the
 * texts inside it. A test fills a drawing and loads it into the image, then PickFrameAt registers
 * what lies at a point as a candidate, and FindFrames collects the frames belonging to the
 * candidates. Rectangular polylines and sets of four separate lines go through the same calls but
 * are treated differently. Names come from FindName, which needs a loaded image but no pick.
 */
#include "BusiModel/CadRecognition/unCaWorkspaceDistinguish.h"

#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "Platform/Core/kvldEncoding.h"
#include "RecognitionDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::test::TRecognitionDrawing;

// Image Y grows downwards, as on the board.
class TFlippedCommand : public kvld::cad::test::TRecognitionCommand {
public:
    void CadToImage(double X, double Y, double& ImageX, double& ImageY) override
    {
        ImageX = X;
        ImageY = -Y;
    }
};

// Four separate lines, drawn counter-clockwise from the lower left corner.
TRecognitionDrawing& LineFrame(TRecognitionDrawing& D, double X1, double Y1, double X2, double Y2)
{
    // Runs along the bottom, right, top and left, with each line beginning exactly where the
    // previous one ended, so the four close without a gap.
    return D.Line("TK", X1, Y1, X2, Y1).Line("TK", X2, Y1, X2, Y2).Line("TK", X2, Y2, X1, Y2).Line("TK", X1, Y2, X1, Y1);
}

class WorkspaceFrames : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
    }
    // The frames as their drawing corners, in the order found.
    std::vector<std::vector<double>> Frames()
    {
        TCaWorkspaceDataList list;
        FEngine.FindFrames(list);
        std::vector<std::vector<double>> frames;
        for (int i = 0; i < list.Count(); ++i) {
            // The corners stay in drawing coordinates, as two X, Y pairs. Polyline frames begin at
            // the larger Y, line frames at the corner where drawing began.
            const TCaWorkspaceData::TCadCorners& c = list.GetWorkspace(i)->GetCadCorners();
            frames.push_back({c[0], c[1], c[2], c[3]});
        }
        return frames;
    }

    TFlippedCommand FCommand;
    TCaCadImage FImage;
    // Declared after the command and the image, whose addresses it is given, so it is destroyed
    // before them.
    TCaWorkspaceDistinguish FEngine{&FCommand};
};

TEST_F(WorkspaceFrames, OnlyLargeFourVertexPolylinesArePickedAsPolylineFrames)
{
    TRecognitionDrawing d;
    // A closed polyline whose first vertex is repeated has five vertices.
    d.Polyline("A", {{0, 0}, {30000, 0}, {30000, 30000}, {0, 30000}, {0, 0}}, true);
    d.Rectangle("B", 100000, 0, 120000, 30000);
    // The first rectangle is exactly 21000 wide and is accepted, so the lower limit is inclusive.
    d.Rectangle("C", 200000, 0, 221000, 30000).Rectangle("C", 300000, 0, 330000, 30000);
    Load(d);
    EXPECT_FALSE(FEngine.PickFrameAt(0, 15000));
    EXPECT_FALSE(FEngine.PickFrameAt(100000, 15000)) << "20000 wide is below 21000";
    EXPECT_FALSE(FEngine.HasCandidates());
    // One pick on an edge is enough to bring in both rectangles of layer C, including the one that
    // was not touched.
    ASSERT_TRUE(FEngine.PickFrameAt(200000, 15000));
    EXPECT_TRUE(FEngine.HasCandidates());
    // Both frames of the layer, top-left corner first on screen.
    EXPECT_EQ(Frames(), (std::vector<std::vector<double>>{{300000, 30000, 330000, 0}, {200000, 30000, 221000, 0}}));
}

TEST_F(WorkspaceFrames, ALinePicksOnlyWhenItClosesAFrame)
{
    TRecognitionDrawing d;
    LineFrame(d, 0, 0, 40000, 30000);
    // Neither line belongs to a frame: the first is long enough but has no partners, the second is
    // just 5000 long.
    d.Line("TK", 100000, 0, 140000, 0).Line("TK", 0, -5000, 5000, -5000);
    Load(d);
    EXPECT_FALSE(FEngine.PickFrameAt(120000, 0)) << "a long line without a frame";
    EXPECT_FALSE(FEngine.PickFrameAt(2500, -5000)) << "a short line";
    ASSERT_TRUE(FEngine.PickFrameAt(20000, 0));
    EXPECT_TRUE(FEngine.HasCandidates());
    EXPECT_EQ(Frames(), (std::vector<std::vector<double>>{{0, 0, 40000, 30000}}));
}

TEST_F(WorkspaceFrames, OfNestedLineFramesTheInnerRemainsWhicheverComesFirst)
{
    // Both drawing orders are tried, so the result cannot depend on which frame's lines are met
    // first.
    for (const bool innerFirst : {false, true}) {
        TRecognitionDrawing d;
        if (innerFirst)
            LineFrame(d, 10000, 10000, 60000, 50000);
        LineFrame(d, 0, 0, 100000, 80000);
        if (!innerFirst)
            LineFrame(d, 10000, 10000, 60000, 50000);
        Load(d);
        // The pick lies on the outer frame's lower edge, yet the inner frame is the one reported.
        ASSERT_TRUE(FEngine.PickFrameAt(50000, 0));
        EXPECT_EQ(Frames(), (std::vector<std::vector<double>>{{10000, 10000, 60000, 50000}})) << innerFirst;
    }
}

TEST_F(WorkspaceFrames, PolylineFramesStayBesideLineFramesAndTheirTwins)
{
    TRecognitionDrawing d;
    // Two identical rectangles: both are expected back, so polyline frames are neither merged as
    // duplicates nor dropped for enclosing the line frame.
    d.Rectangle("PL", 0, 0, 100000, 80000).Rectangle("PL", 0, 0, 100000, 80000);
    LineFrame(d, 10000, 10000, 60000, 50000);
    Load(d);
    ASSERT_TRUE(FEngine.PickFrameAt(50000, 0));
    // The second pick adds the line layer to the candidates of the first instead of replacing
    // them.
    ASSERT_TRUE(FEngine.PickFrameAt(35000, 10000));
    EXPECT_EQ(Frames(), (std::vector<std::vector<double>>{
                            {0, 80000, 100000, 0}, {0, 80000, 100000, 0}, {10000, 10000, 60000, 50000}}));
}

TEST_F(WorkspaceFrames, TheBestScoringShortTitleNamesTheFrame)
{
    TRecognitionDrawing d;
    d.Rectangle("PL", 0, 0, 100000, 80000);
    // This text is full of title words but has 25 characters, too long for a title; the next is
    // short but holds no title word.
    d.Text("T", 1000, 1000, kvld::Utf8ToGbk("一二三四五六七八九十一二三四五六七八九十层梁板图屋"));
    d.Text("T", 1000, 5000, kvld::Utf8ToGbk("说明"));
    // Outside the frame.
    d.Text("T", 200000, 5000, kvld::Utf8ToGbk("二层梁平面图"));
    Load(d);
    const kvld::TCadRect frame{0, 0, 100000, 80000};
    EXPECT_EQ(FEngine.FindName(frame), "");
    TRecognitionDrawing titled;
    // The winner is drawn second, so being met first does not decide. Texts go in as GBK and the
    // name comes back as UTF-8.
    titled.Text("T", 1000, 1000, kvld::Utf8ToGbk("屋面梁图")).Text("T", 1000, 5000, kvld::Utf8ToGbk("一层柱平面图"));
    Load(titled);
    EXPECT_EQ(FEngine.FindName(frame), "一层柱平面图");
}

} // namespace
