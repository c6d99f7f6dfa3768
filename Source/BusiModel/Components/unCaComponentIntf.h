#pragma once
// What plan geometry asks of the components placed on drawing sheets: their
// span flags, their per-floor instances and sub-components, and the widths and
// polygon numbers of those. The components implement these interfaces.
#include <cstdint>
#include <string>
#include <string_view>

class TObject;

// The project component behind a plan shape.
class ICaPrjComponent {
public:
    // Spans with their own section shapes (saved with the component).
    virtual bool GetICSP() = 0;
    // The component is divided into spans by its supports (saved with it).
    virtual bool GetIURE() = 0;
    // A girder whose span shapes differ from its own parameters.
    virtual bool IfChangeChildParamShape() = 0;

protected:
    ~ICaPrjComponent() = default;
};

// A component placed on drawing sheets, with one instance per floor.
class ICaBluePrintComponent {
public:
    // The instance of the floor with that floor number; nullptr when none.
    virtual TObject* GetFloorComponent(std::string_view FloorNo) = 0;
    // The sub-component of Component with that ID text; nullptr when none.
    virtual TObject* GetSubComponent(TObject* Component, std::string_view ID) = 0;
    virtual double GetLineWidth() = 0;
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    // The first of its plan shapes that has been added to a drawing; nullptr when none.
    virtual TObject* GetAddedDigitizerShape() = 0;

protected:
    ~ICaBluePrintComponent() = default;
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

protected:
    ~ICaComponent() = default;
};
