#pragma once
// The drawn shape of one bar in its component's section: an entry of the bar's
// section shape list. It is built when it is calculated; the steel engine that
// draws it supplies the figure, here it keeps its identity and its built state.
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <string>

class TCaCompSteelSectionShape : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(TCaCompSteelSectionShape, TCaBaseItemNotify)

public:
    TCaCompSteelSectionShape() = default;

    // ICaCalculate: calculating builds the shape. Answers 0.
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override;
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    // The base item's fields; only from another drawn shape.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // "<SShape ID=..></SShape>".
    std::string GetElementName() override { return "SShape"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ID; a missing one keeps the ID the owner gave.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    // Not stored: a shape read from a file is built again on demand.
    bool FCalculated = false;
};
