#pragma once
// What the grid dialog of the polygon editor ("定义网格") decides without its
// widgets: the four whole-millimetre texts of the grid's horizontal total
// length and spacing and vertical total length and spacing, and their checks
// on "确定".
#include <array>
#include <string>
#include <string_view>

namespace kvld {

class TSetGridPropertyPage {
public:
    enum TField { HorizontalLength, HorizontalSpacing, VerticalLength, VerticalSpacing };

    // The four edits show the integers as decimal text.
    void SetValues(int HorizontalLengthValue, int HorizontalSpacingValue, int VerticalLengthValue,
                   int VerticalSpacingValue);
    const std::string& GetText(TField Field) const { return FTexts[Field]; }
    void SetText(TField Field, std::string_view Text) { FTexts[Field] = Text; }

    // Only the digits and copy, backspace, Enter, cut and undo pass.
    static bool EditKeyPress(char32_t Key);
    // The first field in error after its message, -1 when the dialog may close
    // with OK.
    int btnSaveClick() const;
    // The trimmed text as an integer, Fallback when it is none (the editor
    // takes 1000, 100, 1000 and 100).
    int GetValue(TField Field, int Fallback) const;

private:
    std::array<std::string, 4> FTexts;
};

} // namespace kvld
