#pragma once
// "移动支座": a girder support formed by a crossing pillar, wall or girder moves
// to another point where the girder's axis crosses that element; the bearing
// areas are computed anew and the spans rebuilt. The command ends after one
// move, which is one undo transaction of the starter.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <optional>
#include <string>
#include <vector>

class TCaDigitizerShape;
class TCaUpHoldSeat;

class TCaMoveGirderUpHoldSeatCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaMoveGirderUpHoldSeatCommand, TCaBaseDisposeCommand)

public:
    // The girder, its span calculation, its supports of every floor in floor
    // order and its axis (first to last vertex).
    void SetGirder(TCaDigitizerShape* Shape);
    TCaDigitizerShape* GetGirder() const { return FGirder; }
    // The board's current shape becomes the girder.
    bool DoStart() override;
    bool DoExecute() override;
    bool Finish() override;
    void GetHint(std::string& Hint) override { Hint = "左键生成新的支座点/右键结束命令"; }
    bool CanFinish() override { return true; }
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The hover at a model point: the supporting shape under it and the
    // candidate nearest to it within 400.
    void HoverAt(const GPointF& Point);
    TCaDigitizerShape* GetHoveredShape() const { return FHovered; }
    const std::vector<GPointF>& GetCandidates() const { return FCandidates; }
    const std::optional<GPointF>& GetChosenCandidate() const { return FChosen; }

private:
    // Where the axis crosses the lines of the shape's outer edges; with two,
    // their midpoint as the third.
    void ComputeCandidates(TCaDigitizerShape& Shape);
    // Where the first axis of the girder's orthogonal net that reaches into
    // the supporting outline crosses the line of the two face candidates.
    bool AxisNetCrossing(const TArrayGPointF& Outline, GPointF& Crossing) const;

    TCaDigitizerShape* FGirder = nullptr;
    TCaSpanCalcMediator FSpans;
    std::vector<TCaUpHoldSeat*> FSupports;
    GLineSeg FAxis;
    TCaDigitizerShape* FHovered = nullptr;
    std::vector<GPointF> FCandidates;
    std::optional<GPointF> FChosen;
};
