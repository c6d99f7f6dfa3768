#pragma once
// What the dialog "批量删除构件类" decides: the definitions of the current
// sheet's floor, one line each, of which only those without placed
// components on the floor can be ticked; the ticked ones are deleted in one
// undo step (a shared door or window only leaves this floor). The widget
// (TfrmBulkDelCompSet) shows it.
#include <string>
#include <vector>

class TCaBluePrintMapToFloor;
class TCaComponentSet;
class TCaComponentSetList;
class TCaProject;

namespace kvld {

class TBulkDelCompSet {
public:
    struct TLine {
        std::string Text;
        TCaComponentSet* Set = nullptr;
        bool Enabled = false;
        bool Checked = false;
    };

    // Set by the host before Setup.
    TCaComponentSet* PreselectedSet = nullptr;

    // The current sheet's floor mapping and the project's definitions; nothing
    // without a project.
    void Setup(TCaProject* Project);
    void FillList(TCaBluePrintMapToFloor* Map);

    const std::vector<TLine>& Lines() const { return FLines; }
    int GetItemIndex() const { return FItemIndex; }
    // Disabled lines keep their state.
    void SetChecked(int Index, bool Checked);
    void CheckAll();
    void UncheckAll();
    void Invert();
    // "确定": true when the ticked definitions were deleted (the dialog closes
    // with OK); false leaves it open, the refusal or question shown.
    bool Execute();

private:
    TCaComponentSetList* FSets = nullptr;
    std::string FFloorPath;
    std::vector<TLine> FLines;
    int FItemIndex = -1;
};

} // namespace kvld
