#pragma once
// What the sheet dialog of the automatic hanging-bar placement ("图纸选择")
// decides, without its widgets: the sheets offered under the root "所有图纸",
// which of them are checked (the project's current sheet at first), and the
// caller's list that receives the checked sheets on OK.
#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;

namespace kvld {

// A sheet is offered when it maps to a floor with a floor number and its floor
// mapping holds a floor, its scale is set and it has an axis net.
bool IsGirderSheetListed(TCaBluePrint& Sheet);

class TSelectGirderBlueprint {
public:
    struct TNode {
        std::string Name;
        TCaBluePrint* Sheet = nullptr;
        bool Checked = false;
    };
    using TListed = std::function<bool(TCaBluePrint&)>;

    explicit TSelectGirderBlueprint(TListed Listed = IsGirderSheetListed) : FListed(std::move(Listed)) {}

    // The offered sheets are replaced by those of Sheets that are listed; the
    // root exists once one is. Target receives the checked sheets on OK.
    void LoadSheets(const std::vector<TCaBluePrint*>& Sheets, const TCaBluePrint* Current,
                    std::vector<TCaBluePrint*>& Target);
    bool HasRoot() const { return !FNodes.empty(); }
    static constexpr const char* kRootName = "所有图纸";
    const std::vector<TNode>& Nodes() const { return FNodes; }
    void SetChecked(int Index, bool Checked);
    // Nothing without sheets; else every checked sheet joins the target list.
    void btnOKClick();

private:
    TListed FListed;
    std::vector<TNode> FNodes;
    std::vector<TCaBluePrint*>* FTarget = nullptr;
};

} // namespace kvld
