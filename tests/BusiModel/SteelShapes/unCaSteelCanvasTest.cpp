/*
 * Checks a canvas that holds one steel figure in three lists: bar shapes, notes and assistant
 * shapes. The fixture registers the figure classes around each test, and its helpers put a line or
 * a note on a canvas. The tests write a figure to XML and read it back, select shapes by flag or
 * by a point, and fit the figure into a cell. They also follow the current shape: adding a line
 * sets it, while a click that misses or an Assign clears it.
 */
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldRect.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SteelCanvas : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterSteelFigureClasses(); }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    // A bar line through the points, drawn on the canvas.
    TCaSteelStoreDigitizerShape* Line(TCaSteelCanvas& Canvas, std::initializer_list<std::pair<double, double>> Points)
    {
        TCaSteelStoreDigitizerShape* line = Canvas.AddDigitizerShape(TCaSteelStoreShapeLine::StaticClassInfo());
        // The editor's drawing properties.
        auto properties = kvld::MakeObject<TCaSteelPropertyParamList>();
        // The defaults are filled in before the list is handed over by raw pointer. The unique_ptr
        // keeps ownership and frees this list when the function returns.
        properties->InitDefaults();
        line->SetSteelPropertyParamList(properties.get());
        for (auto [x, y] : Points)
            line->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), x, y);
        return line;
    }
    // Builds the note by hand, with frame point and owner set before it joins the list. The
    // returned pointer is good for as long as the list keeps the note.
    TCaSteelStoreShapeNote* Note(TCaSteelCanvas& Canvas, double X, double Y)
    {
        auto note = kvld::MakeObject<TCaSteelStoreShapeNote>();
        note->AddFramePoint(X, Y);
        note->SetOwner(Canvas.GetSteelNoteShapeList());
        Canvas.GetSteelNoteShapeList()->Add(note.get());
        return note.release();
    }

    // Made with the fixture, so before SetUp registers the figure classes, and destroyed after
    // TearDown has unregistered them.
    std::unique_ptr<TCaSteelCanvas> FOwned = kvld::MakeObject<TCaSteelCanvas>();
    // Bound to the object above, so it must stay declared after FOwned.
    TCaSteelCanvas& FCanvas = *FOwned;
};

} // namespace

TEST_F(SteelCanvas, SizesOfANewCanvasAndOfOneReadWithout)
{
    EXPECT_EQ(FCanvas.GetWidth(), 3240);
    EXPECT_EQ(FCanvas.GetHeight(), 2160);
    kvld::test::TElementHolder holder(FCanvas, "SteelCanvas");
    // The element has no sizes and an ID that is no number. Reading still succeeds: the sizes
    // become 0 instead of keeping 3240 and 2160, and the ID becomes 0.
    ASSERT_TRUE(holder.Read("<SteelCanvas ID=\"x\" NM=\"L\"/>"));
    EXPECT_EQ(FCanvas.GetWidth(), 0);
    EXPECT_EQ(FCanvas.GetHeight(), 0);
    EXPECT_EQ(FCanvas.GetIDValue(), 0u);
    EXPECT_EQ(FCanvas.GetName(), "L");
}

TEST_F(SteelCanvas, AFigureWithAnElementInEachListReadsBackAlike)
{
    FCanvas.SetName("直筋");
    FCanvas.SetWidth(800);
    // Gives the note list an ID of its own, to show that the lists' attributes are stored and not
    // just their elements.
    FCanvas.GetSteelNoteShapeList()->SetIDValue(7);
    Line(FCanvas, {{0, 0}, {100, 0}});
    Note(FCanvas, 10, 20)->SetValue(3);
    TCaSteelStoreAssistantShape* arrow = FCanvas.AddAssistantShape(TCaSteelStoreShapePoint::StaticClassInfo());
    arrow->AddPoint(&TCaSteelStorePoint::StaticClassInfo(), 5, 5);
    const std::string xml = kvld::test::Written(FCanvas);

    auto owned = kvld::MakeObject<TCaSteelCanvas>();
    TCaSteelCanvas& read = *owned;
    kvld::test::TElementHolder holder(read, "SteelCanvas");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(read.GetName(), "直筋");
    EXPECT_EQ(read.GetWidth(), 800);
    // The height was not set above, so this is the default of a new canvas, carried through the
    // XML.
    EXPECT_EQ(read.GetHeight(), 2160);
    ASSERT_EQ(read.GetSteelDigitShapeList()->GetCount(), 1);
    ASSERT_EQ(read.GetSteelNoteShapeList()->GetCount(), 1);
    ASSERT_EQ(read.GetSteelAssistantShapeList()->GetCount(), 1);
    EXPECT_EQ(read.GetSteelNoteShapeList()->GetIDValue(), 7u);
    EXPECT_EQ(read.GetSteelNoteShapeList()->Notes(0)->GetValue(), 3);
    EXPECT_EQ(read.GetSteelDigitShapeList()->Items(0)->GetSteelPointList()->GetCount(), 2);
    // Writing the copy again and comparing the whole text covers the attributes that have no check
    // of their own here.
    EXPECT_EQ(kvld::test::Written(read), xml);
}

