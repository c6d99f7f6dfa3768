#pragma once
// What the calculation mediators and the overlap checkers ask of the model: a
// component's parameters, a sheet component's floor instances, and a placed
// shape's outline, floor sheets and polygons. The components implement these,
// as their classes lie above the rules; the shape's view is declared with the
// plan shapes, which answer it. Whatever does not offer one is skipped.
#include "BusiModel/Shapes/kvldMediatorShapeIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaMultiPolygonList;

namespace kvld {

// A component (a floor instance) with its parameters.
class IMediatorComponent {
public:
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    virtual bool HasParam(std::string_view Name) = 0;
    // The parameter's expression text; empty without the parameter.
    virtual std::string GetParamExpr(std::string_view Name) = 0;
    // Sets the parameter's expression without calculating it.
    virtual void SetParamExpr(std::string_view Name, std::string_view Expr) = 0;
    // The parameter's precision for "ParamValue" in its units, in the form
    // RoundToDigit takes.
    virtual int GetParamPrecision(std::string_view Name) = 0;
    // The parameter's result text; empty without the parameter.
    virtual std::string GetParamText(std::string_view Name) = 0;
    // The component's line width (mm).
    virtual double GetLineWidth() = 0;
    // The parameter's units ("mm", "m" ...); empty without the parameter.
    virtual std::string GetParamUnit(std::string_view Name) = 0;
    // The parameter's value; 0 without the parameter.
    virtual double GetParamValue(std::string_view Name) = 0;
    // Calculates the parameter and propagates the change through the
    // parameter list.
    virtual void CalcParam(std::string_view Name) = 0;
    // The parameter's group ("清单工程量", "定额工程量" ...), which the deduction
    // records carry; empty without the parameter.
    virtual std::string GetParamGroup(std::string_view /*Name*/) { return {}; }
    // The sheet component it is an instance of; nullptr when none.
    virtual TObject* GetSheetComponent() { return nullptr; }

protected:
    ~IMediatorComponent() = default;
};

// A sheet component with its floor instances (each offering IMediatorComponent).
class IMediatorSheetComponent {
public:
    virtual int GetFloorComponentCount() = 0;
    virtual TObject* GetFloorComponent(int Index) = 0;

protected:
    ~IMediatorSheetComponent() = default;
};

} // namespace kvld
