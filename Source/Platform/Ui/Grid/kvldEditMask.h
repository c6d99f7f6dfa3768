#pragma once
// The cells' edit masks in the form the grids store them ("!9999/99/99;0;_": the
// mask, whether literals are kept in the text, the blank character), turned into
// the input mask of the toolkit's line edit.
#include <QString>

#include <string>
#include <vector>

namespace kvld {

struct TEditMask {
    // The line edit's input mask; empty for no mask.
    QString FInputMask;
    // Whether the text handed back keeps the mask's literal characters.
    bool FSaveLiterals = true;
    QChar FBlank = QLatin1Char('_');
    // Per position of the edited text: true where the mask puts a literal.
    std::vector<bool> FLiteralAt;

    bool IsMasked() const { return !FInputMask.isEmpty(); }
    // The text to hand back from the editor's displayed text: literals dropped
    // unless kept, unfilled positions left out.
    QString TextOf(const QString& Display) const;
};

// Mask characters: L/l letter, A/a letter or digit, C/c any character, 0/9 digit,
// # digit or sign (upper case required, lower case optional; 0 required, 9 and #
// optional), > upper case, < lower case, <> no case change, ! (blanks lead) has no
// counterpart and is dropped, \ takes the next character literally, : and / are the
// time and date separators, _ is a space; everything else is a literal.
TEditMask ParseEditMask(const std::string& Mask);

} // namespace kvld
