#include "BusiModel/SteelCalcKinds/unCaRaftBoardNodeFomulateInterpret.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"

#include <array>

KVLD_DEFINE_CLASS(TCaRaftBoardNodeFomulateInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaRaftBoardNodeFomulateInterpret>, {})

namespace {

constexpr std::array<std::string_view, 12> kNodeNames = {
    "筏形基础端部外伸上部钢筋构造单筋节点",
    "筏形基础端部外伸下部钢筋构造单筋节点",
    "筏形基础端部中间层钢筋构造单筋节点",
    "筏形基础端部无外伸上部钢筋遇梁构造单筋节点",
    "筏形基础端部无外伸下部钢筋遇梁构造单筋节点",
    "筏形基础端部无外伸上部钢筋遇墙构造单筋节点",
    "筏形基础端部无外伸下部钢筋遇墙构造单筋节点",
    "平板式筏形基础顶部高差节点单筋节点",
    "梁板式筏形基础顶部高差节点单筋节点",
    "筏形基础底部高差节点单筋节点",
    "筏形基础钢筋锚入相邻筏板构造单筋节点",
    "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造单筋节点",
};

} // namespace

void TCaRaftBoardNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FLengthType = kvld::PartWordOf(Args);
    FLeft = Args.size() <= 2 || Args[2].AsString() != "右侧";
}

void TCaRaftBoardNodeFomulateInterpret::Interpret(TArguments, std::string& Formula)
{
    const std::string key = GetNodeText();
    Formula = key;
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    // The bar's own raft is the low side of a step found at the end; else it
    // reads the high side's line.
    auto* raft = dynamic_cast<TCaRaftBoardCompTopSteel*>(steel);
    const bool high = !raft || !raft->HasStepAt(FLeft) || raft->IsHighAtStep(FLeft);
    kvld::InterpretNamedSetting(*steel, GetSteelNodeFormulaRuleList().FindNode(*steel, key), FNodeDispName,
                                [&](const TCaNodeSettingParam& Setting) {
                                    kvld::ApplyCaseLine(*steel, &Setting, GetCaseKey(key, high), false, Formula);
                                });
}

std::string TCaRaftBoardNodeFomulateInterpret::GetCaseKey(std::string_view NodeKey, bool HighSide)
{
    const bool step = NodeKey == "平板式筏形基础顶部高差节点" || NodeKey == "筏形基础底部高差节点"
                      || NodeKey == "梁板式筏形基础顶部高差节点";
    if (step && !HighSide)
        return "纵筋-低跨";
    if (NodeKey == "平板式筏形基础顶部高差节点" || NodeKey == "筏形基础底部高差节点")
        return "纵筋-高跨";
    if (NodeKey == "梁板式筏形基础顶部高差节点")
        return "纵筋-高跨-直锚";
    return "纵筋";
}

void RegisterRaftBoardNodeInterpretClasses()
{
    kvld::RegisterNodeNames(TCaRaftBoardNodeFomulateInterpret::StaticClassInfo(), kNodeNames);
}

void UnregisterRaftBoardNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
