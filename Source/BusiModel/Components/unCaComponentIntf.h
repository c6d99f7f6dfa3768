#pragma once
// What plan geometry asks of the components placed on drawing sheets: their
// span flags, their per-floor instances and sub-components, and the widths and
// polygon numbers of those. The components implement these interfaces.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaCompParam;
class TCaParameterizeShapeParam;
class ICaComponentParameterizeShape;

// The project component behind a plan shape.
class ICaPrjComponent {
public:
    // Spans with their own section shapes (saved with the component).
    virtual bool GetICSP() = 0;
    // The component is divided into spans by its supports (saved with it).
    virtual bool GetIURE() = 0;
    // A girder whose span shapes differ from its own parameters.
    virtual bool IfChangeChildParamShape() = 0;
    // Notice that a steel parameter of one of its steel items was marked as
    // changed by hand (true) or back as taken from its definition (false).
    virtual void SteelParamChanged(bool) {}

    // The labels its plan shapes draw. The name label of its instance on the
    // floor Floor: the text, the font it is drawn in and its placement (0
    // centred on the shape, 1 beside it with a leader); false without one.
    virtual bool GetShapeLabel(TObject* /*Floor*/, std::string& /*Text*/, kvld::TTextFont& /*Font*/, int& /*Mode*/)
    {
        return false;
    }
    // The label of the piece drawn for the polygon of PolygonKey on Floor;
    // empty without one.
    virtual std::string GetPieceLabel(TObject* /*Floor*/, std::string_view /*PolygonKey*/) { return {}; }
    // The span text its "跨数量" gives on Floor equals the one its spans and
    // supports give, or "跨数量" is empty; true where nothing tells otherwise.
    virtual bool SpanCountMatches(TObject* /*Floor*/) { return true; }
    // The label of the span whose part is SpanKey on Floor; false without one.
    virtual bool GetSpanLabel(TObject* /*Floor*/, std::string_view /*SpanKey*/, std::string& /*Text*/,
                              kvld::TTextFont& /*Font*/)
    {
        return false;
    }

protected:
    ~ICaPrjComponent() = default;
};

// A component instance or sub-component.
class ICaComponent {
public:
    virtual double GetLineWidth() = 0;
    virtual double GetHalfWidth() = 0;
    virtual std::int32_t GetPolygonID() = 0;
    // The value its section gives for a span number ("1" for the first span).
    virtual double GetSpanValue(std::string_view SpanNo) = 0;
    // A sub-component whose section parameters differ from its parent's.
    virtual bool IsSectionChanged() = 0;

    // What its parameters ask while they evaluate. The defaults answer as a
    // component that sums nothing over sub-components and has no adjustments,
    // deductions, rule results, elevations or shape.
    virtual std::string GetCategory() { return {}; }
    // Whether the quantity Code is summed over the sub-components, and the sum with its expression.
    virtual bool IsSumOverSubComponents(std::string_view) { return false; }
    virtual double GetSumParamValue(std::string_view) { return 0; }
    virtual std::string GetSumParamExpr(std::string_view) { return {}; }
    // The value of Code before adjustment and deduction.
    virtual double GetOriginalParamValue(std::string_view) { return 0; }
    // The adjustment of Code.
    virtual double GetQtyNumber(std::string_view) { return 0; }
    // The deduction of Code.
    virtual double GetDeductQty(std::string_view) { return 0; }
    // The total deduction (m3) that the bill-rule (Quota false) or quota-rule
    // results hold for the parameter name.
    virtual double GetRuleDeductTotal(bool, std::string_view) { return 0; }
    // The results of the bill-rule (Quota false) or quota-rule list: target
    // parameter name, active flag, description and deduction text.
    struct TRuleResult {
        std::string FTargetName;
        bool FActive = false;
        std::string FDescription;
        std::string FDeductionText;
    };
    virtual std::vector<TRuleResult> GetRuleResults(bool) { return {}; }
    // Foundation-top and foundation-beam-top elevations (of the top component for a sub-component).
    virtual bool GetFoundationTopElevation(double&) { return false; }
    virtual bool GetFoundationBeamTopElevation(double&) { return false; }
    // 0 when both ends of the span numbered SpanNo ("1" for the first) are supported.
    virtual int GetSpanSupportKind(std::string_view) { return 0; }
    // The component's parameterized shape; nullptr when it has none.
    virtual ICaComponentParameterizeShape* GetParameterizeShapeIntf() { return nullptr; }

    // What parameter editing asks of it. The defaults answer as a component
    // without location text, multi-polygon parts, parameter references of its
    // own or plan shape.
    // The location text its parameter "位置" shows and sets.
    virtual std::string GetLocation() { return {}; }
    virtual void SetLocation(std::string_view) {}
    // The master of a multi-polygon component, whose adjustments are its parts'.
    virtual bool GetIsMultiPolygonMaster() { return false; }
    // The code of Param changed from OldCode to NewCode: the component's own
    // references outside its parameter list follow (Flag as the list got it).
    virtual void ReplaceParamReference(TCaCompParam* /*Param*/, std::string_view /*OldCode*/, int /*Flag*/,
                                       std::string_view /*NewCode*/)
    {
    }
    // The plan shape it is drawn with; nullptr when none.
    virtual TObject* GetDigitizerShape() { return nullptr; }

protected:
    ~ICaComponent() = default;
};

