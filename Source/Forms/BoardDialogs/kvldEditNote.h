#pragma once
// What the note editor "编辑标签" decides without its widgets: the look and
// text of a label or note as the dialog shows them (the transparency as the
// track bar's position, the alignment as three buttons), read from the note
// and written back to it after OK.
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaNote;
class TNoteSetting;

namespace kvld {

class TEditNote {
public:
    enum TAlignment { kLeft = 0, kRight = 1, kCentre = 2 };

    std::string FontName;
    std::int32_t FontSize = 0;
    TColor32 FontColor = 0;
    TColor32 Color = 0;
    TColor32 BorderColor = 0;
    int Transparency = 0;
    int Alignment = kLeft;
    bool AutoSize = false;
    bool AutoCenter = false;

    // The track bar "透明度：" runs the other way: position 255 is opaque.
    static int TrackPosition(int Transparency) { return 255 - Transparency; }
    static int TransparencyAt(int Position) { return 255 - Position; }
    // The buttons' state: left when its button is down, else right when only
    // the right one is, else centre.
    static int AlignmentOf(bool LeftDown, bool RightDown, bool CentreDown);

    // The memo's lines, as plain text or comma text; read back without the
    // lines' trailing blanks.
    void SetText(std::string_view Text);
    std::string GetText() const;
    void SetCommaText(std::string_view Text);
    std::string GetCommaText() const;
    const std::vector<std::string>& GetLines() const { return FLines; }

    // A label shows its display text, read only; a note its own text, which
    // the user edits and OK writes back.
    void Load(TCaNote& Note, bool IsNote);
    void ApplyTo(TCaNote& Note, bool IsNote) const;
    // The default style of new labels or notes in the drawing settings, with
    // its sample text (the stored template); OK writes the look back, and a
    // note's text too (a label's sample text is only shown).
    void Load(const TNoteSetting& Setting);
    void ApplyTo(TNoteSetting& Setting, bool IsNote) const;

private:
    std::vector<std::string> TrimmedLines() const;

    std::vector<std::string> FLines;
};

} // namespace kvld
