#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

#include "BusiModel/Rules/kvldRulesState.h"

std::unique_ptr<TCaDeductionCalc> TCaDeductionCalcFactory::Create(std::string_view Category, std::string_view SubClass,
                                                                  std::string_view GraphicClass) const
{
    return FCreator ? FCreator(Category, SubClass, GraphicClass) : nullptr;
}

TCaDeductionCalcFactory& GetDeductionCalcFactory() { return *kvld::RulesState().FDeductionCalcFactory; }
