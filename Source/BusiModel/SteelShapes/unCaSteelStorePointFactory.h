#pragma once
// The classes of bar-figure points by upper-cased class name; arc-capable
// points are what lists make through it.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaSteelStorePoint;

class TCaSteelStorePointFactory : public kvld::TUpperClassRegistry {
public:
    // A new point of the class of that name; nullptr when none is registered.
    std::unique_ptr<TCaSteelStorePoint> CreateByName(std::string_view Name) const;
};

TCaSteelStorePointFactory& GetSteelStorePointFactory();
