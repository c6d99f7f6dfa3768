#pragma once
// What the dialog "批量选中构件" decides, without its check tree: the placed
// shapes of a sheet grouped by speciality, category, sub-class and component
// name, pre-checked from the caller's remembered leaves, and on OK the visible
// shapes of the checked leaves selected, all others unselected, and the
// checked leaves remembered. The form mirrors the items' ticked flags as the
// check states of its nodes.
#include "BusiModel/Statistics/unCaTreeViewItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;
class TFilterCond;

namespace kvld {

class TSelComponents {
public:
    using TShapeFilterEvent = std::function<void(TCaDigitizerShape* Shape, bool& Accept)>;

    TSelComponents();
    ~TSelComponents();
    TSelComponents(const TSelComponents&) = delete;
    TSelComponents& operator=(const TSelComponents&) = delete;

    // Asked for every shape while the tree is built; set before Init.
    TShapeFilterEvent OnShapeFilter;

    // False for no sheet; else the tree is built from the sheet's shapes and
    // pre-checked from Remembered (the caller's, may be nullptr).
    bool Init(TCaBluePrint* Sheet, TFilterCond* Remembered);
    // "批量选中构件 (当前图纸为：<sheet>)".
    std::string GetCaption() const;
    TTreeViewItem& Root() { return *FRoot; }
    // OK is offered while any node is checked.
    bool CanAccept() const;
    // The checked leaves once each, in tree order.
    std::vector<TTreeViewItem*> CheckedLeaves() const;
    // Selects the visible shapes of the checked leaves, unselects the rest and
    // remembers copies of the checked leaves.
    void Accept();

private:
    void AddShape(TCaDigitizerShape& Shape);

    TCaBluePrint* FSheet = nullptr;
    TFilterCond* FRemembered = nullptr;
    std::unique_ptr<TTreeViewItem> FRoot;
};

} // namespace kvld
