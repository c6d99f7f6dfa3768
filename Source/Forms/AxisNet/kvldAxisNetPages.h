#pragma once
// The list of drawing sheets beside the axis-net definition, without its
// widgets: the sheets whose scale is set, in the project's order; the chosen
// one becomes the sheet whose nets the definition edits and the project's
// current sheet; a blank page shows its scale, which can be changed here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TAxisNetPages {
public:
    // The definition's LoadProject and SetBluePrint.
    std::function<bool(TCaProject* Project)> OnLoadProject;
    std::function<void(TCaBluePrint* Sheet)> OnSetBluePrint;
    // The list box repaints.
    std::function<void()> OnRepaint;
    // An information box.
    std::function<void(const std::string& Text)> OnInformation;
    // Another sheet was chosen: the plan view's recognition panel forgets
    // what it extracted from the sheet before.
    std::function<void()> OnForgetRecognition;

    // The sheets of the project whose scale is set.
    static std::vector<TCaBluePrint*> CollectSheets(TCaProject& Project);
    // The rows refilled; the row of the project's current sheet chosen.
    void FillPages();
    // FillPages, the project loaded into the definition, ApplySelection.
    void RefreshPages();
    // The rows emptied and the chosen sheet forgotten.
    void ClearPages();
    // The list box's chosen row applied when it differs from the remembered
    // one.
    void ApplySelection();
    // A press on a row.
    void ChooseRow(int Row);
    // The scale typed or picked for the chosen sheet.
    void ChangeScale(std::string_view Text);

    const std::vector<std::string>& GetRows() const { return FRows; }
    int GetListRow() const { return FListRow; }
    int GetItemIndex() const { return FItemIndex; }
    TCaBluePrint* GetSheet() const { return FSheet; }
    bool IsScaleShown() const { return FScaleShown; }
    const std::string& GetScaleText() const { return FScaleText; }
    // The items of the scale box.
    static const std::vector<std::string>& ScaleItems();

private:
    static TCaProject* Project();
    std::string ScaleTextOf(TCaBluePrint& Sheet) const;

    std::vector<TCaBluePrint*> FSheets;
    std::vector<std::string> FRows;
    int FListRow = -1;
    int FItemIndex = -1;
    TCaBluePrint* FSheet = nullptr;
    bool FScaleShown = false;
    std::string FScaleText;
};

} // namespace kvld
