/*
 * Makes steel points by class name through one registry, built on the first GetSteelPointFactory
 * call and shared by its callers.
 */
#include "BusiModel/SteelShapes/unCaSteelPointFactory.h"

#include "BusiModel/SteelShapes/unCaSteelPoint.h"

std::unique_ptr<TCaSteelPoint> TCaSteelPointFactory::CreateByName(std::string_view Name) const
{
    return Create<TCaSteelPoint>(Name);
}

TCaSteelPointFactory& GetSteelPointFactory()
{
    static TCaSteelPointFactory factory;
    return factory;
}
