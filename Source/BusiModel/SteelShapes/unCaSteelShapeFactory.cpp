/*
 * Gives the program one shared registry of steel shape classes, made on first use and searched by
 * name.
 */
#include "BusiModel/SteelShapes/unCaSteelShapeFactory.h"

#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

std::unique_ptr<TCaBaseSteelShape> TCaSteelShapeFactory::CreateByName(std::string_view Name) const
{
    return Create<TCaBaseSteelShape>(Name);
}

TCaSteelShapeFactory& GetSteelShapeFactory()
{
    static TCaSteelShapeFactory factory;
    return factory;
}
