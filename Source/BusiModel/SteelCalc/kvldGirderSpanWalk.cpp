/*
 * Holds what a walk over one beam's span labels needs, and builds the bars of that walk. Start
 * must succeed first; until then LableAt gives nullptr, LableCount 0 and SubClass an empty text.
 * AddGirderBar does not use the walk's state: it fills a new bar and hands it to the list it is
 * given.
 */
#include "BusiModel/SteelCalc/kvldGirderSpanWalk.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"

namespace kvld {

bool TGirderSpanWalk::Start(TObject* Component)
{
    *this = {};
    TCaGirderLableList* lables = GirderLablesOf(Component);
    TCaGirderLable* collective = lables ? lables->GetCollectiveLable() : nullptr;
    TCaCompSingleSteelList* bars = CompSteelListOf(Component);
    if (!collective || !bars)
        return false;
    // Members are set only after the checks, so a failed Start leaves the reset state and nothing
    // of an earlier beam. Spans is not checked here, so SubClass tests it itself.
    Lables = lables;
    Collective = collective;
    Bars = bars;
    Spans = SteelIntfOf(Component);
    return true;
}

std::string TGirderSpanWalk::TopNotation(TCaGirderLable& Lable) const
{
    std::string top = Lable.GetTopSteel();
    return top.empty() && Collective ? Collective->GetTopSteel() : top;
}

TCaGirderLable* TGirderSpanWalk::LableAt(int Index) const { return Lables ? Lables->GetLable(Index) : nullptr; }

int TGirderSpanWalk::LableCount() const { return Lables ? Lables->GetCount() : 0; }

std::string TGirderSpanWalk::SubClass() const { return Spans ? Spans->GetCompSubClass() : std::string(); }

TCaBaseGirderCompSteel& AddGirderBar(TCaCompSingleSteelList& List, std::unique_ptr<TCaBaseGirderCompSteel> Bar,
                                     const TGirderNewBar& Fields, std::string_view SubClass)
{
    // Taken before release() empties Bar, so the bar can still be returned once List has it.
    TCaBaseGirderCompSteel& bar = *Bar;
    bar.SetCode(Fields.Code);
    bar.SetSteelPicNum(Fields.PicNum);
    bar.SetSteelIndex(Fields.Index);
    bar.SetSteelLevel(Fields.Grade);
    bar.SetSteelDiameter(Fields.Diameter);
    bar.SetSteelRadical("1");
    bar.SetStartSpanID(SpanText(Fields.StartSpan));
    bar.SetEndSpanID(SpanText(Fields.EndSpan));
    bar.SetCompSubClass(SubClass);
    bar.SetSteelJoinType(ConnectSetting(Fields.Grade, Fields.Diameter, SubClass));
    bar.SetRowNo(static_cast<std::uint8_t>(Fields.Row));
    bar.SetOwner(&List);
    List.Add(Bar.release());
    return bar;
}

} // namespace kvld
