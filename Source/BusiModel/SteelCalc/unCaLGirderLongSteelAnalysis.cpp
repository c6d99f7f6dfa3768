/*
 * Checks the long-bar notations of coupling beams and hidden beams and turns them into bars in a
 * component's steel list. CreateCompSteels has the component work out its end points, parses the
 * notation, sorts the bars by diameter, adds them through AddLGirderBar and finally numbers their
 * types with SetBarTypes, which needs the finished list. The side-bar analysis makes its bars with
 * AddLGirderBar too, so a change there reaches both.
 */
#include "BusiModel/SteelCalc/unCaLGirderLongSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <vector>

namespace {

// The first form joins groups by "+" and may end with a blank and a split into rows, as in
// 4C20+2C22 4/2; the second separates rows by "/", as in 4C20/2C22. The two do not mix: 4C20/2C22
// 2/2 matches neither. A grade is one letter from A to E, or BF, CF or EF.
constexpr std::string_view kLongPattern =
    R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*([ ]+\d+(\/\d+)+)?|\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*(\/\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*)*)$)";
constexpr std::string_view kLongRangeText = "钢筋根数范围为(0,30000]，正确格式如4C20";
constexpr std::int64_t kMaxLongCount = 30000;

bool IsLongKind(std::string_view Kind) { return Kind == "全部纵筋" || Kind == "上部通长筋" || Kind == "下部通长筋"; }

// The bar's end point becomes a copy of the component's.
void CopyEndPoint(TCaComponent& Component, TObject* Point, bool AtStart)
{
    // Assign fills the bar's own point object, so the bar keeps its end when the component's
    // points are worked out again. If either cast gives null, the bar's point is left as it was.
    auto* target = dynamic_cast<TCaBaseItem*>(Point);
    auto* source = dynamic_cast<TObject*>(Component.GetEndSteelPoint(true, AtStart));
    if (target && source)
        target->Assign(source);
}

// The long bars of the list in their order.
std::vector<TCaBaseLGirderCompSteel*> LongBarsOf(TCaCompSingleSteelList& List)
{
    std::vector<TCaBaseLGirderCompSteel*> bars;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* bar = dynamic_cast<TCaBaseLGirderCompSteel*>(List.Items(i)))
            bars.push_back(bar);
    return bars;
}

// Through bars of the kind are type 1, the first thickest of them type 2; of
// all long bars ("全部纵筋") the two first of the list are type 2, the rest 1.
void SetBarTypes(TCaCompSingleSteelList& List, std::string_view Kind)
{
    if (Kind == "全部纵筋") {
        for (int i = 0; i < List.GetCount(); ++i) {
            auto* bar = dynamic_cast<TCaBaseLGirderCompSteel*>(List.Items(i));
            // The position counts every item of the list, also those of other kinds. With
            // 2C20+2C22 put into an empty list and sorted to 22, 22, 20, 20, the types become 2,
            // 2, 1, 1.
            if (bar && bar->GetCode() == Kind)
                bar->SetBarTypeNo(i <= 1 ? 2 : 1);
        }
        return;
    }
    TCaBaseLGirderCompSteel* thickest = nullptr;
    double largest = 0;
    for (TCaBaseLGirderCompSteel* bar : LongBarsOf(List)) {
        if (bar->GetCode() != Kind)
            continue;
        bar->SetBarTypeNo(1);
        double diameter = 0;
        kvld::TryStrToFloat(bar->GetSteelDiameter(), diameter);
        // The strict comparison keeps the first of equally thick bars: diameters 22, 22, 20 give
        // the types 2, 1, 1.
        if (!thickest || diameter > largest) {
            thickest = bar;
            largest = diameter;
        }
    }
    if (thickest)
        thickest->SetBarTypeNo(2);
}

} // namespace

TCaBaseCompSteel* kvld::AddLGirderBar(TCaComponent& Component, const kvld::TClassInfo& BarClass,
                                      TCaCompSingleSteelList& List, int Index, std::string_view Grade,
                                      std::string_view Diameter)
{
    // The unique_ptr destroys an object that proves not to be a steel bar; it lets go only after
    // the cast succeeds, because the list takes the bar below.
    std::unique_ptr<TObject> made(BarClass.FFactory ? BarClass.FFactory() : nullptr);
    auto* bar = dynamic_cast<TCaBaseCompSteel*>(made.get());
    if (!bar)
        return nullptr;
    made.release();
    // SetBarTypes compares this code with the kind asked for, so a bar whose own type differs from
    // that kind gets no type number there.
    bar->SetCode(bar->GetCompSteelType());
    bar->SetSteelIndex(Index);
    bar->SetSteelLevel(Grade);
    bar->SetSteelDiameter(Diameter);
    bar->SetSteelRadical("1");
    if (auto* beamBar = dynamic_cast<TCaBaseLGirderCompSteel*>(bar)) {
        CopyEndPoint(Component, beamBar->GetStartPoint(), true);
        CopyEndPoint(Component, beamBar->GetEndPoint(), false);
    }
    bar->SetSteelJoinType(ConnectSetting(Grade, Diameter, Component.GetCompSubClass()));
    if (bar->GetSteelPicNum().empty())
        bar->SetSteelPicNum("0001");
    bar->SetOwner(&List);
    List.Add(bar);
    return bar;
}

TCaLGirderAllLongSteelAnalysis::TCaLGirderAllLongSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                                               std::string_view SteelKind) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, kLongPattern)
{
}

std::string TCaLGirderAllLongSteelAnalysis::GetErrorMessage() const
{
    return "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C20/2C22等";
}

bool TCaLGirderAllLongSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    return kvld::ValidateThroughNotation(Text, true, kLongRangeText, kMaxLongCount, Message);
}

bool TCaLGirderAllLongSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                      const kvld::TClassInfo& BarClass, TObject* List,
                                                      std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (Text.empty() || !component || !steels || !IsLongKind(Kind))
        return false;
    // Must come before the bars are made, since AddLGirderBar copies the component's end points
    // into each of them.
    component->CalcGirderSteelEndPoints();
    TCaCompSteelInfoList items;
    kvld::ParseBars(Text, items);
    items.SortByDiameter(true);
    for (int i = 0; i < items.Count(); ++i) {
        const TCaCompSteelInfo& item = *items.Items(i);
        // A failure here leaves the bars already added in the list and skips the numbering of
        // their types.
        if (!kvld::AddLGirderBar(*component, BarClass, *steels, i, item.Grade, kvld::FloatToStr(item.Diameter)))
            return false;
    }
    SetBarTypes(*steels, Kind);
    return true;
}