TEST_F(SteelCanvas, SelectedShapesComeDrawnLastFirstThenNotesThenArrows)
{
    TCaSteelStoreDigitizerShape* d1 = Line(FCanvas, {{0, 0}, {10, 0}});
    TCaSteelStoreDigitizerShape* d2 = Line(FCanvas, {{0, 10}, {10, 10}});
    // Stays unselected, to show that the results leave it out.
    Line(FCanvas, {{0, 20}, {10, 20}});
    TCaSteelStoreShapeNote* n = Note(FCanvas, 0, 0);
    TCaSteelStoreAssistantShape* a = FCanvas.AddAssistantShape(TCaSteelStoreShapePoint::StaticClassInfo());
    for (TCaBaseSteelStoreShape* shape : std::initializer_list<TCaBaseSteelStoreShape*>{d1, d2, n, a})
        shape->SetSelected(true);
    // The bar shapes come in reverse of their drawing order, d2 before d1, whereas
    // GetSelectedDigitizerShapes keeps that order.
    EXPECT_EQ(FCanvas.GetSelectedShapes(), (std::vector<TCaBaseSteelStoreShape*>{d2, d1, n, a}));
    EXPECT_EQ(FCanvas.GetSelectedDigitizerShapes(), (std::vector<TCaSteelStoreDigitizerShape*>{d1, d2}));
    EXPECT_EQ(FCanvas.GetCurrentShape(), a);
    FCanvas.ClearSelection();
    EXPECT_TRUE(FCanvas.GetSelectedShapes().empty());
}

TEST_F(SteelCanvas, CtrlWithTheLeftButtonKeepsTheSelectedVertices)
{
    TCaSteelStoreDigitizerShape* line = Line(FCanvas, {{0, 0}, {100, 0}});
    line->SetSelected(true);
    for (int shift : {kCtrlLeftShiftState, 0}) {
        // Selected anew in each pass, so the result depends on the shift state and not on the pass
        // before.
        line->GetSteelPointList()->Points(1)->SetSelected(true);
        // The point lies 1 off the middle of the line and still hits it. With 0 as the shift state
        // the same hit drops the vertex selection.
        EXPECT_EQ(FCanvas.SelectShapeAt(shift, 50, 1, 1), line);
        EXPECT_EQ(line->GetSteelPointList()->Points(1)->GetSelected(), shift == kCtrlLeftShiftState) << shift;
    }
    // At 500 off the line nothing is hit, which also clears the current shape.
    EXPECT_EQ(FCanvas.SelectShapeAt(0, 50, 500, 1), nullptr);
    EXPECT_EQ(FCanvas.GetCurrentShape(), nullptr);
}

TEST_F(SteelCanvas, AFigureIsFittedIntoItsCell)
{
    kvld::TViewTransform view;
    // A figure without shapes has no extent to fit, so the call reports false.
    EXPECT_FALSE(FCanvas.FitView(201, 101, 1, view));
    Line(FCanvas, {{0, 0}, {100, 50}});
    ASSERT_TRUE(FCanvas.FitView(201, 101, 1, view));
    // UW 101, UH 51: S = min(201 / 101, 101 / 51); both offsets come out
    // negative (-1 and -2) and are taken as 0.
    EXPECT_DOUBLE_EQ(view.Scale, 101.0 / 51);
    // The width would allow 201 / 101, about 1.99010; the height allows a little less, so it
    // decides the scale.
    EXPECT_NEAR(view.Scale, 1.98039, 1e-5);
    EXPECT_EQ(view.OffsetX, 0);
    EXPECT_EQ(view.OffsetY, 0);

    kvld::TBitmap32 cell(4, 4);
    cell.Clear(0xFF00FF00);
    // The frame takes one pixel on each side, and 2 - 2 leaves nothing to draw in.
    FCanvas.DrawFitted(cell, kvld::TRect{0, 0, 2, 2}); // no inner pixel
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(cell.PixelS(x, y), 0xFF00FF00u);

    // Fitted into 203 x 103 the line is drawn inside the frame, the white
    // around it left as it was.
    kvld::TBitmap32 target(203, 103);
    target.Clear(0xFF00FF00);
    // The inner area is 201 by 101, the size given to FitView above, so the same scale of about
    // 1.98 applies.
    FCanvas.DrawFitted(target, kvld::TRect{0, 0, 203, 103});
    EXPECT_EQ(target.PixelS(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target.PixelS(200, 1), 0xFF00FF00u);
    int drawn = 0;
    for (int x = 0; x < 203; ++x)
        for (int y = 0; y < 103; ++y)
            drawn += target.PixelS(x, y) != 0xFF00FF00u;
    // The line runs over about 100 * 1.98 = 198 columns, so more than 100 changed pixels are
    // expected.
    EXPECT_GT(drawn, 100);

    auto empty = kvld::MakeObject<TCaSteelCanvas>();
    kvld::TBitmap32 rendered;
    // An empty figure reports false but still leaves a usable bitmap: 12 less the frame gives 10,
    // filled with white.
    EXPECT_FALSE(empty->RenderFitted(rendered, kvld::TRect{0, 0, 12, 12}));
    EXPECT_EQ(rendered.Width(), 10);
    EXPECT_EQ(rendered.PixelS(5, 5), 0xFFFFFFFFu);
    EXPECT_TRUE(FCanvas.RenderFitted(rendered, kvld::TRect{0, 0, 203, 103}));
}

TEST_F(SteelCanvas, TakingAnotherFiguresStateForgetsTheCurrentElementAndNote)
{
    Line(FCanvas, {{0, 0}, {100, 0}});
    // Makes sure that there is a current shape, or the null after Assign would prove nothing.
    ASSERT_NE(FCanvas.GetCurrentShape(), nullptr);
    Note(FCanvas, 10, 20);
    auto other = kvld::MakeObject<TCaSteelCanvas>();
    Line(*other, {{0, 0}, {50, 0}});
    FCanvas.Assign(other.get());
    EXPECT_EQ(FCanvas.GetCurrentShape(), nullptr);
    EXPECT_EQ(FCanvas.GetCurrentNote(), nullptr);
    // Each canvas had one line, so a count of 1 shows that Assign replaces the shapes and does not
    // append them.
    EXPECT_EQ(FCanvas.GetSteelDigitShapeList()->GetCount(), 1);
}
