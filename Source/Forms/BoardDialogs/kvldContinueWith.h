#pragma once
// What the continue-drawing dialog ("继续数字化") decides without its
// widgets: the tree of the project's components under "已存在的图形元件",
// the store as a second root, and the component chosen to be drawn on.
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaProject;
class TObject;

namespace kvld {

class TContinueWith {
public:
    enum class TResult { None, Ok, Cancel };

    struct TNode {
        std::string Text;
        // The model object the node shows; nullptr for the first root.
        TObject* Object = nullptr;
        bool Expanded = false;
        std::vector<TNode> Children;
    };

    // False without a project; otherwise the tree is built, the project's
    // current component selected.
    bool FillTree(TCaProject* Project);
    const std::vector<TNode>& GetRoots() const { return FRoots; }
    const TNode* GetSelectedNode() const { return FSelected; }

    // A node chosen in the tree (nullptr: none).
    void TreeView1Change(const TNode* Node);
    bool IsOKEnabled() const;
    void btnOKClick();
    void TreeView1DblClick();
    void btnCancelClick() { FResult = TResult::Cancel; }
    TResult GetResult() const { return FResult; }
    // The chosen component; nullptr for none.
    TCaBaseComponent* GetComponent() const { return FComponent; }

private:
    std::vector<TNode> FRoots;
    const TNode* FSelected = nullptr;
    TCaBaseComponent* FComponent = nullptr;
    TResult FResult = TResult::None;
};

} // namespace kvld
