#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "RecognitionDrawing.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::TCadEntityList;
using kvld::cad::TCadPoint;

namespace {

// The command as an engine sees it: model points are drawing points times Scale.
using TFakeCommand = kvld::cad::test::TRecognitionCommand;

// Picks take the entity under the point and its like entities of model space.
class TTestEngine : public TCaCADDistinguishBase {
public:
    using TCaCADDistinguishBase::TCaCADDistinguishBase;
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override
    {
        const auto hit = EntityAt(X, Y);
        if (hit)
            CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &GetSampleLines());
        return hit;
    }
    void GetTextInRect(const kvld::TCadRect&, std::string& Text) override { Text.clear(); }
};

} // namespace


namespace {

using kvld::cad::test::TDxfWriter;

TDxfWriter& Polyline(TDxfWriter& W, std::string_view Layer, std::vector<TCadPoint> Points)
{
    W(0, "LWPOLYLINE")(8, Layer)(90, std::to_string(Points.size()))(70, "0");
    for (const TCadPoint& p : Points)
        W(10, p.X)(20, p.Y);
    return W;
}

TDxfWriter& Text(TDxfWriter& W, std::string_view Record, std::string_view Layer, double X, double Y,
                 std::string_view Value, double Height = 10)
{
    return W(0, Record)(8, Layer)(10, X)(20, Y)(30, 0.0)(40, Height)(1, Value)(2, "TAG");
}

std::string Drawing(const TDxfWriter& Blocks, const TDxfWriter& Entities)
{
    TDxfWriter w;
    w(0, "SECTION")(2, "BLOCKS");
    std::string text = w.Text() + Blocks.Text();
    TDxfWriter end;
    end(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    text += end.Text() + Entities.Text();
    TDxfWriter tail;
    tail(0, "ENDSEC")(0, "EOF");
    return text + tail.Text();
}

class CadDistinguishBase : public ::testing::Test {
protected:
    void Load(const std::string& Dxf)
    {
        FImage.GetCadGraphic().SetDocument(kvld::cad::ReadDxf(Dxf));
        FEngine.SetCadImage(&FImage);
    }
    kvld::cad::TCadEntityHandle Model(std::size_t Index) const { return FImage.GetCadGraphic().HandleOf(-1, Index); }
    kvld::cad::TCadEntityHandle InBlock(int Block, std::size_t Index) const
    {
        return FImage.GetCadGraphic().HandleOf(Block, Index);
    }
    static std::vector<std::size_t> Indexes(const TCadEntityList& List)
    {
        std::vector<std::size_t> out;
        for (const kvld::cad::TCadEntityHandle& h : List)
            out.push_back(h.Index);
        return out;
    }

    TFakeCommand FCommand;
    TCaCadImage FImage;
    TTestEngine FEngine{&FCommand};
};

TEST_F(CadDistinguishBase, LikeEntitiesAreLinesOfTheSampleLayerInAnyCaseNeverPolylines)
{
    TDxfWriter e;
    e.Line("Wall", 0, 0, 100, 0).Line("WALL", 0, 10, 100, 10).Line("Axis", 0, 20, 100, 20);
    Polyline(e, "wall", {{0, 30}, {100, 30}});
    e.Line("wall", 0, 40, 100, 40);
    Load(Drawing({}, e));
    TCadEntityList list;
    FEngine.CollectLikeEntities(Model(0), kvld::kCadModelSpace, false, &list);
    EXPECT_EQ(Indexes(list), (std::vector<std::size_t>{1, 4}));
    // Entities held already are not taken twice; a missing list is no fault.
    FEngine.CollectLikeEntities(Model(0), kvld::kCadModelSpace, false, &list);
    EXPECT_EQ(list.Count(), 2u);
    FEngine.CollectLikeEntities(Model(0), kvld::kCadModelSpace, false, nullptr);
    // A polyline sample takes its own class.
    TCadEntityList polylines;
    FEngine.CollectLikeEntities(Model(3), kvld::kCadModelSpace, false, &polylines);
    EXPECT_TRUE(polylines.IsEmpty());
}

TEST_F(CadDistinguishBase, CollectorsSkipHiddenEntitiesAndWithTheFlagThoseOutsideTheWorkArea)
{
    TDxfWriter e;
    e.Line("W", 0, 0, 100, 0).Line("W", 0, 10, 100, 10).Line("W", 50, 20, 150, 20).Line("W", 0, 30, 10, 30);
    Load(Drawing({}, e));
    FImage.GetCadGraphic().SetEntityVisible(3, false);
    FImage.SetWorkArea({0, 0, 100, 100});
    FImage.SetWorkAreaEnabled(true);
    TCadEntityList all;
    FEngine.CollectLikeEntities(Model(0), kvld::kCadModelSpace, false, &all);
    EXPECT_EQ(Indexes(all), (std::vector<std::size_t>{1, 2}));
    TCadEntityList inside;
    FEngine.CollectLikeEntities(Model(0), kvld::kCadModelSpace, true, &inside);
    EXPECT_EQ(Indexes(inside), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(FEngine.IsEntityInWorkArea(Model(1)));
    EXPECT_FALSE(FEngine.IsEntityInWorkArea(Model(2)));
}

TEST_F(CadDistinguishBase, TextCollectorsTakeThePlainTextClassOnlyWhileIsTextTakesItsDescendants)
{
    TDxfWriter b;
    b(0, "BLOCK")(8, "0")(2, "TAGS")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "TAGS");
    Text(b, "ATTDEF", "T", 0, 0, "KZ1");
    Text(b, "TEXT", "t", 0, 20, "KZ2");
    b.Line("T", 0, 0, 10, 0);
    b(0, "ENDBLK")(8, "0");
    TDxfWriter e;
    Text(e, "TEXT", "T", 0, 0, "KZ3");
    Text(e, "MTEXT", "T", 0, 20, "KZ4");
    Text(e, "TEXT", "T", 0, 40, "KZ5");
    e.Line("T", 0, 60, 100, 60);
    Load(Drawing(b, e));
    const int block = FImage.GetCadGraphic().GetDocument().FindBlock("TAGS");

    TCadEntityList inBlocks;
    FEngine.CollectTextsOnLayer(Model(0), kvld::kCadBlocks, false, &inBlocks);
    ASSERT_EQ(inBlocks.Count(), 1u);
    EXPECT_EQ(inBlocks[0], InBlock(block, 1));
    EXPECT_TRUE(TCaCADDistinguishBase::IsText(FEngine.Entity(InBlock(block, 0))));
    EXPECT_TRUE(TCaCADDistinguishBase::IsText(FEngine.Entity(Model(1))));
    EXPECT_FALSE(TCaCADDistinguishBase::IsText(FEngine.Entity(Model(3))));

    TCadEntityList texts;
    FEngine.CollectTextsOnLayer(Model(0), kvld::kCadModelSpace, false, &texts);
    EXPECT_EQ(Indexes(texts), (std::vector<std::size_t>{2}));
    TCadEntityList lines;
    FEngine.CollectLinesOnTextLayer(Model(0), kvld::kCadModelSpace, false, &lines);
    EXPECT_EQ(Indexes(lines), (std::vector<std::size_t>{3}));
    TCadEntityList none;
    FEngine.CollectLinesOnTextLayer(Model(1), kvld::kCadModelSpace, false, &none);  // an MTEXT is no plain text
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(FEngine.HasTextOnLayer(Model(3), kvld::kCadModelSpace));
    EXPECT_TRUE(FEngine.HasTextOnLayer(Model(3), kvld::kCadBlocks));
}

TEST_F(CadDistinguishBase, AGraphicThatIsNotLoadedRaisesAndNoImageDoesNothing)
{
    TCadEntityList list;
    FEngine.CollectLikeEntities({}, kvld::kCadModelSpace, false, &list);
    EXPECT_EQ(FEngine.GetCADDrawing(), nullptr);
    FEngine.SetCadImage(&FImage);
    try {
        FEngine.CollectTextsOnLayer({}, kvld::kCadModelSpace, false, &list);
        FAIL() << "no exception";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "CAD Image Not Loading!");
    }
    EXPECT_THROW(FEngine.HasTextOnLayer({}, kvld::kCadModelSpace), kvld::Exception);
    EXPECT_FALSE(FEngine.SetCadImage(nullptr));
    EXPECT_EQ(FEngine.GetCadImage(), &FImage);
}

struct TRectangleCase {
    const char* Name;
    std::vector<std::vector<double>> Lines; // the first is the start line
    bool Closed;
    TCadPoint Min;
    TCadPoint Max;
};

TEST_F(CadDistinguishBase, OnlyFourLinesClosingALoopMakeARectangle)
{
    const std::vector<TRectangleCase> cases = {
        {"closing within 1e-4", {{0, 0, 10, 0}, {10.00005, 0, 10, 5}, {10, 5, 0, 5.00005}, {0, 5, 0, 0.00005}}, true,
         {0, 0}, {10, 5}},
        {"ends in any direction", {{0, 0, 10, 0}, {10, 5, 10, 0}, {10, 5, 0, 5}, {0, 0, 0, 5}}, true, {0, 0}, {10, 5}},
        {"three lines", {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 0}}, false, {}, {}},
        {"a closed pentagon", {{0, 0, 10, 0}, {10, 0, 12, 5}, {12, 5, 5, 9}, {5, 9, -2, 5}, {-2, 5, 0, 0}}, false, {}, {}},
        {"straight on", {{0, 0, 10, 0}, {0, 0, -10, 0}, {-10, 0, -10, 5}, {-10, 5, 10, 5}, {10, 5, 10, 0}}, false, {}, {}},
        {"a gap of 2e-4", {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0.0002}}, false, {}, {}},
    };
    for (const TRectangleCase& c : cases) {
        TDxfWriter e;
        for (const std::vector<double>& l : c.Lines)
            e.Line("0", l[0], l[1], l[2], l[3]);
        Load(Drawing({}, e));
        TCadEntityList candidates;
        for (std::size_t i = 0; i < c.Lines.size(); ++i)
            candidates.Add(Model(i));
        TCadPoint min{-1, -1};
        TCadPoint max{-1, -1};
        TCadEntityList walked;
        EXPECT_EQ(FEngine.FindRectangleOfLine(Model(0), candidates, min, max, &walked), c.Closed) << c.Name;
        if (c.Closed) {
            EXPECT_EQ(min, c.Min) << c.Name;
            EXPECT_EQ(max, c.Max) << c.Name;
            EXPECT_EQ(walked.Count(), 4u) << c.Name;
        } else {
            EXPECT_EQ(min, (TCadPoint{-1, -1})) << c.Name;
        }
    }
}

