#pragma once
// What the sheet panels and the sheet dialogs ask of the drawing board and of
// the main window, and the host that the workbench gives them over its board.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaBluePrint;

namespace kvld {

class TImageBoard;

class ISheetPanelHost {
public:
    virtual ~ISheetPanelHost() = default;
    // The board shows the sheet; false when it did not take it.
    virtual bool ShowBluePrint(TCaBluePrint* Sheet) = 0;
    // The board's background image and tool bar shown again, or hidden.
    virtual void ShowBackground(bool Visible) = 0;
    // The sheet is about to be freed: a board that shows it shows none.
    virtual void ForgetBluePrint(TCaBluePrint* /*Sheet*/) {}
    // The board's floor filter text, and its floor box filled from it.
    virtual void SetFloorFilter(const std::string& FloorFilter) = 0;
    virtual void FillFloorBox() = 0;
    // The board ends what is being drawn.
    virtual void FinishDrawing() = 0;
    // The parameter panel's pop-up section editor hidden.
    virtual void HideParameterEditor() {}
    // The main window's flag that a sheet is being shown on the board.
    virtual bool IsSheetLoading() const = 0;
    virtual void SetSheetLoading(bool Value) = 0;
    // The program's other forms take input, or not.
    virtual void EnableForms(bool Enabled) = 0;
    // A sheet panel showed the sheet: the floor settings window follows it.
    virtual void SheetShown(TCaBluePrint* Sheet) = 0;
    // The board's floor status line shows its text for no sheet.
    virtual void ShowFloorStatus() = 0;
    // A CAD sheet was switched to: the board's irregular-pillar recognition
    // panel, when it exists, starts again from the drawing's layers.
    virtual void ResetPillarRecognition() = 0;
    // The axis-net definition panel refreshes for the project, unless the
    // navigator shows its axis-net group.
    virtual void RefreshAxisNetPanel() = 0;
};

// The yes, no and cancel questions of the sheet dialogs: the answer is mrYes,
// mrNo or mrCancel (kvldMessageFormPlan.h).
using TAskYesNoCancel = std::function<int(std::string_view Text)>;

// The host over the workbench's drawing board. The board has no background
// switch of its own yet: its last request is kept.
class TBoardSheetPanelHost : public ISheetPanelHost {
public:
    explicit TBoardSheetPanelHost(std::weak_ptr<TImageBoard> Board) : FBoard(std::move(Board)) {}

    bool ShowBluePrint(TCaBluePrint* Sheet) override;
    void ShowBackground(bool Visible) override { BackgroundVisible = Visible; }
    void ForgetBluePrint(TCaBluePrint* Sheet) override;
    // The filter text is kept and goes to the board's floor box.
    void SetFloorFilter(const std::string& FloorFilter) override;
    void FillFloorBox() override;
    void FinishDrawing() override;
    void HideParameterEditor() override
    {
        if (OnHideParameterEditor)
            OnHideParameterEditor();
    }
    bool IsSheetLoading() const override { return FSheetLoading; }
    void SetSheetLoading(bool Value) override { FSheetLoading = Value; }
    void EnableForms(bool Enabled) override;
    void SheetShown(TCaBluePrint* Sheet) override
    {
        if (OnSheetShown)
            OnSheetShown(Sheet);
    }

    void ShowFloorStatus() override
    {
        if (OnShowFloorStatus)
            OnShowFloorStatus();
    }
    void ResetPillarRecognition() override {}
    void RefreshAxisNetPanel() override {}

    bool BackgroundVisible = true;
    std::string FloorFilterText;
    std::function<void(TCaBluePrint*)> OnSheetShown;
    // The floor status line takes its text for no sheet.
    std::function<void()> OnShowFloorStatus;
    std::function<void()> OnHideParameterEditor;

private:
    std::weak_ptr<TImageBoard> FBoard;
    bool FSheetLoading = false;
};

} // namespace kvld
