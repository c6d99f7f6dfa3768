#pragma once
// Side bars of a foundation beam ("侧面纵筋": G structural, N torsion): the
// beam side-bar notation, its check and definition item, and the side bars of
// the labels continued over the supports by the foundation beam's own
// side-bar rules, as foundation-beam bars jointed by the foundation column.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis2.h"

class TCaJCLSideSteelAnalysis : public TCaGirderSteelAnalysis2 {
public:
    TCaJCLSideSteelAnalysis() : TCaGirderSteelAnalysis2("基础工程", "基础梁") {}

protected:
    // By the beam kind: "JCZL" for "基础主梁" and "承台梁", else "JCCL".
    void ReadSupportRules() override;
    TCaBaseCompSteel* MakeSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info) override;
    // The other analysers of the beam are asked too.
    bool AnswerAfterBuild() const override { return false; }
};
