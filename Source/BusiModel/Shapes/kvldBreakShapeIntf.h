#pragma once
// What the break and dig rules compare of a placed plan shape: its host, kind,
// line, length, section values and area. Declared here, below the rules, so
// that the plan shape answers it itself.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>

class TObject;

namespace kvld {

// A placed shape as the break and dig rules compare it.
class IBreakShape {
public:
    // The shape a parasitic shape (a coping) sits on; nullptr when none.
    virtual TObject* GetHostShape() = 0;
    virtual bool IsParasitic() = 0;
    // 1 for line-like shapes.
    virtual int GetGeometryKind() = 0;
    // The first and the last point of the point list; false with fewer than two.
    virtual bool GetFirstLastPoints(GPointF& First, GPointF& Last) = 0;
    // The centre-line length its graphic reports (mm).
    virtual double GetCentreLineLength() = 0;
    virtual bool HasParameterizeShape() = 0;
    // A section parameter of the parameterized shape ("断面面积"); 0 when absent.
    virtual double GetSectionParamValue(std::string_view Name) = 0;
    // The text of a dig-shape parameter of the parameterized shape ("墙体厚度").
    virtual std::string GetDigShapeParamText(std::string_view Name) = 0;
    // The area its graphic reports (mm²), times its slope multiplier when that
    // is positive.
    virtual double GetArea() = 0;
    // The class name of its graphic ("TCaShapeLineArea" ...).
    virtual std::string GetGraphicClassName() = 0;

protected:
    ~IBreakShape() = default;
};

} // namespace kvld
