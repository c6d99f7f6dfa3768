#pragma once
// The tree in which the figure dialogs show the standard steel store: bend
// cases, their hook cases and the figures filed under them, narrowed by a
// search text, and the deletion of the node the user picked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelStore;
class TObject;

// The figure tree's node class, in the namespace of its unit, as the
// statistics trees have a node class of the same name.
namespace fmSelSteelView {

// One node: a bend case, a hook case or a figure; owns its children.
class TTreeViewItem {
public:
    enum TKind : std::uint8_t { tkNone = 0, tkBended = 1, tkKink = 2, tkFigure = 3 };

    std::string Name;
    // The TCaSteelBended, the TCaSteelKink or the TCaSysStoreSteel.
    TObject* Data = nullptr;
    std::string BendCode;
    std::string KinkCode;
    std::uint8_t Kind = tkNone;

    // The first child of exactly that name; nullptr when none.
    TTreeViewItem* FindChild(std::string_view ChildName) const;
    TTreeViewItem& AddChild(std::unique_ptr<TTreeViewItem> Child);
    int GetCount() const { return static_cast<int>(FChildren.size()); }
    TTreeViewItem& Child(int Index) const { return *FChildren[static_cast<std::size_t>(Index)]; }
    void Clear() { FChildren.clear(); }
    // Base fields, codes and kind; the children stay.
    void Assign(const TTreeViewItem& Source);

private:
    std::vector<std::unique_ptr<TTreeViewItem>> FChildren;
};

} // namespace fmSelSteelView

namespace kvld {

// Root's children become the store's bend cases in order; a search text (a
// case-sensitive part of a name) keeps the bend cases containing it whole, and
// otherwise the hook cases containing it and the figures named with it.
void BuildSteelFigureTree(const TCaSteelStore& Store, std::string_view SearchText, fmSelSteelView::TTreeViewItem& Root);

// Asks and deletes the case or figure of Node; a case that still files a
// figure of the store, shown or not, is refused. True when something went.
bool DeleteSteelFigureNode(TCaSteelStore& Store, const fmSelSteelView::TTreeViewItem& Node);

} // namespace kvld
