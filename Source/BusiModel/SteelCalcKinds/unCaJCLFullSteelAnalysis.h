#pragma once
// The through bars of a foundation beam: the beam's through-bar walk with its
// two sides exchanged. A foundation beam carries its support bars at the
// bottom, so its bottom bars are matched against the support notations (rows,
// over-half flags) and its top bars follow the anchorage and the top-bar
// rules at supports; bars pass a support where the faces of both spans on
// their side are level.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis5.h"

#include <string>
#include <string_view>

class TCaJCLFullSteelAnalysis : public TCaGirderSteelAnalysis5 {
public:
    TCaJCLFullSteelAnalysis();

    void PrepareSide() override;
    void GetBottomSupportRules(std::string& ThroughRule, std::string& InSituRule) override;
    bool IsTopSide() const override { return SideFlag() == 0; }
    std::string GetConnectColumn() const override { return "基础"; }
    std::string GetSpanNotation(bool Top, TCaGirderLable& Lable) const override;
    bool IsSupportPassable(ICaSteel& Spans, std::string_view SpanA, double& Offset, bool& FirstIsBig, bool Bottom,
                           std::string_view SpanB) override;
    bool RowsFromTop() const override { return SideFlag() != 0; }
};
