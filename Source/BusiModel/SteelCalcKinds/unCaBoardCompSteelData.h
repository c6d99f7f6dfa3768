#pragma once
// The steel data of the slab and raft bar components (bearing bars, negative
// bars, span-slab bars): it picks the bar class the component's kind calls for
// and hands the component's notation to the slab notation analyses, which lay
// the bars out into its list.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

#include <string_view>

class TCaComponent;

class TCaBoardCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaBoardCompSteelData, TCaBaseCompSteelData)

public:
    bool IsCalculated() const override { return FBarsCalculated; }
    // Sets the flag when it is not set yet; clearing is ClearCalculated's.
    void SetCalculated(bool Value) override;
    int ClearCalculated() override;
    TObject* GetSelf() { return this; }
    // By the component's sub-class: bearing bars of the kind "类别" names,
    // negative bars, or span-slab bars; nothing for other components.
    void GenerateSteel(TObject* Component) override;

    void GenerateBearingBars(TCaComponent& Component);
    void GenerateNegativeBars(TCaComponent& Component);
    void GenerateSpanBars(TCaComponent& Component);

private:
    // The bars of the kind word's class from the component's "钢筋信息".
    void GenerateBars(TCaComponent& Component, std::string_view SteelKind);

    bool FBarsCalculated = false;
};
