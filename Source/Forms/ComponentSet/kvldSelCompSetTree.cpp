/*
 * Builds the picker in two layers: a tree of owned items, and a lighter tree of nodes that point
 * to the items to be shown. A rebuild lays out the empty kinds, hangs the stores' sets below them,
 * cuts what stayed empty or misses the search word, and fills the nodes from the rest. Changes to
 * the stores, specialty or search word reach the nodes only through the next RebuildTree. That
 * call also ends the life of every item and node pointer handed out before.
 */
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

// Compares names exactly and returns the first match, or null.
fmSelCompSetView::TTreeViewItem* fmSelCompSetView::TTreeViewItem::FindChild(std::string_view ChildName) const
{
    for (const auto& child : Children)
        if (child->Name == ChildName)
            return child.get();
    return nullptr;
}

// The reference stays valid while more siblings are added: the vector may move its unique_ptrs,
// but the items stay where they are on the heap. LayoutKinds and AddSet rely on this.
fmSelCompSetView::TTreeViewItem& fmSelCompSetView::TTreeViewItem::AddChild(std::unique_ptr<TTreeViewItem> Child)
{
    Children.push_back(std::move(Child));
    return *Children.back();
}

namespace kvld {

namespace {

using TItem = fmSelCompSetView::TTreeViewItem;

const char* const kCommon = "常用";

bool Contains(std::string_view Text, std::string_view Word) { return Text.find(Word) != std::string_view::npos; }

bool ContainsText(std::string_view Text, std::string_view Word)
{
    // The lowered strings live until the end of this expression, so views of them are good for the
    // search.
    return Contains(LowerCase(Text), LowerCase(Word));
}

std::unique_ptr<TItem> MakeItem(std::string_view Name, std::string_view Code, int Level,
                                        std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    auto item = std::make_unique<TItem>();
    item->Name = Name;
    item->Code = Code;
    item->LevelKind = Level;
    item->Spec = Spec;
    item->Category = Category;
    item->SubClass = SubClass;
    return item;
}

// The child of that name, made with the kind fields where missing.
TItem& FindOrAdd(TItem& Parent, std::string_view Name, std::string_view Code, int Level,
                         std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    // An item found is returned unchanged. A kind laid out earlier therefore keeps its empty Code
    // when a set is added below it.
    if (TItem* found = Parent.FindChild(Name))
        return *found;
    return Parent.AddChild(MakeItem(Name, Code, Level, Spec, Category, SubClass));
}

std::vector<std::string> Names(const TStrings& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.Count(); ++i)
        names.push_back(List.Get(i));
    return names;
}

// Each node comes before the nodes below it. The pointers refer to elements of the given vectors
// and last only as long as those are not changed.
void Walk(const std::vector<TPickerNode>& Nodes, std::vector<const TPickerNode*>& Into)
{
    for (const TPickerNode& node : Nodes) {
        Into.push_back(&node);
        Walk(node.Children, Into);
    }
}

} // namespace

const std::vector<std::string>& TSelCompSetTree::CommonSubClasses()
{
    static const std::vector<std::string> kNames = {"砼柱", "框架梁", "非框架梁", "现浇板",
                                                    "砼墙", "砖墙", "基础梁", "桩承台"};
    return kNames;
}

// The tree still holds sets of the former stores until RebuildTree runs, so call that before the
// former stores go away.
void TSelCompSetTree::SetStores(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore)
{
    FSystem = SystemStore;
    FCustom = CustomStore;
}

// The order of the steps matters. The layout comes first because it fixes the order of the kinds
// and provides the common group that AddSet looks up. Filling comes last because nodes point to
// items, and pruning deletes items.
void TSelCompSetTree::RebuildTree()
{
    FRoot.Children.clear();
    FNodes.clear();
    LayoutKinds();
    // System sets go in first, so within a minor category they stand before the custom ones.
    for (TCaComponentStore* store : {FSystem, FCustom})
        if (store)
            for (int i = 0; i < store->GetCount(); ++i)
                if (TCaSysComponentSet* set = store->GetSet(i))
                    AddSet(*set);
    Prune(FRoot);
    Fill(FRoot, FNodes);
}

