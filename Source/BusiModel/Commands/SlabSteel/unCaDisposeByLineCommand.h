#pragma once
// Negative slab bars ("板负筋", on raft slabs "筏板负筋") of the current
// definition laid across a support segment drawn with two snapped clicks; a
// third click tells on which side the left label ("左标注") lies. The command
// places bar after bar until a right click.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaComponentSet;

class TCaDisposeByLineCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaDisposeByLineCommand, TCaBaseDisposeCommand)

public:
    bool DoStart() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    // The bar at the foot of the direction point on the support (the nearer
    // end beyond it), then ready for the next bar. Nothing with fewer points
    // than the command picks.
    bool DoExecute() override;

    // A bar of the remembered kind already lies on exactly this segment,
    // drawn either way.
    bool IsAlreadyPlaced(const GLineSeg& Segment);

    const GLineSeg& GetSupport() const { return FSupport; }
    const GPointF& GetDirectionPoint() const { return FDirection; }

protected:
    // The points the command picks before it places a bar.
    virtual int PointsToPlace() const { return 3; }
    // Asked when the segment already carries a bar: true on "是".
    static bool ConfirmRepeat();
    // The model point of the image point, moved to a snap point when one is
    // within reach; true when it snapped.
    bool SnapToModel(TCaImagePoint& ImagePoint, GPointF& Model);
    void EndOnRight();

    GPointF FCursor;
    GPointF FDirection;
    int FRightX = -1;
    int FRightY = -1;
    GLineSeg FSupport;
    std::string FCategory;
    TCaComponentSet* FSet = nullptr;
};
