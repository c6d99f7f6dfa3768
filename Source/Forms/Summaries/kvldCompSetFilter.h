#pragma once
// What the component-set filter frame decides, without its check tree: the
// placed component sets in four levels (speciality, category, sub-class, set),
// ticked from a condition, and the condition and sets of the ticked set nodes.
#include "BusiModel/Statistics/unCaFilterCond.h"

#include <functional>
#include <memory>
#include <vector>

class IList;
class TCaComponentSet;

namespace kvld {

class TCompSetFilter {
public:
    using TSetFilterEvent = std::function<void(TCaComponentSet* Set, bool& Accept)>;

    TCompSetFilter();
    ~TCompSetFilter();
    TCompSetFilter(const TCompSetFilter&) = delete;
    TCompSetFilter& operator=(const TCompSetFilter&) = delete;

    // Decides which sets enter the tree (all when unset).
    TSetFilterEvent OnSetFilter;

    // False, and nothing changes, when either list is missing. The condition's
    // entries are taken by reference; the tree is rebuilt from the accepted
    // sets with placed instances and ticked from those entries.
    bool Init(const IList* Sets, const IList* Other, const TFilterCond* Condition);
    TTreeViewItem& Root() { return *FRoot; }
    // The ticked set nodes (level 4), each once and ticked again.
    TFilterCond& GetFilterCond();
    // The sets of the ticked level-4 nodes in tree order.
    std::vector<TCaComponentSet*> SelectedCompSetList() const;

private:
    std::unique_ptr<TFilterCond> FCond;
    std::unique_ptr<TTreeViewItem> FRoot;
};

} // namespace kvld
