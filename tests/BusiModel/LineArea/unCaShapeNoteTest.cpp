#include "BusiModel/LineArea/unCaShapeNote.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

// The note look of the drawing settings while it lives; the context's own after.
struct TNoteSettings {
    kvld::TShapeDrawSettings Saved = kvld::ShapeDrawSettings();
    TNoteSettings()
    {
        kvld::TNoteDefaults& note = kvld::ShapeDrawSettings().NoteSetting;
        note.CommaText = "a,\"b c\"";
        note.FontName = "宋体";
        note.Transparency = 55; // opacity 200
        note.Color = 0x0000FF; // red in BGR
    }
    ~TNoteSettings() { kvld::ShapeDrawSettings() = Saved; }
    TNoteSettings(const TNoteSettings&) = delete;
    TNoteSettings& operator=(const TNoteSettings&) = delete;
};

struct NoteTest : ::testing::Test {
    TNoteSettings Settings;
    std::unique_ptr<TCaDigitizerShapeData> Data = kvld::MakeObject<TCaDigitizerShapeData>();
    std::unique_ptr<TCaShapeNote> Note = kvld::MakeObject<TCaShapeNote>(Data.get());
};

TEST_F(NoteTest, NewNoteTakesTheSettings)
{
    ASSERT_NE(Note->GetNoteData(), nullptr);
    EXPECT_EQ(Note->GetNoteText(), "a\r\nb c");
    EXPECT_EQ(Note->GetFontName(), "宋体");
    EXPECT_EQ(Note->GetOpacity(), 200);
    EXPECT_EQ(Note->GetBorderColor(), 0x0000FF);
    EXPECT_EQ(Note->GetTextHeight(), 10);
    EXPECT_EQ(Note->GetCompCaption(), "");
    EXPECT_EQ(Note->GetPromptText(), "左键继续/右键停止便签[]");
    Note->GetNoteData()->SetNoteText("x");
    EXPECT_EQ(Note->GetNoteText(), "x");
}

TEST_F(NoteTest, GripsFollowTheRectangle)
{
    Note->SetNoteRect({0, 0, 100, 50});
    ASSERT_EQ(Note->GetPointList()->GetCount(), 8);
    EXPECT_EQ(Note->GetPointList()->GetPoint(3)->GetX(), 100);
    EXPECT_EQ(Note->GetPointList()->GetPoint(7)->GetX(), 50);
    EXPECT_EQ(Note->GetPointList()->GetPoint(7)->GetY(), 50);
    double x = 0;
    double y = 0;
    EXPECT_FALSE(TCaShapeNote::GetGripPoint({0, 0, 100, 50}, 8, x, y));

    EXPECT_TRUE(Note->HitTestBody(-9, 25, 1)); // 10 pixels around the box
    EXPECT_FALSE(Note->HitTestBody(-11, 25, 1));
    EXPECT_EQ(Note->HitTest(100, 50, 1), 2); // unselected: no grips
    Note->SetSelected(true);
    EXPECT_EQ(Note->HitTest(100, 50, 1), 1);
}

TEST_F(NoteTest, DraggingAGripPastItsOppositeFlipsTheRectangle)
{
    Note->SetNoteRect({0, 0, 100, 50});
    Note->SetSelected(true);
    ASSERT_EQ(Note->HitTestVertex(100, 50, 1), 1);
    EXPECT_EQ(Note->GetNoteData()->GetSelectedGrips(), 1 << 3);
    EXPECT_TRUE(Note->MovePointBy(0, -150, -80));
    const TNoteRect r = Note->GetNoteRect();
    EXPECT_EQ(r.X1, -50);
    EXPECT_EQ(r.Y1, -30);
    EXPECT_EQ(r.X2, 0);
    EXPECT_EQ(r.Y2, 0);
    EXPECT_EQ(Note->GetNoteData()->GetSelectedGrips(), 1 << 0);

    // A side grip moves one side only; without a single grip nothing moves.
    ASSERT_EQ(Note->HitTestVertex(0, -15, 1), 1); // grip 6, the right middle
    EXPECT_TRUE(Note->MovePointBy(0, 20, 99));
    EXPECT_EQ(Note->GetNoteRect().X2, 20);
    EXPECT_EQ(Note->GetNoteRect().Y2, 0);
    Note->GetNoteData()->SetSelectedGrips(0b11);
    EXPECT_FALSE(Note->MovePointBy(0, 5, 5));
    EXPECT_TRUE(Note->MoveBy(5, 5));
    EXPECT_EQ(Note->GetNoteRect().X1, -45);
}

TEST_F(NoteTest, DisplayFactorFollowsTheOption)
{
    EXPECT_EQ(Note->GetDisplayFactor(0.5), 1);
    kvld::ShapeDrawSettings().ScaleNotesWithView = true;
    EXPECT_EQ(Note->GetDisplayFactor(0.5), 0.5);
    EXPECT_EQ(Note->GetDisplayFactor(2), 1);
}

TEST_F(NoteTest, NoteDataElementInOrderAndReadUntilTheFirstError)
{
    TCaNoteShapeData& data = *Note->GetNoteData();
    data.SetRect(1.5f, 2, 3, 4);
    data.SetTextHeight(12);
    EXPECT_EQ(Written(data), R"(<ExShapeData AS="F" BC="255" AC="F" FN="宋体" AM="2" TH="12")"
                             R"( COMMATX="a,&quot;b c&quot;" ROCOMMATX="" FC="0" SO="0" TP="200" LCL="1.5")"
                             R"( LCT="2" LCR="3" LCB="4" ExtendType="TCaNoteShapeData"></ExShapeData>)");
    auto read = kvld::MakeObject<TCaNoteShapeData>();
    TElementHolder holder(*read, "ExShapeData");
    ASSERT_TRUE(holder.Read(R"(<ExShapeData AS="T" BC="7" AC="T" FN="x" AM="1" TH="9" ROCOMMATX="r")"
                            R"( COMMATX="c" FC="5" SO="1" TP="abc" LCL="9"/>)"));
    EXPECT_TRUE(read->GetAutoSize());
    EXPECT_EQ(read->GetBorderColor(), 7);
    EXPECT_EQ(read->GetNoteText(), "c");
    EXPECT_EQ(read->GetFontColor(), 5);
    EXPECT_EQ(read->GetOpacity(), 200); // TP failed: kept, and LCL is no longer read
    EXPECT_EQ(read->GetRectLeft(), 0);

    auto copy = kvld::MakeObject<TCaNoteShapeData>();
    data.SetSelectedGrips(4);
    copy->Assign(&data);
    EXPECT_EQ(copy->GetSelectedGrips(), 4);
    EXPECT_EQ(copy->GetRectLeft(), 1.5f);
}

} // namespace
