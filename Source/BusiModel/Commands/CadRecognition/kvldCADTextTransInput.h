#pragma once
// The state of the window "转换钢筋级别符号" without its widgets: the picked
// rebar description, the grade code found in it, the grade it stands for and
// whether "转化" may run.
#include <span>
#include <string>
#include <string_view>

namespace kvld {

struct TSteelGrade {
    std::string_view Item;
    std::string_view Letter;
};

class TCADTextTransInput {
public:
    // The items of the grade box, in order.
    static std::span<const TSteelGrade> Grades();

    // Both texts empty, no grade, "转化" off.
    void ResetInputs();
    // The description changed: the first grade code it holds, in the order
    // searched, becomes the code (none: the code is emptied).
    void SteelChanged(std::string_view Text);
    // The code changed: a known code chooses its grade, anything else none.
    void SteelOldChanged(std::string_view Text);
    void SteelNewChanged(int Index);

    const std::string& GetSteel() const { return FSteel; }
    const std::string& GetSteelOld() const { return FSteelOld; }
    // -1 when no grade is chosen.
    int GetGradeIndex() const { return FGradeIndex; }
    bool GetChangeEnabled() const { return FChangeEnabled; }
    // The letter of the chosen grade; empty without one.
    std::string GetGradeLetter() const;

private:
    void UpdateChangeEnabled() { FChangeEnabled = FGradeIndex >= 0 && !FSteelOld.empty(); }

    std::string FSteel;
    std::string FSteelOld;
    int FGradeIndex = -1;
    bool FChangeEnabled = false;
};

} // namespace kvld
