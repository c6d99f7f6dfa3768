#pragma once
// The classes of bar-figure element graphics by upper-cased class name; the
// empty graphic is made directly and not kept here.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaSteelStoreShapeData;
class TCaSteelStoreShapeGraphic;

class TCaSteelStoreShapeGraphicFactory : public kvld::TUpperClassRegistry {
public:
    // A new graphic of the class of that name on the data; nullptr without
    // data or for a name not registered.
    std::unique_ptr<TCaSteelStoreShapeGraphic> CreateGraphic(TCaSteelStoreShapeData* ShapeData,
                                                             std::string_view ClassName) const;
};

TCaSteelStoreShapeGraphicFactory& GetStoreShapeGraphicFactory();
