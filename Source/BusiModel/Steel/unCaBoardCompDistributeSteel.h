#pragma once
// The distribution bars (分布钢筋) laid at right angles under slab negative bars
// and cross-span bars: a slab top bar whose run, lap with the negative bars and
// distance of the first bar from the support follow the steel calculation
// settings, and which tells the slab steel calculation whether it carries hooks
// and which of its ends lie inside a negative bar's area.
#include "BusiModel/Steel/unCaBoardCompSteel.h"

#include <cstdint>

class TCaBoardCompDistributeSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompDistributeSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompDistributeSteel();

    // 1000 when "分布钢筋长度计算" asks for the axis length; the slab bar's run otherwise.
    double GetInnerLength() override;
    // "分布钢筋与负筋(跨板受力筋)的搭接长度": k*d times the diameter, a number as
    // it stands; 0 for a maximum or a text that gives no number.
    double GetLapValue() override;
    // "起始受力钢筋、负筋距支座边距离": 50, half the spacing for "s/2", else the
    // cover of the slab the bar lies on.
    double GetStartDistance() override;

    // "负筋(跨板受力筋)分布筋温度筋是否带弯勾" is "是".
    bool HasHooks();
    // Which ends lie inside a negative or cross-span bar's area: 0 both, 2 the
    // start only, 3 the end only, 1 neither (and without a slab steel owner).
    std::int32_t GetEndsInNegativeArea();

    // The spacing the bar was laid at.
    void SetSpacing(double Value) { FSpacing = Value; }

protected:
    // The spacing it was laid at; without one the owner's "间距", 0 when it
    // does not answer one.
    virtual double GetSpacing();

private:
    double FSpacing = 0;
};

void RegisterBoardDistributeSteelClasses();
void UnregisterBoardDistributeSteelClasses();
