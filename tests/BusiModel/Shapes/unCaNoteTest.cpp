/*
 * Exercises notes and labels one at a time through their setters, hit tests, element reading and
 * drawing, then as items of a list. The single-object tests build a fresh note and compare its
 * box, flags or recorded canvas calls with fixed values. The list tests share a fixture whose
 * helper sets the owner, adds the item and leaves it to the list, so the pointers it returns are
 * borrowed.
 */
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaNoteList.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using kvld::TNoteBox;

void ExpectBox(const TCaNote& Note, TNoteBox Box)
{
    const TNoteBox box = Note.GetRect();
    EXPECT_EQ(box.Left, Box.Left);
    EXPECT_EQ(box.Top, Box.Top);
    EXPECT_EQ(box.Right, Box.Right);
    EXPECT_EQ(box.Bottom, Box.Bottom);
}

TEST(Note, ANewNoteHasTheConfiguredDefaults)
{
    auto note = kvld::MakeObject<TCaNote>();
    EXPECT_EQ(note->GetFontName(), "tahoma");
    EXPECT_EQ(note->GetFontSize(), 12);
    EXPECT_EQ(note->GetAlignment(), 2);
    EXPECT_TRUE(note->GetAutoSize());
    EXPECT_EQ(note->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(note->GetBorderColor(), 0xFF000000u);
    EXPECT_EQ(note->GetTransparency(), 0);
    auto label = kvld::MakeObject<TCaLabel>();
    EXPECT_TRUE(label->GetAutoCenter());
    EXPECT_EQ(label->GetTextField(), "[名称] {数字化值} {单位}");
}

TEST(Note, CornersInAnyOrderGiveTheBox)
{
    auto note = kvld::MakeObject<TCaNote>();
    // The smaller value of each pair becomes left or top: 10 and 4 give left 4 and right 10, 20
    // and 8 give top 8 and bottom 20.
    note->SetRectFromCorners(10, 20, 4, 8);
    ExpectBox(*note, {4, 8, 10, 20});
    // The outline of a note is its box; asking for it raises nothing.
    const TNoteBox region = note->GetUniqueRegion();
    EXPECT_EQ(region.Left, 4);
    EXPECT_EQ(region.Bottom, 20);
}

TEST(Note, DraggingAHandlePastTheOppositeEdgeSwapsTheEdgesAndTheHandle)
{
    auto note = kvld::MakeObject<TCaNote>();
    note->SetRect({0, 0, 100, 50});
    EXPECT_FALSE(note->HitTestVertex(0, 25, 1)) << "not selected";
    EXPECT_EQ(note->GetSelectedHandleCount(), 0);
    note->SetSelected(true);
    // (0, 25) is the middle of the left edge of this 100 by 50 box. Handles are kept as a bit
    // mask, and that one is bit 4.
    ASSERT_TRUE(note->HitTestVertex(0, 25, 1));
    EXPECT_EQ(note->GetSelectedHandles(), 1 << 4);
    // Moving the left edge by 150 takes it beyond the right edge at 100, so the box becomes 100 to
    // 150. The selection must pass to bit 6, the handle of the right edge, or the next move would
    // pull the wrong side.
    EXPECT_TRUE(note->MovePointBy(0, 150, 0));
    ExpectBox(*note, {100, 0, 150, 50});
    EXPECT_EQ(note->GetSelectedHandles(), 1 << 6);
    EXPECT_FALSE(note->GetAutoSize());
    note->UnselectAllPoints();
    // With no handle selected the move still reports true but leaves the box alone.
    EXPECT_TRUE(note->MovePointBy(0, 10, 10));
    ExpectBox(*note, {100, 0, 150, 50});
}

TEST(Note, RotatingKeepsTheBoxParallelToTheAxes)
{
    auto note = kvld::MakeObject<TCaNote>();
    note->SetRect({0, 0, 100, 50});
    // A quarter turn about the centre (50, 25) swaps the half sizes 50 and 25: x runs from 50 - 25
    // to 50 + 25, y from 25 - 50 to 25 + 50.
    note->RotateAndOffset(50, 25, std::numbers::pi / 2, 0, 0);
    ExpectBox(*note, {25, -25, 75, 75});
}

TEST(Note, SelectAtTogglesWithCtrlOnly)
{
    auto note = kvld::MakeObject<TCaNote>();
    note->SetRect({10, 10, 20, 20});
    // This region ends at 15, inside the note's 10 to 20, and partial cover does not select. The
    // next one holds the whole note.
    EXPECT_FALSE(note->SelectAt(0, {0, 0, 15, 15}));
    EXPECT_TRUE(note->SelectAt(0, {0, 0, 30, 30}));
    EXPECT_TRUE(note->GetSelected());
    EXPECT_TRUE(note->SelectAt(0, {0, 0, 30, 30}));
    EXPECT_TRUE(note->GetSelected());
    EXPECT_TRUE(note->SelectAt(4, {0, 0, 30, 30}));
    EXPECT_FALSE(note->GetSelected());
}

TEST(Note, AnOlderElementKeepsItsTextInTX)
{
    auto note = kvld::MakeObject<TCaNote>();
    // Without CMTX the comma text has to come from TX, and each part of it becomes a line ended by
    // CR LF. On writing, those breaks go out as character references, because an XML parser turns
    // a plain line break in an attribute into a space.
    const char* xml = R"(<Note CS="TCaNote" ID="7" AS="F" BC="4278190080" LCL="0" LCT="0" LCR="100" LCB="50" AC="F")"
                      R"( CR="4294967295" TT="" FN="宋体" VS="T" AM="5" TH="9" TX="a,b" FC="0" SO="3" TP="10" SEL="F"/>)";
    ASSERT_TRUE(kvld::test::TElementHolder(*note, "Note").Read(xml));
    EXPECT_EQ(note->GetCommaText(), "a,b");
    EXPECT_EQ(note->GetTextField(), "a\r\nb\r\n") << "made on reading, so drawing writes nothing";
    std::string text;
    note->GetText(text);
    EXPECT_EQ(text, "a\r\nb\r\n");
    EXPECT_EQ(note->GetSO(), 3);
    // Written back with both texts, in the order of the element.
    EXPECT_EQ(kvld::test::Written(*note),
              R"(<Note CS="TCaNote" ID="7" AS="F" BC="4278190080" LCL="0" LCT="0" LCR="100" LCB="50" AC="F")"
              R"( CR="4294967295" TT="" FN="宋体" VS="T" AM="5" TH="9" TX="a&#13;&#10;b&#13;&#10;" CMTX="a,b" FC="0")"
              R"( SO="3" TP="10" SEL="F"></Note>)");
}

TEST(Note, AMissingRequiredAttributeEndsTheReading)
{
    auto note = kvld::MakeObject<TCaNote>();
    std::string error;
    EXPECT_FALSE(kvld::test::TElementHolder(*note, "Note").Read(R"(<Note ID="7" AS="F"/>)", &error));
}

TEST(Note, DrawsTheBoxInItsColoursAndAlignedText)
{
    auto note = kvld::MakeObject<TCaNote>();
    note->SetAutoSize(false);
    note->SetTransparency(255);
    note->SetCommaText("x");
    note->SetRect({10, 20, 110, 70});
    kvld::TRecordingShapeCanvas canvas;
    note->Draw(canvas, false, {});
    ASSERT_EQ(canvas.Calls.size(), 3u);
    // The fill comes first, since it would cover a frame or text drawn before it. The text starts
    // at 15, five units in from the left edge at 10, and shares the other three edges with the
    // box.
    EXPECT_EQ(canvas.Calls[0], "Fill 0xFFFFFFFF 10 20 110 70");
    EXPECT_EQ(canvas.Calls[1], "Frame 0xFF000000 10 20 110 70");
    EXPECT_EQ(canvas.Calls[2], "TextIn x\r\n tahoma 12 2 15 20 110 70");
}

struct NoteListTest : ::testing::Test {
    std::unique_ptr<TCaNoteList> List = kvld::MakeObject<TCaNoteList>();

    template <class T> T* AddNote(TNoteBox Box)
    {
        std::unique_ptr<T> note = kvld::MakeObject<T>();
        note->SetOwner(List.get());
        note->SetRect(Box);
        // Add answers the index of the new item, or -1 when it refuses the object.
        EXPECT_GE(List->Add(note.get()), 0);
        return note.release();
    }
};

TEST_F(NoteListTest, TakesNotesOnlyAndNamesTheRuleForOtherObjects)
{
    std::unique_ptr<TCaPointList> other = kvld::MakeObject<TCaPointList>();
    EXPECT_EQ(List->Add(other.get()), -1);
    EXPECT_EQ(List->GetCount(), 0);
    TCaBaseItemFactory notAnItem;
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { List->Remove(&notAnItem); }),
              "TCaNoteList的子项必须是TCaBaseItem或其派生类!");
}

