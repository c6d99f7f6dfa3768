#pragma once
// How a component reaches the section shapes that tie it to its drawn shapes:
// the sums of their quantities, the per-floor quantities and the class of the
// graphic they are drawn with.
#include "BusiModel/Components/unCaCompDirection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {
class TVariant;
}

class ICaSectionShapeList {
public:
    virtual int GetPointCount() = 0;
    virtual double GetLinearTotal() = 0;
    virtual int GetSegmentCount() = 0;
    virtual int Count() const = 0;
    virtual double GetArea() = 0;
    virtual double GetFloorArea(std::string_view Floor) = 0;
    virtual double GetFloorLength(std::string_view Floor) = 0;
    virtual double GetDigTopArea(std::string_view Floor) = 0;
    virtual double GetDigMiddleArea(std::string_view Floor) = 0;
    virtual double GetDigBottomArea(std::string_view Floor) = 0;
    // Every drawn shape takes a graphic of that class (nothing for an unknown class).
    virtual void ChangeGraphicClass(std::string_view ClassName) = 0;
    // The published property Name; 0 when read, non-zero when there is none.
    virtual int GetProp(std::string_view Name, kvld::TVariant& Value) = 0;
    virtual double GetCushionPerimeter() = 0;
    // The drawn shape of its first section shape holds arcs; false for an
    // empty list.
    virtual bool HasArc() = 0;

protected:
    ~ICaSectionShapeList() = default;
};

// What a component offers the rows of its group "图形信息".
class ICaSectionShapeComponent {
public:
    // The component's section shapes; nullptr when it has none.
    virtual ICaSectionShapeList* GetSectionShapeListIntf() = 0;
    // The list only when it is already made: reads (what is selected, the
    // first drawn shape) make nothing, as they may run between undo steps.
    virtual ICaSectionShapeList* FindSectionShapeListIntf() { return GetSectionShapeListIntf(); }
    // The kind of shape the component is drawn with (DtLines: lines over all floors).
    virtual TDigitizerType GetDigitizerType() = 0;

protected:
    ~ICaSectionShapeComponent() = default;
};
