#pragma once
// What the choose-sheet dialog decides, without its widgets: the sheets offered
// (name and sheet), the selected entry and the name the user confirmed. Both
// buttons close the dialog with OK, so the caller tells a choice by the name:
// empty means nothing was chosen.
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;

namespace kvld {

class TChooseBluePrint {
public:
    struct TEntry {
        std::string Name;
        TCaBluePrint* Sheet = nullptr;
    };

    // The chosen name becomes empty.
    void FormCreate() { FChosenName.clear(); }
    // One entry per sheet, in order, appended; the first entry is selected
    // when there is any. Always true.
    bool FillSheets(const std::vector<TCaBluePrint*>& Sheets);
    const std::vector<TEntry>& Entries() const { return FEntries; }
    // -1 while nothing is selected.
    int GetSelected() const { return FSelected; }
    void SetSelected(int Index) { FSelected = Index >= 0 && Index < static_cast<int>(FEntries.size()) ? Index : -1; }
    // The name of the selected entry, empty when none.
    std::string SelectedText() const;
    // 确定 takes the combo box's text; 取消 leaves the name as it is.
    void btnOkClick(std::string_view ComboText) { FChosenName = ComboText; }
    void btnCancelClick() {}
    const std::string& GetChosenName() const { return FChosenName; }

private:
    std::vector<TEntry> FEntries;
    int FSelected = -1;
    std::string FChosenName;
};

// The first sheet of Sheets named Name exactly; nullptr for an empty name or
// when none is.
TCaBluePrint* FindChosenSheet(const std::vector<TCaBluePrint*>& Sheets, std::string_view Name);

} // namespace kvld
