#include "BusiModel/SteelCalcKinds/unCaJCLAuxiliarySteelAnalysis.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"

void TCaJCLAuxiliarySteelAnalysis::AddErectionBar(int Row, int Span, std::string_view Diameter,
                                                  std::string_view Grade)
{
    auto made = kvld::MakeObject<TCaJCLCompAuxiliarySteel>();
    TCaJCLCompAuxiliarySteel& bar = *made;
    bar.SetCode("架立筋");
    bar.SetSteelIndex(1);
    bar.SetSteelPicNum("0001");
    bar.SetSteelLevel(Grade);
    bar.SetSteelDiameter(Diameter);
    bar.SetSteelRadical("1");
    bar.SetStartSpan(kvld::SpanText(Span));
    bar.SetEndSpan(kvld::SpanText(Span));
    bar.SetCompSubClass(FWalk.SubClass());
    bar.SetSteelJoinType(kvld::ConnectSetting(Grade, Diameter, "基础"));
    bar.SetOrder(static_cast<std::uint8_t>(Row));
    bar.SetOwner(FWalk.Bars);
    FWalk.Bars->Add(made.release());
}
