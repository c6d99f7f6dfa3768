#pragma once
// What the dialog "复制构件类到其他图纸" decides: the definitions of the
// current sheet's floor and the project's other sheets as two check trees;
// each ticked definition is copied to the floor of each ticked sheet (a door
// or window definition only takes that floor into its floor list). A name
// already used on the target floor asks, through the query "询问", whether
// to copy under a new name or to skip, until the user lets the choice be
// remembered. The widget (TFrmComponentSetToOtherBluePrint) shows it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TCaComponentSet;
class TCaProject;
class TObject;

namespace unCaCompSetPageView {
class TCaBasePageViewItem;
}

namespace kvld {

class TComponentSetToOtherBluePrint {
public:
    struct TNode {
        std::string Text;
        int Level = 0;
        // The definition (the first one that made a grouping node) or the sheet.
        TObject* Object = nullptr;
        bool Checked = false;
        std::vector<TNode> Children;
    };
    enum class TChoice { CopyRenamed, Skip };
    struct TAnswer {
        TChoice Choice = TChoice::CopyRenamed;
        bool Remember = true;
    };
    // The query for a sheet and a definition with the current choice and
    // remember state; nullopt for " 取消".
    std::function<std::optional<TAnswer>(const std::string& SheetName, const std::string& SetName, TChoice Choice,
                                         bool Remember)>
        AskDuplicate;

    // Fills both trees and ticks from the panel's selected row (nullptr: none).
    void Setup(TCaProject* Project, const unCaCompSetPageView::TCaBasePageViewItem* Row);
    TNode& Definitions() { return FDefinitions; }
    TNode& BluePrints() { return FBluePrints; }
    // "确定" is enabled when both trees have nodes below their roots.
    bool CanConfirm() const { return !FDefinitions.Children.empty() && !FBluePrints.Children.empty(); }
    // A node and everything below it.
    static void SetChecked(TNode& Node, bool Checked);
    // "确定": false (the dialog stays open) after a refusal.
    bool Execute();
    bool Copied() const { return FCopied; }

private:
    void Copy(TCaComponentSet& Definition, const std::string& FloorPath);
    void CopyConflicting(TCaComponentSet& Definition, const std::string& SheetName, const std::string& FloorPath);
    void PreCheck(const unCaCompSetPageView::TCaBasePageViewItem& Row);

    TCaProject* FProject = nullptr;
    TNode FDefinitions;
    TNode FBluePrints;
    bool FAskEach = true;
    bool FRemember = true;
    TChoice FChoice = TChoice::CopyRenamed;
    bool FRenameOnCopy = false;
    bool FCopied = false;
};

} // namespace kvld
