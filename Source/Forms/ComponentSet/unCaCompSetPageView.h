#pragma once
// The tree of the component definitions used on the current sheet's floor:
// one sub-class row per sub-class, its definitions below it and, when asked,
// their placed components below them, flattened in display order through
// the expanded rows and a row filter. Rows are rebuilt from the model each
// time and borrow what they stand for; the expand state of a sub-class row
// lives in the view's expansion list, that of a definition or component row
// in the view's own table by the item's ID, read from the model item until
// the user unfolds or folds it: unfolding happens between the undo steps,
// where a write into the model items would break the history.
// The sheet panel has row classes of the same names, so this unit is its own
// namespace.
#include "BusiModel/Components/unCaCompTypeExpand.h"
#include "Library/DataView/unBaseDataView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TCaComponentSet;

namespace unCaCompSetPageView {

// The row base: its children are owned, its data object only borrowed.
class TCaBasePageViewItem : public TObject {
    KVLD_CLASS(TCaBasePageViewItem, TObject)

public:
    TCaBasePageViewItem() = default;
    ~TCaBasePageViewItem() override = default;

    // For sets and components the view's state of the item, else the model
    // item's own; the entry's flag of the row's code for a sub-class row, and
    // expanded without a model item.
    virtual bool GetExpanded() const;
    virtual void Expand(bool Recursive);
    virtual void Collapse(bool Recursive);
    virtual void SetVisible(bool Value) { Visible = Value; }
    virtual TObject* GetDataObject() const { return FData; }
    virtual void SetDataObject(TObject* Object) { FData = Object; }
    // The view's table of unfolded and folded items, by ID.
    using TItemStates = std::map<std::string, bool, std::less<>>;
    void SetItemStates(TItemStates* States) { FItemStates = States; }

    int GetCount() const { return static_cast<int>(FChildren.size()); }
    TCaBasePageViewItem* GetItem(int Index) const { return FChildren[Index].get(); }
    TCaBasePageViewItem& Add(std::unique_ptr<TCaBasePageViewItem> Child);
    void Clear() { FChildren.clear(); }

    std::string Code;
    std::string Name;
    // 0 sub-class row, 1 definition row, 2 component row.
    int Level = 0;
    std::string FloorName;
    std::string Spec;
    std::string Category;
    std::string SubClass;
    std::string FloorIDPath;
    bool Visible = false;

private:
    void SetExpandedFlag(bool Value, bool Recursive);

    TObject* FData = nullptr;
    TItemStates* FItemStates = nullptr;
    std::vector<std::unique_ptr<TCaBasePageViewItem>> FChildren;
};

class TCaTypePageViewItem : public TCaBasePageViewItem {
    KVLD_CLASS(TCaTypePageViewItem, TCaBasePageViewItem)
};

// Setting its visibility gives it to every definition row below it.
class TCaSubClassPageViewItem : public TCaTypePageViewItem {
    KVLD_CLASS(TCaSubClassPageViewItem, TCaTypePageViewItem)

public:
    void SetVisible(bool Value) override;
};

// Setting its visibility shows or hides the definition.
class TCaComponentSetPageViewItem : public TCaBasePageViewItem {
    KVLD_CLASS(TCaComponentSetPageViewItem, TCaBasePageViewItem)

public:
    void SetVisible(bool Value) override;
    TCaComponentSet* GetComponentSet() const;
};

class TCaComponentPageViewItem : public TCaBasePageViewItem {
    KVLD_CLASS(TCaComponentPageViewItem, TCaBasePageViewItem)
};

class TCaCompSetPageView : public TBaseDataView {
    KVLD_CLASS(TCaCompSetPageView, TBaseDataView)

public:
    TCaCompSetPageView();
    ~TCaCompSetPageView() override;

    // Rebuilds the tree from the owner project with undo recording suspended
    // (restored however the build ends); always 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    int GetViewState() override { return -1; }

    void SetShowComponents(bool Value) { FShowComponents = Value; }
    bool GetShowComponents() const { return FShowComponents; }
    // Only the stored states change; the rows follow at the next DataBind.
    void ExpandAll(bool Recursive) { FRoot.Expand(Recursive); }
    void CollapseAll(bool Recursive) { FRoot.Collapse(Recursive); }
    TCaBasePageViewItem* GetRow(int Index) const;
    int RowCount() const { return static_cast<int>(FRows.size()); }
    // Frees every row.
    void ClearTree();

    // Written by the user before DataBind.
    std::string FloorNo;
    std::string FloorIDPath;
    std::string FloorName;
private:
    void AddSet(TCaComponentSet& Set);
    std::string SetFloorName(const TCaComponentSet& Set) const;
    void Flatten(const TCaBasePageViewItem& Row);

    TCaBasePageViewItem FRoot;
    TCaCompTypeExpandList FExpandList;
    TCaBasePageViewItem::TItemStates FItemStates;
    bool FShowComponents = true;
};

} // namespace unCaCompSetPageView
