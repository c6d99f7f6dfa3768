#pragma once
// What the tool window "柱偏心距设置" decides without its widgets: the four
// distances from the axis crossing under the first selected point or area
// shape to the sides of its outline, along the net's axes; the boxes of a
// pair follow each other while linked; Apply moves every selected shape so
// that its sides lie at the typed distances, in one undo step.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Properties/kvldEccentricCommon.h"
#include "Platform/Core/TObject.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaDigitizerShape;
class TCaProject;

namespace kvld {

class TAreaComPxEdit : public TObject, public ICaProjectObserver, public TEccentricWindowHooks {
    KVLD_CLASS(TAreaComPxEdit, TObject)

public:
    enum TBox { bxLeft, bxRight, bxUp, bxDown };

    // A placed shape of a pillar, an isolated, equipment or pile-cap
    // foundation, an end or hidden wall pillar or a canopy, with a section.
    static bool CanEditShape(TCaDigitizerShape* Shape);

    // ---- ICaProjectObserver ----
    // A hidden window refreshes when it shows again.
    void ProjectChanged(TCaProject*) override
    {
        if (IsShown && IsShown())
            Refresh();
    }

    // Refills the boxes from the current sheet's selection.
    void Refresh();
    const std::string& Text(TBox Box) const { return FTexts[Box]; }
    const std::string& GetCaption() const { return FCaption; }
    bool IsLinked(TBox Box) const { return Box < bxUp ? FLinkLeftRight : FLinkUpDown; }

    // A box's text changed (typed or set by a button).
    void BoxChanged(TBox Box, std::string_view Text);
    // A key pressed in a box links its pair again.
    void KeyPressed(TBox Box);
    void HalveLeftRight();
    void HalveUpDown();
    void SwapLeftRight();
    void SwapUpDown();
    // "应用".
    void Apply();

private:
    struct TFrame {
        double Left = 0, Right = 0, Up = 0, Down = 0;
        double Width = 0, Height = 0;
        double Angle = 0; // radians
    };
    // The distances along the axes of the crossing nearest to the shape's
    // base point; false without a crossing.
    static bool FrameOf(TCaDigitizerShape* Shape, TFrame& Frame);
    // Moves the shape so that its left and upper distances become these.
    static void MoveTo(TCaDigitizerShape* Shape, double Left, double Up);
    bool CheckSelection(const std::vector<TCaDigitizerShape*>& Shapes, bool& MixedLeftRight, bool& MixedUpDown);
    void SetBox(TBox Box, const std::string& Text);
    void RefreshSelection();

    std::array<std::string, 4> FTexts{"0", "0", "0", "0"};
    std::string FCaption = "柱偏心距设置";
    std::string FName;
    bool FLinkLeftRight = true;
    bool FLinkUpDown = true;
    double FShownLeft = 0, FShownRight = 0, FShownUp = 0, FShownDown = 0;
};

} // namespace kvld
