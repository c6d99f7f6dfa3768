/*
 * Creates an element graphic from its registered class name and binds it to the caller's shape
 * data, using one registry object that is built on first use and then shared.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"

#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"

std::unique_ptr<TCaSteelStoreShapeGraphic>
TCaSteelStoreShapeGraphicFactory::CreateGraphic(TCaSteelStoreShapeData* ShapeData, std::string_view ClassName) const
{
    if (!ShapeData)
        return nullptr;
    auto graphic = Create<TCaSteelStoreShapeGraphic>(ClassName);
    if (graphic)
        graphic->SetShapeData(ShapeData);
    return graphic;
}

TCaSteelStoreShapeGraphicFactory& GetStoreShapeGraphicFactory()
{
    static TCaSteelStoreShapeGraphicFactory factory;
    return factory;
}
