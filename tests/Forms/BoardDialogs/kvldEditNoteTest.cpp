// The note editor's values: the track bar runs against the transparency, the
// alignment buttons decide by the left one first, the memo's lines are read
// back without trailing blanks, and a label's text is never written back.
#include "Forms/BoardDialogs/kvldEditNote.h"

#include "BusiModel/Shapes/unCaNote.h"

#include <gtest/gtest.h>

namespace {

TEST(EditNote, TransparencyAlignmentAndLines)
{
    EXPECT_EQ(kvld::TEditNote::TrackPosition(55), 200);
    EXPECT_EQ(kvld::TEditNote::TransparencyAt(200), 55);
    struct TCase {
        bool Left, Right, Centre;
        int Alignment;
    };
    for (const TCase& c : {TCase{true, true, false, 0}, TCase{false, true, false, 1}, TCase{false, true, true, 2},
                           TCase{false, false, false, 2}})
        EXPECT_EQ(kvld::TEditNote::AlignmentOf(c.Left, c.Right, c.Centre), c.Alignment)
            << c.Left << c.Right << c.Centre;

    kvld::TEditNote values;
    values.SetText("一层  \r\n柱 KZ1 \n\n");
    EXPECT_EQ(values.GetText(), "一层\r\n柱 KZ1");
    EXPECT_EQ(values.GetCommaText(), "一层,\"柱 KZ1\"");
    values.SetCommaText("a,\"b c \"");
    EXPECT_EQ(values.GetText(), "a\r\nb c");
}

TEST(EditNote, ANoteTakesItsTypedTextAndALabelKeepsItsOwn)
{
    auto note = kvld::MakeObject<TCaNote>();
    note->SetCommaText("旧");
    note->SetTransparency(55);
    note->SetAlignment(1);
    kvld::TEditNote values;
    values.Load(*note, true);
    EXPECT_EQ(values.GetText(), "旧");
    EXPECT_EQ(values.Transparency, 55);
    EXPECT_EQ(values.Alignment, 1);
    values.SetText("新的\n便签");
    values.Transparency = 10;
    values.ApplyTo(*note, true);
    EXPECT_EQ(note->GetCommaText(), "新的,便签");
    EXPECT_EQ(note->GetTransparency(), 10);

    values.SetText("改过");
    values.ApplyTo(*note, false);
    EXPECT_EQ(note->GetCommaText(), "新的,便签") << "a label's text is what it labels";
}

} // namespace
