#pragma once
// The rows of "从柱表添加构件类" in pillar mode: for each pillar of the
// project's pillar table, its first layer that stands on a floor of the
// current drawing sheet; the tick mark of a row chooses it.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <vector>

class TCaAddPillarSheetCompSetViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaAddPillarSheetCompSetViewItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaAddPillarSheetCompSetViewItem() = default;

    // The pillar layer (not owned).
    TObject* GetDataObject() const { return FDataObject; }
    void SetDataObject(TObject* Value) { FDataObject = Value; }
    // The name of the layer's pillar; empty when the object is no layer.
    std::string GetDispName() const;
    // The layer's size; empty when the object is no layer.
    std::string GetSectionSize() const;

private:
    TObject* FDataObject = nullptr;
};

class TCaAddPillarSheetCompSetView : public TBaseDataView {
    KVLD_CLASS(TCaAddPillarSheetCompSetView, TBaseDataView)

public:
    TCaAddPillarSheetCompSetView();
    ~TCaAddPillarSheetCompSetView() override;

    // The floor range text of the current sheet.
    const std::string& GetFloorText() const { return FFloorText; }
    void SetFloorText(std::string_view Value) { FFloorText = Value; }

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    // -1 (and no rows) when the owner is no pillar table; else 0.
    int DataBind() override;

    TCaAddPillarSheetCompSetViewItem* ItemAt(int Row);

private:
    std::vector<std::unique_ptr<TCaAddPillarSheetCompSetViewItem>> FItems;
    std::string FFloorText;
};
