#include "BusiModel/SteelCalcKinds/unCaBoardLayerSteelAnalysis.h"

#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"

namespace {

constexpr std::string_view kLayerPattern = R"(^([A-E]|([BCE]F))\d+(\/([A-E]|([BCE]F))\d+)?@\d+$)";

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
    const TRunScope run(*this);
    return LayNotationBars(Component, BarClass, FBarClass, Steels, Notation) != nullptr;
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
