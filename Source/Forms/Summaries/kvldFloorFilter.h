#pragma once
// What the floor filter frame decides, without its check tree: one node per
// floor below the root "楼层", ticked when the given condition names the floor
// (any case), and the condition of the ticked floors read back.
#include "BusiModel/Statistics/unCaFilterCond.h"

#include <memory>
#include <string>

class IList;

namespace kvld {

class TFloorFilter {
public:
    static constexpr const char* kRootName = "楼层";

    TFloorFilter();
    ~TFloorFilter();
    TFloorFilter(const TFloorFilter&) = delete;
    TFloorFilter& operator=(const TFloorFilter&) = delete;

    // Nothing without a floor list. The condition's entries are taken by
    // reference (none for nullptr); the nodes are rebuilt and ticked from them.
    void Init(const IList* Floors, const TFilterCond* Condition);
    int NodeCount() const { return FRoot->GetCount(); }
    TTreeViewItem* Node(int Index) const { return dynamic_cast<TTreeViewItem*>(FRoot->GetItem(Index)); }
    bool GetRootTicked() const { return FRootTicked; }
    void SetRootTicked(bool Value) { FRootTicked = Value; }
    // The ticked floors (never the root), each ticked again.
    TFilterCond& GetFilterCond();

private:
    std::unique_ptr<TFilterCond> FCond;
    std::unique_ptr<TTreeViewItem> FRoot;
    bool FRootTicked = false;
};

} // namespace kvld
