/*
 * Builds the three-level tree of bend cases, hook cases and figures from the steel store, and
 * deletes what a picked node stands for. The levels are joined by name: a figure carries the names
 * of its bend and hook case, and nodes are found or made by name, so that several search hits
 * share one parent. Nodes only point at the store's objects, while deletion acts on the store and
 * leaves the tree as it was.
 */
#include "BusiModel/SteelShapes/kvldSteelFigureTree.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "Platform/Core/kvldNotifier.h"

namespace fmSelSteelView {

TTreeViewItem* TTreeViewItem::FindChild(std::string_view ChildName) const
{
    for (const auto& child : FChildren)
        if (child->Name == ChildName)
            return child.get();
    return nullptr;
}

// The returned reference outlives later additions, because the vector holds pointers and the nodes
// themselves do not move; Clear ends it.
TTreeViewItem& TTreeViewItem::AddChild(std::unique_ptr<TTreeViewItem> Child)
{
    FChildren.push_back(std::move(Child));
    return *FChildren.back();
}

void TTreeViewItem::Assign(const TTreeViewItem& Source)
{
    Name = Source.Name;
    // Only the pointer is copied, so both nodes then refer to the same store object.
    Data = Source.Data;
    BendCode = Source.BendCode;
    KinkCode = Source.KinkCode;
    Kind = Source.Kind;
}

} // namespace fmSelSteelView

