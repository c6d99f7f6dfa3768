#pragma once
// U-shaped edge bars ("U形构造封边筋") at the overhanging ends of a foundation
// beam: their notation is a steel calculation setting of the beam's kind, and
// the end's node setting decides their length formula. Bars by count
// (2C12+2C14) or spread over the beam's width at a spacing (C12@200).
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

class ICaSteel;
class TCaCompSingleSteelList;

class TCaJCLUStructSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaJCLUStructSteelAnalysis() : TCaBaseSteelAnalysis("基础工程", "基础梁", "") {}

    // Makes the bars of the end spans without support into List and still
    // answers false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

    // The length formula of the node display name ("节点2", "节点4"); empty
    // for another.
    static std::string FormulaOfNode(std::string_view DispName);

private:
    void CreateSpanBars(ICaSteel& Beam, int Span, TCaCompSingleSteelList& Steels);
};
