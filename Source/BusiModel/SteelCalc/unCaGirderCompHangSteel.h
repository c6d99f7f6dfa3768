#pragma once
// The hanging bars of a beam span ("吊筋"): one bar kind for each crossing beam
// position of the span, whose support width is the width of the crossing beam.
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"

#include <cstdint>
#include <string>

class TCaGirderLable;

class TCaGirderCompHangSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompHangSteel, TCaBaseGirderCompSteel)

public:
    TCaGirderCompHangSteel();

    // Which hanging-bar position of the span the bar stands for, from 0.
    std::int32_t GetPositionNo() const { return FPositionNo; }
    void SetPositionNo(std::int32_t Value) { FPositionNo = Value; }

    std::string GetSteelTypeChs() const override { return "吊筋"; }
    // The width of the crossing beam at the bar's position; false without the
    // beam's labels or a label of the first span.
    bool GetSpanSupportValue(double& Value) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::int32_t FPositionNo = 0;
};

namespace kvld {

// The width of the crossing beam at the position of the label's span: the
// entry of its "/"-separated beam widths at the position (the first entry for
// a position beyond them). True with Value untouched for empty widths; false
// without a label or for an entry that is no number.
bool CrossingBeamWidth(const TCaGirderLable* Lable, std::int32_t PositionNo, double& Value);

} // namespace kvld
