#pragma once
// What the batch renaming window decides, without its widgets: it steps
// through the project's sheets, renaming each one shown and saving the
// project after every rename.
#include <string>
#include <string_view>

class TCaBluePrint;
class TCaBluePrintList;
class TCaProject;

namespace kvld {

class TBatchRenamePage {
public:
    void SetProject(TCaProject* Project);
    // The current sheet is shown (index -1 without one).
    void FormShow();
    // The sheet at Index shown: its name in the label and the edit.
    void ShowIndex(int Index);
    int GetIndex() const { return FIndex; }
    const std::string& GetOldFileName() const { return FOldFileName; }
    std::string NewFileName;
    // "保存/下一张" and "保存/上一张": the shown sheet renamed, then the next or
    // previous one shown. False, staying on the sheet, when the name is
    // refused; the edit then takes the focus.
    bool RenameNext() { return RenameAndMove(1); }
    bool RenamePrevious() { return RenameAndMove(-1); }
    bool FocusNewFileName() const { return FFocusEdit; }

private:
    TCaBluePrint* SheetAt(int Index) const;
    bool Refuses(const TCaBluePrint& Sheet, const std::string& Name) const;
    bool RenameAndMove(int Step);

    TCaProject* FProject = nullptr;
    TCaBluePrintList* FSheets = nullptr;
    int FIndex = -1;
    std::string FOldFileName;
    bool FFocusEdit = false;
};

} // namespace kvld
