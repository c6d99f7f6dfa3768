#pragma once
// What the main window's drawing-board actions do, without widgets: which
// target each action reaches, which placement command it starts and whether
// that command is remembered as the current definition's placement way, the
// checks and messages of the few actions with logic of their own, and the
// zoom combo's reading of a typed percentage.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kvld {

// What the actions reach; the main window answers for its drawing board,
// its page form, its axis-net form and the open project.
class IBoardActionTarget {
public:
    virtual ~IBoardActionTarget() = default;
    virtual bool HasProject() const = 0;
    virtual bool HasCurrentSheet() const = 0;
    virtual int SheetCount() const = 0;
    virtual bool IsCadSheet() const = 0;
    // Whether the board's sheet has its work area framed.
    virtual bool SheetHasWorkArea() const = 0;
    virtual bool AutoSnapEnabled() const = 0;
    // The navigator page shown (1 sheets, 3 axis nets, 4 components).
    virtual int NavigatorPage() const = 0;
    // Runs the named operation of a form ("TfrmImage.ZoomToFit",
    // "TfrmCreateAxisNet.actNewOrthoAxisNetExecute" ...); false when the form
    // or the operation is not there.
    virtual bool RunOperation(std::string_view Operation) = 0;
    // The dispose-command manager of the drawing board.
    virtual bool StartDisposeCommand(std::string_view ClassName, bool Remember) = 0;
    virtual void StartOrdinaryDrawing() = 0;
    virtual void SetDrawMode(int Mode) = 0;
    virtual void ShowToolForms(bool Visible) = 0;
    virtual void FinishDrawing() = 0;
    virtual void CalculateProject() = 0;
    // The prelude of the scale and ruler: no current definition, no selection
    // in the component list.
    virtual void ClearCurrentDefinition() = 0;
    virtual void ShowMessage(std::string_view Text) = 0;
};

// One placement way of a definition.
struct TPlacementWay {
    std::string_view Action;
    std::string_view Caption;
    std::string_view ClassName;
    bool Remember = true;
    // The tool forms are hidden before and again after the start.
    bool HideAround = false;
    // The tool forms are hidden after the start.
    bool HideAfter = false;
};

// nullptr for an action that is not a placement way by command class.
const TPlacementWay* FindPlacementWay(std::string_view Action);

class TBoardActionRunner {
public:
    explicit TBoardActionRunner(IBoardActionTarget& Target) : FTarget(Target) {}

    // Runs the action of that name; false for a name that is not one of the
    // drawing-board actions (or whose target is not there).
    bool Execute(std::string_view Action);

private:
    bool RunPlacement(const TPlacementWay& Way);
    bool RunSheetTool(std::string_view Action);
    bool RunAxisNet(std::string_view Action);
    bool RunSnapRequired(std::string_view Action);
    bool RunForwarded(std::string_view Action);

    IBoardActionTarget& FTarget;
};

// The proxy's zoom as the zoom combo reads it.
struct TZoomState {
    double Scale = 1;         // zoom
    double DisplayScale = 1;  // zoom times the picture's unit factor
    double MaxScale = 1;
    double MinScale = 1;
};

// What a change of the zoom combo's text comes to.
struct TZoomComboAnswer {
    std::string Message;                 // shown in a plain message box when not empty
    std::optional<double> Zoom;          // the new zoom about the view centre
    std::optional<std::string> ComboText; // the combo's new text
};

// The combo text Text while the board's scale label reads ScaleLabel.
TZoomComboAnswer ZoomComboChange(std::string_view Text, std::string_view ScaleLabel, const TZoomState& State);

// The preset texts of the second zoom combo: "放大" (+1), "缩小" (-1) and
// "适合图版" (0) run Zoom, which answers the zoom reached; any other text is
// read as a percentage without range checks.
TZoomComboAnswer ZoomPresetChange(std::string_view Text, const TZoomState& State, const std::function<double(int)>& Zoom);

} // namespace kvld