namespace kvld {

namespace {

using fmSelSteelView::TTreeViewItem;

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// A node already there is returned untouched, its data and codes included, so the first of several
// children with one name wins.
TTreeViewItem& FindOrMake(TTreeViewItem& Parent, std::string_view Name, TTreeViewItem::TKind Kind, TObject* Data,
                          std::string_view BendCode, std::string_view KinkCode)
{
    if (TTreeViewItem* found = Parent.FindChild(Name))
        return *found;
    auto made = std::make_unique<TTreeViewItem>();
    made->Name = Name;
    made->Kind = Kind;
    made->Data = Data;
    made->BendCode = BendCode;
    made->KinkCode = KinkCode;
    return Parent.AddChild(std::move(made));
}

TTreeViewItem& BendNode(TTreeViewItem& Root, TCaSteelBended& Bend)
{
    // The bend case's name serves both as the label and as the code that figures and deletion
    // refer to.
    return FindOrMake(Root, Bend.GetName(), TTreeViewItem::tkBended, &Bend, Bend.GetName(), "");
}

void AddFigureNode(TTreeViewItem& KinkNode, TCaSysStoreSteel& Figure)
{
    // Figures of one name under the same hook case show once. This also lets a figure be reached
    // by more than one search path.
    if (KinkNode.FindChild(Figure.GetName()))
        return;
    FindOrMake(KinkNode, Figure.GetName(), TTreeViewItem::tkFigure, &Figure, Figure.GetBended(), Figure.GetKink());
}

// The hook case's node under its bend case's node with every figure filed
// exactly under both.
void AddKinkWithFigures(const TCaSteelStore& Store, TTreeViewItem& BendItem, TCaSteelKink& Kink)
{
    TTreeViewItem& kinkNode =
        FindOrMake(BendItem, Kink.GetName(), TTreeViewItem::tkKink, &Kink, BendItem.Name, Kink.GetName());
    for (int i = 0; i < Store.GetCount(); ++i)
        if (TCaSysStoreSteel* figure = Store.Figures(i);
            figure && figure->GetBended() == BendItem.Name && figure->GetKink() == kinkNode.Name)
            AddFigureNode(kinkNode, *figure);
}

// A null KinkCode asks about the whole bend case, whatever the hook case of its figures.
bool FilesAnyFigure(const TCaSteelStore& Store, std::string_view BendCode, const std::string* KinkCode)
{
    for (int i = 0; i < Store.GetCount(); ++i)
        if (TCaSysStoreSteel* figure = Store.Figures(i);
            figure && figure->GetBended() == BendCode && (!KinkCode || figure->GetKink() == *KinkCode))
            return true;
    return false;
}

// Looks through all levels below Node; hook cases without figures do not count.
bool HasFigureNodes(const TTreeViewItem& Node)
{
    for (int i = 0; i < Node.GetCount(); ++i)
        if (Node.Child(i).Kind == TTreeViewItem::tkFigure || HasFigureNodes(Node.Child(i)))
            return true;
    return false;
}

bool Ask(std::string_view Question) { return Notifier().ShowMessage(TMessageKind::Confirmation, Question, "确认"); }

} // namespace

void BuildSteelFigureTree(const TCaSteelStore& Store, std::string_view SearchText, fmSelSteelView::TTreeViewItem& Root)
{
    // This destroys the former nodes, so pointers to them must not be kept across a rebuild.
    Root.Clear();
    TCaSteelBendedList& bends = *Store.GetBendedList();
    for (int b = 0; b < bends.GetCount(); ++b) {
        TCaSteelBended* bend = bends.Bendeds(b);
        if (!bend)
            continue;
        TCaSteelKinkList& kinks = *bend->GetKinkList();
        // A match on the bend case shows all its hook cases and figures, so the narrower searches
        // below are skipped.
        if (SearchText.empty() || Contains(bend->GetName(), SearchText)) {
            TTreeViewItem& bendNode = BendNode(Root, *bend);
            for (int k = 0; k < kinks.GetCount(); ++k)
                if (TCaSteelKink* kink = kinks.Kinks(k))
                    AddKinkWithFigures(Store, bendNode, *kink);
            continue;
        }
        // The bend node is made only once a hook case matches, so a bend case without hits leaves
        // no empty node.
        for (int k = 0; k < kinks.GetCount(); ++k)
            if (TCaSteelKink* kink = kinks.Kinks(k); kink && Contains(kink->GetName(), SearchText))
                AddKinkWithFigures(Store, BendNode(Root, *bend), *kink);
        // Figures matching by their own name come next. If their hook case matched above, node and
        // figure are already there; otherwise the hook node made here holds just the matching
        // figures.
        for (int i = 0; i < Store.GetCount(); ++i) {
            TCaSysStoreSteel* figure = Store.Figures(i);
            if (!figure || figure->GetBended() != bend->GetName() || !Contains(figure->GetName(), SearchText))
                continue;
            // A figure whose hook case the bend case lacks is not shown.
            const int kinkIndex = kinks.IndexOfCode(figure->GetKink());
            if (kinkIndex < 0)
                continue;
            TTreeViewItem& bendNode = BendNode(Root, *bend);
            TTreeViewItem& kinkNode = FindOrMake(bendNode, figure->GetKink(), TTreeViewItem::tkKink,
                                                 kinks.Kinks(kinkIndex), bendNode.Name, figure->GetKink());
            AddFigureNode(kinkNode, *figure);
        }
    }
}

bool DeleteSteelFigureNode(TCaSteelStore& Store, const fmSelSteelView::TTreeViewItem& Node)
{
    // The shown nodes are checked and, as a search may hide figures, the store.
    switch (Node.Kind) {
    case TTreeViewItem::tkBended:
        // The refusal comes before the question, so the user is not asked to confirm something
        // that cannot be done.
        if (HasFigureNodes(Node) || FilesAnyFigure(Store, Node.BendCode, nullptr)) {
            ShowInformation("该弯折情况下包含钢筋图，不可删除！");
            return false;
        }
        if (!Ask("确定删除当前选中的弯折情况?"))
            return false;
        Store.GetBendedList()->RemoveByCode(Node.Name);
        return true;
    case TTreeViewItem::tkKink:
        // Both codes are needed, as hook cases of the same name may occur under different bend
        // cases.
        if (HasFigureNodes(Node) || FilesAnyFigure(Store, Node.BendCode, &Node.KinkCode)) {
            ShowInformation("该弯钩情况下包含钢筋图，不可删除！");
            return false;
        }
        if (!Ask("确定删除当前选中的弯钩情况?"))
            return false;
        Store.GetBendedList()->RemoveKink(Node.BendCode, Node.KinkCode);
        return true;
    case TTreeViewItem::tkFigure:
        if (!Ask("确定删除当前选中的钢筋图?"))
            return false;
        // The figure is removed by its object, not its name; a negative result counts as nothing
        // deleted.
        return Store.Remove(Node.Data) >= 0;
    default:
        return false;
    }
}

} // namespace kvld
