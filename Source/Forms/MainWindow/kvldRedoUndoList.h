#pragma once
// What the batch undo and redo drop-down list decides, without its widgets:
// the steps it offers (newest first, as the undo store gives them), how many
// the hover selects from the top, the count text, its size in rows, and the
// steps undone or redone on a click, after which the project forgets what was
// current and its views are told.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaProject;
class TObject;

namespace kvld {

// After undo or redo: the current sheet's current shape goes and its shapes
// and notes are unselected, no definition, sheet component or component is
// current, and the project's observers are told (by Sender).
void ForgetCurrentsAfterUndoRedo(TCaProject& Project, TObject* Sender);

class TRedoUndoList {
public:
    // The pixels a line takes on the screen.
    using TLineWidth = std::function<int(const std::string& Line)>;
    // "撤消" lists the undo steps, anything else (the main window passes "重做")
    // the redo steps. False when the store gives no list (an open or missing
    // space, or no steps): the form stays hidden. The list is at least
    // ClientWidth wide and as wide as its longest line, measured by
    // LineWidth (10 pixels per character without one).
    bool ShowList(TCaProject* Project, std::string_view Kind, int ClientWidth, const TLineWidth& LineWidth = {});

    // " " + kind + " “" + caption + "”" per step.
    const std::vector<std::string>& Lines() const { return FLines; }
    const std::string& GetKind() const { return FKind; }
    // The client width, widened to the longest line.
    int GetListWidth() const { return FListWidth; }
    int GetItemCount() const { return static_cast<int>(FLines.size()); }
    int GetSelCount() const { return FSelCount; }
    bool GetTracking() const { return FTracking; }
    bool IsSelected(int Row) const { return Row >= 0 && Row < FSelCount; }
    // Kind + the selected count + "条操作步骤".
    std::string CountText() const;
    // The list is one row taller than its steps, at most 10 + 1 rows.
    int ListRows() const;

    // While tracking: the row under CursorY and every row above it are
    // selected (list coordinates, rows ItemHeight tall from TopY); below the
    // last row all are.
    void Hover(int CursorY, int ItemHeight, int TopY = 0);
    // Tracking stops; the selected steps are undone (or redone) in space 1,
    // then AfterBatch. Answers the steps taken.
    int Click(TObject* Sender);
    // The current sheet drops its current shape and its selection; the
    // project's current definition, sheet component and component are
    // cleared and its observers told, with Sender.
    void AfterBatch(TObject* Sender);

private:
    TCaProject* FProject = nullptr;
    std::string FKind;
    std::vector<std::string> FLines;
    int FListWidth = 0;
    int FSelCount = 0;
    bool FTracking = false;
};

} // namespace kvld
