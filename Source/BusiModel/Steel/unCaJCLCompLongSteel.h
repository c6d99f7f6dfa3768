#pragma once
// The through bars of a foundation beam. The beam lies upside down against a
// girder: its top bars ("面筋") follow the girder's bottom bars, its bottom
// bars ("底筋") the girder's top bars, with the beam kind's settings and the
// reach of the non-extended ends.
#include "BusiModel/Steel/unCaGirderCompSteel.h"

#include <string>
#include <string_view>

class TCaJCLCompTopSteel : public TCaGirderCompBottomSteel {
    KVLD_CLASS(TCaJCLCompTopSteel, TCaGirderCompBottomSteel)

public:
    TCaJCLCompTopSteel();

    std::string GetSteelTypeChs() const override { return "基础梁筋"; }
    std::string GetCalcSetting(std::string_view Code) override;
    // "面筋" reads "上部钢筋" after the span text.
    void PrefixCodeWithSpan() override;
    // A top bar that stops short of the supports loses a tenth at each end.
    std::string GetNotIntoSupportDistance() override { return "0.1*L"; }
    // The anchorage at the start (AtStart) or end: "[单筋!laE]", or the bend
    // into an unsupported outer span for a bar of the first row.
    std::string GetAnchorFormula(bool AtStart) const;
};

class TCaJCLCompBottomSteel : public TCaGirderCompTopSteel {
    KVLD_CLASS(TCaJCLCompBottomSteel, TCaGirderCompTopSteel)

public:
    TCaJCLCompBottomSteel();

    std::string GetSteelTypeChs() const override { return "基础梁筋"; }
    // The beam kind's settings, the lap's stagger setting among them.
    std::string GetCalcSetting(std::string_view Code) override;
    // "底筋" reads "下部通长筋" after the span text.
    void PrefixCodeWithSpan() override;
    // The parts by the reach of the non-extended ends; the row plays no part.
    double GetStartSpanPart() override;
    double GetEndSpanPart() override;
    double GetStartCut() override;
    double GetEndCut() override;
};