// A label that counts the removal hooks it is given.
struct TCountingLabel : TCaLabel {
    // Static, so the count can be read after the labels are gone. All labels of this type share
    // it, so it is set to 0 before each measurement.
    static inline int Removals = 0;
    void BeforeRemove(TObject* Sender) override
    {
        ++Removals;
        TCaLabel::BeforeRemove(Sender);
    }
};

TEST_F(NoteListTest, ClearingTellsEachItemButFreeingTheListCallsNoItemBack)
{
    TCountingLabel::Removals = 0;
    AddNote<TCountingLabel>({0, 0, 10, 10});
    AddNote<TCountingLabel>({20, 0, 30, 10});
    List->Clear();
    EXPECT_EQ(TCountingLabel::Removals, 2);
    EXPECT_EQ(List->GetCount(), 0);

    AddNote<TCountingLabel>({0, 0, 10, 10});
    TCountingLabel::Removals = 0;
    List.reset();
    EXPECT_EQ(TCountingLabel::Removals, 0);
}

TEST_F(NoteListTest, FindsTheTopmostVisibleNote)
{
    TCaNote* lower = AddNote<TCaNote>({0, 0, 100, 100});
    TCaNote* upper = AddNote<TCaNote>({50, 50, 150, 150});
    // (60, 60) lies in both boxes, and the note added later wins.
    EXPECT_EQ(List->FindAt(60, 60, 1), upper);
    upper->SetVisible(false);
    EXPECT_EQ(List->FindAt(60, 60, 1), lower);
    EXPECT_EQ(List->FindAt(200, 200, 1), nullptr);
}

