#pragma once
// The least of a component that the summaries and subtotal rows ask for: a
// quantity's expression, display text and value, the number of identical floors
// it stands for, its floor and its sub-class; its owned sub-components and the
// hand-over to the calculation pool above it. The components derive from it.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstdint>
#include <string>
#include <string_view>

class ICaScript;
class TCaCompParamList;
struct TMessage;

class TCaBaseComponent : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBaseComponent, TCaPersistentBaseItem)

public:
    TCaBaseComponent() = default;
    ~TCaBaseComponent() override;

    // Sub-components, owned: AddChild makes the component their owner and
    // answers the index.
    int AddChild(TCaBaseComponent* Child);
    int GetChildCount() const { return FChildren.Count(); }
    // nullptr outside 0..Count-1.
    TCaBaseComponent* GetChild(int Index) const;
    // Frees every sub-component.
    void ClearChildren() { FChildren.Clear(); }
    // The script scope of the sub-component at an ID path below this component
    // ("12" or "12\13"); nullptr when none is there or it offers none.
    virtual ICaScript* FindChildByIDPath(std::string_view Path);

    // Hands Object to the calculation pool of the first owner up the chain
    // that offers one: its index there, -1 when Object is nil or there is no
    // pool.
    int AddToCalcPool(TObject* Object);

    // The quantity's expression with its adjustment terms, without the floor
    // factor ("1" for a scaffolding bill entity); the base has none (empty).
    virtual std::string GetQtyExprWithAdjust(std::string_view QuantityName);
    // The quantity's display text and precision ("1" with precision 0 for a
    // scaffolding bill entity; "错误" where it is no number); the base gives the
    // empty text with precision 0.
    virtual void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text);
    // How many identical floors the component counts for.
    virtual std::int32_t GetFloorNum();
    virtual std::string GetFloorName();
    // The component sub-class (构件小类); the base has none (empty).
    virtual std::string GetCompSubClass();
    // The quantity's value; the base has none (0).
    virtual double GetQtyValue(std::string_view QuantityName);
    // The component's own parameter list; the base has none (nullptr).
    virtual TCaCompParamList* GetParamList() { return nullptr; }

    // Its quantities are stale after a change of Param; empty in the base.
    virtual void InvalidateQty(TObject* /*Param*/, TObject* /*Other*/) {}
    // Its quantities follow a parameter that left its list; empty in the base.
    virtual void UpdateQty() {}
    // What else must be recomputed after a parameter of its list changed
    // (change message 2026 from the list); nothing in the base.
    virtual void HandleParamChanged(TMessage& /*Message*/) {}

private:
    TObjectList FChildren{true};
};

// Whether the quantity is one of the bill's scaffolding entities, which count
// once whatever they stand on, under the current project's bill standard.
bool IsScaffoldingBillEntity(std::string_view QuantityName);

namespace kvld {
// The same under the bill standard year Version: never under "2013".
bool IsScaffoldingBillEntityUnder(std::string_view Version, std::string_view QuantityName);
} // namespace kvld
