#pragma once
// What the recalculation of neighbours asks of the objects around a plan shape
// that live in higher folders: the sheet component the shape is drawn from
// (with its floor instances), the drawing sheet, and a changed parameter. Each
// is reached by testing the object for its interface; an object that offers
// none ends the step that needs it quietly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaDigitizerShape;

// The sheet component of a plan shape and its floor instances.
class ICaRecalcComponent {
public:
    // The pending change kinds (0 to 55; a kind above is never a member).
    virtual bool HasPendingChangeKind(std::uint8_t Kind) = 0;
    virtual void IncludePendingChangeKind(std::uint8_t Kind) = 0;
    virtual void ExcludePendingChangeKind(std::uint8_t Kind) = 0;
    // The first of its plan shapes that has been added to a drawing; nullptr.
    virtual TObject* GetAddedDigitizerShape() = 0;
    virtual bool HasParameterizeShape() = 0;
    // A result parameter of the parameterized shape ("断面面积"); 0 without.
    virtual double GetSectionParamValue(std::string_view /*Name*/) { return 0; }
    // The text of a dig-shape parameter ("墙体厚度"); empty without.
    virtual std::string GetDigShapeParamText(std::string_view /*Name*/) { return {}; }
    // The geometry re-derived after a change: the parameterized shape
    // evaluated, the span shapes not yet calculated calculated once, the
    // parameters of every floor instance evaluated again.
    virtual void RecalcForRebuild() = 0;
    // The drawn shape regenerated from the parameters.
    virtual void RegenerateShape(bool Flag) = 0;
    // Its sheet's floor range holds the first or the second building storey.
    virtual bool IsOnFirstTwoStoreys() = 0;
    // The calculated flag (switching it sends kind 46) and the deductions flag.
    virtual bool GetCompCalculated() = 0;
    virtual void SetCompCalculated(bool Value) = 0;
    virtual bool GetDeductCalculated() = 0;
    virtual void SetDeductCalculated(bool Value) = 0;
    // Floor instances, in order.
    virtual int GetFloorInstanceCount() = 0;
    // The instance's floor number text and its top and bottom elevations (mm);
    // false out of range.
    virtual bool GetFloorInstance(int Index, std::string& FloorNo, double& Top, double& Bottom) = 0;
    // The index of the instance whose floor number overlaps FloorNo; -1.
    virtual int FindFloorInstance(std::string_view FloorNo) = 0;
    // The steel data of an instance; nullptr.
    virtual TObject* GetFloorInstanceSteel(int Index) = 0;

protected:
    ~ICaRecalcComponent() = default;
};

// A drawing sheet as the recalculation sees it.
class ICaRecalcSheet {
public:
    // The sheets of the project related to this one: same
    // floor-number text, or a floor range sharing a floor with this range
    // widened by the storeys just below and above.
    virtual void CollectRelatedSheets(std::vector<TObject*>& Sheets) = 0;
    // Its plan shapes, in list order.
    virtual void CollectPlanShapes(std::vector<TCaDigitizerShape*>& Shapes) = 0;
    // Refills the shape's intersecting shapes.
    virtual void RecalcShapeIntersections(TCaDigitizerShape* Shape) = 0;
    // Whether it is linked to an axis net that holds at least one axis.
    virtual bool HasAxisNet() = 0;

protected:
    ~ICaRecalcSheet() = default;
};

// A changed parameter.
class ICaRecalcParam {
public:
    enum TRole : std::uint8_t {
        rpOther,       // no shape to follow
        rpComponent,   // a component parameter (TCaCompParam)
        rpSection,     // a section-shape parameter (TCaParameterizeShapeParam)
    };
    virtual TRole GetRecalcRole() = 0;
    // The plan shape drawn for the parameter's component: the drawn shape of a
    // project component, the added shape of a sheet component; nullptr.
    virtual TCaDigitizerShape* GetOwnerDrawnShape() = 0;
    // A parameter of a wall's ("砖墙", "砼墙") span section: its change does
    // not re-derive the wall.
    virtual bool IsWallSpanSectionParam() = 0;

protected:
    ~ICaRecalcParam() = default;
};
