#pragma once
// The hoop bars of foundation beams: the hoop with its layout fields, the tie
// and the additional hoop. Their formulas read the hoop variables of the span
// the bar starts in, as the beam hoops do, on the foundation-beam bar base.
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/kvldHoopSteelItem.h"

#include <cstdint>
#include <string>
#include <string_view>

// Hoops ("箍筋").
class TCaJCLCompHoopSteel : public kvld::THoopSteelOf<TCaBaseJCLCompSteel> {
    KVLD_CLASS(TCaJCLCompHoopSteel, kvld::THoopSteelOf<TCaBaseJCLCompSteel>)

public:
    TCaJCLCompHoopSteel();

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The cover is the beam's own here, whatever the span's component says.
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

private:
    kvld::THoopSpan HoopSpan();
};

// Ties ("拉筋") with their row count.
class TCaJCLCompStretchSteel : public kvld::TTieSteelOf<TCaJCLCompHoopSteel> {
    KVLD_CLASS(TCaJCLCompStretchSteel, kvld::TTieSteelOf<TCaJCLCompHoopSteel>)

public:
    TCaJCLCompStretchSteel() = default;
};

// Additional hoops ("附加箍筋").
class TCaJCLAdditionalHoopSteel : public kvld::TAdditionalHoopSteelOf<TCaJCLCompHoopSteel> {
    KVLD_CLASS(TCaJCLAdditionalHoopSteel, kvld::TAdditionalHoopSteelOf<TCaJCLCompHoopSteel>)

public:
    TCaJCLAdditionalHoopSteel() = default;
};
