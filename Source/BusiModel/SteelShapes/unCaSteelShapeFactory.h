#pragma once
// The classes of sheet steel shapes by upper-cased class name: the digitizer
// shape and the auxiliary shape.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaBaseSteelShape;

class TCaSteelShapeFactory : public kvld::TUpperClassRegistry {
public:
    // A new shape of the class of that name; nullptr when none is registered.
    std::unique_ptr<TCaBaseSteelShape> CreateByName(std::string_view Name) const;
};

TCaSteelShapeFactory& GetSteelShapeFactory();
