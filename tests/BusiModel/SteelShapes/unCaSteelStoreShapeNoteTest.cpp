/*
 * Checks text notes on a steel figure: hit tests on a four-cornered frame, lookup by position and
 * by text in a note list, background colours after drawing, reading back from XML, and moving and
 * turning. The tests get their framed notes from FramedNote, which hands over a unique_ptr. Where
 * a list is used, the note gets the list as its owner, is released into Add, and is then followed
 * through a raw pointer.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A note with its text properties and the four corners of a 10 x 4 frame.
std::unique_ptr<TCaSteelStoreShapeNote> FramedNote(const char* Text, bool Variable = false)
{
    auto note = TCaSteelStoreShapeNote::CreateVariable(Variable);
    auto defaults = kvld::MakeObject<TCaSteelPropertyParamList>();
    defaults->InitDefaults();
    defaults->FindParam("文本内容")->SetValue(Text);
    // The default list dies when this function returns, while the tests read the text and font
    // later, so the note must take over what it needs during this call.
    note->SetSteelPropertyParamList(defaults.get());
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 4.0}, {10.0, 4.0}, {10.0, 0.0}})
        note->AddFramePoint(x, y);
    return note;
}

} // namespace

TEST(SteelStoreShapeNote, HitsInsideItsFrameAndTakesItsTextGroup)
{
    auto note = FramedNote("L1");
    EXPECT_EQ(note->GetSteelPropertyParamList()->GetCount(), 5);
    // The frame already has its four corners, so a fifth point is refused with -1.
    EXPECT_EQ(note->AddFramePoint(1, 1), -1);
    EXPECT_EQ(note->HitTest(5, 2, 1), phShape);
    EXPECT_EQ(note->HitTest(10, 2, 1), phShape); // on an edge
    EXPECT_EQ(note->HitTest(11, 2, 1), phNone);
    EXPECT_EQ(note->GetTextSize(), 100);
    EXPECT_EQ(note->GetFontName(), "tahoma");

    auto list = kvld::MakeObject<TCaSteelStoreShapeNoteList>();
    TCaSteelStoreShapeNote* lower = note.get();
    note->SetOwner(list.get());
    list->Add(note.release());
    auto upper = FramedNote("l2");
    TCaSteelStoreShapeNote* top = upper.get();
    upper->SetOwner(list.get());
    list->Add(upper.release());
    // Both notes have the same frame, so (5, 2) lies in both and the one added last wins.
    EXPECT_EQ(list->FindShapeAt(5, 2, 1), top);
    EXPECT_TRUE(list->ContainsText("L2"));
    EXPECT_FALSE(list->ContainsText("L3"));
    // An object that is not a note is refused. The temporary still belongs to its unique_ptr and
    // dies at the end of this statement, so the list must not hold on to it.
    EXPECT_EQ(list->Add(kvld::MakeObject<TCaSteelStorePointList>().get()), -1);
    lower->SetSelected(true);
    list->RotateSelected({0, 0}, 1);
    // Corner 2 was added at (10, 4) and still has X = 10 after the turn, although its note is
    // selected.
    EXPECT_EQ(lower->GetSteelPointList()->Points(2)->GetX(), 10);
    EXPECT_EQ(list->GetSelectedNotes(), (std::vector<TCaSteelStoreShapeNote*>{lower}));
}

TEST(SteelStoreShapeNote, VariablesKeepTheirBackgroundAndNotesRoundTrip)
{
    auto variable = FramedNote("L1", true);
    auto word = FramedNote("L2");
    kvld::TBitmap32 bitmap(20, 20);
    for (TCaSteelStoreShapeNote* note : {variable.get(), word.get()})
        note->Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_EQ(variable->GetBackColor32(), 0xFFFF0000u);
    EXPECT_EQ(word->GetBackColor32(), 0xFFFFFFFFu);

    variable->SetValue(2.5);
    variable->SetSelected(true);
    auto read = kvld::MakeObject<TCaSteelStoreShapeNote>();
    kvld::test::TElementHolder holder(*read, "SteelShapeNote");
    std::string error;
    ASSERT_TRUE(holder.Read(kvld::test::Written(*variable), &error)) << error;
    EXPECT_EQ(read->GetValue(), 2.5);
    EXPECT_TRUE(read->GetIsVariable());
    EXPECT_TRUE(read->GetSelected());
    EXPECT_EQ(read->GetBackColor32(), 0xFFFF0000u);
    EXPECT_EQ(read->GetSteelPointList()->GetCount(), 4);
    EXPECT_EQ(read->GetText(), "L1");

    // The second read goes into the same object: the absent value falls back to 0 instead of
    // staying 2.5, while the absent colour keeps what the first read set.
    ASSERT_TRUE(holder.Read("<SteelShapeNote ID=\"1\" VAR=\"F\" SEL=\"F\"/>"));
    EXPECT_EQ(read->GetValue(), 0);
    EXPECT_EQ(read->GetBackColor32(), 0xFFFF0000u);
}

TEST(SteelStoreShapeNote, MovingACornerTurnsTheNote)
{
    auto note = FramedNote("L1");
    note->MovePoint(0, 1, 1);
    // Corner 0 was the one named in the move, yet corner 3 goes from x = 10 to 11 with it.
    EXPECT_EQ(note->GetSteelPointList()->Points(3)->GetX(), 11);
    EXPECT_EQ(note->GetAngle(), 0);
    note->Rotate(std::numbers::pi / 2);
    EXPECT_NEAR(note->GetAngle(), std::numbers::pi / 2, 1e-12);
}

TEST(SteelStoreShapeNoteList, TheLaterOfTwoOverlappingNotesIsFoundAndTextsMatchInAnyCase)
{
    auto notes = kvld::MakeObject<TCaSteelStoreShapeNoteList>();
    TCaSteelStoreShapeNote* earlier = FramedNote("La").release();
    TCaSteelStoreShapeNote* later = FramedNote("Lb").release();
    for (TCaSteelStoreShapeNote* note : {earlier, later}) {
        note->SetOwner(notes.get());
        notes->Add(note);
    }
    EXPECT_EQ(notes->FindShapeAt(5, 2, 1), later);
    EXPECT_EQ(notes->FindShapeAt(50, 2, 1), nullptr);
    EXPECT_TRUE(notes->ContainsText("lA"));
    EXPECT_TRUE(notes->ContainsText("LB"));
    // "L" begins both texts and is still not found, so the whole text has to match.
    EXPECT_FALSE(notes->ContainsText("L"));
}
