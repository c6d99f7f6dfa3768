#pragma once
// The base of the subtotal tree views and report views of the summaries: the
// expansion and grouping operations they fill in, doing nothing here.
#include "Library/DataView/unBaseDataView.h"

#include <string>
#include <vector>

class TCaSubTotalBaseView : public TBaseDataView {
    KVLD_CLASS(TCaSubTotalBaseView, TBaseDataView)

public:
    virtual void CollapseAll(bool Deep);
    virtual void ExpandAll(bool Deep);
    // The grouping levels, outermost first.
    virtual void SetLevels(const std::vector<std::string>& Levels);

    // An empty name and text, no rows, state 0.
    int GetViewName(std::string& Text) override;
    int DataBind() override;
};
