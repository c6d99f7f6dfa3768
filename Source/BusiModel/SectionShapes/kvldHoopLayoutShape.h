#pragma once
// What the hoop layouts of a rectangular section share: their preview sketch in
// the 300 x 300 example picture (closed hoops with their hooks and corner bars,
// tie lines, the name note) and their hoop rows taken from the hoop formula
// table. The outer square of every preview is 160 wide with its corner at
// (52, 61).
#include <span>
#include <string_view>

class TCaBaseSteelParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

inline constexpr double kHoopLayoutSide = 160;
inline constexpr double kHoopLayoutLeft = 52;
inline constexpr double kHoopLayoutTop = 61;

void AddLayoutLine(TCaParamDrawingList& List, double X1, double Y1, double X2, double Y2);
void AddLayoutPoint(TCaParamDrawingList& List, double X, double Y);
// The four sides, two hook lines at the corner (X1, Y2) and four corner bars.
void AddLayoutHoop(TCaParamDrawingList& List, double X1, double Y1, double X2, double Y2);
// The outer square.
void AddLayoutOuterHoop(TCaParamDrawingList& List);
// The note beside the square that names the layout.
void AddLayoutNote(TCaParamDrawingList& List, std::string_view Text);

// One hoop row of a layout: the formula row it takes and what the row is.
struct THoopLayoutRow {
    std::string_view Limbs;
    std::string_view TypeNum;
    std::string_view FormulaCode;
    std::string_view LineSteelNum;
    std::string_view Name;
    std::string_view PicNum;
    // A single-leg tie takes the table's tie length as its L.
    bool Tie = false;
};

// The category "柱", which every layout serves.
void AddLayoutCategory(TCaBaseSteelParameterizeShape& Shape);
// Appends the rows to the shape's hoop rows from its hoop formula table. B and
// H of a horizontal layout get swapped section sizes when Evaluate is set; a
// vertical layout always reads its H as the first size. A row the table lacks
// is left out; without a table no row is made.
void AddLayoutHoopRows(TCaBaseSteelParameterizeShape& Shape, bool Horizontal, bool Evaluate,
                       std::span<const THoopLayoutRow> Rows);

} // namespace kvld
