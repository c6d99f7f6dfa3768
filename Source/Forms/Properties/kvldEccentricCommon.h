#pragma once
// What the eccentricity windows of placed shapes share: the caption naming
// the selected components, the equality of two distances, the check that a
// selection holds shapes of one kind, and the number texts of the boxes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;
class TCaProject;
class TObject;

namespace kvld {

// What an eccentricity window lends its logic.
struct TEccentricWindowHooks {
    // The project of the open document (nullptr: none).
    std::function<TCaProject*()> ProjectOf;
    // Whether the window shows, and showing or hiding it.
    std::function<bool()> IsShown;
    std::function<void(bool)> SetShown;
    // Whether a caption's names fit the window.
    std::function<bool(std::string_view)> NamesFit;
    // Told after every refresh.
    std::function<void()> OnRefreshed;
    // The sender the project's observers are told of (the window's logic).
    TObject* Sender = nullptr;

    TCaProject* Project() const { return ProjectOf ? ProjectOf() : nullptr; }
    void Hide() const
    {
        if (SetShown)
            SetShown(false);
    }
};

// "设置 " + the components' names + " 偏心距": the names sorted (ASCII letters
// folded to one case), joined with "、", cut with "..." until Fits accepts them.
std::string EccentricCaption(const std::vector<TCaDigitizerShape*>& Shapes,
                             const std::function<bool(std::string_view)>& Fits);
// Two distances alike within 1e-12 of the smaller (at least of 1).
bool SameDistance(double A, double B);
// Every pair of the selection of one sub-class with section shapes of one
// class; else "请选择同种类型的构件进行偏心设置！" and false.
bool SelectionOfOneKind(const std::vector<TCaDigitizerShape*>& Shapes);
// A distance rounded to two decimals in the shortest general form.
std::string DistanceText(double Value);
// The current sheet of the project; nullptr without either.
TCaBluePrint* CurrentSheetOf(TCaProject* Project);

} // namespace kvld
