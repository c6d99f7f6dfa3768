#pragma once
// The base of the civil summary lists: a view that lists nothing of its own, and
// the row item that carries the model object (a summary) it stands for, which
// the summary list and the bill/quota assignment windows read back.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <string>

class TCaPersistentBaseItem;

class TCompSummaryBaseViewItem : public TCaBaseItem {
    KVLD_CLASS(TCompSummaryBaseViewItem, TCaBaseItem)

public:
    // The row's model object (not owned).
    TCaPersistentBaseItem* GetItem() const { return FItem; }

protected:
    void SetItem(TCaPersistentBaseItem* Value) { FItem = Value; }

private:
    TCaPersistentBaseItem* FItem = nullptr;
};

class TCaCompSumBaseView : public TBaseDataView {
    KVLD_CLASS(TCaCompSumBaseView, TBaseDataView)

public:
    // Rebuilds the view's items from its owner; the base has none.
    virtual void BuildTree() {}
    int DataBind() override { return 0; }
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
};
