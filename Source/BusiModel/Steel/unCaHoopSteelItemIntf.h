#pragma once
// The face of a hoop bar through which the calculation lays out the hoops of a
// layout: its number in the layout, its kind, its figure and the limbs code of
// the layout it belongs to.
#include "BusiModel/Steel/unCaSteelParamConst.h"

#include <cstdint>
#include <string>
#include <string_view>

class ICaHoopSteelItem {
public:
    virtual std::string GetHoopSteelNo() const = 0;
    virtual void SetHoopSteelType(THoopSteelType Value) = 0;
    virtual void SetHoopSteelNo(std::string_view Value) = 0;
    virtual void SetHoopShapeNo(std::int32_t Value) = 0;
    virtual void SetOwnerLimbs(std::string_view Value) = 0;

protected:
    ~ICaHoopSteelItem() = default;
};
