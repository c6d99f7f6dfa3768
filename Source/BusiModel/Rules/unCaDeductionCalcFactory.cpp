#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

std::unique_ptr<TCaDeductionCalc> TCaDeductionCalcFactory::Create(std::string_view Category, std::string_view SubClass,
                                                                  std::string_view GraphicClass) const
{
    return FCreator ? FCreator(Category, SubClass, GraphicClass) : nullptr;
}

TCaDeductionCalcFactory& GetDeductionCalcFactory()
{
    static TCaDeductionCalcFactory factory;
    return factory;
}
