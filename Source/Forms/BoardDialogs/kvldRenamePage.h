#pragma once
// What the sheet dialog "图纸属性" decides without its widgets: the name a
// sheet may take (not empty, a valid file name, no other sheet's name in any
// letter case) and, for a sheet cut out of a picture, the pixel size of the
// chosen paper in the chosen orientation.
#include <string>
#include <string_view>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TRenamePage {
public:
    static constexpr const char* kPapers[] = {"A0", "A1", "A2", "A3", "A4", "A5", "B0", "C0"};
    static constexpr const char* kOrientations[] = {"横向", "纵向"};

    // The sheet being renamed (skipped by the duplicate check) and the
    // project its name must be unique in.
    void SetBluePrint(TCaBluePrint* Sheet, TCaProject* Project);
    TCaBluePrint* GetBluePrint() const { return FSheet; }
    // The trimmed name; empty Message when it may be taken.
    static std::string TrimmedName(std::string_view Text);
    std::string CheckName(std::string_view Text) const;
    // The paper's size in pixels; "横向" (orientation 0) swaps its sides.
    static void PaperPixels(int Paper, int Orientation, int& Width, int& Height);

private:
    TCaBluePrint* FSheet = nullptr;
    TCaProject* FProject = nullptr;
};

} // namespace kvld