TEST_F(CadDistinguishBase, CornerAndOppositeLines)
{
    const auto test = TCaCADDistinguishBase::IsCornerOrOppositeLine;
    EXPECT_TRUE(test({0, 0}, {10, 0}, {10, 0}, {10, 5}));   // a corner at B
    EXPECT_TRUE(test({0, 0}, {10, 0}, {0, 5}, {0, 0}));     // a corner at A
    EXPECT_TRUE(test({0, 0}, {10, 0}, {10, 1e-13}, {10, 5}));   // ends equal within 1e-12
    EXPECT_FALSE(test({0, 0}, {10, 0}, {10.001, 0}, {10, 5}));  // a near miss is no corner
    EXPECT_TRUE(test({0, 0}, {10, 0}, {0, 5}, {10, 5}));    // opposite
    EXPECT_FALSE(test({0, 0}, {10, 0}, {3, 5}, {7, 9}));
}

TEST(CadDistinguishTitle, TitleScores)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"三层梁平面图", 5}, {"屋面板", 2}, {"基础平面布置图", 3}, {"结构设计说明", 0}, {"注：三层梁平面图", 0},
        {"一二三四五六七八九十一二三四五六七八九十层", 0}, {"一二三四五六七八九十一二三四五六七八九层", 2}, {"KZ1", 0},
    };
    for (const auto& [text, score] : cases) {
        int counter = 0;
        TCaCADDistinguishBase::ScoreTitleText(text, counter);
        EXPECT_EQ(counter, score) << text;
    }
}

