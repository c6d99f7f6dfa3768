#include "BusiModel/SteelCalcKinds/unCaBoardLayerSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"

namespace {

constexpr std::string_view kLayerPattern = R"(^([A-E]|([BCE]F))\d+(\/([A-E]|([BCE]F))\d+)?@\d+$)";

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

TCaBoardLayerSteelAnalysis::TCaBoardLayerSteelAnalysis(std::string_view SteelKind, const kvld::TClassInfo& BarClass) :
    TCaBoardTopSteelAnalysis("板", "板受力筋", SteelKind, kLayerPattern),
    FBarClass(BarClass)
{
}

bool TCaBoardLayerSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                  const kvld::TClassInfo& BarClass, TObject* Steels,
                                                  std::string_view Notation)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || &BarClass != &FBarClass)
        return false;
    double spacing = 100;
    ParseNotation(Notation, spacing);
    ClearStrips();
    PrepareStrips(*component, spacing);
    LayBars(*component, Steels, BarClass, spacing);
    return true;
}

TCaBoardMiddleSteelAnalysis::TCaBoardMiddleSteelAnalysis() :
    TCaBoardLayerSteelAnalysis("中间层筋", TCaBoardCompMiddleSteel::StaticClassInfo())
{
}

TCaBoardTemperatureSteelAnalysis::TCaBoardTemperatureSteelAnalysis() :
    TCaBoardLayerSteelAnalysis("温度筋", TCaBoardCompTemperatureSteel::StaticClassInfo())
{
}

TCaBoardBottomSteelAnalysis::TCaBoardBottomSteelAnalysis() :
    TCaBoardLayerSteelAnalysis("底筋", TCaBoardCompBottomSteel::StaticClassInfo())
{
}

namespace kvld {

std::span<const TBoardAnalysisClass> BoardSteelAnalysisClasses()
{
    static const TBoardAnalysisClass kClasses[] = {
        {"TCaBoardBottomSteelAnalysis", Make<TCaBoardBottomSteelAnalysis>},
        {"TCaBoardMiddleSteelAnalysis", Make<TCaBoardMiddleSteelAnalysis>},
        {"TCaBoardTemperatureSteelAnalysis", Make<TCaBoardTemperatureSteelAnalysis>},
        {"TCaBoardTopSteelAnalysis", Make<TCaBoardTopSteelAnalysis>},
    };
    return kClasses;
}

} // namespace kvld
