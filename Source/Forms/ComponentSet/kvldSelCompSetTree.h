#pragma once
// The tree of the set picker "选择构件": the sets of the system store and of
// the custom store grouped by specialty, major and minor category, with the
// common group "常用" in front, pruned by a search word and shown for one of
// the two specialty choices. Built from the stores as they are at each
// rebuild; the set items borrow their sets.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentStore;
class TCaSysComponentSet;

// The summaries' floor filter has tree items of the same name, so the
// picker's live in a namespace named after its frame.
namespace fmSelCompSetView {

struct TTreeViewItem {
    std::string Name;
    // "专业", "构件大类", "构件小类" or "构件分类" for items made from sets; empty
    // for the layout items.
    std::string Code;
    int LevelKind = 0;
    std::string Spec;
    std::string Category;
    std::string SubClass;
    // Level 5 only, not owned.
    TCaSysComponentSet* Set = nullptr;
    std::vector<std::unique_ptr<TTreeViewItem>> Children;

    TTreeViewItem* FindChild(std::string_view ChildName) const;
    TTreeViewItem& AddChild(std::unique_ptr<TTreeViewItem> Child);
};

} // namespace fmSelCompSetView

namespace kvld {

// Level kinds of the tree items.
inline constexpr int kLevelSpecItem = 2;
inline constexpr int kLevelCategoryItem = 3;
inline constexpr int kLevelSubClassItem = 4;
inline constexpr int kLevelSetItem = 5;

// The specialty switch "构件专业".
enum class TPickerSpec { Building, Decoration };


// One node of the tree control: the item it shows and the nodes below it.
struct TPickerNode {
    const fmSelCompSetView::TTreeViewItem* Item = nullptr;
    std::vector<TPickerNode> Children;
};

class TSelCompSetTree {
public:
    // The eight minor categories of the common group, in their order.
    static const std::vector<std::string>& CommonSubClasses();

    // CustomStore may be nil.
    void SetStores(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore);
    void SetSpec(TPickerSpec Spec) { FSpec = Spec; }
    TPickerSpec GetSpec() const { return FSpec; }
    // Trimmed by the caller; empty for none.
    void SetSearchText(std::string_view Word) { FSearch = Word; }
    const std::string& GetSearchText() const { return FSearch; }

    // Lays out the common group and the system store's kinds, adds the sets
    // of both stores, prunes, and fills the nodes from what stays visible.
    void RebuildTree();
    const std::vector<TPickerNode>& Nodes() const { return FNodes; }
    const fmSelCompSetView::TTreeViewItem& Root() const { return FRoot; }
    // The nodes in tree order, depth first.
    std::vector<const TPickerNode*> NodesInOrder() const;
    // The first node whose item's specialty, categories or name contains
    // Word (ASCII case ignored); the first node for an empty word or when none
    // does; nil for an empty tree.
    const TPickerNode* FindNodeBySearchWord(std::string_view Word) const;

private:
    void LayoutKinds();
    void AddSet(TCaSysComponentSet& Set);
    void Prune(fmSelCompSetView::TTreeViewItem& Item);
    bool IsVisible(const fmSelCompSetView::TTreeViewItem& Item) const;
    void Fill(const fmSelCompSetView::TTreeViewItem& Item, std::vector<TPickerNode>& Into) const;

    TCaComponentStore* FSystem = nullptr;
    TCaComponentStore* FCustom = nullptr;
    TPickerSpec FSpec = TPickerSpec::Building;
    std::string FSearch;
    fmSelCompSetView::TTreeViewItem FRoot;
    std::vector<TPickerNode> FNodes;
};

} // namespace kvld
