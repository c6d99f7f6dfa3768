#pragma once
// The rows of the report "构件工程量": one row per component of the project
// (drawn ones, then those entered by hand), each followed by the rows of its
// sub-components, depth first. Rows are owned and carry no parent link.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <string>

class TCaBaseComponent;
class TCaProject;

class TCaPrintPartsViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPrintPartsViewItem, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaPrintPartsViewItem() = default;

    TCaBaseComponent* GetComponent() const { return FComponent; }
    // Takes the component's name and texts; none changes nothing.
    void SetComponent(TCaBaseComponent* Component);

    std::string GetDigitizerType() const;
    std::string GetDescription() const { return FDescription; }
    std::string GetQty() const { return FQty; }
    std::string GetDigitalResult() const { return FDigitalResult; }
    std::string GetUnits() const { return FUnits; }
    std::string GetNotes() const { return FNotes; }
    void SetNotes(std::string_view Value) { FNotes = Value; }

    // The component's own state (true without one); expanding or collapsing
    // the row expands or collapses the component.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

private:
    TCaBaseComponent* FComponent = nullptr;
    int FDigitizerType = 0;
    std::string FDescription;
    std::string FQty;
    std::string FDigitalResult;
    std::string FUnits;
    std::string FNotes;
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
