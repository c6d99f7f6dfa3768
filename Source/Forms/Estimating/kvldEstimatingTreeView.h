#pragma once
// The tree behind the project component list: every component of the list
// under the chain of its level rows ("楼层", "专业", "构件大类", "构件小类" in
// the order of the project's hierarchy setting), its sub-components below it.
// A value the project does not know is shown as "其它". The rows are made anew
// at every bind; only their expansion is kept, in the model.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseComponent;
class TCaBaseItemNotify;
class TCaCompTypeExpand;

namespace kvld {
inline constexpr std::string_view kEstimatingComponentCode = "构件";
inline constexpr std::string_view kEstimatingOther = "其它";
} // namespace kvld

// A row: Code the level key or "构件", Name the value or the component's name
// with its size text. Children owned.
class TCaBaseViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaBaseViewItem, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaBaseViewItem() : TCaDefaultBaseItemList(true) {}

    bool IsComponentRow() const { return GetCode() == kvld::kEstimatingComponentCode; }
    // The bound object: the component of a component row, the expansion
    // record of a level row.
    // The row's child rows by index, beside the bound object.
    using inherited::GetItem;
    TCaBaseItemNotify* GetItem() const;
    // The component of a component row; none on a level row.
    TCaBaseComponent* GetComponent() const { return FComponent; }
    TCaBaseViewItem* GetChild(int Index) const;
    TCaBaseViewItem* GetOwnerRow() const;
    // The components of the component rows below, level rows passed through,
    // a component's sub-components not separately.
    void CollectComponents(std::vector<TCaBaseComponent*>& Components) const;

    // Level rows keep their state in the list's expansion record of the
    // component that made them, so the tree opens again as it was left;
    // component rows use the component's own flag.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;

    void MakeLevel(std::string_view Key, std::string_view Value, TCaCompTypeExpand* Expand);
    void MakeComponent(TCaBaseComponent& Component);

    std::string GetDigitizerType() const { return FDigitizerType; }
    std::string GetNotes() const { return FNotes; }
    std::string GetDigitalResult() const { return FDigitalResult; }
    // The row's copies may be written; the component keeps its own.
    void SetNotes(std::string Value) { FNotes = std::move(Value); }
    void SetDigitalResult(std::string Value) { FDigitalResult = std::move(Value); }
    void SetQty(std::string Value) { FQty = std::move(Value); }
    // A component row answers its component's ID (the published "ID"); its
    // own ID still makes the row's path.
    std::string GetID() const override;
    // Both the component's floor name.
    std::string GetFloor() const { return FFloorName; }
    std::string GetFloorName() const { return FFloorName; }
    std::string GetLocation() const { return FLocation; }
    std::string GetDisPlayTotalQty() const { return FDisPlayTotalQty; }
    std::string GetDisPlayQty() const { return FDisPlayQty; }
    std::int32_t GetFloorNum() const { return FFloorNum; }
    std::string GetUnits() const { return FUnits; }
    std::string GetTotalQty() const { return FTotalQty; }
    std::string GetQty() const { return FQty; }
    // The component keeps parameters of "清单工程量" or "定额工程量".
    bool HasQuantityGroups() const { return FHasQuantityGroups; }

private:
    void SetExpandedFlag(bool Value, bool Recursive);

    TCaBaseComponent* FComponent = nullptr;
    TCaCompTypeExpand* FExpand = nullptr;
    std::string FDigitizerType;
    std::string FNotes;
    std::string FDigitalResult;
    std::string FLocation;
    std::string FDisPlayTotalQty;
    std::string FDisPlayQty;
    std::int32_t FFloorNum = 0;
    std::string FUnits;
    std::string FTotalQty;
    std::string FQty;
    std::string FFloorName;
    bool FHasQuantityGroups = false;
};

class TCaEstimatingTreeView : public TBaseDataView {
    KVLD_CLASS(TCaEstimatingTreeView, TBaseDataView)

public:
    // Asked for each component of the list with Include proposed true.
    using TFilterComponentEvent = std::function<void(TCaBaseComponent& Component, bool& Include)>;

    TCaEstimatingTreeView();
    ~TCaEstimatingTreeView() override;

    TFilterComponentEvent OnFilterComponent;

    // From the component list given as owner object and the hierarchy setting
    // of its project; without either the view stays empty. Answers 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;

    TCaBaseViewItem& GetRoot() const { return *FRoot; }
    TCaBaseViewItem* Row(int Index) const;
    // Every row below the root, shown or not.
    void ExpandAll();
    void CollapseAll();
    // The levels of the last bind, outermost first.
    const std::vector<std::string>& GetLevels() const { return FLevels; }
    // Objects a dialog keeps with the view (a copy of its list); the view
    // itself reads none of them.
    void SetFilterObjects(const std::vector<TObject*>& Objects) { FFilterObjects = Objects; }
    void ClearFilterObjects() { FFilterObjects.clear(); }
    const std::vector<TObject*>& GetFilterObjects() const { return FFilterObjects; }

private:
    void ListRows(TCaBaseViewItem& Row);

    std::unique_ptr<TCaBaseViewItem> FRoot;
    std::vector<std::string> FLevels;
    std::vector<TObject*> FFilterObjects;
};
