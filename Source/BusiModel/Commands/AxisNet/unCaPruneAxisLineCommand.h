#pragma once
// "轴线修剪": a straight axis is chosen, a trim point on it is picked among
// the snap points, and a further click tells which side of the trim point
// goes. The axis stays chosen for further trims; a right click drops it, and
// with none chosen ends the command.
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaBeeLineAxis;

class TCaPruneAxisLineCommand : public TCaAxisLineEditCommand {
    KVLD_CLASS(TCaPruneAxisLineCommand, TCaAxisLineEditCommand)

public:
    void GetHint(std::string& Hint) override;
    bool Start() override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The second point trims; the axis stays chosen for the next trim.
    void DoPointAdded() override;
    bool DoExecute() override { return TrimAt(); }
    // The side of the trim point nearer to the second click is removed (the
    // begin side on a tie); the moved end is marked changed.
    bool TrimAt();
    // An X over the trim point.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    bool Finish() override;

    const GLineSeg& GetChosenSegment() const { return FSegment; }
    GPointF GetTrimPoint() const { return FTrimPoint; }

private:
    // The release point snapped to a crossing, in model and image
    // coordinates; false when nothing is near.
    bool SnapRelease(TCaImagePoint& ImagePoint, GPointF& Model) const;
    void ChooseAxis(TCaImagePoint ImagePoint);
    void TakeTrimPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    void TakeSecondClick(int Shift, int X, int Y, TCaImagePoint ImagePoint);

    GLineSeg FSegment;
    GPointF FTrimPoint;
    GPointF FSecondClick;
};
