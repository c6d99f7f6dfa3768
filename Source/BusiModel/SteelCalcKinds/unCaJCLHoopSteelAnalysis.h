#pragma once
// Hoops ("箍筋") of a foundation beam: the beam hoop notation and its check,
// the hoops of every span laid out by the span label's legs and hoop shape,
// with both spacings, the span and the foundation column of the connection
// settings.
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

class TCaJCLHoopSteelAnalysis : public TCaGirderHoopSteelAnalysis {
public:
    TCaJCLHoopSteelAnalysis() : TCaGirderHoopSteelAnalysis("基础工程", "基础梁", "箍筋", kvld::kGirderHoopPattern) {}

protected:
    std::string_view HoopClassName() const override { return "TCaJCLCompHoopSteel"; }
    bool FillSpanHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const kvld::THoopFields& Fields) override;
    std::string_view JoinColumn() const override { return "基础"; }
};
