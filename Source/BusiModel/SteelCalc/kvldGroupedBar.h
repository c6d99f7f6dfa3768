#pragma once
// The faces of the bars that stand for one group of a span's hanging-bar or
// additional-hoop notation (a secondary beam resting on the span), whatever
// bar base they are built on.
#include <cstdint>

class ICaGroupedBar {
public:
    // Which group of the span the bar stands for, from 0.
    virtual std::int32_t GetPositionNo() const = 0;
    virtual void SetPositionNo(std::int32_t Value) = 0;

protected:
    ~ICaGroupedBar() = default;
};

class ICaAdditionalHoopItem : public ICaGroupedBar {
public:
    // The form of the group's notation: 0 a count alone, 1 with grade and
    // diameter, 2 with legs too.
    virtual std::uint8_t GetAdditionalHoopKind() const = 0;
    virtual void SetAdditionalHoopKind(std::uint8_t Value) = 0;

protected:
    ~ICaAdditionalHoopItem() = default;
};
