/*
 * Wraps a TVerifyEntry to place a vertex relative to a base point, and adds paired direction
 * buttons with their glyphs. The entry holds the points, texts and direction switches; the glyph
 * numbers and the check box are kept here. FormShow resets the typed values but leaves the
 * directions and the page as they were.
 */
#include "Forms/BoardDialogs/kvldVerifyFirstEntry.h"

#include "BusiModel/Render/unCaDrawSetting.h"

namespace kvld {

namespace {

struct TGlyphRow {
    TVerifyFirstEntry::TDirection Partner;
    int Pressed;
    int PartnerGlyph;
};

// By the pressed button (Left, Right, Up, Down): its partner, its glyph and
// the partner's.
constexpr TGlyphRow kGlyphRows[] = {
    {TVerifyFirstEntry::TDirection::Right, 2, 7},
    {TVerifyFirstEntry::TDirection::Left, 3, 6},
    {TVerifyFirstEntry::TDirection::Down, 0, 5},
    {TVerifyFirstEntry::TDirection::Up, 1, 4},
};

// The enum order must match the rows of kGlyphRows and the slots of FGlyphs.
int IndexOf(TVerifyFirstEntry::TDirection Direction) { return static_cast<int>(Direction); }

} // namespace

TVerifyFirstEntry::TVerifyFirstEntry()
{
    // Two presses, one per pair, fill all four glyph slots: Right writes 3 and 6, Up writes 0 and
    // 5.
    PressDirection(TDirection::Right);
    PressDirection(TDirection::Up);
}

void TVerifyFirstEntry::FormShow()
{
    FEntry.edtXVerifyChange("0");
    FEntry.edtYVerifyChange("0");
    FEntry.SetAngleText("0");
    FEntry.SetLength(0);
}

void TVerifyFirstEntry::PressDirection(TDirection Direction)
{
    const TGlyphRow& row = kGlyphRows[IndexOf(Direction)];
    FGlyphs[IndexOf(Direction)] = row.Pressed;
    FGlyphs[IndexOf(row.Partner)] = row.PartnerGlyph;
    if (Direction == TDirection::Left || Direction == TDirection::Right)
        FEntry.SetVerifyRight(Direction == TDirection::Right);
    else
        FEntry.SetVerifyDown(Direction == TDirection::Down);
}

// Both buttons of a pair read the same switch, so exactly one of them is down.
bool TVerifyFirstEntry::IsDown(TDirection Direction) const
{
    switch (Direction) {
    case TDirection::Left:
        return !FEntry.GetVerifyRight();
    case TDirection::Right:
        return FEntry.GetVerifyRight();
    case TDirection::Up:
        return !FEntry.GetVerifyDown();
    case TDirection::Down:
        return FEntry.GetVerifyDown();
    }
    return false;
}

int TVerifyFirstEntry::GetGlyph(TDirection Direction) const { return FGlyphs[IndexOf(Direction)]; }

void TVerifyFirstEntry::btnOkClick()
{
    FEntry.ComputeEndPoint();
    TCaDrawSetting& setting = GetDrawSetting();
    setting.VerifyPoint = !FDontShowAgain;
    setting.SaveSysDef();
}

} // namespace kvld
