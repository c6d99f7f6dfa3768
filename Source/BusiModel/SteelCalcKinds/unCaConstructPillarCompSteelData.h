#pragma once
// The steel data of construct pillars ("构造柱"): before a calculation it
// rebuilds the pillar's bars from the notations of its built-in section (or
// routes the long bars and hoops of a drawn section) and numbers the corner,
// B and H bars through.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

class TCaConstructPillarCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaConstructPillarCompSteelData, TCaBaseCompSteelData)

public:
    TCaConstructPillarCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

// The data under "构造柱" in the steel data factory; and out again.
void RegisterConstructPillarCompSteelDataClasses();
void UnregisterConstructPillarCompSteelDataClasses();
