#pragma once
// Walking the node trees of the panel's copy dialogs: the child of a text
// (made once), every node, and the ticked nodes of one level.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include <string>
#include <vector>

namespace kvld {

using TCheckNode = TComponentSetToOtherBluePrint::TNode;

// The child named Text, appended one level down (with Object) when there is none.
inline TCheckNode& CheckNodeChild(TCheckNode& Parent, const std::string& Text, TObject* Object)
{
    for (TCheckNode& child : Parent.Children)
        if (child.Text == Text)
            return child;
    Parent.Children.push_back({Text, Parent.Level + 1, Object, false, {}});
    return Parent.Children.back();
}

template <class F> void ForEachCheckNode(TCheckNode& Node, const F& Visit)
{
    Visit(Node);
    for (TCheckNode& child : Node.Children)
        ForEachCheckNode(child, Visit);
}

// The objects of the ticked nodes of Level, in tree order.
inline void CollectTickedNodes(const TCheckNode& Node, int Level, std::vector<TObject*>& Into)
{
    if (Node.Level == Level) {
        if (Node.Checked)
            Into.push_back(Node.Object);
        return;
    }
    for (const TCheckNode& child : Node.Children)
        CollectTickedNodes(child, Level, Into);
}

} // namespace kvld