TEST_F(CadDistinguishBase, TitleAndCharacterOfTextsInInserts)
{
    TDxfWriter b;
    b(0, "BLOCK")(8, "0")(2, "FRAME")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "FRAME");
    Text(b, "TEXT", "0", 0, 0, kvld::Utf8ToGbk("屋面板"));
    Text(b, "TEXT", "0", 0, 20, kvld::Utf8ToGbk("三层梁平面图"));
    Text(b, "TEXT", "0", 0, 40, kvld::Utf8ToGbk("二层梁平面图"));
    b(0, "ENDBLK")(8, "0");
    TDxfWriter e;
    e(0, "INSERT")(8, "0")(2, "FRAME")(10, 1000.0)(20, 1000.0)(30, 0.0);
    Text(e, "TEXT", "0", 0, 0, "ABCDE");
    Load(Drawing(b, e));
    int best = 0;
    std::string title;
    FEngine.FindBestTitleText(Model(0), best, title);
    EXPECT_EQ(title, "三层梁平面图");  // the tie with 二层梁平面图 keeps the earlier text
    EXPECT_EQ(best, 5);
    std::string last;
    FEngine.GetLastText(Model(0), last);
    EXPECT_EQ(last, "二层梁平面图");

    // ABCDE is 25 wide: five characters of half the height.
    const std::vector<std::pair<double, int>> picks = {{0, 0}, {12.5, 3}, {5, 1}, {5.1, 2}, {25, 5}};
    for (const auto& [x, index] : picks) {
        int found = -1;
        std::string text;
        FEngine.TextAndCharIndexAt(Model(1), found, text, {x, 3});
        EXPECT_EQ(found, index) << x;
        EXPECT_EQ(text, "ABCDE");
    }
}

