#pragma once
// The ticks of the system set chooser "选择构件": a tree of the store's
// business types (root, specialties, major and minor categories) and the
// sets of the selected node. A set's tick is its own selection flag, so the
// ticks survive moving between nodes.
#include <string>
#include <vector>

class TCaComponentStore;
class TCaSysComponentSet;

namespace kvld {

// One node of the chooser's tree; its keys are as many as its kind has.
struct TCaImportTreeViewItem {
    enum TKind { ikStore = 1, ikSpec, ikCategory, ikSubClass };
    std::string Name;
    TCaComponentStore* Store = nullptr;
    TKind Kind = ikStore;
    std::string Spec;
    std::string Category;
    std::string SubClass;
    std::vector<TCaImportTreeViewItem> Children;

    bool Holds(const TCaSysComponentSet& Set) const;
};

class TImportSysComp {
public:
    TImportSysComp() = default;
    // The selected node points into the tree.
    TImportSysComp(const TImportSysComp&) = delete;
    TImportSysComp& operator=(const TImportSysComp&) = delete;

    // Builds the tree, selects the root, selects every set of the store,
    // checks "全选/全不选" and lists the root's sets.
    void Bind(TCaComponentStore& Store);

    const TCaImportTreeViewItem& Root() const { return FRoot; }
    const TCaImportTreeViewItem* GetSelectedNode() const { return FNode; }
    const std::vector<TCaSysComponentSet*>& Listed() const { return FListed; }
    bool GetCheckAll() const { return FCheckAll; }

    // A click on a node: its sets follow "全选/全不选".
    void SelectNode(const TCaImportTreeViewItem& Node);
    // A listed set ticked or unticked; "全选/全不选" follows the list.
    void SetTicked(int Index, bool Ticked);
    // "全选/全不选" clicked: every listed set follows it.
    void SetCheckAll(bool Checked);
    // The ticked sets of the list, in store order.
    std::vector<TCaSysComponentSet*> CheckedSets() const;

private:
    void List();

    TCaComponentStore* FStore = nullptr;
    TCaImportTreeViewItem FRoot;
    const TCaImportTreeViewItem* FNode = nullptr;
    std::vector<TCaSysComponentSet*> FListed;
    bool FCheckAll = true;
};

} // namespace kvld
