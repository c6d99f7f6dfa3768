#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelParameterizeShape.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"

#include <string_view>

namespace {

constexpr std::string_view kDataWords[] = {"板受力筋", "板负筋", "跨板受力筋", "筏板主筋", "筏板负筋", "跨筏板主筋"};
constexpr std::string_view kTemperatureWord = "温度筋";

const kvld::TClassInfo* const kShapes[] = {
    &TCaBoardCompBearingSteelParameterizeShape::StaticClassInfo(),
    &TCaSpanBoardCompSteelParameterizeShape::StaticClassInfo(),
};

} // namespace

void RegisterBoardSteelCalcClasses()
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
}

void UnregisterBoardSteelCalcClasses()
{
    for (const kvld::TClassInfo* shape : kShapes)
        GetParameterizeShapeFactory().Unregister(*shape);
    for (std::string_view word : kDataWords)
        GetCompSteelDataFactory().UnregisterClass(word);
    TCaBoardCompSteelFactory::GetInstance().UnregisterClass(kTemperatureWord);
}
