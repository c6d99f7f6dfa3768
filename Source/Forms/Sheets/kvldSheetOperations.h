#pragma once
// The operations of the sheet panels that change the project's sheet list:
// adding, copying, deleting one or several sheets, deleting the shapes of one
// definition on a sheet, renaming and moving, with their refusals,
// confirmations and the saving of the project that follows them.
#include <functional>
#include <string>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TSheetPanel;

// Saves the project under "正在保存工程，请稍候....", telling "保存出错！" when that
// fails; the change stays in memory either way.
bool SaveProjectWithProgress(TCaProject& Project);

class TSheetOperations {
public:
    // What the add-sheets dialog reports.
    struct TAddResult {
        bool Added = false;
        bool ReplacedFile = false;
    };
    // The add-sheets dialog, given the panel's floor filter.
    using TAddPagesDialog = std::function<TAddResult(const std::string& FloorFilter)>;
    // The batch-delete dialog: true when confirmed; ShowCurrent set when the
    // current sheet has to be shown again.
    using TDeleteBatchDialog = std::function<bool(bool& ShowCurrent)>;
    // The sheet properties dialog for the sheet, filled with its name: true
    // when confirmed with a name the sheet may take.
    using TRenameDialog = std::function<bool(TCaBluePrint& Sheet, std::string& Name)>;

    explicit TSheetOperations(TSheetPanel& Panel) : FPanel(Panel) {}

    void AddPages(const TAddPagesDialog& Dialog);
    // The copy of the selected sheet; nullptr when refused.
    TCaBluePrint* CopyPaste();
    // False when refused or not confirmed.
    bool DeletePage();
    void DeleteBatch(const TDeleteBatchDialog& Dialog);
    bool DeleteSection();
    bool EditPageProperty(const TRenameDialog& Dialog);
    // The current sheet one sheet row down or up; false when it cannot move.
    bool MoveDown() { return Move(true); }
    bool MoveUp() { return Move(false); }

private:
    // Edit flags cleared, the panel refreshed, the other observers told.
    void Finish();
    bool Move(bool Down);
    TCaBluePrint* SelectedSheet() const;

    TSheetPanel& FPanel;
};

} // namespace kvld
