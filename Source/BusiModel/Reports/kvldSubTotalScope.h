#pragma once
// What one node of a subtotal tree covers: the related components of its
// component summary that lie on its floor (or, under "其它楼层", on no floor),
// and the quantities it shows over them. The single-quantity tree, the
// dynamic-column tree and its results all read their values through it.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaBaseFloor;
class TCaCompRemarkExpr;
class TCaCompSummary;
class TFilterCondList;

namespace kvld {

class TSubTotalReads;

struct TSubTotalScope {
    TCaCompSummary* Summary = nullptr;
    TCaBaseFloor* Floor = nullptr;
    bool OtherFloor = false;
    // What the tree has read since its bind; without, every value is read
    // from the model.
    TSubTotalReads* Reads = nullptr;

    // Under "其它楼层" the components without floor name; on a floor those of
    // exactly its name; else every component.
    bool Counts(TCaBaseComponent& Component) const;
    // The counting components of the summary, in related order; none without one.
    std::vector<TCaBaseComponent*> Components() const;
    // At least one counting component passes the filter.
    bool HasFilteredComponent(const TFilterCondList& Filter) const;

    // The sum of the components' quantity texts ("错误" counts 0), rounded to
    // the precision the last one reported; "1" for a scaffolding bill entity;
    // empty without summary.
    std::string TotalQty(std::string_view QtyName) const;
    // TotalQty divided by the last counting component's floor count (a count
    // of 0 leaves it); empty when TotalQty is.
    std::string Qty(std::string_view QtyName) const;
    // The last counting component's units; empty without one.
    std::string Units(std::string_view QtyName) const;
    // The builder's text over the counting components; "1" for a scaffolding
    // bill entity; empty without summary.
    std::string CalcExpr(std::string_view QtyName, TCaCompRemarkExpr& Builder) const;
};

} // namespace kvld
