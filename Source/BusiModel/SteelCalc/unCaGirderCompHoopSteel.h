#pragma once
// The hoop bars of beams: the hoop of a span range with its layout fields, the
// L-shaped radial hoop of ring beams, the additional hoops at beam crossings
// and the ties. Their formulas read the hoop variables of the span the bar
// starts in ("箍筋直径", "d" of the span's long bars, the cover, "B", "H").
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/SteelCalc/kvldHoopSteelItem.h"

#include <cstdint>
#include <string>
#include <string_view>

// Hoops ("箍筋").
class TCaGirderCompHoopSteel : public kvld::THoopSteelOf<TCaBaseGirderCompSteel> {
    KVLD_CLASS(TCaGirderCompHoopSteel, kvld::THoopSteelOf<TCaBaseGirderCompSteel>)

public:
    TCaGirderCompHoopSteel();

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

protected:
    kvld::THoopSpan HoopSpan();
};

// L-shaped radial hoops of ring beams ("L形放射箍筋").
class TCaRingGirderCompHoopSteel : public TCaGirderCompHoopSteel {
    KVLD_CLASS(TCaRingGirderCompHoopSteel, TCaGirderCompHoopSteel)

public:
    TCaRingGirderCompHoopSteel();
};

// Additional hoops at a crossing beam ("附加箍筋").
class TCaGirderAdditionalHoopSteel : public kvld::TAdditionalHoopSteelOf<TCaGirderCompHoopSteel> {
    KVLD_CLASS(TCaGirderAdditionalHoopSteel, kvld::TAdditionalHoopSteelOf<TCaGirderCompHoopSteel>)

public:
    TCaGirderAdditionalHoopSteel() = default;
};

// Ties ("拉筋") with their row count.
class TCaGirderCompStretchSteel : public kvld::TTieSteelOf<TCaGirderCompHoopSteel> {
    KVLD_CLASS(TCaGirderCompStretchSteel, kvld::TTieSteelOf<TCaGirderCompHoopSteel>)

public:
    TCaGirderCompStretchSteel() = default;
};
