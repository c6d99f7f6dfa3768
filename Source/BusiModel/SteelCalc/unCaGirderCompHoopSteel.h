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

// Additional hoops at a crossing beam ("附加箍筋"): the form of their notation
// and which position of the span they stand for.
class TCaGirderAdditionalHoopSteel : public TCaGirderCompHoopSteel {
    KVLD_CLASS(TCaGirderAdditionalHoopSteel, TCaGirderCompHoopSteel)

public:
    TCaGirderAdditionalHoopSteel();

    std::uint8_t GetAdditionalHoopKind() const { return FAdditionalHoopKind; }
    void SetAdditionalHoopKind(std::uint8_t Value) { FAdditionalHoopKind = Value; }
    std::int32_t GetPositionNo() const { return FPositionNo; }
    void SetPositionNo(std::int32_t Value) { FPositionNo = Value; }

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::uint8_t FAdditionalHoopKind = 0;
    std::int32_t FPositionNo = 0;
};

// Ties ("拉筋") with their row count.
class TCaGirderCompStretchSteel : public TCaGirderCompHoopSteel {
    KVLD_CLASS(TCaGirderCompStretchSteel, TCaGirderCompHoopSteel)

public:
    TCaGirderCompStretchSteel();

    std::int32_t GetRows() const { return FRows; }
    void SetRows(std::int32_t Value) { FRows = Value; }

    std::string GetSteelTypeChs() const override { return "拉筋"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::int32_t FRows = 0;
};

namespace kvld {

// The additional-hoop kind (AHST, 0 when missing or bad) and the position
// number (GPNO, kept when missing or bad) of an element; the writing in the
// same order.
void AppendAdditionalHoopAttributes(std::string& Text, std::uint8_t Kind, std::int32_t PositionNo,
                                    void (*Append)(std::string&, std::string_view, std::string_view));
void ReadAdditionalHoopAttributes(const TCaSAXAttributes& Attributes, std::uint8_t& Kind, std::int32_t& PositionNo);
// The row count of a tie (Rows, 1 when missing or bad).
std::int32_t ReadTieRows(const TCaSAXAttributes& Attributes);
// The position number (GPNO) when present and an integer.
void ReadPositionNo(const TCaSAXAttributes& Attributes, std::int32_t& PositionNo);

} // namespace kvld
