#pragma once
// Erection bars ("架立筋") of a foundation beam: the beam erection notation,
// its check and definition item, and the bars of every span that the reach
// of the support bars leaves room in, as foundation-beam bars jointed by the
// foundation column of the connection settings.
#include "BusiModel/SteelCalc/unCaGirderAuxiliarySteelAnalysis.h"

class TCaJCLAuxiliarySteelAnalysis : public TCaGirderAuxiliarySteelAnalysis {
public:
    TCaJCLAuxiliarySteelAnalysis() : TCaGirderAuxiliarySteelAnalysis("基础工程", "基础梁") {}

protected:
    std::string_view ErectionClassName() const override { return "TCaJCLCompAuxiliarySteel"; }
    void AddErectionBar(int Row, int Span, std::string_view Diameter, std::string_view Grade) override;
};
