/*
 * Draws small tables in memory, runs the sheet reader over them within a box, and checks the
 * cells, segments and grid lines that come out. TTableDrawing collects entities through chained
 * calls; the fixture's Read then gives the drawing to the image, binds the image to the reader,
 * sets the box and returns the filled sheet. The reader lives as long as the test, so its segments
 * and line lists can be examined after Read, or the box moved and the same drawing read again. The
 * line filter and the merging of coordinates are also called directly, to pin their limits.
 */
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/RecognitionDrawing.h"

#include <gtest/gtest.h>

namespace {

using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadRecord;

// Entities written straight into a drawing, with the boxes the reader uses.
class TTableDrawing {
public:
    TTableDrawing() { FDrawing.LayerIndex("0"); }
    // Both ends go into Extents as well as into Points, because the entity is stored as it stands
    // and nothing here derives its box later.
    TTableDrawing& Line(double X1, double Y1, double X2, double Y2)
    {
        TCadEntity e;
        e.Kind = TCadEntityKind::Line;
        e.Points = {{X1, Y1}, {X2, Y2}};
        e.Extents.Include(kvld::cad::TCadPoint{X1, Y1});
        e.Extents.Include(kvld::cad::TCadPoint{X2, Y2});
        FDrawing.Entities.push_back(e);
        return *this;
    }
    TTableDrawing& Frame(double X1, double Y1, double X2, double Y2)
    {
        TCadEntity e;
        e.Kind = TCadEntityKind::Polyline;
        e.Record = TCadRecord::LwPolyline;
        e.Closed = true;
        // The first corner is not repeated at the end; Closed stands for the fourth side.
        e.Points = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
        for (const auto& p : e.Points)
            e.Extents.Include(p);
        FDrawing.Entities.push_back(e);
        return *this;
    }
    // A text of the box from (Left, Bottom), 100 wide and 50 high.
    TTableDrawing& Text(double Left, double Bottom, std::string Value, TCadRecord Record = TCadRecord::Plain)
    {
        TCadEntity e;
        e.Kind = TCadEntityKind::Text;
        e.Record = Record;
        e.Points = {{Left, Bottom}};
        e.Text = std::move(Value);
        e.Extents.Include(kvld::cad::TCadPoint{Left, Bottom});
        // The box ignores the length of Value, so a test controls overlap by position alone: a
        // text at y 30 covers 30 to 80 and stays inside a 200 high row.
        e.Extents.Include(kvld::cad::TCadPoint{Left + 100, Bottom + 50});
        FDrawing.Entities.push_back(e);
        return *this;
    }
    // A 3-column table of Rows rows, 1000 wide columns and 200 high rows,
    // from (0, 0) upwards, ruled by lines.
    TTableDrawing& Grid(int Rows, double Y0 = 0)
    {
        // Both loops include their upper bound, as n rows need n + 1 lines: Grid(2) draws 3
        // horizontal and 4 vertical lines.
        for (int r = 0; r <= Rows; ++r)
            Line(0, Y0 + r * 200, 3000, Y0 + r * 200);
        for (int c = 0; c <= 3; ++c)
            Line(c * 1000, Y0, c * 1000, Y0 + Rows * 200);
        return *this;
    }
    TCadDocument& Drawing() { return FDrawing; }

private:
    TCadDocument FDrawing;
};

// The reader is given pointers to the command and the image, so it is declared last: it is built
// after the command and destroyed before both.
class CadTableReader : public ::testing::Test {
protected:
    // The default box leaves a margin of 50 around a grid 3000 wide that starts at (0, 0). Tables
    // placed elsewhere need limits of their own if all of their lines are to lie inside.
    TCaCADSheetData Read(TTableDrawing& Table, TCaSimplePoint Min = {-50, -50}, TCaSimplePoint Max = {3050, 5000})
    {
        FImage.GetCadGraphic().SetDocument(Table.Drawing());
        FReader.SetCadImage(&FImage);
        FReader.Reset();
        FReader.SetBoxMin(Min);
        FReader.SetBoxMax(Max);
        TCaCADSheetData sheet;
        FReader.Distinguish(&sheet);
        return sheet;
    }

