#pragma once
// One section shape per span of a girder, in span order, held by the girder's
// placed component beside its own section shape. The list is also where its
// shapes evaluate: a component reference of a shape is answered by the list's
// owner, while the list tells which span is being evaluated.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"

#include <string>
#include <string_view>

class TCaBaseParameterizeShape;

class TCaSpanParameterizeShapeList : public TCaBaseItemList, public ICaScript, public ICaCalculate {
    KVLD_CLASS(TCaSpanParameterizeShapeList, TCaBaseItemList)
    // The list itself is not kept in the undo pages.
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaSpanParameterizeShapeList() = default;

    // nullptr out of range or for an item that is no section shape.
    TCaBaseParameterizeShape* GetShape(int Index) const;

    // ICaCalculate: Calculate evaluates every shape not yet evaluated, in order.
    bool GetIsCalculated() override { return FIsCalculated; }
    int Calculate() override;
    void SetIsCalculated(bool Value) override { FIsCalculated = Value; }

    // The span whose shape is being evaluated; -1 when none.
    int GetCurrentSpanIndex() const { return FCurrentSpanIndex; }
    void SetCurrentSpanIndex(int Index) { FCurrentSpanIndex = Index; }

    // ICaScript: no variables of its own; every scope is the owner's.
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // From another span shape list: new shapes of the same classes holding the
    // other's values.
    void Assign(TObject* Source) override;
    // The values of the shapes both lists hold at the same index; no shape is
    // made or removed. Nothing from an empty list.
    void AssignShapeValues(TObject* Source);

    // <SpnPSLst CA=".."> every shape as PS </SpnPSLst>
    std::string GetElementName() override { return "SpnPSLst"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // CA is required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A PS whose class the shape factory does not know is skipped.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Message 2026 clears the calculated flag and travels on: up to an owner
    // that is still calculated, down to every shape.
    bool DispatchMessage(TMessage& Message) override;

private:
    bool FIsCalculated = false;
    int FCurrentSpanIndex = -1;
};

namespace kvld {
// The value of a size parameter of a section shape ("a", "b"); 0 when the
// shape has no such value.
double GetShapeSizeValue(TCaBaseParameterizeShape* Shape, std::string_view Code);
} // namespace kvld

// The placed component that holds a girder's span section shapes.
class ICaSpanShapeListOwner {
public:
    virtual TCaSpanParameterizeShapeList* GetSpanShapeList() = 0;
    // The list when it exists, without making it.
    virtual TCaSpanParameterizeShapeList* FindSpanShapeList() const { return nullptr; }
    // Told the girder's span count after its spans were rebuilt, so that the
    // list holds one shape per span; shorter only with AllowShrink.
    virtual void SetSpanShapeCount(int /*Count*/, bool /*AllowShrink*/) {}

protected:
    ~ICaSpanShapeListOwner() = default;
};
