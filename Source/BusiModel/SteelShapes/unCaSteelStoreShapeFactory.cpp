/*
 * Keeps one registry of element classes for the whole program, which registration, removal and
 * lookup through these functions share.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeFactory.h"

#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"

std::unique_ptr<TCaBaseSteelStoreShape> TCaSteelStoreShapeFactory::CreateByName(std::string_view Name) const
{
    return Create<TCaBaseSteelStoreShape>(Name);
}

TCaSteelStoreShapeFactory& GetSteelStoreShapeFactory()
{
    // Built on the first call, so classes registered during static initialisation already find it.
    static TCaSteelStoreShapeFactory factory;
    return factory;
}

void RegisterSteelStoreShapeClass(const kvld::TClassInfo& Class) { GetSteelStoreShapeFactory().RegisterClass(Class); }

void UnregisterSteelStoreShapeClass(const kvld::TClassInfo& Class)
{
    GetSteelStoreShapeFactory().UnregisterClass(Class);
}
