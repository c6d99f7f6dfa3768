#pragma once
// Exchanges the left ("左标注") and right ("右标注") labels of a clicked bar
// of the current definition's kind: a negative bar ("板负筋", "筏板负筋")
// keeps its support and its foot and trades the lengths of its legs; a bar
// across slabs ("跨板受力筋", "跨筏板主筋") trades the ends of its range
// line. Each click swaps at once; a right click ends the command.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaDigitizerShape;

class TCaChangeLeftRightLableCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaChangeLeftRightLableCommand, TCaBaseDrawShapeCommand)

public:
    bool DoStart() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;

    // The bar at the model point of the remembered kind, selected; the bar
    // picked before is unselected and forgotten.
    TCaDigitizerShape* PickLabelledBar(const GPointF& At);
    TCaDigitizerShape* GetBar() const { return FBar; }

    // The new range line of a negative bar whose old one runs from OldLeft
    // to OldRight across the support, for the new lengths: through the foot
    // of OldLeft; a one-legged bar moves to the other side of its support,
    // else the left leg stays on the old left side.
    static void SwappedNegativeEnds(const GLineSeg& Support, const GPointF& OldLeft, const GPointF& OldRight,
                                    double Left, double Right, GPointF& NewLeft, GPointF& NewRight);

protected:
    virtual void SwapSpanEnds();
    virtual void SwapNegativeEnds(const std::string& LeftText, const std::string& RightText);
    virtual void ApplyGeometry(const std::string& LeftText, const std::string& RightText);

private:
    void ReadCurrentKind();
    void SwapLabels();

    std::string FCategory;
    std::string FSubClass;
    TCaDigitizerShape* FBar = nullptr;
};
