/*
 * Makes shapes from registered class names and fills two registries at set-up. A class must be
 * registered before CreateByName can find it, and the note classes go to the item factory instead
 * of this one.
 */
#include "BusiModel/Shapes/unCaShapeFactory.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "Platform/Core/kvldContextCore.h"

std::unique_ptr<TCaBaseItem> TCaShapeFactory::CreateByName(std::string_view Name) const
{
    const kvld::TClassInfo* info = FindClass(Name);
    // A class registered without a factory function gives nullptr, just as an unknown name does.
    std::unique_ptr<TObject> made(info && info->FFactory ? info->FFactory() : nullptr);
    if (!dynamic_cast<TCaBaseItem*>(made.get()))
        return nullptr;
    // The check above has proved the type; had it failed, made would have freed the object on
    // return.
    return std::unique_ptr<TCaBaseItem>(static_cast<TCaBaseItem*>(made.release()));
}

TCaShapeFactory& GetShapeFactory() { return kvld::ContextCore().Part<TCaShapeFactory>(); }

int RegisterShapeClass(const kvld::TClassInfo& Class) { return GetShapeFactory().RegisterClass(Class); }

void UnregisterShapeClass(const kvld::TClassInfo& Class) { GetShapeFactory().UnregisterClass(Class); }

void kvld::RegisterSheetShapeClasses()
{
    RegisterShapeClass(TCaDigitizerShape::StaticClassInfo());
    RegisterShapeClass(TCaAssistantShape::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaNote::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaLabel::StaticClassInfo());
}