// The floor of a component, as its parameters ask for the floor height.
class ICaComponentFloor {
public:
    // The floor object (a TCaBaseFloor); nullptr when the component has none.
    virtual TObject* GetComponentFloor() = 0;

protected:
    ~ICaComponentFloor() = default;
};

// A component's parameterized shape as its parameters see it.
class ICaComponentParameterizeShape {
public:
    // The section height (mm) of a rectangle section.
    virtual double GetSectionHeight() = 0;
    // A parameter of the component changed: the shape's own parameters that
    // refer to Name are recalculated. Nothing by default.
    virtual void CompParamChanged(std::string_view /*Name*/) {}
    // Its digitizer-shape parameter with that code (any case); nullptr when
    // none, as by default.
    virtual TCaCompParam* FindDigShapeParam(std::string_view /*Code*/) { return nullptr; }
    // The expression of its shape parameter with that code (any case); empty
    // when none, as by default.
    virtual std::string GetShapeParamExpr(std::string_view /*Code*/) { return {}; }
    // The expression of its steel parameter with that code (any case) in
    // Text; false when none, as by default.
    virtual bool GetSteelParamExpr(std::string_view /*Code*/, std::string& /*Text*/) { return false; }
    // One of its parameters was changed by hand; false by default.
    virtual bool AnyShapeParamChanged() { return false; }
    // Its steel parameter of that code: the result text, the value, a new
    // expression (false when there is no such parameter); empty, 0 and false
    // without steel parameters, as by default.
    virtual std::string GetSteelParamText(std::string_view /*Code*/) { return {}; }
    virtual double GetSteelParamValue(std::string_view /*Code*/) { return 0; }
    // Its steel parameter of that code as a component's variables read it:
    // whether it is there and being calculated, its result text and its value
    // when that is a number (FIsNumber); nothing there without one, as by
    // default.
    virtual TCaCompParamState GetSteelParamState(std::string_view /*Code*/) { return {}; }
    virtual bool SetSteelParamText(std::string_view /*Code*/, std::string_view /*Expr*/) { return false; }
    // Its sizes a and b, its result "宽" and the larger side of its outline's
    // bounds; 0 by default.
    virtual double GetSectionA() { return 0; }
    virtual double GetSectionB() { return 0; }
    virtual double GetSectionWidth() { return 0; }
    virtual double GetOutlineMaxExtent() { return 0; }

protected:
    ~ICaComponentParameterizeShape() = default;
};

// A component's section shapes as its parameters ask about them; a component
// that can answer offers the interface.
class ICaComponentSectionShapes {
public:
    // Whether the first of its section shapes is an arc.
    virtual bool IsFirstSectionShapeArc() = 0;

protected:
    ~ICaComponentSectionShapes() = default;
};

// A component placed on a drawing sheet as the parameter synchroniser sees it:
// the parameters it shares with its component definition.
class ICaPlacedComponentSync {
public:
    // The parameter of the definition that Param (a parameter of this
    // component, of its parameter, steel, shape or digitizer-shape list)
    // follows: the same code in the definition's list of the same kind (a shape
    // parameter only from a list named "ShapeParamList"); nullptr when none.
    // ForWrite: a digitizer-shape parameter never writes into the definition.
    virtual TCaCompParam* FindDefinitionParam(TCaCompParam* Param, bool ForWrite) = 0;
    // The same for a parameter of its own shape's "ShapeParamList".
    virtual TCaParameterizeShapeParam* FindDefinitionShapeParam(TCaParameterizeShapeParam* Param) = 0;
    // Whether it is the top component of its placed instance (not a span).
    virtual bool IsTopOfInstance() = 0;

protected:
    ~ICaPlacedComponentSync() = default;
};

// A component definition as the parameter synchroniser sees it.
class ICaDefinitionSync {
public:
    // The parameters of its placed components that have Param's code in the
    // list of Param's kind.
    virtual std::vector<TCaCompParam*> FindPlacedParams(TCaCompParam* Param) = 0;
    // The parameters of Param's code in the "ShapeParamList" of its placed
    // instances' shapes.
    virtual std::vector<TCaParameterizeShapeParam*> FindPlacedShapeParams(TCaParameterizeShapeParam* Param) = 0;
    // Change message 2026 of Kind to every floor component of every instance,
    // first towards its children, then towards its owners.
    virtual void NotifyInstances(std::uint8_t Kind) = 0;
    // Every floor component of every instance of Template tells its
    // parameter's owner that the parameter of Code changed, so that the owner
    // reads the inherited text again; nothing by default.
    virtual void NotifyInstanceParams(TObject* /*Template*/, std::string_view /*Code*/) {}
    // Its own section shape, against which the copies of its placed
    // components tell whether they changed a value; nullptr by default.
    virtual TObject* GetSyncShape() { return nullptr; }

protected:
    ~ICaDefinitionSync() = default;
};
