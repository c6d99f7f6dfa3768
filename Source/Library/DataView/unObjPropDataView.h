#pragma once
// A two-column property sheet of one object: one row per published property of
// the owner object, with its caption and its current value, which the row reads
// and writes through the owner's property access by name.
#include "Library/BaseItem/unBaseItem.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldVariant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObjPropDataView;

class TPropRowItem : public TBaseItem {
    KVLD_CLASS(TPropRowItem, TBaseItem)

public:
    // View must be a TObjPropDataView: any other object raises
    // "TPropRowItem的FViewOwner必须是TObjPropDataView".
    explicit TPropRowItem(TObject* View);

    std::string GetPropName() const { return FPropName; }
    void SetPropName(std::string_view Value) { FPropName = Value; }
    std::string GetCaption() const { return FCaption; }
    void SetCaption(std::string_view Value) { FCaption = Value; }
    // Empty text without an owner object that offers property access.
    kvld::TVariant GetPropValue() const;
    // Nothing without such an owner.
    void SetPropValue(kvld::TVariant Value);

    // Same class, same property name and an equal value.
    bool Equals(TObject* Other) override;

private:
    TObjPropDataView* FView;
    std::string FPropName;
    std::string FCaption;
};

class TObjPropDataView : public TBaseDataView {
    KVLD_CLASS(TObjPropDataView, TBaseDataView)

public:
    TObjPropDataView() = default;
    ~TObjPropDataView() override;

    // -1 without an owner; else one row per published property, in list order.
    int DataBind() override;
    // A new row for this view.
    virtual std::unique_ptr<TPropRowItem> CreateRowItem();
    // Inserts a row at Index (-1 appends); the insertion's status.
    int AddPropRow(std::string_view PropName, std::string_view Caption, int Index);

protected:
    // The rows are owned by the view.
    void ReleaseRow(TObject* Object) override;
};
