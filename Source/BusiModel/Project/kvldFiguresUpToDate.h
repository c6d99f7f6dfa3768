#pragma once
// Whether a project's figures follow its model. Without automatic
// calculation a change is calculated only lightly (no deductions are worked
// out), so the quantities, summaries and reports stay as the last
// calculation in full left them until "重新计算": a change after that
// calculation leaves them out of date, as does a project opened uncalculated.
#include <string_view>

class TCaProject;

namespace kvld {

// The status line's word while the figures are out of date.
inline constexpr std::string_view kFiguresOutOfDateText = "工程已修改，工程量需重新计算";
// The project element's attribute that keeps the state through saving and
// reopening ("T" while out of date; absent when up to date).
inline constexpr std::string_view kFiguresOutOfDateAttribute = "OOD";
// The question before printing or exporting out-of-date figures.
inline constexpr std::string_view kPrintOutOfDateQuestion =
    "工程修改后尚未重新计算，报表中的工程量不是最新结果。是否仍要打印？";
inline constexpr std::string_view kExportOutOfDateQuestion =
    "工程修改后尚未重新计算，报表中的工程量不是最新结果。是否仍要导出？";

bool FiguresOutOfDate(const TCaProject& Project);
// Changed since its last calculation in full: what the project keeps through
// saving (an opened project counts as calculated otherwise).
bool ChangedSinceFullCalculation(const TCaProject& Project);
// A change (true) or a calculation in full (false); nothing without a
// context.
void SetFiguresOutOfDate(const TCaProject& Project, bool OutOfDate);
// True when the project's figures are up to date; otherwise the user is
// asked Question, and the answer decides. True without a project.
bool GoesOnWithFiguresAsTheyAre(const TCaProject* Project, std::string_view Question);

} // namespace kvld
