/*
 * Keeps the edge table's cells, mode and current cell, and checks them whenever the user leaves a
 * cell, switches the mode or presses OK. Row 0 holds the titles, so loops over the data start at
 * row 1. A refusal goes through Refuse, which shows the message and records where the focus
 * belongs. The last confirmed data rows are kept apart, so a cancel can put them back. The owner
 * hears of events through three callbacks, each of which may be empty.
 */
#include "Forms/SlopedSlabs/kvldEditSlopeBoardInfo.h"

#include "Forms/SlopedSlabs/kvldSlopeCellCheck.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr int kColumns = 4;

} // namespace

TEditSlopeBoardInfo::TEditSlopeBoardInfo()
{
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
    // The title row is never dropped: a count of 0 or less still leaves one row. Rows that stay
    // keep their texts, and new ones start with four empty cells.
    FRows.resize(static_cast<std::size_t>(Count < 1 ? 1 : Count), std::vector<std::string>(kColumns));
    // Shrinking could leave the current row past the end, so it falls back to the last row.
    // FChanged is not called for this.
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
    // Any value other than modeAngle counts as the coefficient mode. The cells are not converted
    // here; SwitchMode does that before it calls this.
    FMode = Mode == modeAngle ? modeAngle : modeCoefficient;
    FKeptMode = FMode;
    FRows[0][colSlope] = FMode == modeAngle ? "角度" : "坡度系数";
}

void TEditSlopeBoardInfo::SetCurrentRow(int Row)
{
    // Selecting the same row again is ignored, so FChanged runs only when the row really changes.
    if (Row < 0 || Row >= GetRowCount() || Row == FCurrentRow)
        return;
    FCurrentRow = Row;
    if (FChanged)
        FChanged();
}

// Saves the texts on the first show, and later only when rows were added since the last save. With
// 3 saved rows and 5 rows in the grid, 3 + 1 < 5 saves again; with 4 rows the older confirmed
// state stays.
void TEditSlopeBoardInfo::ShowAt(int X, int Y)
{
    FLeft = X;
    FTop = Y;
    FVisible = true;
    // Rows the command added since count as confirmed as they are.
    if (FFirstShow || FSavedRows.size() + 1 < FRows.size())
        SaveTexts();
    FFirstShow = false;
}

void TEditSlopeBoardInfo::SaveTexts()
{
    FSavedMode = FMode;
    FSavedRows.assign(FRows.begin() + 1, FRows.end());
}

void TEditSlopeBoardInfo::RestoreTexts()
{
    // The saved rows fit only a grid of the same size. If the row count has changed since, neither
    // the cells nor the mode are restored.
    if (FSavedRows.size() + 1 != FRows.size())
        return;
    std::copy(FSavedRows.begin(), FSavedRows.end(), FRows.begin() + 1);
    SetMode(FSavedMode);
}

bool TEditSlopeBoardInfo::SelectCell(int Column, int Row)
{
    // Only informs: the cell check below still runs, and the result does not depend on this
    // elevation.
    if (!ValidateFlatRoofElevation(FFlatRoofElevation))
        ShowInformation(kFlatRoofRefused);
    const bool data = Column > 0 && Column < kColumns && Row > 0 && Row < GetRowCount();
    // Checks the cell being left, if there is one and its row still exists. A click on the same
    // cell skips the check, so typing in it is not interrupted.
    if (FCellColumn > 0 && FCellRow > 0 && FCellRow < GetRowCount() && (Column != FCellColumn || Row != FCellRow)) {
        std::string& text = FRows[static_cast<std::size_t>(FCellRow)][static_cast<std::size_t>(FCellColumn)];
        const bool valid = FCellColumn == colSlope ? ValidateSlopeCell(text, FMode == modeCoefficient)
                                                   : ValidateNumberCell(text, FCellColumn == colElevation);
        if (!valid) {
            text = FCellText;
            return Refuse(FCellColumn, FCellRow,
                          FCellColumn == colSlope        ? kSlopeCellRefused
                          : FCellColumn == colElevation ? kElevationCellRefused
                                                        : kOverhangCellRefused);
        }
        text = RoundCellText(text);
    }
    // A click on a title or in column 0 is allowed but does not become the current cell, so the
    // previous one is checked again on the next move.
    if (!data)
        return true;
    FCellColumn = Column;
    FCellRow = Row;
    // Taken after the checks, as the text to fall back on if the edit is refused later.
    FCellText = GetCell(Column, Row);
    return true;
}

bool TEditSlopeBoardInfo::SwitchMode(int Mode)
{
    const bool factors = FMode == modeCoefficient;
    // All rows are checked before any is converted, so a refusal never leaves a mix of factors and
    // angles. The check may already have turned ratios into plain numbers, even when the mode then
    // stays the same.
    for (int row = 1; row < GetRowCount(); ++row)
        if (!ValidateSlopeCell(FRows[static_cast<std::size_t>(row)][colSlope], factors))
            return Refuse(colSlope, row, kSlopeCellRefused);
    const int mode = Mode == modeAngle ? modeAngle : modeCoefficient;
    if (mode == FMode)
        return true;
    for (int row = 1; row < GetRowCount(); ++row) {
        std::string& slope = FRows[static_cast<std::size_t>(row)][colSlope];
        slope = ConvertSlopeText(slope, mode == modeAngle);
    }
    SetMode(mode);
    if (FChanged)
        FChanged();
    return true;
}

void TEditSlopeBoardInfo::Hide() { FVisible = false; }

void TEditSlopeBoardInfo::EditCell(int Column, int Row, const std::string& Text)
{
    SetCell(Column, Row, Text);
    if (FChanged)
        FChanged();
}

bool TEditSlopeBoardInfo::Refuse(int Column, int Row, const std::string& Text)
{
    ShowInformation(Text);
    FFocusColumn = Column;
    FFocusRow = Row;
    return false;
}

bool TEditSlopeBoardInfo::btnOkClick()
{
    // Column -1 stands for the flat-roof edit, which is not part of the grid.
    if (!ValidateFlatRoofElevation(FFlatRoofElevation))
        return Refuse(-1, 0, kFlatRoofRefused);
    for (int row = 1; row < GetRowCount(); ++row) {
        std::vector<std::string>& cells = FRows[static_cast<std::size_t>(row)];
        if (!ValidateSlopeCell(cells[colSlope], FMode == modeCoefficient))
            return Refuse(colSlope, row, kSlopeCellRefused);
        if (!ValidateNumberCell(cells[colOverhang], false))
            return Refuse(colOverhang, row, kOverhangCellRefused);
        if (!ValidateNumberCell(cells[colElevation], true))
            return Refuse(colElevation, row, kElevationCellRefused);
        // Runs once the whole row has passed. If a later row is refused, the rows before it stay
        // rounded.
        for (int column = colSlope; column <= colElevation; ++column)
            cells[static_cast<std::size_t>(column)] = RoundCellText(cells[static_cast<std::size_t>(column)]);
    }
    // Saved before the callback, so a later cancel returns to exactly the texts confirmed here.
    SaveTexts();
    if (FConfirmed)
        FConfirmed();
    return true;
}

void TEditSlopeBoardInfo::btnCancelClick()
{
    // Unconfirmed edits are dropped.
    RestoreTexts();
    // Texts are restored and the table hidden before the callback, so the command already sees the
    // confirmed state when it runs.
    Hide();
    if (FCancelled)
        FCancelled();
}

} // namespace kvld
