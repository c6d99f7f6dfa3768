#include "BusiModel/SteelCalcKinds/unCaJCLStretchSteelAnalysis.h"

#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

TCaJCLStretchSteelAnalysis::TCaJCLStretchSteelAnalysis() : TCaGirderSteelAnalysis3("基础工程", "基础梁") {}

bool TCaJCLStretchSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    return CreateTies(Component, Kind, BarClass, List, "TCaJCLCompStretchSteel");
}

bool TCaJCLStretchSteelAnalysis::MakeSpanTie(const TSpanTie& Tie, TCaCompSingleSteelList& Steels)
{
    FTies.clear();
    auto made = kvld::MakeObject<TCaJCLCompStretchSteel>();
    MakeSingleLeg(*made);
    made->SetOwner(&Steels);
    FTies.push_back(made.get());
    Steels.Add(made.release());
    int index = 0;
    const std::string span = kvld::SpanText(Tie.Span);
    for (TCaJCLCompStretchSteel* each : FTies) {
        each->SetSteelDiameter(Tie.Diameter);
        each->SetSteelLevel(Tie.Grade);
        each->SetSteelMin(Tie.Dense);
        each->SetSteelMax(Tie.Normal);
        each->SetStartSpan(span);
        each->SetEndSpan(span);
        each->SetCode(each->GetCompSteelType());
        each->SetSteelIndex(++index);
        each->SetSteelJoinType(kvld::ConnectSetting(Tie.Grade, Tie.Diameter, "基础"));
    }
    return !FTies.empty();
}
