#pragma once
// The extend data of a note: its text, font, colours, opacity and rectangle (in
// sheet coordinates), stored as "ExShapeData". Unlike the other extend data it
// takes part in undo with the note. A new note takes its look from the note
// settings of the drawing settings.
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>

class TCaNoteShapeData : public TCaExtendShapeData {
    KVLD_CLASS(TCaNoteShapeData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    // From the note settings (ResetToSettings).
    TCaNoteShapeData();

    // BorderColor, Opacity, FontName, FontColor, Alignment and the note text
    // from the note settings.
    virtual void ResetToSettings();

    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    kvld::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(kvld::TColor Value) { FBorderColor = Value; }
    bool GetFlagAC() const { return FFlagAC; }
    std::string GetFontName() const { return FFontName.str(); }
    void SetFontName(std::string_view Value) { FFontName = Value; }
    // 0 left, 1 right, 2 centre.
    std::uint8_t GetAlignment() const { return FAlignment; }
    void SetAlignment(std::uint8_t Value) { FAlignment = Value; }
    std::int32_t GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(std::int32_t Value) { FTextHeight = Value; }
    // The note text as a comma text, one field per line.
    std::string GetNoteText() const { return FNoteText.str(); }
    void SetNoteText(std::string_view Value) { FNoteText = Value; }
    std::string GetReadOnlyText() const { return FReadOnlyText.str(); }
    void SetReadOnlyText(std::string_view Value) { FReadOnlyText = Value; }
    kvld::TColor GetFontColor() const { return FFontColor; }
    void SetFontColor(kvld::TColor Value) { FFontColor = Value; }
    std::int32_t GetFlagSO() const { return FFlagSO; }
    // The alpha of the fill and the border lines.
    std::uint8_t GetOpacity() const { return FOpacity; }
    void SetOpacity(std::uint8_t Value) { FOpacity = Value; }
    // The note rectangle in sheet coordinates.
    void SetRect(float Left, float Top, float Right, float Bottom);
    float GetRectLeft() const { return FRectLeft; }
    float GetRectTop() const { return FRectTop; }
    float GetRectRight() const { return FRectRight; }
    float GetRectBottom() const { return FRectBottom; }
    // Grips 0..7 selected for resizing, one bit each; not stored.
    std::uint8_t GetSelectedGrips() const { return FSelectedGrips; }
    void SetSelectedGrips(std::uint8_t Value) { FSelectedGrips = Value; }

    // The note text's lines joined by line breaks.
    std::string GetText() const { return CommaTextToLines(FNoteText.view()); }
    static std::string CommaTextToLines(std::string_view CommaText);

    // Every field of another note data, the selected grips included.
    void Assign(TObject* Source) override;
    // AS, BC, AC, FN, AM, TH, COMMATX, ROCOMMATX, FC, SO, TP, LCL, LCT, LCR, LCB
    // in order; the first missing or malformed one ends the reading, keeping
    // what was read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    bool FAutoSize = false;
    kvld::TColor FBorderColor = 0;
    bool FFlagAC = false;
    kvld::PageString FFontName{"tahoma"};
    std::uint8_t FAlignment = 0;
    std::int32_t FTextHeight = 10;
    kvld::PageString FNoteText;
    kvld::PageString FReadOnlyText;
    kvld::TColor FFontColor = 0;
    std::int32_t FFlagSO = 0;
    std::uint8_t FOpacity = 0;
    float FRectLeft = 0;
    float FRectTop = 0;
    float FRectRight = 0;
    float FRectBottom = 0;
    std::uint8_t FSelectedGrips = 0;
};
