#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelParameterizeShape.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBoardLayerSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelAnalysis.h"

#include <string_view>

namespace {

constexpr std::string_view kDataWords[] = {"板受力筋", "板负筋", "跨板受力筋", "筏板主筋", "筏板负筋", "跨筏板主筋"};
constexpr std::string_view kTemperatureWord = "温度筋";

const kvld::TClassInfo* const kShapes[] = {
    &TCaBoardCompBearingSteelParameterizeShape::StaticClassInfo(),
    &TCaSpanBoardCompSteelParameterizeShape::StaticClassInfo(),
};

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

std::span<const kvld::TBoardAnalysisClass> kvld::BoardSteelAnalysisClasses()
{
    static const TBoardAnalysisClass kClasses[] = {
        {"TCaBoardBearingSteelAnalysis", Make<TCaBoardBearingSteelAnalysis>},
        {"TCaBoardBottomSteelAnalysis", Make<TCaBoardBottomSteelAnalysis>},
        {"TCaBoardMiddleSteelAnalysis", Make<TCaBoardMiddleSteelAnalysis>},
        {"TCaBoardTemperatureSteelAnalysis", Make<TCaBoardTemperatureSteelAnalysis>},
        {"TCaBoardTopSteelAnalysis", Make<TCaBoardTopSteelAnalysis>},
        {"TCaRaftBoardBearingSteelAnalysis", Make<TCaRaftBoardBearingSteelAnalysis>},
        {"TCaRaftBoardBottomSteelAnalysis", Make<TCaRaftBoardBottomSteelAnalysis>},
        {"TCaRaftBoardMiddleSteelAnalysis", Make<TCaRaftBoardMiddleSteelAnalysis>},
        {"TCaRaftBoardTopSteelAnalysis", Make<TCaRaftBoardTopSteelAnalysis>},
        {"TCaSpanBoardTopSteelAnalysis", Make<TCaSpanBoardTopSteelAnalysis>},
        {"TCaSpanRaftBoardCompSteelAnalysis", Make<TCaSpanRaftBoardCompSteelAnalysis>},
    };
    return kClasses;
}

void RegisterBoardSteelDataClasses()
{
    for (const kvld::TClassInfo* shape : kShapes) {
        GetParameterizeShapeFactory().Register(*shape);
        if (!TCaBaseItemFactory::GetInstance().FindClass(shape->FName))
            TCaBaseItemFactory::GetInstance().RegisterClass(*shape);
    }
    for (std::string_view word : kDataWords)
        GetCompSteelDataFactory().RegisterClass(TCaBoardCompSteelData::StaticClassInfo(), word);
    TCaBoardCompSteelFactory::GetInstance().RegisterClass(TCaBoardCompTemperatureSteel::StaticClassInfo(),
                                                          kTemperatureWord);
    for (const kvld::TBoardAnalysisClass& analysis : kvld::BoardSteelAnalysisClasses())
        GetSteelAnalysisFactory().RegisterClass(analysis.FName, analysis.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterBoardSteelDataClasses()
{
    for (const kvld::TClassInfo* shape : kShapes)
        GetParameterizeShapeFactory().Unregister(*shape);
    for (std::string_view word : kDataWords)
        GetCompSteelDataFactory().UnregisterClass(word);
    TCaBoardCompSteelFactory::GetInstance().UnregisterClass(kTemperatureWord);
    for (const kvld::TBoardAnalysisClass& analysis : kvld::BoardSteelAnalysisClasses())
        GetSteelAnalysisFactory().UnregisterClass(analysis.FName);
    kvld::RefillSteelAnalysisList();
}
