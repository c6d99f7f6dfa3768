/*
 * Turns a list of component sets into a tree of specification, category, sub class and set name,
 * for choosing sets by ticks. Init builds the tree and ticks it from a stored condition;
 * afterwards the ticked level 4 nodes can be read as condition entries or as sets. The condition
 * object borrows its entries, so those taken from the tree depend on the tree's nodes.
 */
#include "Forms/kvldCompSetFilter.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

// Gives null for an item of another type, which the callers skip.
TTreeViewItem* Child(TTreeViewItem& Parent, int Index) { return dynamic_cast<TTreeViewItem*>(Parent.GetItem(Index)); }

// The child of that exact name, added when there is none.
TTreeViewItem& FindOrAdd(TTreeViewItem& Parent, const std::string& Name, std::uint8_t Level)
{
    if (TTreeViewItem* found = Parent.FindChildByName(Name))
        return *found;
    auto node = MakeObject<TTreeViewItem>();
    node->SetOwner(&Parent);
    node->SetName(Name);
    node->SetLevel(Level);
    Parent.Add(node.get());
    // Released only after Add has returned, so the smart pointer still frees the node if Add
    // throws.
    return *node.release();
}

// A stored entry ticks a node by the entry's level: the keys down to it, and
// for a set entry the names too, all in any case.
bool EntryTicks(const TTreeViewItem& Entry, const TTreeViewItem& Node)
{
    // The node's own level is not compared. A level 1 entry checks the specification key alone, so
    // it also ticks deeper nodes reporting that key; a level 4 entry must match three keys and the
    // name.
    const int level = Entry.GetLevel();
    if (!SameText(Entry.GetSpecKey(), Node.GetSpecKey()))
        return false;
    if (level >= 2 && !SameText(Entry.GetCategoryKey(), Node.GetCategoryKey()))
        return false;
    if (level >= 3 && !SameText(Entry.GetSubClassKey(), Node.GetSubClassKey()))
        return false;
    return level < 4 || SameText(Entry.GetName(), Node.GetName());
}

// Works on the descendants and leaves the given node's own tick alone. Each child is cleared
// first, so old ticks do not survive, and the first matching entry settles it.
void Tick(TTreeViewItem& Node, const TFilterCond& Cond)
{
    for (int i = 0; i < Node.GetCount(); ++i) {
        TTreeViewItem* child = Child(Node, i);
        if (!child)
            continue;
        child->SetTicked(false);
        for (int j = 0; j < Cond.GetCount(); ++j)
            if (const TTreeViewItem* entry = Cond.GetEntry(j); entry && EntryTicks(*entry, *child)) {
                child->SetTicked(true);
                break;
            }
        Tick(*child, Cond);
    }
}

// Visits a parent before its children, which gives the collected results their tree order.
template <class TVisit> void ForEachNode(TTreeViewItem& Node, const TVisit& Visit)
{
    for (int i = 0; i < Node.GetCount(); ++i)
        if (TTreeViewItem* child = Child(Node, i)) {
            Visit(*child);
            ForEachNode(*child, Visit);
        }
}

} // namespace

TCompSetFilter::TCompSetFilter() : FCond(MakeObject<TFilterCond>()), FRoot(MakeObject<TTreeViewItem>())
{
    FCond->SetCondType(ctCompSet);
    // Entries belong to the caller's condition or to the tree, so clearing this list must not
    // delete them.
    FCond->SetOwnsObjects(false);
}

TCompSetFilter::~TCompSetFilter() = default;

bool TCompSetFilter::Init(const IList* Sets, const IList* Other, const TFilterCond* Condition)
{
    // A missing list leaves the previous tree and condition as they were.
    if (!Sets || !Other)
        return false;
    // Emptied before the tree, because GetFilterCond may have left pointers to its nodes here.
    FCond->Clear();
    for (int i = 0; Condition && i < Condition->GetCount(); ++i)
        FCond->Add(Condition->GetItem(i));
    FRoot->Clear();
    for (int i = 0; i < Sets->GetCount(); ++i) {
        auto* set = dynamic_cast<TCaComponentSet*>(Sets->GetItem(i));
        bool accept = true;
        if (set && OnSetFilter)
            OnSetFilter(set, accept);
        // Sets without instances are left out, as are those the handler turned down.
        if (!set || !accept || set->GetInstanceCount() <= 0)
            continue;
        TTreeViewItem& spec = FindOrAdd(*FRoot, set->GetCompSpec(), 1);
        spec.SetSpecKey(set->GetCompSpec());
        TTreeViewItem& category = FindOrAdd(spec, set->GetCompCategory(), 2);
        category.SetSpecKey(set->GetCompSpec());
        category.SetCategoryKey(set->GetCompCategory());
        TTreeViewItem& subClass = FindOrAdd(category, set->GetCompSubClass(), 3);
        // Runs for each accepted set, so a sub class shared by several ends up with the last one.
        subClass.SetComponentSet(set);
        // The first set of a name keeps the leaf; a later one with the same name under the same
        // sub class adds none.
        if (!subClass.FindChildByName(set->GetName()))
            FindOrAdd(subClass, set->GetName(), 4).SetComponentSet(set);
    }
    Tick(*FRoot, *FCond);
    return true;
}

// Returns the member itself, so the next call, or a new Init, empties what the caller holds.
TFilterCond& TCompSetFilter::GetFilterCond()
{
    FCond->Clear();
    ForEachNode(*FRoot, [this](TTreeViewItem& Node) {
        if (Node.GetTicked() && Node.GetLevel() == 4 && FCond->IndexOf(&Node) < 0) {
            FCond->Add(&Node);
            Node.SetTicked(true);
        }
    });
    return *FCond;
}

// The pointers are borrowed; a ticked leaf whose object is not a component set is left out.
std::vector<TCaComponentSet*> TCompSetFilter::SelectedCompSetList() const
{
    std::vector<TCaComponentSet*> sets;
    ForEachNode(*FRoot, [&sets](TTreeViewItem& Node) {
        if (Node.GetTicked() && Node.GetLevel() == 4)
            if (auto* set = dynamic_cast<TCaComponentSet*>(Node.GetComponentSet()))
                sets.push_back(set);
    });
    return sets;
}

} // namespace kvld
