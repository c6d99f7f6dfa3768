#pragma once
// What "询问" of the slab main-bar commands decides without its widgets: the
// direction chosen on "是(&Y)" (0 "水平", 1 "垂直", 2 "XY方向"), kept between
// showings, and the modal result.
#include <cstdint>
#include <functional>

namespace kvld {

class TBoardSteelDistConfirm {
public:
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    std::uint8_t Mode = 0;

    // "是(&Y)" with the radio button Choice selected: Mode := Choice; for
    // "XY方向" the XY dialog is asked, and unless it answers OK the result
    // is mrCancel (none given: mrCancel).
    int btnYesClick(std::uint8_t Choice, const std::function<bool()>& AskXY = {})
    {
        Mode = Choice;
        if (Choice == 2 && !(AskXY && AskXY()))
            return mrCancel;
        return mrYes;
    }
};

} // namespace kvld
