#pragma once
// What the edge table "按坡度系数批量定义斜板" decides without its widgets: its
// grid of cells (row 0 the titles, one row per roof-outline edge), the
// coefficient/angle choice kept between uses, the flat-roof elevation, the
// checks of its OK button and the callbacks of the roof command. The form
// shows this state; the command reads and writes it through the interface.
#include "BusiModel/Commands/SlopedSlabs/unCaEditSlopeBoardInfoIntf.h"

#include <functional>
#include <string>
#include <vector>

namespace kvld {

class TEditSlopeBoardInfo : public ICaEditSlopeBoardInfo {
public:
    TEditSlopeBoardInfo();

    void SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                      std::function<void()> Changed) override;
    int GetRowCount() const override { return static_cast<int>(FRows.size()); }
    void SetRowCount(int Count) override;
    std::string GetCell(int Column, int Row) const override;
    void SetCell(int Column, int Row, const std::string& Text) override;
    int GetMode() const override { return FMode; }
    // Also the title of column 1 ("坡度系数" or "角度"); the choice is kept.
    void SetMode(int Mode) override;
    int GetKeptMode() const override { return FKeptMode; }
    std::string GetFlatRoofElevation() const override { return FFlatRoofElevation; }
    void SetFlatRoofElevation(const std::string& Text) { FFlatRoofElevation = Text; }
    int GetCurrentRow() const override { return FCurrentRow; }
    // The user moved to another row: the command repaints.
    void SetCurrentRow(int Row);
    bool IsVisible() const override { return FVisible; }
    void ShowAt(int X, int Y) override;
    void Hide() override;
    int GetLeft() const { return FLeft; }
    int GetTop() const { return FTop; }

    // The user's switch of the combo box: the slope cells are checked in the
    // mode in force (a refusal shows its message, names the cell and keeps
    // the mode: false); then, when the mode really changes, every slope cell
    // is converted between factor and angle.
    bool SwitchMode(int Mode);
    // A click on a cell: the flat-roof elevation is checked first (its
    // message may show; the click goes on). The cell left is checked by its
    // column and, with a ".", rounded to 3 decimals; a refusal shows its
    // message and gives the cell its text from before editing back, and it
    // stays current (false). A data cell clicked becomes current with its
    // text remembered.
    bool SelectCell(int Column, int Row);
    int GetCellColumn() const { return FCellColumn; }
    int GetCellRow() const { return FCellRow; }
    // A cell typed by the user: stored, and the command told.
    void EditCell(int Column, int Row, const std::string& Text);
    // Checks every row and the flat-roof elevation; a refusal shows its
    // information box and names the cell (or the flat-roof edit, column -1)
    // the focus returns to. Ratios ("1:2", "1/2") become plain numbers. True:
    // the command was called back.
    bool btnOkClick();
    void btnCancelClick();
    int GetFocusColumn() const { return FFocusColumn; }
    int GetFocusRow() const { return FFocusRow; }

private:
    bool Refuse(int Column, int Row, const std::string& Text);
    // The confirmed state a cancel returns to: the mode and every data cell.
    void SaveTexts();
    void RestoreTexts();

    std::vector<std::vector<std::string>> FRows;
    int FMode = modeCoefficient;
    int FKeptMode = modeCoefficient;
    std::string FFlatRoofElevation;
    int FCurrentRow = 0;
    bool FVisible = false;
    int FLeft = 0;
    int FTop = 0;
    // The current cell (-1 when none) and its text before editing.
    int FCellColumn = -1;
    int FCellRow = -1;
    std::string FCellText;
    std::vector<std::vector<std::string>> FSavedRows;
    int FSavedMode = modeCoefficient;
    bool FFirstShow = true;
    int FFocusColumn = 0;
    int FFocusRow = 0;
    std::function<void()> FConfirmed;
    std::function<void()> FCancelled;
    std::function<void()> FChanged;
};

} // namespace kvld