    kvld::cad::test::TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaCADSheetDistinguishBase FReader{&FCommand};
};

TEST_F(CadTableReader, CellsTakeTheTextsThatStartInThem)
{
    TTableDrawing t;
    // Sheet rows count from the top while y grows upwards, so the texts at y 250 land in row 0 and
    // those at y 30 in row 1. "KZ" and "1" both start in the first column and are joined without a
    // gap.
    t.Grid(2).Text(100, 250, "柱号").Text(1100, 250, "标高(m)").Text(100, 30, "KZ").Text(300, 30, "1");
    // The explicit lengths keep the NUL characters, at which a plain literal would end. In the
    // MText cells a trailing NUL disappears and an inner one becomes a space.
    t.Text(1100, 30, std::string("3~6\0", 4), TCadRecord::MText).Text(2100, 30, std::string("a\0b", 3), TCadRecord::MText);
    const TCaCADSheetData sheet = Read(t);
    ASSERT_EQ(sheet.GetRowCount(), 2);
    ASSERT_EQ(sheet.GetColCount(), 3);
    EXPECT_EQ(sheet.GetCell(0, 0), "柱号");
    EXPECT_EQ(sheet.GetCell(0, 1), "标高(m)");
    EXPECT_EQ(sheet.GetCell(0, 2), "");
    EXPECT_EQ(sheet.GetCell(1, 0), "KZ1");
    EXPECT_EQ(sheet.GetCell(1, 1), "3~6");
    EXPECT_EQ(sheet.GetCell(1, 2), "a b");
}

TEST_F(CadTableReader, AFramePolylineGivesOneSegmentThroughItsMiddle)
{
    TTableDrawing t;
    // No vertical line is drawn at x 0 or 3000, so these two column lines can only come from the
    // ends of horizontal segments. The frame's own segment runs at half its height, (0 + 400) / 2
    // = 200.
    t.Frame(0, 0, 3000, 400).Line(0, 200, 3000, 200).Line(1000, 0, 1000, 400).Line(2000, 0, 2000, 400);
    Read(t);
    ASSERT_FALSE(FReader.GetSegments().empty());
    const auto& frame = FReader.GetSegments().front();
    EXPECT_DOUBLE_EQ(frame.X1, 0);
    EXPECT_DOUBLE_EQ(frame.Y1, 200);
    EXPECT_DOUBLE_EQ(frame.X2, 3000);
    EXPECT_DOUBLE_EQ(frame.Y2, 200);
    EXPECT_EQ(FReader.GetColumnLines(), (std::vector<double>{0, 1000, 2000, 3000}));
}

TEST_F(CadTableReader, ShortLinesAndLinesOutsideTheBoxAreNoTableLines)
{
    TTableDrawing t;
    // Grid(1) gives 2 + 4 = 6 lines. The first extra line is only 9.9 long, and the second has
    // both ends outside the box, which spans x from -50 to 3050, so the count stays 6.
    t.Grid(1).Line(500, 100, 509.9, 100).Line(-100, 100, 3100, 100);
    Read(t);
    EXPECT_EQ(FReader.GetSegments().size(), 6u);
    kvld::cad::test::TRecognitionCommand command;
    TCaCADSheetDistinguishBase reader(&command);
    reader.SetBoxMin({0, 0});
    reader.SetBoxMax({10, 10});
    // A point on the edge of the box counts as outside.
    EXPECT_FALSE(reader.IsInsideBox(0, 5));
    // A length of exactly 10 is enough, and one end may lie outside the box: (15, 5) is beyond the
    // limit of 10.
    EXPECT_TRUE(reader.IsTableLine({5, 5, 15, 5}));
    EXPECT_FALSE(reader.IsTableLine({5, 5, 14.9, 5}));
}

TEST_F(CadTableReader, CloseColumnLinesMerge)
{
    struct TCase {
        std::vector<double> Xs;
        std::vector<double> Lines;
    };
    // Lines up to 0.1 apart become one, while 0.2 keeps them apart. The pair at the low end keeps
    // its lower value, 0, and the pair at the high end its higher value, 0.1, so the outer edges
    // of the table do not move inwards.
    const TCase cases[] = {
        {{0, 0.05, 1000}, {0, 1000}},
        {{0, 0.1, 1000}, {0, 1000}},
        {{-1000, 0, 0.1}, {-1000, 0.1}},
        {{0, 1000, 1000.2}, {0, 1000, 1000.2}},
    };
    for (const TCase& c : cases) {
        std::vector<TCaSimplePoint> points;
        for (double x : c.Xs)
            points.push_back({x, 0});
        TCaCADSheetDistinguishBase::RemoveDuplicateCoords(points, true);
        EXPECT_EQ(TCaCADSheetDistinguishBase::BuildGridLines(points, true), c.Lines) << c.Xs.back();
    }
}

TEST_F(CadTableReader, RowLinesThatMergeIntoOneGiveNoRows)
{
    TTableDrawing t;
    // The two horizontal lines are 0.1 apart and merge, and the vertical one is too short to
    // count, so no second row line is left to close a row.
    t.Line(0, 0, 3000, 0).Line(0, 0.1, 3000, 0.1).Line(1000, 0, 1000, 0.1).Text(100, 10, "x");
    TCaCADSheetData sheet;
    sheet.SetRowCount(7);
    sheet = Read(t);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    TTableDrawing flat;
    // Both lines share one y, and that lone row line is not kept either: GetRowLines comes back
    // empty.
    flat.Line(0, 100, 3000, 100).Line(0, 100, 1000, 100);
    EXPECT_EQ(Read(flat).GetRowCount(), 0);
    EXPECT_TRUE(FReader.GetRowLines().empty());
}

TEST_F(CadTableReader, ATableRuledOnYZeroReadsLikeTheSameTableMoved)
{
    TTableDrawing low;
    // The second text reaches over the ruling line on Y = 0 into the row above.
    low.Grid(2, -200).Text(100, 30, "A").Text(100, -30, "B");
    TTableDrawing high;
    // Everything is shifted by 1200: the ruling line from 0 to 1200, "A" from 30 to 1230 and "B"
    // from -30 to 1170. Zero must therefore not be treated as a missing coordinate.
    high.Grid(2, 1000).Text(100, 1230, "A").Text(100, 1170, "B");
    const TCaCADSheetData a = Read(low);
    const TCaCADSheetData b = Read(high);
    ASSERT_EQ(a.GetRowCount(), 2);
    ASSERT_EQ(b.GetRowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(a.GetCell(r, 0), b.GetCell(r, 0)) << r;
    EXPECT_EQ(a.GetCell(1, 0), "B");
}

TEST_F(CadTableReader, ATableInsideABlockInsertIsNotRead)
{
    TTableDrawing t;
    TTableDrawing inner;
    inner.Grid(2).Text(100, 30, "KZ1");
    auto& drawing = t.Drawing();
    const int block = drawing.AddBlock("TABLE", {0, 0});
    // The block gets a copy of the lines and the text, and the drawing itself holds just the
    // insert. Its extents are set by hand to the 3000 by 400 of the table, so the insert does lie
    // in the box and is still not opened.
    drawing.Blocks[static_cast<std::size_t>(block)].Entities = inner.Drawing().Entities;
    TCadEntity insert;
    insert.Kind = TCadEntityKind::Insert;
    insert.Block = block;
    insert.Points = {{0, 0}};
    insert.Extents.Include(kvld::cad::TCadPoint{0, 0});
    insert.Extents.Include(kvld::cad::TCadPoint{3000, 400});
    drawing.Entities.push_back(insert);
    const TCaCADSheetData sheet = Read(t);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_TRUE(FReader.GetSegments().empty());
}

TEST_F(CadTableReader, ASecondPickReadsOnlyItsOwnBox)
{
    TTableDrawing t;
    t.Grid(1).Text(100, 30, "A").Grid(1, 2000).Text(100, 2030, "B");
    Read(t, {-50, -50}, {3050, 250});
    // The second pick goes without Reset and on the same image, so Distinguish itself has to drop
    // the first table's lines; otherwise more than one row would come out.
    FReader.SetBoxMin({-50, 1950});
    FReader.SetBoxMax({3050, 2250});
    TCaCADSheetData sheet;
    FReader.Distinguish(&sheet);
    ASSERT_EQ(sheet.GetRowCount(), 1);
    EXPECT_EQ(sheet.GetCell(0, 0), "B");
}

TEST_F(CadTableReader, HiddenEntitiesAndNoImageReadNothing)
{
    TTableDrawing t;
    t.Grid(1).Text(100, 30, "A");
    // The text was added last, so back() hides it alone and the grid stays visible.
    t.Drawing().Entities.back().Visible = false;
    EXPECT_EQ(Read(t).GetCell(0, 0), "");
    kvld::cad::test::TRecognitionCommand command;
    TCaCADSheetDistinguishBase unbound(&command);
    TCaCADSheetData sheet;
    unbound.Distinguish(&sheet);
    EXPECT_EQ(sheet.GetRowCount(), 0);
    // A null sheet has to be accepted quietly; returning at all is the whole check.
    unbound.Distinguish(nullptr);
}

} // namespace