TEST_F(NoteListTest, ACopyMakesPlainNotesOfLabels)
{
    AddNote<TCaLabel>({0, 0, 10, 10})->SetFontSize(20);
    auto copy = kvld::MakeObject<TCaNoteList>();
    copy->Assign(List.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_STREQ(copy->GetItem(0)->ClassInfo().FName, "TCaNote");
    EXPECT_EQ(copy->GetNote(0)->GetFontSize(), 20);
}

TEST_F(NoteListTest, ReadsNotesAndLabelsByTheirClass)
{
    // Both elements use these attributes after their ID, hence the leading space. The first names
    // its class in CS; the second has no CS and becomes a TCaNote.
    const char* attrs = R"( AS="T" BC="0" LCL="0" LCT="0" LCR="1" LCB="1" AC="F" CR="0" TT="" FN="f" VS="T" AM="2")"
                        R"( TH="12" TX="" FC="0" SO="0" TP="0" SEL="F")";
    const std::string xml = std::string(R"(<NoteList ID="3" NM="x"><Note CS="TCaLabel" ID="8")") + attrs +
                            R"(/><Note ID="9")" + attrs + "/></NoteList>";
    ASSERT_TRUE(kvld::test::TElementHolder(*List, "NoteList").Read(xml));
    ASSERT_EQ(List->GetCount(), 2);
    EXPECT_STREQ(List->GetItem(0)->ClassInfo().FName, "TCaLabel");
    EXPECT_STREQ(List->GetItem(1)->ClassInfo().FName, "TCaNote");
    EXPECT_EQ(List->FindByIDText("9"), List->GetItem(1));
}

} // namespace
