#pragma once
// The component instance quantities panel's logic: it follows the open
// project's changes (at once while shown, marked stale while hidden), finds
// the one instance selected on the current floor and lists it for the grid
// "thgComponent"; the widget (fmPrjQuantity) shows it in the frame.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <string>
#include <vector>

class TCaComponent;

namespace kvld {

// Rows handed over by the panel: the selected instances.
class TComponentRowsView : public TBaseDataView {
    KVLD_CLASS(TComponentRowsView, TBaseDataView)

public:
    void SetItems(std::vector<TObject*> Items) { FItems = std::move(Items); }
    int DataBind() override;

private:
    std::vector<TObject*> FItems;
};

class TPrjQuantityPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TPrjQuantityPanel, TObject)

public:
    TPrjQuantityPanel() = default;

    // Whether the panel shows in its pane; Refresh is the widget's rebuild.
    std::function<bool()> IsShown;
    std::function<void()> Refresh;

    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }
    // The rebuild a hidden panel owes, when it owes one.
    void CatchUp();

    // The floor instances, on the open project's current floor, of the sheet
    // components selected themselves or through one of their plan shapes.
    static std::vector<TObject*> SelectedInstances();
    TComponentRowsView& ComponentView() { return FComponentView; }
    // The texts of "thgComponent" the instance does not publish: 序号 from 1,
    // 楼层, 部位 and 备注; false for the other fields.
    bool ComponentText(int DataRow, const std::string& FieldName, std::string& Value);

private:
    TComponentRowsView FComponentView;
    bool FStale = false;
};

} // namespace kvld
