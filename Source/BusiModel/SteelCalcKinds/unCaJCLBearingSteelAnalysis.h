#pragma once
// The support bars of a foundation beam ("负筋"): the bottom bars over a
// support beyond the bottom through bars, built as the beam's support bars are
// but on the bottom side: rows count from the last written row, bars cross a
// support where the bottoms are level, and their reach into a span comes from
// one setting of the foundation-beam kind, a share of the spans or a length.
#include "BusiModel/SteelCalc/kvldSupportBarAnalysis.h"

#include <string>
#include <string_view>

class TCaJCLBearingSteelAnalysis : public kvld::TSupportBarAnalysis<TCaJCLCompBearingSteel> {
public:
    TCaJCLBearingSteelAnalysis();

    // (true, divisor) for a reach written as a share of the span ("ln/3"),
    // (false, length) for a fixed reach.
    std::pair<bool, double> GetExtensionRule() const;

protected:
    std::string ThroughNotation(TCaGirderLable& Lable) const override;
    bool RowsFromTop() const override { return false; }
    bool SupportPasses(std::string_view Span, std::string_view Next, bool& FirstIsBig) override;
    std::string ConnectColumn() const override { return "基础"; }
    double ReachThreshold(const TCaJCLCompBearingSteel& Bar, double X, double Y) const override;
};
