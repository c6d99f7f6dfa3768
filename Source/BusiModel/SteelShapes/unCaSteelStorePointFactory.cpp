/*
 * Makes a new bar-figure point from a class name, through one registry built on first use and then
 * shared.
 */
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"

#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"

std::unique_ptr<TCaSteelStorePoint> TCaSteelStorePointFactory::CreateByName(std::string_view Name) const
{
    return Create<TCaSteelStorePoint>(Name);
}

TCaSteelStorePointFactory& GetSteelStorePointFactory()
{
    static TCaSteelStorePointFactory factory;
    return factory;
}
