#pragma once
// A group of combined parameters of a component: the parameters whose collect
// information names the group, in the order of the parameter list. The group
// refers to the parameters without owning them.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

class TCaBaseComponent;
class TCaCompParam;

class TCaCombinParamCollectItem : public TCaBaseItem {
    KVLD_CLASS(TCaCombinParamCollectItem, TCaBaseItem)

public:
    TCaCombinParamCollectItem() = default;

    // The component whose parameters the group collects.
    TCaBaseComponent* GetComponent() const { return FComponent; }
    void SetComponent(TCaBaseComponent* Component) { FComponent = Component; }
    int GetParamCount() const { return static_cast<int>(FParams.size()); }
    // nullptr outside 0..Count-1.
    TCaCompParam* GetParam(int Index) const;
    bool HasParam(const TCaCompParam* Param) const;
    // Appends the parameter unless the group holds it already.
    void AddParam(TCaCompParam* Param);

private:
    TCaBaseComponent* FComponent = nullptr;
    kvld::PageVector<TCaCompParam*> FParams;
};
