/*
 * Holds the text grid for editing roof edges, with headings in row 0 and one edge in each later
 * row, and checks it when OK is pressed. Cells stay plain text until then, so half-typed input is
 * allowed. The mode decides whether the slope column is read as an angle or a coefficient. Results
 * and changes are reported through optional callbacks.
 */
#include "Forms/kvldEditSlopeBoardInfo.h"

#include "Forms/kvldInputElevAndCoe.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr int kColumns = 4;
constexpr double kHighestCoefficient = 12;
constexpr double kHighestAngle = 85.236;
constexpr double kWidestOverhang = 10000;
constexpr double kLowestElevation = -250;
constexpr double kHighestElevation = 500;
constexpr double kFlatRoofBound = 1000;

// Both bounds are included, and text that is not a number counts as out of range.
bool InRange(const std::string& Text, double Low, double High)
{
    double value = 0;
    return TryStrToFloat(Text, value) && value >= Low && value <= High;
}

// With the headings in row 0, the row index is the edge number: row 3 is "边线3".
std::string EdgeName(int Row) { return "边线" + IntToStr(Row); }

} // namespace

TEditSlopeBoardInfo::TEditSlopeBoardInfo()
{
    // The heading row must exist before it is filled.
    SetRowCount(1);
    FRows[0] = {"边线名称", "坡度系数", "挑出宽度(mm)", "边线标高(m)"};
}

void TEditSlopeBoardInfo::SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                                       std::function<void()> Changed)
{
    FConfirmed = std::move(Confirmed);
    FCancelled = std::move(Cancelled);
    FChanged = std::move(Changed);
}

void TEditSlopeBoardInfo::SetRowCount(int Count)
{
    // The heading row always remains, so a count of 0 gives 1. Growing keeps existing text and
    // adds rows of four empty cells.
    FRows.resize(static_cast<std::size_t>(Count < 1 ? 1 : Count), std::vector<std::string>(kColumns));
    // Pulls the selection back to the last row left, without calling FChanged.
    if (FCurrentRow >= GetRowCount())
        FCurrentRow = GetRowCount() - 1;
}

std::string TEditSlopeBoardInfo::GetCell(int Column, int Row) const
{
    if (Row < 0 || Row >= GetRowCount() || Column < 0 || Column >= kColumns)
        return {};
    return FRows[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Column)];
}

void TEditSlopeBoardInfo::SetCell(int Column, int Row, const std::string& Text)
{
    if (Row < 0 || Row >= GetRowCount() || Column < 0 || Column >= kColumns)
        return;
    FRows[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Column)] = Text;
}

void TEditSlopeBoardInfo::SetMode(int Mode)
{
    // A value other than modeAngle falls back to coefficients. Slope texts are not converted; they
    // are checked under the new mode at OK.
    FMode = Mode == modeAngle ? modeAngle : modeCoefficient;
    FKeptMode = FMode;
    FRows[0][colSlope] = FMode == modeAngle ? "角度" : "坡度系数";
}

void TEditSlopeBoardInfo::SetCurrentRow(int Row)
{
    // Choosing the current row again is ignored, so FChanged reports real moves only.
    if (Row < 0 || Row >= GetRowCount() || Row == FCurrentRow)
        return;
    FCurrentRow = Row;
    if (FChanged)
        FChanged();
}

void TEditSlopeBoardInfo::ShowAt(int X, int Y)
{
    FLeft = X;
    FTop = Y;
    FVisible = true;
}

void TEditSlopeBoardInfo::Hide() { FVisible = false; }

void TEditSlopeBoardInfo::EditCell(int Column, int Row, const std::string& Text)
{
    SetCell(Column, Row, Text);
    if (FChanged)
        FChanged();
}

// Returns false so that btnOkClick can report, note the cell to focus and stop in one statement.
bool TEditSlopeBoardInfo::Refuse(int Column, int Row, const std::string& Text)
{
    ShowInformation(Text);
    FFocusColumn = Column;
    FFocusRow = Row;
    return false;
}

// Stops at the first bad entry, going row by row and left to right. Empty cells are accepted.
// Coefficients rewritten in earlier rows stay rewritten even if a later row is refused.
bool TEditSlopeBoardInfo::btnOkClick()
{
    for (int row = 1; row < GetRowCount(); ++row) {
        std::string& slope = FRows[static_cast<std::size_t>(row)][colSlope];
        if (!slope.empty()) {
            double value = 0;
            if (FMode == modeAngle) {
                // Zero is excluded but the upper bound is allowed. The tangent of 85.236 degrees
                // is about 12, so this bound agrees with the highest coefficient.
                if (!TryStrToFloat(slope, value) || value <= 0 || value > kHighestAngle)
                    return Refuse(colSlope, row, EdgeName(row) + "的角度请输入(0,85.236]之间的实数！");
            } else {
                if (!TInputElevAndCoe::ParseCoefficient(slope, value) || value <= 0 || value > kHighestCoefficient)
                    return Refuse(colSlope, row,
                                  EdgeName(row) + "的坡度系数请输入(0,12]之间的实数！\n输入模式：1：X、1/Y、X.Y，X、Y为数字");
                // The cell keeps the parsed number instead of the typed form, which is why slope
                // is a non-const reference.
                slope = FloatToStr(value);
            }
        }
        const std::string& overhang = FRows[static_cast<std::size_t>(row)][colOverhang];
        if (!overhang.empty() && !InRange(overhang, -kWidestOverhang, kWidestOverhang))
            return Refuse(colOverhang, row, EdgeName(row) + "的挑出宽度请输入[-10000,10000]之间的实数！");
        const std::string& elevation = FRows[static_cast<std::size_t>(row)][colElevation];
        if (!elevation.empty() && !InRange(elevation, kLowestElevation, kHighestElevation))
            return Refuse(colElevation, row, EdgeName(row) + "的边线标高请输入[-250,500]之间的实数！");
    }
    if (!FFlatRoofElevation.empty() && !InRange(FFlatRoofElevation, -kFlatRoofBound, kFlatRoofBound))
        return Refuse(-1, 0, "平屋顶标高请输入[-1000,1000]之间的实数！");
    // Reached only when every check has passed; an empty callback is skipped because calling it
    // would throw.
    if (FConfirmed)
        FConfirmed();
    return true;
}

void TEditSlopeBoardInfo::btnCancelClick()
{
    // Hidden before the callback runs, so the callback already finds the window marked invisible.
    Hide();
    if (FCancelled)
        FCancelled();
}

} // namespace kvld
