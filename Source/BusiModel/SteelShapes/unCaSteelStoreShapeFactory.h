#pragma once
// The classes of bar-figure elements by upper-cased class name: the element
// type codes that lists write and recreate elements by when they are copied.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaBaseSteelStoreShape;

class TCaSteelStoreShapeFactory : public kvld::TUpperClassRegistry {
public:
    // nullptr for a name not registered.
    std::unique_ptr<TCaBaseSteelStoreShape> CreateByName(std::string_view Name) const;
};

TCaSteelStoreShapeFactory& GetSteelStoreShapeFactory();

void RegisterSteelStoreShapeClass(const kvld::TClassInfo& Class);
void UnregisterSteelStoreShapeClass(const kvld::TClassInfo& Class);
