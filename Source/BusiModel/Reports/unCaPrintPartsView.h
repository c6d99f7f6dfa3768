#pragma once
// The rows of the report "构件工程量": one row per component of the project
// (drawn ones, then those entered by hand), each followed by the rows of its
// sub-components, depth first. Rows are owned and carry no parent link.
#include "BusiModel/Reports/kvldReportRows.h"
#include "Library/DataView/unBaseDataView.h"

#include <string>

class TCaBaseComponent;
class TCaProject;

class TCaPrintPartsViewItem : public kvld::TLinkedReportRow {
    KVLD_CLASS(TCaPrintPartsViewItem, kvld::TLinkedReportRow)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaPrintPartsViewItem() = default;

    TCaBaseComponent* GetComponent() const { return FComponent; }
    // Takes the component's name and texts; none changes nothing.
    void SetComponent(TCaBaseComponent* Component);

private:
    TCaBaseComponent* FComponent = nullptr;
};

class TCaPrintPartsView : public TBaseDataView {
    KVLD_CLASS(TCaPrintPartsView, TBaseDataView)

public:
    // The filter installed accepts every component.
    TCaPrintPartsView();
    ~TCaPrintPartsView() override;

    // The rows of the project given as owner object; none for anything else.
    // Answers 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    TCaProject* GetProject() const { return FProject; }

protected:
    void ReleaseRow(TObject* Object) override;

private:
    // A component refused by the filter hides its whole subtree; a
    // sub-component without sub-components of its own is not asked.
    void AddComponent(TCaBaseComponent& Component);
    void AddRow(TCaBaseComponent& Component);

    TCaProject* FProject = nullptr;
};