void TSelCompSetTree::LayoutKinds()
{
    // Added before any other specialty, which puts the common group in front. It has a category
    // level of the same name, so its depth equals that of the real specialties.
    TItem& common = FRoot.AddChild(MakeItem(kCommon, "", kLevelSpecItem, kCommon, "", ""));
    TItem& commonCategory =
        common.AddChild(MakeItem(kCommon, "", kLevelCategoryItem, kCommon, kCommon, ""));
    for (const std::string& name : CommonSubClasses())
        commonCategory.AddChild(MakeItem(name, "", kLevelSubClassItem, kCommon, kCommon, name));

    // Only the system store lays out kinds. Without it, or with a kind tree of another class, the
    // common group stands alone and AddSet creates the other levels as sets need them.
    auto* kinds = FSystem ? dynamic_cast<TCaSimpleCompBusiType*>(FSystem->GetKindTree()) : nullptr;
    if (!kinds)
        return;
    TStringList specs;
    kinds->GetCompSpecNames(specs);
    for (const std::string& spec : Names(specs)) {
        TItem& specItem = FindOrAdd(FRoot, spec, "", kLevelSpecItem, spec, "", "");
        TStringList categories;
        kinds->GetCompCategoryNames(spec, categories);
        for (const std::string& category : Names(categories)) {
            TItem& categoryItem =
                FindOrAdd(specItem, category, "", kLevelCategoryItem, spec, category, "");
            TStringList subClasses;
            kinds->GetCompSubClassNamesIn(spec, category, subClasses);
            for (const std::string& subClass : Names(subClasses))
                FindOrAdd(categoryItem, subClass, "", kLevelSubClassItem, spec, category, subClass);
        }
    }
}

// Places one set under its specialty, category and sub-class, and a second time in the common
// group if its sub-class is listed there. Sets without components and those of "砖基础" are left out.
void TSelCompSetTree::AddSet(TCaSysComponentSet& Set)
{
    const std::string spec = Set.GetCompSpec();
    const std::string category = Set.GetCompCategory();
    const std::string subClass = Set.GetCompSubClass();
    const std::string name = Set.GetName();
    if (Set.GetCount() == 0 || subClass == "砖基础")
        return;
    // The word may match at any of the four levels here; Prune later looks at the name of the set
    // item alone.
    if (!FSearch.empty() && !Contains(spec, FSearch) && !Contains(category, FSearch) &&
        !Contains(subClass, FSearch) && !Contains(name, FSearch))
        return;
    TItem& specItem = FindOrAdd(FRoot, spec, "专业", kLevelSpecItem, spec, "", "");
    TItem& categoryItem = FindOrAdd(specItem, category, "构件大类", kLevelCategoryItem, spec, category, "");
    TItem& subClassItem =
        FindOrAdd(categoryItem, subClass, "构件小类", kLevelSubClassItem, spec, category, subClass);
    // Called once per parent, since each parent owns its children and one item cannot hang in two
    // places. Both items borrow the same set and carry its real specialty, also inside the common
    // group. The suffix marks a set that is not from the system store and becomes part of the name
    // that searches see.
    auto makeSetItem = [&] {
        auto item = MakeItem(Set.GetCompSetSoure() == ctSysStore ? name : name + "  (自)", "构件分类",
                             kLevelSetItem, spec, category, subClass);
        item->Set = &Set;
        return item;
    };
    subClassItem.AddChild(makeSetItem());
    // The common group lists the set too; it stays an item of its own kind.
    if (TItem* common = FRoot.FindChild(kCommon))
        if (TItem* commonCategory = common->FindChild(kCommon))
            if (TItem* commonSubClass = commonCategory->FindChild(subClass))
                if (commonSubClass->LevelKind == kLevelSubClassItem)
                    commonSubClass->AddChild(makeSetItem());
}

