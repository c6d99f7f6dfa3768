#include "BusiModel/SteelCalcKinds/unCaTTJDistSteelCond.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

KVLD_DEFINE_CLASS(TCaTTJDistSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaTTJDistSteelCond>, {})

// The formula rules ask with the rule word and the part word behind it.
void TCaTTJDistSteelCond::SetContext(std::string_view, std::string_view Qualifier) { SetPartWord(Qualifier); }

void TCaTTJDistSteelCond::SetPartWord(std::string_view PartWord) { GetCondGroups().SetCode(PartWord); }

std::string TCaTTJDistSteelCond::GetPartWord() { return GetCondGroups().GetCode(); }

void TCaTTJDistSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    kvld::TSteelCondWalk walk(*this, Conditions);
    const std::string part = GetPartWord();
    auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel);
    const auto status = [steel, start = part == "左端点长度"](std::string_view Question) {
        std::string value;
        TCaDistTTJCompSteelStatus::GetDistTTJSteelStatus(steel, Question, value, start);
        return value;
    };
    if (part == "中部") {
        walk.Restart({"端点类型"});
        walk.Record("长度类型", "中部");
        walk.Record("端点类型", "");
        return;
    }
    if (part != "左端点长度" && part != "右端点长度")
        return;
    walk.Restart({"长度类型"});
    for (int i = 0; steel && i < walk.Count(); ++i) {
        const std::string question = walk.QuestionAt(i);
        const std::string answer = status(question);
        if (answer == "端点长度")
            walk.InsertAt(i + 1, "相交构件");
        else if (answer == "砼条基")
            walk.InsertAt(i + 1, "相交类型");
        else if (answer == "L形" || answer == "T形" || answer == "十字")
            walk.InsertAt(i + 1, "是否贯通");
        walk.Record(question, answer);
    }
}

void RegisterTTJDistSteelCond() { kvld::RegisterSteelCond(TCaTTJDistSteelCond::StaticClassInfo(), "条基分布筋"); }
