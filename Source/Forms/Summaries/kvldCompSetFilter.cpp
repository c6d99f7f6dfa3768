/*
 * Builds a four-level tree of placed component sets, ticks it from a condition, and reads the
 * ticked leaves back as a condition or as a list of sets. Init must run first; the other two
 * methods only walk the tree it left in FRoot.
 */
#include "Forms/Summaries/kvldCompSetFilter.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "Forms/Common/kvldTreeViewItems.h"
#include "Library/BaseItem/unListIntf.h"

namespace kvld {


TCompSetFilter::TCompSetFilter() : FCond(MakeObject<TFilterCond>()), FRoot(MakeObject<TTreeViewItem>())
{
    FCond->SetCondType(ctCompSet);
    // FCond only refers to its entries: the caller's after Init, nodes of FRoot after
    // GetFilterCond.
    FCond->SetOwnsObjects(false);
}

TCompSetFilter::~TCompSetFilter() = default;

bool TCompSetFilter::Init(const IList* Sets, const IList* Other, const TFilterCond* Condition)
{
    if (!Sets || !Other)
        return false;
    FCond->Clear();
    for (int i = 0; Condition && i < Condition->GetCount(); ++i)
        FCond->Add(Condition->GetItem(i));
    FRoot->Clear();
    for (int i = 0; i < Sets->GetCount(); ++i) {
        auto* set = dynamic_cast<TCaComponentSet*>(Sets->GetItem(i));
        bool accept = true;
        if (set && OnSetFilter)
            OnSetFilter(set, accept);
        // Sets that are rejected or have no instance add no branch, so no empty parent nodes
        // appear.
        if (!set || !accept || set->GetInstanceCount() <= 0)
            continue;
        TTreeViewItem& speciality = FindOrAddTreeChild(*FRoot, set->GetCompSpec(), 1);
        speciality.SetSpecKey(set->GetCompSpec());
        TTreeViewItem& category = FindOrAddTreeChild(speciality, set->GetCompCategory(), 2);
        category.SetSpecKey(set->GetCompSpec());
        category.SetCategoryKey(set->GetCompCategory());
        TTreeViewItem& subClass = FindOrAddTreeChild(category, set->GetCompSubClass(), 3);
        subClass.SetComponentSet(set);
        // Two sets equal in speciality, category, sub-class and name share one leaf, which keeps
        // the first set.
        if (!subClass.FindChildByName(set->GetName()))
            FindOrAddTreeChild(subClass, set->GetName(), 4).SetComponentSet(set);
    }
    TickTree(*FRoot, *FCond);
    return true;
}

TFilterCond& TCompSetFilter::GetFilterCond()
{
    // The entries from Init are replaced by tree nodes, which last only until the next Init clears
    // FRoot.
    FCond->Clear();
    ForEachTreeNode(*FRoot, [this](TTreeViewItem& Node) {
        if (Node.GetTicked() && Node.GetTreeLevel() == 4 && FCond->IndexOf(&Node) < 0) {
            FCond->Add(&Node);
            Node.SetTicked(true);
        }
    });
    return *FCond;
}

std::vector<TCaComponentSet*> TCompSetFilter::SelectedCompSetList() const
{
    std::vector<TCaComponentSet*> sets;
    ForEachTreeNode(*FRoot, [&sets](TTreeViewItem& Node) {
        if (Node.GetTicked() && Node.GetTreeLevel() == 4)
            if (auto* set = dynamic_cast<TCaComponentSet*>(Node.GetComponentSet()))
                sets.push_back(set);
    });
    return sets;
}

} // namespace kvld
