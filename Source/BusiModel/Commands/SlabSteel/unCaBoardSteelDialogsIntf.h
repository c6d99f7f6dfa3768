#pragma once
// The questions the slab main-bar commands ask before they lay bars on a slab,
// and the window the slab steel recognition commands keep open, as the
// commands see them. The view hosting the command answers it when it
// offers this interface (reached by dynamic_cast); without it the question
// counts as answered "否".
#include <cstdint>
#include <string>

class ICaBoardSteelInfoForm;

namespace kvld {
class TBoardSteelXYChoice;
}

class ICaBoardSteelDialogs {
public:
    // The modal results of the question "询问".
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    // "是否自动生成板受力筋构件？" shown modally; Mode is the direction chosen
    // (0 "水平", 1 "垂直", 2 "XY方向"), kept between askings. The answer is
    // mrYes, mrNo or mrCancel. For "XY方向" the answer of "智能布置" is
    // in XY (mrCancel when it was not confirmed).
    virtual int AskBoardSteelDist(std::uint8_t& Mode, kvld::TBoardSteelXYChoice& XY) = 0;
    // A question with the buttons Yes, No and Cancel: mrYes, mrNo or mrCancel.
    virtual int AskYesNoCancel(const std::string& Text) = 0;
    // The view's one "板筋信息设置" window, made on first use; shared by the
    // slab steel recognition commands, of which one runs at a time.
    virtual ICaBoardSteelInfoForm* GetBoardSteelInfoForm() { return nullptr; }

protected:
    ~ICaBoardSteelDialogs() = default;
};
