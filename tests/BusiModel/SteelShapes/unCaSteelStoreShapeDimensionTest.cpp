/*
 * Checks a dimension: a line between two points that carries either a text note or its measured
 * length. Points go in through AddPoint; the second one completes the line and, when a content
 * text is set, places a note in the separate note list. The dimension points at shape data and
 * notes owned by the fixture, so both have to be set before points are added. Drawing, hit
 * testing, the class factory and the strokes at the line ends are checked as well.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeDimension.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

class Dimensions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Adding points and looking up graphic classes depend on this registration, so it comes
        // before either.
        kvld::RegisterSteelFigureClasses();
        FDimension->SetShapeData(FData.get());
        FDimension->SetNoteList(FNotes.get());
    }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    // The editor list dies when this returns, while the text is needed later, at the second point;
    // the tests therefore rely on the dimension holding its own values. InitDefaults has to run
    // first, because FindParam's result is used without a null check.
    void SetContent(const char* Text)
    {
        auto editor = kvld::MakeObject<TCaSteelPropertyParamList>();
        editor->InitDefaults();
        editor->FindParam("标注内容")->SetValue(Text);
        FDimension->SetSteelPropertyParamList(editor.get());
    }
    int Add(double X, double Y) { return FDimension->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), X, Y); }

    // Members are destroyed in reverse order, so the dimension goes before the data and notes it
    // refers to.
    std::unique_ptr<TCaSteelStoreShapeNoteList> FNotes = kvld::MakeObject<TCaSteelStoreShapeNoteList>();
    std::unique_ptr<TCaSteelStoreDigitShapeData> FData = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
    std::unique_ptr<TCaSteelStoreShapeDimension> FDimension = kvld::MakeObject<TCaSteelStoreShapeDimension>();
};

} // namespace

TEST_F(Dimensions, TheSecondPointPlacesTheTextNoteOnce)
{
    SetContent("L1");
    EXPECT_EQ(Add(0, 0), 0);
    // A repeated point would give a line of length zero with no direction for the text, so it is
    // refused and the dimension still waits for its second point.
    EXPECT_EQ(Add(0, 0), -1); // the same point again
    EXPECT_EQ(Add(0, -100), 1);
    ASSERT_EQ(FNotes->GetCount(), 1);
    TCaSteelStoreShapeNote* note = FNotes->Notes(0);
    EXPECT_EQ(FDimension->GetContentNote(), note);
    EXPECT_EQ(note->GetText(), "L1");
    // The line runs straight down the y axis from 0 to -100, so the text is turned by a quarter
    // turn and sits at the middle, y = -50.
    EXPECT_NEAR(note->GetAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(note->GetSteelPointList()->Points(0)->GetY(), -50);

    FDimension->BeginDrawing();
    // With two points present, another one is refused and also ends the drawing state, without
    // placing a second note.
    EXPECT_EQ(Add(5, 5), -1);
    EXPECT_EQ(FDimension->GetSteelShapeState(), csNone);
    EXPECT_EQ(FNotes->GetCount(), 1);
    // The note list owns the notes, so clearing it must also reset the dimension's link to its
    // note.
    FNotes->Clear();
    EXPECT_EQ(FDimension->GetContentNote(), nullptr);
}

TEST_F(Dimensions, DrawsTheLineWithTicksAndAPreviewInRed)
{
    SetContent("");
    Add(10, 50);
    FDimension->BeginDrawing();
    // While drawing with one point placed, the mouse point stands in for the missing end: the
    // preview runs from (10, 50) to (90, 50) and crosses the pixel tested below.
    FDimension->GetMousePoint()->SetX(90);
    FDimension->GetMousePoint()->SetY(50);
    kvld::TBitmap32 bitmap(100, 100);
    bitmap.Clear(0xFFFFFFFF);
    FDimension->Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_EQ(bitmap.PixelS(50, 50), 0xFFFF0000u);

    Add(90, 50);
    bitmap.Clear(0xFFFFFFFF);
    FDimension->Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_NE(bitmap.PixelS(10, 35), 0xFFFFFFFFu); // the tick runs 20 pixels up and down
    // This pixel is 25 above the line end, beyond the tick's reach of 20, while the one before it
    // is 15 above.
    EXPECT_EQ(bitmap.PixelS(10, 25), 0xFFFFFFFFu);
    // Distance is judged in pixels: 6 units at scale 2 are 12 pixels and hit, 7 units are 14 and
    // miss.
    EXPECT_EQ(FDimension->HitTest(50, 56, 2), phShape);
    EXPECT_EQ(FDimension->HitTest(50, 57, 2), phNone);
}

TEST_F(Dimensions, GraphicClassesAreKeptByUpperCasedName)
{
    const TCaSteelStoreShapeGraphicFactory& factory = GetStoreShapeGraphicFactory();
    ASSERT_EQ(factory.GetCount(), 4);
    // The order is alphabetical, not that of registration, and lookup ignores case, as the
    // lower-case name below shows.
    EXPECT_STREQ(factory.GetClass(0)->FName, "TCaSteelStoreShapeDimension");
    EXPECT_STREQ(factory.GetClass(1)->FName, "TCaSteelStoreShapeLine");
    EXPECT_STREQ(factory.GetClass(2)->FName, "TCaSteelStoreShapePoint");
    EXPECT_NE(factory.FindClass("tcasteelstoreshapeline"), nullptr);
    EXPECT_EQ(GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapeDimension::StaticClassInfo()), -1);
}

TEST_F(Dimensions, TheMeasuredLengthIsWrittenFromThePointWithTheSmallerX)
{
    struct TCase {
        double X0, Y0, X1, Y1;
        const char* Text;
        double FromX;
    };
    // The cases cover both directions, a slanted line where 30 and 40 give 50, and an upright one.
    // With equal x the first point is the start, so the last case must begin at (5, 0).
    for (const TCase& c : {TCase{0, 0, 1000, 0, "1000", 0}, TCase{1000, 0, 0, 0, "1000", 0},
                           TCase{0, 0, 30, 40, "50", 0}, TCase{5, 0, 5, 7, "7", 5}}) {
        // A dimension takes two points at most, so each case needs a fresh one. It has no content
        // text, which lets the length be written.
        auto dimension = kvld::MakeObject<TCaSteelStoreShapeDimension>();
        auto data = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
        dimension->SetShapeData(data.get());
        dimension->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), c.X0, c.Y0);
        dimension->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), c.X1, c.Y1);
        std::string text;
        kvld::TGPointF from, to;
        ASSERT_TRUE(dimension->GetLengthText(text, from, to)) << c.Text;
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(from.X, c.FromX);
        EXPECT_EQ(from.Y, c.FromX == c.X0 ? c.Y0 : c.Y1);
    }
    // With a dimension text the note shows it: no length is written.
    SetContent("L1");
    Add(0, 0);
    Add(1000, 0);
    std::string text;
    kvld::TGPointF from, to;
    EXPECT_FALSE(FDimension->GetLengthText(text, from, to));
    // A level line leaves the text unturned, and its note sits halfway between 0 and 1000.
    EXPECT_EQ(FNotes->Notes(0)->GetAngle(), 0);
    EXPECT_EQ(FNotes->Notes(0)->GetSteelPointList()->Points(0)->GetX(), 500);
    EXPECT_EQ(Add(2000, 0), -1) << "a third point";
    EXPECT_EQ(FDimension->GetPointList()->GetCount(), 2);
}

TEST(DimensionEndStrokes, FortyPixelTicksAcrossAndTwentyPixelSlashesAtFortyFiveDegrees)
{
    const auto length = [](const kvld::TDimensionStroke& S) { return std::hypot(S.B.X - S.A.X, S.B.Y - S.A.Y); };
    // A 100-pixel line, level and upright.
    for (const auto& [s, o] : {std::pair<kvld::TGPointF, kvld::TGPointF>{{0, 0}, {100, 0}},
                               {{100, 0}, {0, 0}}, {{0, 0}, {0, 100}}}) {
        // The first argument is the end being marked and the second gives the line's direction;
        // the result holds the tick first and the slash second.
        const auto strokes = kvld::DimensionEndStrokes(s, o);
        const kvld::TDimensionStroke& tick = strokes[0];
        const kvld::TDimensionStroke& slash = strokes[1];
        EXPECT_NEAR(length(tick), 40, 1e-9);
        EXPECT_NEAR(length(slash), 20, 1e-9);
        // Both centred on the end.
        EXPECT_NEAR((tick.A.X + tick.B.X) / 2, s.X, 1e-9);
        EXPECT_NEAR((slash.A.Y + slash.B.Y) / 2, s.Y, 1e-9);
        // A dot product with this direction tests the angles: zero means a right angle, and
        // dividing by the lengths 20 and 100 gives the cosine, about 0.707 at 45 degrees. The
        // absolute value accepts a slash drawn from either end.
        const double lineX = o.X - s.X, lineY = o.Y - s.Y;
        // The tick at right angles to the line, the slash at 45 degrees.
        EXPECT_NEAR((tick.B.X - tick.A.X) * lineX + (tick.B.Y - tick.A.Y) * lineY, 0, 1e-9);
        EXPECT_NEAR(std::abs((slash.B.X - slash.A.X) * lineX + (slash.B.Y - slash.A.Y) * lineY) / (20 * 100),
                    std::sqrt(0.5), 1e-9);
    }
}
