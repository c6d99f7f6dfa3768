#pragma once
// "按墙端布置柱": hidden and end pillars drawn along concrete walls. Each
// segment starts at a concrete-wall vertex (or an axis crossing on such a
// wall), takes its direction from a second point on the same straight wall
// and runs the length the user types; the segments drawn so far are merged
// into one pillar polygon, which a right click turns into a pillar through
// the pillar conversion base.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"

#include <functional>
#include <memory>
#include <string>

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaWallSegLineList;

namespace kvld {
// The length box ("请输入长度值"): Text in as the default, out as the value
// after OK; false when cancelled. The program installs it; without one every
// length counts as cancelled.
using TPillarDistanceDialog = std::function<bool(std::string& Text)>;
void SetPillarDistanceDialog(TPillarDistanceDialog Dialog);
} // namespace kvld

class TCaCovertPillarDisposeByWallCommand : public TCaCovertPillarDisposeBaseCommand {
    KVLD_CLASS(TCaCovertPillarDisposeByWallCommand, TCaCovertPillarDisposeBaseCommand)

public:
    TCaCovertPillarDisposeByWallCommand();
    ~TCaCovertPillarDisposeByWallCommand() override;

    bool DoStart() override;
    bool DoReset() override;
    bool DoFinish() override;
    // With two points the segment joins the polygon; the points go either way.
    void DoPointAdded() override;
    // The polygon becomes a pillar when the current definition suits one;
    // the project is calculated in the placement's step.
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The merged polygon in opaque red, and the segment being picked.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // A concrete-wall vertex, else an axis crossing on a concrete wall, near
    // the image point on a sheet of the current floor: the point moves there
    // (image coordinates of the current sheet); false when there is none.
    bool CheckStartPoint(TCaImagePoint& Point);
    // The first concrete wall of the floor's sheets on which both model points
    // lie; nullptr when none.
    TCaDigitizerShape* FindWallThrough(const GPointF& Start, const GPointF& End);
    // The vertex-offset dialog: true with the typed point (image) when
    // vertex positioning is on and the dialog was confirmed.
    bool EnterVertexOffset(int X, int Y, TCaImagePoint& Point);
    // The two held points become a segment of the polygon; false, the segment
    // dropped again, when the polygon does not stay whole.
    bool AddWallSegment();

    TCaWallSegLineList& GetWallSegLines() { return *FWallSegLines; }
    bool GetPlaced() const { return FPlaced; }
    double GetSegmentLength() const { return FSegmentLength; }

private:
    // The start point held: the end point, the wall and the length.
    void PickEndPoint(int X, int Y, TCaImagePoint ImagePoint);
    GPointF ModelOf(TCaImagePoint ImagePoint) const;

    std::unique_ptr<TCaWallSegLineList> FWallSegLines;
    TCaDigitizerShape* FWall = nullptr;
    double FSegmentLength = 0;
    bool FPlaced = false;
    double FRightX = 0;
    double FRightY = 0;
    GPointF FCursor{};
};
