#pragma once
// The measuring of section parameters from a recognised outline, one kind of
// measuring per section name. Of the names the recognition engines serve only
// the rectangle is measured yet; every other name has no measuring.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCADSectionShape {
public:
    virtual ~TCaCADSectionShape() = default;
    // Appends the parameters measured from the outline as "code=value" lines.
    virtual void Measure(const TArrayGPointF& Outline, std::vector<std::string>& Pairs) const = 0;
};

class TCaCADSectionShapeFactory {
public:
    // The measuring registered for the section name; nullptr for other names.
    static std::unique_ptr<TCaCADSectionShape> Create(std::string_view ShapeName);
};
