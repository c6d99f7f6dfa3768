/*
 * Builds a four-level tree from the components of a sheet's placed shapes and turns the ticked
 * leaves back into a selection on that sheet. Init must run first, as it stores the sheet and the
 * remembered list that Accept later uses. Between the two calls the ticks on the tree nodes are
 * the only record of the user's choice. Shapes and leaves are matched by name and the three kind
 * keys, not by pointer.
 */
#include "Forms/BoardDialogs/kvldSelComponents.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldTreeViewItems.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

namespace kvld {

namespace {

// Gives null when the shape has no component or one of another class; callers skip such shapes.
TCaBluePrintComponent* ComponentOf(TCaDigitizerShape& Shape)
{
    return dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
}

template <class TVisit> void ForEachPlacedShape(TCaBluePrint& Sheet, const TVisit& Visit)
{
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i)))
            Visit(*shape);
}

// The shape's component as a level-4 node, for matching against the leaves.
void Describe(TCaBluePrintComponent& Component, TTreeViewItem& Node)
{
    Node.SetName(Component.GetName());
    Node.SetSpecKey(Component.GetCompSpec());
    Node.SetCategoryKey(Component.GetCompCategory());
    Node.SetSubClassKey(Component.GetCompSubClass());
}

} // namespace

TSelComponents::TSelComponents() : FRoot(MakeObject<TTreeViewItem>()) {}

TSelComponents::~TSelComponents() = default;

bool TSelComponents::Init(TCaBluePrint* Sheet, TFilterCond* Remembered)
{
    if (!Sheet)
        return false;
    FSheet = Sheet;
    FRemembered = Remembered;
    FRoot->Clear();
    bool accept = true;
    // If the filter sets the flag to false for one shape and leaves it untouched for the next,
    // that next shape is left out too.
    ForEachPlacedShape(*Sheet, [this, &accept](TCaDigitizerShape& Shape) {
        // The answer carries over from one shape to the next, as the filter was
        // always asked.
        if (OnShapeFilter)
            OnShapeFilter(&Shape, accept);
        if (accept)
            AddShape(Shape);
    });
    // Ticking has to wait until the tree is complete, because it works on nodes that already
    // exist.
    if (Remembered)
        TickTree(*FRoot, *Remembered);
    return true;
}

void TSelComponents::AddShape(TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* component = ComponentOf(Shape);
    if (!component)
        return;
    const std::string specText = component->GetCompSpec();
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    // Each level is looked up under its own parent, so the same category name under two
    // specialities gives two separate nodes. Shapes that agree in all three kinds and the
    // component name share one leaf, so ten equal doors appear once.
    TTreeViewItem& specialityNode = FindOrAddTreeChild(*FRoot, specText, 1);
    specialityNode.SetSpecKey(specText);
    TTreeViewItem& group = FindOrAddTreeChild(specialityNode, category, 2);
    group.SetSpecKey(specText);
    group.SetCategoryKey(category);
    // Every node carries the keys of its ancestors as well as its own, so a leaf can be compared
    // without walking up the tree.
    TTreeViewItem& kind = FindOrAddTreeChild(group, subClass, 3);
    kind.SetSpecKey(specText);
    kind.SetCategoryKey(category);
    kind.SetSubClassKey(subClass);
    TTreeViewItem& leaf = FindOrAddTreeChild(kind, component->GetName(), 4);
    Describe(*component, leaf);
}

std::string TSelComponents::GetCaption() const
{
    return "批量选中构件 (当前图纸为：" + (FSheet ? FSheet->GetName() : std::string()) + ")";
}

bool TSelComponents::CanAccept() const
{
    bool any = false;
    // A tick at any level is enough here, whereas CheckedLeaves takes only level 4.
    ForEachTreeNode(*FRoot, [&any](TTreeViewItem& Node) { any = any || Node.GetTicked(); });
    return any;
}

std::vector<TTreeViewItem*> TSelComponents::CheckedLeaves() const
{
    std::vector<TTreeViewItem*> leaves;
    ForEachTreeNode(*FRoot, [&leaves](TTreeViewItem& Node) {
        // The search through the collected leaves keeps a node from being listed twice if the walk
        // visits it again.
        if (Node.GetTicked() && Node.GetTreeLevel() == 4 && std::find(leaves.begin(), leaves.end(), &Node) == leaves.end())
            leaves.push_back(&Node);
    });
    return leaves;
}

void TSelComponents::Accept()
{
    if (!FSheet)
        return;
    const std::vector<TTreeViewItem*> leaves = CheckedLeaves();
    // Everything is unselected first, because the loop below skips invisible shapes and those
    // without a component, which would otherwise keep an old selection.
    FSheet->UnselectAllShapes();
    // One probe serves all shapes, since Describe overwrites the name and all three keys each
    // time.
    auto probe = MakeObject<TTreeViewItem>();
    ForEachPlacedShape(*FSheet, [&leaves, &probe](TCaDigitizerShape& Shape) {
        TCaBluePrintComponent* component = ComponentOf(Shape);
        if (!Shape.GetVisible() || !component)
            return;
        Describe(*component, *probe);
        const bool chosen = std::any_of(leaves.begin(), leaves.end(),
                                        [&probe](TTreeViewItem* Leaf) { return TreeEntryMatches(*Leaf, *probe); });
        Shape.SetSelected(chosen);
    });
    if (!FRemembered)
        return;
    FRemembered->Clear();
    for (TTreeViewItem* leaf : leaves) {
        // Copies are stored because the leaves belong to the dialog's tree, while the remembered
        // list is the caller's and can outlast it. The release hands each copy over to that list.
        auto copy = MakeObject<TTreeViewItem>();
        copy->Assign(leaf);
        FRemembered->Add(copy.release());
    }
}

} // namespace kvld
