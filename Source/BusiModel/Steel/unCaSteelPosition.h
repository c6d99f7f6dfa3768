#pragma once
// The drawing offset of a steel item: how far its drawn figure is moved from
// where the calculation puts it.
#include "BusiModel/Foundation/unCaNotification.h"

class TCaSteelPosition : public TCaBaseItemNotify {
    KVLD_CLASS(TCaSteelPosition, TCaBaseItemNotify)

public:
    TCaSteelPosition() = default;

    double GetDX() const { return FDX; }
    void SetDX(double Value) { FDX = Value; }
    double GetDY() const { return FDY; }
    void SetDY(double Value) { FDY = Value; }

    // <SteelPosition DX DY></SteelPosition>
    std::string GetElementName() override { return ElementNameOr("SteelPosition"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing offset or one that is no number reads 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    double FDX = 0;
    double FDY = 0;
};
