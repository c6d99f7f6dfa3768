/*
 * Carries the look and text of a note, or of a note style in the settings, into plain fields and
 * back again. Each Load overwrites the fields and the line list, and the matching ApplyTo writes
 * them out. The text lives as untrimmed lines while it is edited; trailing blanks and blank last
 * lines go when it is read back. The label and note cases differ in the text: a label's is loaded
 * for show and not written back.
 */
#include "Forms/BoardDialogs/kvldEditNote.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

namespace kvld {

// Right alone gives kRight; right and centre down together, or no button at all, give kCentre.
int TEditNote::AlignmentOf(bool LeftDown, bool RightDown, bool CentreDown)
{
    if (LeftDown)
        return kLeft;
    return RightDown && !CentreDown ? kRight : kCentre;
}

void TEditNote::SetText(std::string_view Text)
{
    FLines.clear();
    // "A\r\nB\r\n" splits into "A\r", "B\r" and an empty part; the carriage returns are cut here
    // and the empty part is dropped below, leaving two lines.
    for (std::string_view line : SplitKeepingEmptyParts(Text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        FLines.emplace_back(line);
    }
    // A text ending in a line break ends its last line.
    if (!FLines.empty() && FLines.back().empty())
        FLines.pop_back();
}

std::vector<std::string> TEditNote::TrimmedLines() const
{
    std::vector<std::string> lines = FLines;
    // For a line of blanks find_last_not_of answers npos, and npos + 1 wraps to 0, so the whole
    // line is erased. Such lines at the end are then removed by the next loop, while blank lines
    // between others stay.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(" \t") + 1);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string TEditNote::GetText() const
{
    std::string text;
    for (const std::string& line : TrimmedLines()) {
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

void TEditNote::SetCommaText(std::string_view Text) { FLines = SplitCommaText(Text); }

std::string TEditNote::GetCommaText() const { return JoinCommaText(TrimmedLines()); }

void TEditNote::Load(TCaNote& Note, bool IsNote)
{
    FontName = Note.GetFontName();
    FontSize = Note.GetFontSize();
    FontColor = Color32(Note.GetFontColor());
    Color = Note.GetColor();
    BorderColor = Note.GetBorderColor();
    Transparency = Note.GetTransparency();
    // A stored value outside the three alignments is pulled to the nearest, 7 to kCentre, so the
    // cast in ApplyTo writes a valid one.
    Alignment = std::clamp<int>(Note.GetAlignment(), kLeft, kCentre);
    AutoSize = Note.GetAutoSize();
    AutoCenter = Note.GetAutoCenter();
    if (IsNote) {
        SetCommaText(Note.GetCommaText());
    } else {
        std::string shown;
        Note.GetText(shown);
        SetText(shown);
    }
}

void TEditNote::ApplyTo(TCaNote& Note, bool IsNote) const
{
    // One undo step, left out when the dialog changed nothing.
    const TTransactionScope step("编辑便签", TTransactionScope::TUnchanged::Dropped);
    Note.SetFontName(FontName);
    Note.SetFontSize(FontSize);
    Note.SetFontColor(WinColor(FontColor));
    // A note takes its fill and border colours as TColor32; its font colour is a Windows colour
    // and needs converting. The settings below convert all three.
    Note.SetColor(Color);
    Note.SetBorderColor(BorderColor);
    // Clamped before the cast, which would otherwise wrap: 300 would become 44 instead of 255.
    Note.SetTransparency(static_cast<std::uint8_t>(std::clamp(Transparency, 0, 255)));
    Note.SetAlignment(static_cast<std::uint8_t>(Alignment));
    Note.SetAutoSize(AutoSize);
    Note.SetAutoCenter(AutoCenter);
    // A label's text comes from what it labels.
    if (IsNote)
        Note.SetCommaText(GetCommaText());
    // The box that follows the new text and font is part of the step.
    TBitmap32 measure(1, 1);
    TBitmapShapeCanvas canvas(measure);
    Note.LayOut(canvas);
}

void TEditNote::Load(const TNoteSetting& Setting)
{
    FontName = Setting.FontName;
    FontSize = Setting.FontSize;
    FontColor = Color32(Setting.FontColor);
    Color = Color32(Setting.Color);
    BorderColor = Color32(Setting.BorderColor);
    Transparency = Setting.Transparency;
    Alignment = std::clamp<int>(Setting.Alignment, kLeft, kCentre);
    AutoSize = Setting.AutoSize;
    AutoCenter = Setting.AutoCenter;
    // Settings never read from a file keep their template in the older text.
    SetCommaText(Setting.GetCommaText().empty() ? Setting.Text : Setting.GetCommaText());
}

void TEditNote::ApplyTo(TNoteSetting& Setting, bool IsNote) const
{
    Setting.FontName = FontName;
    Setting.FontSize = FontSize;
    Setting.FontColor = WinColor(FontColor);
    Setting.Color = WinColor(Color);
    Setting.BorderColor = WinColor(BorderColor);
    Setting.Transparency = static_cast<std::uint8_t>(std::clamp(Transparency, 0, 255));
    Setting.Alignment = static_cast<std::uint8_t>(Alignment);
    Setting.AutoSize = AutoSize;
    Setting.AutoCenter = AutoCenter;
    if (IsNote)
        Setting.SetCommaText(GetCommaText());
}

} // namespace kvld
