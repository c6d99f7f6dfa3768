#pragma once
// The grids' cell-parameter handler: every grid paints its cells in the colours
// of the program's colour rules, chosen by the kind of cell and of its row.
#include <string>
#include <string_view>

class QColor;
class QObject;
class TCaColorList;
struct TThunderFont;

// For a TThunderGrid sender (anything else is left alone): classifies the cell
// ACol, ARow of the column with data field FieldName and applies the rule of
// its class to Background and AFont. Colours carries the rules.
void GetGridCellColors(const TCaColorList& Colours, QObject* Sender, int ACol, QColor& Background, TThunderFont& AFont,
                       const std::string& FieldName, int ARow);
// The same with the program's global colour list.
void GetGridCellColors(QObject* Sender, int ACol, QColor& Background, TThunderFont& AFont, const std::string& FieldName,
                       int ARow);
// Applies the colour rule named Code to Background and AFont; false, with both
// untouched, when Colours has no such rule.
bool ApplyNamedGridColors(const TCaColorList& Colours, std::string_view Code, QColor& Background, TThunderFont& AFont);
