#pragma once
// What the tool window "线式面偏心距设置" of placed line shapes decides
// without its widgets: the left eccentricity of a straight line shape with a
// width (the distance from the nearest parallel axis to its left edge) and
// the right one (the width less the left); Apply moves every selected shape
// sideways by the change of the left eccentricity, in one undo step.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Properties/kvldEccentricCommon.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

class TComLineAreaPxSet : public TObject, public ICaProjectObserver, public TEccentricWindowHooks {
    KVLD_CLASS(TComLineAreaPxSet, TObject)

public:
    enum TBox { bxLeft, bxRight };

    // The left eccentricity of a straight line shape parallel to an axis
    // family of the net under it; false for other shapes.
    static bool LeftOf(TCaDigitizerShape* Shape, double& Left);

    // ---- ICaProjectObserver ----
    // A hidden window waits for the board to show it again.
    void ProjectChanged(TCaProject*) override
    {
        if (IsShown && IsShown())
            Refresh();
    }

    // Fills the boxes from the selection; true when they show values.
    bool Refresh();
    // Forgets the component (the project goes).
    void Forget() { FCurrentComponent = nullptr; }
    const std::string& Text(TBox Box) const { return FTexts[Box]; }
    const std::string& GetCaption() const { return FCaption; }
    bool IsLinked() const { return FLinkLeftRight; }

    void BoxChanged(TBox Box, std::string_view Text);
    void KeyPressed() { FLinkLeftRight = true; }
    void Halve();
    void Swap();
    void Apply();

private:
    bool RefreshSelection();
    double LineWidth() const;

    std::string FTexts[2] = {"0", "0"};
    std::string FCaption = "线式面偏心距设置";
    TCaBluePrintComponent* FCurrentComponent = nullptr;
    double FBaseLeft = 0;
    double FShownLeft = 0;
    double FShownRight = 0;
    bool FLinkLeftRight = true;
};

} // namespace kvld
