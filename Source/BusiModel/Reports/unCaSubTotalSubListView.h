#pragma once
// The component lists under the civil subtotal trees: the components (and
// their child components, depth first) that belong to the selected node. The
// single-quantity list shows QtyName's texts and asks the row filter; the
// dynamic-column list answers one column per summary condition of the
// component's summary and lists every member.
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Reports/unCaclResultItem.h"
#include "BusiModel/Statistics/unCaSubTotalSubListViewItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBaseComponent;

namespace kvld {
class TSubTotalNode;
}

class TCaSubTotalSubListBaseView : public TBaseDataView {
    KVLD_CLASS(TCaSubTotalSubListBaseView, TBaseDataView)

public:
    TCaSubTotalSubListBaseView() = default;
    ~TCaSubTotalSubListBaseView() override;

    std::string QtyName;

    int DataBind() override { return 0; }
    int GetViewName(std::string& Text) override;

protected:
    // The master node's summary components and their children, depth first,
    // that belong to the node; Add is asked for each.
    void ForEachMember(const kvld::TSubTotalNode& Node, const std::function<void(TCaBaseComponent&)>& Add) const;
    void ReleaseRow(TObject* Object) override;
};

class TCaSubTotalSubListView : public TCaSubTotalSubListBaseView {
    KVLD_CLASS(TCaSubTotalSubListView, TCaSubTotalSubListBaseView)

public:
    TCaSubTotalSubListView() = default;
    int DataBind() override;
};

// A component's own value of one summary condition.
class TCaSubListCaclResultItem : public TCaBaseItem {
    KVLD_CLASS(TCaSubListCaclResultItem, TCaBaseItem)

public:
    TCaSubListCaclResultItem() = default;

    std::string QtyName;
    TCaBaseComponent* Component = nullptr;

    TObject* GetComponent() const;
    std::string GetTotalQty() const;
    std::string GetUnits() const;
    std::string GetCalcExpr() const;

private:
    mutable TCaCompRemarkExpr FRemark;
};

class TCaSubTotalSubListCustomViewItem : public TCaSubTotalSubListViewItem {
    KVLD_CLASS(TCaSubTotalSubListCustomViewItem, TCaSubTotalSubListViewItem)

public:
    TCaSubTotalSubListCustomViewItem() = default;

    TCaclResultItemList& GetResults() { return FResults; }
    // The row's texts, with the rounded total and the floor shown as a floor
    // name, and one result per condition of the component's summary (or,
    // without one, of its owner component's).
    void FillCustom(TCaBaseComponent& Component);
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

private:
    TCaclResultItemList FResults;
};

class TCaSubTotalSubListCustomView : public TCaSubTotalSubListBaseView {
    KVLD_CLASS(TCaSubTotalSubListCustomView, TCaSubTotalSubListBaseView)

public:
    TCaSubTotalSubListCustomView() = default;
    int DataBind() override;
};
