#include "BusiModel/SteelCalcKinds/kvldStairSteelClasses.h"

#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaStairBaseSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaStairCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaStairCompSteelData.h"
#include "Platform/Core/kvldClassInfo.h"

#include <memory>

void RegisterStairSteelClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaBaseStairCompSteel::StaticClassInfo(), &TCaStairCompTopSteel::StaticClassInfo(),
          &TCaStairCompBottomSteel::StaticClassInfo(), &TCaStairCompDistributedSteel::StaticClassInfo(),
          &TCaStairCompSteelFactory::StaticClassInfo(), &TCaStairCompSteelData::StaticClassInfo()})
        registry.Register(*info);
    TCaStairCompSteelFactory& bars = TCaStairCompSteelFactory::GetInstance();
    bars.RegisterClass(TCaStairCompTopSteel::StaticClassInfo(), "面筋");
    bars.RegisterClass(TCaStairCompBottomSteel::StaticClassInfo(), "底筋");
    bars.RegisterClass(TCaStairCompDistributedSteel::StaticClassInfo(), "分布钢筋");
    if (GetCompSteelFactoryFactory().FindClass("楼梯") != &TCaStairCompSteelFactory::StaticClassInfo())
        GetCompSteelFactoryFactory().RegisterClass(TCaStairCompSteelFactory::StaticClassInfo(), "楼梯");
    RegisterCompSteelDataClass(TCaStairCompSteelData::StaticClassInfo(), {"楼梯"});
    GetSteelAnalysisFactory().RegisterClass("TCaStairBaseSteelAnalysis",
                                            [] { return std::unique_ptr<TCaBaseSteelAnalysis>(
                                                     std::make_unique<TCaStairBaseSteelAnalysis>()); });
    kvld::RefillSteelAnalysisList();
}
