#pragma once
// A group of a component's combined parameters: the parameters that belong
// together under one group name. The group refers to its component and to the
// parameters, which stay in the component's parameter list.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaBaseComponent;

class TCaCombinParamCollectItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCombinParamCollectItem, TCaDefaultBaseItemList)

public:
    // No owner, expanded, not selected, tag 0, an empty list that owns nothing
    // and no component.
    TCaCombinParamCollectItem();

    TCaBaseComponent* GetComponent() const { return FComponent; }
    void SetComponent(TCaBaseComponent* Value) { FComponent = Value; }
    // From another group: its component, the item part and its component
    // parameters in order.
    void AssignFrom(TObject* Other);

private:
    TCaBaseComponent* FComponent = nullptr;
};
