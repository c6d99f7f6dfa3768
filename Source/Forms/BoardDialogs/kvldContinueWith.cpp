/*
 * Builds a tree of model objects and tracks the selected node and the component behind it.
 * FillTree makes the nodes and preselects the current component, TreeView1Change follows the user,
 * and the OK click or a double click sets the result that the dialog reads. FSelected points into
 * FRoots, so the tree must not be changed while a selection is held.
 */
#include "Forms/BoardDialogs/kvldContinueWith.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

// Recurses through the children, so a component appears with its whole subtree; null children are
// skipped.
TContinueWith::TNode ComponentNode(TCaBaseComponent& Component)
{
    TContinueWith::TNode node{Component.GetName(), &Component, false, {}};
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            node.Children.push_back(ComponentNode(*child));
    return node;
}

// Searches depth first, a node before its children, and returns a pointer into the given vectors
// that lasts only until they change.
const TContinueWith::TNode* FindNode(const std::vector<TContinueWith::TNode>& Nodes, const TObject* Object)
{
    for (const TContinueWith::TNode& node : Nodes) {
        if (node.Object == Object)
            return &node;
        if (const TContinueWith::TNode* found = FindNode(node.Children, Object))
            return found;
    }
    return nullptr;
}

bool CanBeDrawn(TCaBaseComponent& Component) { return Component.GetDigitizerType() != 0; }

} // namespace

bool TContinueWith::FillTree(TCaProject* Project)
{
    FRoots.clear();
    // The old selection pointed into the tree just cleared, so it is dropped before anything new
    // is built.
    TreeView1Change(nullptr);
    TCaComponentStore& store = SystemComponentStore();
    FRoots.push_back({"已存在的图形元件", nullptr, true, {}});
    FRoots.push_back({store.GetName(), &store, false, {}});
    // Both roots already exist here, so even without a project the tree shows its two headings.
    if (!Project)
        return false;
    if (TCaComponentList* components = Project->GetComponentList()) {
        TNode listNode{components->GetName(), components, false, {}};
        for (int i = 0; i < components->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBaseComponent*>(components->GetItem(i)))
                listNode.Children.push_back(ComponentNode(*component));
        FRoots.front().Children.push_back(std::move(listNode));
        // Searched only after the list node has been moved into the tree, because the selection
        // must point at the node's final place. A current component that is not found leaves
        // nothing selected.
        if (const TNode* current = components->GetCurrentComponent()
                                       ? FindNode(FRoots, components->GetCurrentComponent())
                                       : nullptr)
            TreeView1Change(current);
    }
    return true;
}

void TContinueWith::TreeView1Change(const TNode* Node)
{
    FSelected = Node;
    // The first root has no object, and an object that is not a component fails the cast; either
    // way a node may be selected while no component is chosen.
    FComponent = Node ? dynamic_cast<TCaBaseComponent*>(Node->Object) : nullptr;
}

bool TContinueWith::IsOKEnabled() const { return FComponent && CanBeDrawn(*FComponent); }

// Repeats the test of IsOKEnabled in two steps so that each failure has its own message; the
// result then stays unchanged.
void TContinueWith::btnOKClick()
{
    if (!FComponent)
        return ShowInformation("请先选择构件！");
    if (!CanBeDrawn(*FComponent))
        return ShowInformation("该构件不能继续数字化！");
    FResult = TResult::Ok;
}

void TContinueWith::TreeView1DblClick()
{
    if (FSelected && FSelected->Object)
        FResult = TResult::Ok;
}

} // namespace kvld
