#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaAGirderCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"

#include <array>

KVLD_DEFINE_CLASS(TCaBaseAGirderSteelCalc, TCaBaseLGirderSteelCalc, &kvld::NewOnHeap<TCaBaseAGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopAGirderSteelCalc, TCaBaseAGirderSteelCalc, &kvld::NewOnHeap<TCaTopAGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterAGirderSteelCalc, TCaBaseAGirderSteelCalc, &kvld::NewOnHeap<TCaCenterAGirderSteelCalc>,
                  {})
KVLD_DEFINE_CLASS(TCaBottomAGirderSteelCalc, TCaBaseAGirderSteelCalc, &kvld::NewOnHeap<TCaBottomAGirderSteelCalc>,
                  {})

void TCaBaseAGirderSteelCalc::CalcAllLongSteel() { CalcLongSteelOf(TCaAGirderCompAllLongSteel::StaticClassInfo()); }

void TCaBaseAGirderSteelCalc::CalcSideSteel()
{
    TCaBaseLGirderSteelCalc::CalcSideSteel();
    TCaBaseLGirderSteelCalc::CalcSideSteel();
}

std::string TCaBaseAGirderSteelCalc::GetEndNodeText(TCaBaseLGirderCompSteel& Bar, bool Left)
{
    auto* component = dynamic_cast<TCaComponent*>(Bar.GetComponent());
    const bool topFloor = component && component->GetParamText(Left ? "起点为顶层暗梁" : "终点为顶层暗梁") == "是";
    return topFloor ? "顶层暗梁/边框梁端部锚固单筋节点!顶层暗梁/边框梁端部锚固节点"
                    : "楼层暗梁/边框梁端部锚固单筋节点!楼层暗梁/边框梁端部锚固节点";
}

bool TCaBaseAGirderSteelCalc::TakesLongBarFormula(const TCaBaseCompSteel& Bar) const
{
    return Bar.InheritsFrom(TCaAGirderCompTopLongSteel::StaticClassInfo())
           || Bar.InheritsFrom(TCaAGirderCompBottomLongSteel::StaticClassInfo())
           || Bar.InheritsFrom(TCaAGirderCompAllLongSteel::StaticClassInfo());
}

namespace kvld {

template <class TSelf> void TAGirderFloorSteelCalc<TSelf>::CalcTopSteel()
{
    TCaBaseAGirderSteelCalc::CalcTopSteel();
    CalcLongSteelOf(TCaAGirderCompTopLongSteel::StaticClassInfo());
}

template <class TSelf> void TAGirderFloorSteelCalc<TSelf>::CalcBottomSteel()
{
    TCaBaseAGirderSteelCalc::CalcBottomSteel();
    CalcLongSteelOf(TCaAGirderCompBottomLongSteel::StaticClassInfo());
}

template class TAGirderFloorSteelCalc<TCaTopAGirderSteelCalc>;
template class TAGirderFloorSteelCalc<TCaCenterAGirderSteelCalc>;
template class TAGirderFloorSteelCalc<TCaBottomAGirderSteelCalc>;

} // namespace kvld

namespace {

const std::array<const kvld::TClassInfo*, 4>& AGirderCalcClasses()
{
    static const std::array<const kvld::TClassInfo*, 4> classes = {
        &TCaBaseAGirderSteelCalc::StaticClassInfo(), &TCaTopAGirderSteelCalc::StaticClassInfo(),
        &TCaCenterAGirderSteelCalc::StaticClassInfo(), &TCaBottomAGirderSteelCalc::StaticClassInfo()};
    return classes;
}

} // namespace

void RegisterAGirderSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaAGirderCompSteelOper::StaticClassInfo());
    // The hidden-beam calculators are looked up in the coupling-beam factory.
    for (const kvld::TClassInfo* info : AGirderCalcClasses()) {
        registry.Register(*info);
        TCaLGirderSteelCalcFactory::Instance().RegisterClass(*info);
    }
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    if (operations.FindClass("暗梁") != &TCaAGirderCompSteelOper::StaticClassInfo())
        operations.RegisterClass(TCaAGirderCompSteelOper::StaticClassInfo(), "暗梁");
}

void UnregisterAGirderSteelCalcClasses()
{
    for (const kvld::TClassInfo* info : AGirderCalcClasses())
        TCaLGirderSteelCalcFactory::Instance().UnregisterClass(*info);
    GetCompSteelOperFactory().UnregisterClass("暗梁");
}