TEST_F(CadDistinguishBase, ModelMeasuresGoThroughTheCommandsTranslation)
{
    TDxfWriter e;
    e.Line("0", 0, 0, 3000, 4000).Line("0", 0, 0, 21000, 0);
    Load(Drawing({}, e));
    EXPECT_TRUE(FEngine.IsBoxWithinModelSize(10, {0, 0}, {10, -10}));
    EXPECT_FALSE(FEngine.IsBoxWithinModelSize(10, {0, 0}, {10.5, 0}));
    EXPECT_FALSE(FEngine.IsFrameBox({0, 0}, {21000, 20999}));
    EXPECT_TRUE(FEngine.IsFrameBox({0, 0}, {-21000, 21000}));
    EXPECT_TRUE(FEngine.IsLineNotLongerThan(Model(0), 5000));
    EXPECT_FALSE(FEngine.IsLineNotLongerThan(Model(0), 4999));
    EXPECT_TRUE(FEngine.IsFrameLine(Model(1)));
    FCommand.Scale = 0.5;  // the translation is the command's, asked each time
    EXPECT_FALSE(FEngine.IsFrameLine(Model(1)));

    TTestEngine orphan(nullptr);
    orphan.SetCadImage(&FImage);
    EXPECT_EQ(orphan.GetCoordTranslation(), nullptr);
    EXPECT_FALSE(orphan.IsBoxWithinModelSize(1e9, {0, 0}, {1, 1}));
    EXPECT_FALSE(orphan.IsLineNotLongerThan(Model(0), 1e9));
}

TEST_F(CadDistinguishBase, APickTakesTheSampleAndALoadingAnewEmptiesTheSamples)
{
    TDxfWriter e;
    e.Line("W", 0, 0, 100, 0).Line("W", 0, 50, 100, 50).Line("X", 0, 80, 100, 80);
    Load(Drawing({}, e));
    const auto sample = FEngine.PickSample(50, 3);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Index, 0u);
    EXPECT_EQ(Indexes(FEngine.GetSampleLines()), (std::vector<std::size_t>{1}));
    EXPECT_FALSE(FEngine.PickSample(50, 30));
    FImage.GetCadGraphic().SetDocument(FImage.GetCadGraphic().GetDocument());
    EXPECT_TRUE(FEngine.GetSampleLines().IsEmpty());
    EXPECT_EQ(FEngine.Entity(*sample), nullptr);
}

} // namespace
