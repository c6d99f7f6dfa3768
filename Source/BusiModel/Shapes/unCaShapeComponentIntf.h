#pragma once
// What plan shapes and their graphics ask of the objects they are bound to, which
// live in higher folders: the section shape named by a plan shape's path, and the
// component whose instance the shape is. Both reach them by ID path and test the
// object found for these interfaces; an object that offers none counts as absent.
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>

class TObject;

// The section shape a plan shape is bound to.
class ICaPlanSectionShape {
public:
    // Added (counted positive) or deducted.
    virtual bool GetIsAdded() = 0;
    // The project component that owns the section shape's list; nullptr when none.
    virtual TObject* GetOwnerPrjComponent() = 0;
    // Forgets the plan shape's path, for a shape that leaves its sheet.
    virtual void ClearDrawShapePath() = 0;

protected:
    ~ICaPlanSectionShape() = default;
};

// The drawing side of a component: colour, name, visibility and digitizer type.
class ICaComponentDrawing {
public:
    virtual std::string GetDrawingName() = 0;
    // A platform colour ($00BBGGRR).
    virtual kvld::TColor GetDigitizerColor() = 0;
    virtual bool GetDrawingVisible() = 0;
    virtual void SetDrawingVisible(bool Value) = 0;
    // The code of the component's TDigitizerType (0 DtNone ... 8 DtNote).
    virtual std::int32_t GetDigitizerType() = 0;
    // 构件大类 and 构件小类.
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;

protected:
    ~ICaComponentDrawing() = default;
};

// The deduction calculation of a component's plan shape (the calculators lie
// above the shapes); the component answers it.
class ICaShapeDeductionCalc {
public:
    // 0, or the first error code.
    virtual int CalcShapeDeductions(TObject* Shape) = 0;

protected:
    ~ICaShapeDeductionCalc() = default;
};
