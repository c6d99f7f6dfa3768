/*
 * Tests when a note is hit, that four sketch shapes can be made by class name, and that a note
 * with one point paints nothing there. The shapes come from the factory, so the tests also depend
 * on those names being registered.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingNote.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

TEST(ParamDrawingNote, IsHitInsideTheBoundsOfItsPoints)
{
    auto note = GetParamDrawingFactory().CreateByName("TCaParamDrawingNote");
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->HitTestAt(0, 0, 10, 10)) << "no points";
    note->GetPointList()->AddXY(nullptr, 30, 10);
    note->GetPointList()->AddXY(nullptr, 10, 20);
    // The points are given out of order and span 10 to 30 across and 10 to 20 down. The left and
    // top edges count as inside, the right and bottom ones do not: (29, 19) hits, while x = 30 or
    // y = 20 misses.
    EXPECT_TRUE(note->HitTestAt(0, 0, 10, 10));
    EXPECT_TRUE(note->HitTestAt(0, 0, 29, 19));
    EXPECT_FALSE(note->HitTestAt(0, 0, 30, 15));
    EXPECT_FALSE(note->HitTestAt(0, 0, 15, 20));
}

TEST(ParamDrawingNote, TheSketchElementKindsAreKnownByName)
{
    for (const char* name :
         {"TCaParamDrawingDashLine", "TCaParamDrawingPoint", "TCaParamDrawingArc", "TCaParamDrawingNote"}) {
        auto drawing = GetParamDrawingFactory().CreateByName(name);
        ASSERT_TRUE(drawing) << name;
        EXPECT_STREQ(drawing->ClassInfo().FName, name);
        // The memento has to know its shape's class by itself, as no state is saved before
        // NewDrawing is called.
        auto memento = drawing->CreateMemento();
        EXPECT_STREQ(memento->NewDrawing()->ClassInfo().FName, name);
    }
    auto note = GetParamDrawingFactory().CreateByName("TCaParamDrawingNote");
    note->SetText("b");
    note->GetPointList()->AddXY(nullptr, 10, 10);
    kvld::TBitmap32 bitmap(50, 50);
    bitmap.Clear(0xFFFFFFFF);
    EXPECT_TRUE(note->Draw(bitmap, {}));
    EXPECT_EQ(bitmap.PixelS(10, 10), 0xFFFFFFFFu) << "one point: nothing drawn";
}