void TSelCompSetTree::Prune(TItem& Item)
{
    // Runs backwards so that an erase shifts only children already handled. The size is made
    // signed before the subtraction, so an empty list starts at -1 and the loop does not run.
    for (auto i = static_cast<std::ptrdiff_t>(Item.Children.size()) - 1; i >= 0; --i) {
        TItem& child = *Item.Children[static_cast<std::size_t>(i)];
        // Children go first, so a parent is judged by what is left: a category whose only
        // sub-class has no sets loses that sub-class and is then dropped itself. The root is not
        // tested and always stays.
        Prune(child);
        const bool drop = child.LevelKind == kLevelSetItem ? !FSearch.empty() && !Contains(child.Name, FSearch)
                                                           : child.Children.empty();
        if (drop)
            Item.Children.erase(Item.Children.begin() + i);
    }
}

bool TSelCompSetTree::IsVisible(const TItem& Item) const
{
    // A set, or a sub-class with children, is a candidate by itself. Specialties and categories
    // need at least one visible child, which the recursion below finds out.
    bool candidate = Item.LevelKind == kLevelSetItem || (Item.LevelKind == kLevelSubClassItem && !Item.Children.empty());
    if (!candidate)
        candidate = std::any_of(Item.Children.begin(), Item.Children.end(),
                                [this](const auto& child) { return IsVisible(*child); });
    if (!candidate)
        return false;
    // The common group counts as building work, so it disappears when decoration is chosen. The
    // set items in it are still tested by their own specialty.
    if (FSpec == TPickerSpec::Building ? Item.Spec != "建筑工程" && Item.Spec != kCommon
                                       : Item.Spec != "装饰装修工程")
        return false;
    // Only set items are measured against the search word, without regard to ASCII case.
    return Item.LevelKind != kLevelSetItem || FSearch.empty() || ContainsText(Item.Name, FSearch);
}

// Appends the visible children of Item to Into; a hidden child takes its whole subtree with it.
// For "常用" the specialty level is skipped and its category becomes the top node. Below that, a
// "砼柱" with two sets is a node with two children, while one with a single set is replaced by that
// set.
void TSelCompSetTree::Fill(const TItem& Item, std::vector<TPickerNode>& Into) const
{
    for (const auto& child : Item.Children) {
        if (!IsVisible(*child))
            continue;
        // Specialties get no node; their children stand at the top.
        if (child->LevelKind == kLevelSpecItem) {
            Fill(*child, Into);
            continue;
        }
        // A minor category of one set shows the set in its place.
        if (child->LevelKind == kLevelSubClassItem && child->Children.size() == 1) {
            Fill(*child, Into);
            continue;
        }
        TPickerNode node;
        node.Item = child.get();
        // Filled before the move, so that the finished subtree is handed over with its parent.
        Fill(*child, node.Children);
        Into.push_back(std::move(node));
    }
}

// The pointers lead into FNodes and are good until the next RebuildTree.
std::vector<const TPickerNode*> TSelCompSetTree::NodesInOrder() const
{
    std::vector<const TPickerNode*> nodes;
    Walk(FNodes, nodes);
    return nodes;
}

const TPickerNode* TSelCompSetTree::FindNodeBySearchWord(std::string_view Word) const
{
    const std::vector<const TPickerNode*> nodes = NodesInOrder();
    if (nodes.empty())
        return nullptr;
    // Parents come before their children in this order, so a word that fits a category gives the
    // category's own node rather than a set below it.
    if (!Word.empty())
        for (const TPickerNode* node : nodes) {
            const TItem& item = *node->Item;
            if (ContainsText(item.Spec, Word) || ContainsText(item.Category, Word) ||
                ContainsText(item.SubClass, Word) || ContainsText(item.Name, Word))
                return node;
        }
    return nodes.front();
}

} // namespace kvld
