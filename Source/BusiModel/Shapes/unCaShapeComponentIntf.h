#pragma once
// What plan shapes and their graphics ask of the objects they are bound to, which
// live in higher folders: the section shape named by a plan shape's path, and the
// component whose instance the shape is. Both reach them by ID path and test the
// object found for these interfaces; an object that offers none counts as absent.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseFloor;
class TObject;
class ICaShapeParamSection;
namespace kvld {
class TBitmap32;
}

// The section shape a plan shape is bound to.
class ICaPlanSectionShape {
public:
    // Added (counted positive) or deducted.
    virtual bool GetIsAdded() = 0;
    // The project component that owns the section shape's list; nullptr when none.
    virtual TObject* GetOwnerPrjComponent() = 0;
    // Forgets the plan shape's path, for a shape that leaves its sheet.
    virtual void ClearDrawShapePath() = 0;
    // Names the plan shape drawn for the section (a copy linked to its section).
    virtual void SetDrawShapePath(std::string_view Path) = 0;
    // The plan shape drawn for the section; nullptr when none.
    virtual TObject* GetDrawShape() { return nullptr; }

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
    // The code of the component's TDigitizerType (0 DtNone ... 8 DtNote); named
    // apart from the components' own typed query.
    virtual std::int32_t GetDrawingDigitizerType() = 0;
    // 构件大类 and 构件小类.
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    // The specialty the component is of; empty when it tells none.
    virtual std::string GetDrawingCompSpec() { return {}; }
    // The parameterized section the component is drawn from; nullptr without.
    virtual ICaShapeParamSection* GetParamSection() { return nullptr; }
    // What the point graphic asks of doors, windows and other point components:
    // the host's line width (the wall thickness W), the section's opening
    // length A, and the label text on the sheet's floor Floor (false when none
    // or when the label is not one drawn beside a point; Listed when the
    // project shows the labels of the component's kind).
    virtual double GetHostLineWidth() { return 0; }
    // Gives its section the width Width and recalculates; 0 without a section.
    virtual int SetSectionWidth(double /*Width*/) { return 0; }
    // The component's own line width ("线宽"); 0 without one.
    virtual double GetLineWidth() { return 0; }
    virtual double GetOpeningLength() { return 0; }
    virtual bool GetPointLabel(TCaBaseFloor* /*Floor*/, std::string& /*Text*/, bool& /*Listed*/) { return false; }
    // The picture a point shape of the component shows instead of its mark;
    // nullptr or an empty bitmap without one.
    virtual const kvld::TBitmap32* GetPointPicture() { return nullptr; }
    // The text of a label of the component's shapes: its name, a line break
    // and, where it shows one, its digitized value and unit.
    virtual std::string GetDigitalDisplayText() { return GetDrawingName(); }
    // The floor number of the floor instance with the lowest bottom
    // elevation; empty without instances.
    virtual std::string GetLowestFloorText() { return {}; }
    // The deduction calculator registered for the component's kind and
    // Shape's graphic, asked whether Other cuts Shape; false without one.
    virtual bool CalcDeductionWith(TObject* /*Shape*/, TObject* /*Other*/) { return false; }
    // Its definition is the definition of the project's current component.
    virtual bool IsOfCurrentComponentSet() { return false; }
    // Its component definition; nullptr without one.
    virtual TObject* GetDrawingComponentSet() { return nullptr; }
    // A beam whose spans have outlines of their own (spans with their own
    // section shapes, or spans moved off the drawn line: "ISOS").
    virtual bool GetSpansHaveOwnOutlines() { return false; }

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

// What a plan shape asks of its component's parameterized section when it
// builds its outline and peg points from it (the sections lie above the shapes).
class ICaShapeParamSection {
public:
    // Sets the section's base point, tells the section and lets it calculate.
    virtual void PlaceSectionAt(double X, double Y) = 0;
    // A round section: its circle is drawn as 144 vertices.
    virtual bool IsRoundSection() = 0;
    // Half of the section's "d".
    virtual double GetSectionRadius() = 0;
    // The shift of the drawing from the base point.
    virtual double GetSectionOffX() = 0;
    virtual double GetSectionOffY() = 0;
    // Ang in degrees; 0 when it is no number.
    virtual double GetSectionAngle() = 0;
    virtual int GetSectionPointCount() = 0;
    // False for a point that cannot be evaluated.
    virtual bool GetSectionPoint(int Index, double& X, double& Y, bool& Arc) = 0;
    virtual int GetSectionPegPointCount() = 0;
    virtual bool GetSectionPegPoint(int Index, double& X, double& Y) = 0;
    // The section's width (a door's or window's opening width); 0 without.
    virtual double GetSectionWidth() { return 0; }
    // The section's height ("h" of a rectangle); 0 without.
    virtual double GetSectionHeight() { return 0; }
    // The section's name ("矩形" for a rectangle); empty without.
    virtual std::string GetSectionName() { return {}; }
    // The section's extend areas (evaluated at its base point): the outline of
    // area Index and its EL; false beyond the last.
    virtual int GetSectionExtendAreaCount() { return 0; }
    virtual bool GetSectionExtendArea(int /*Index*/, TArrayGPointF& /*Points*/, double& /*EL*/) { return false; }
    // The outline merged with the extend areas (at the base point last
    // placed); false unless the merge gives exactly one polygon.
    virtual bool GetSectionMergedOutline(TArrayGPointF& /*Points*/) { return false; }

protected:
    ~ICaShapeParamSection() = default;
};
