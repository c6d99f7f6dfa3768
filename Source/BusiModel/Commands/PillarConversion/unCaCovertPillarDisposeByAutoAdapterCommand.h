#pragma once
// "自适应布置柱": hidden or end pillars at the nodes of concrete walls. A click
// takes the nodes round a snapped point, a drag those inside its box: wall
// crossings, wall ends and crossings of walls with axis segments, of which
// the user keeps the kinds he ticks; each node's wall arms become one pillar
// outline, converted by the pillar conversion base.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"
#include "BusiModel/Commands/Generation/unCaWallIntersectPoint.h"

#include <functional>
#include <string>
#include <vector>

class TCaAxisList;
class TCaDigitizerShape;

namespace kvld {
// The kinds of nodes "自适应布置柱" keeps, as its dialog shows them.
struct TAutoAdapKinds {
    bool WallCrossings = true;
    bool WallEnds = true;
    bool AxisCrossings = false;
};
// The dialog: true on "确定". The program installs it; without one the
// question counts as cancelled.
using TAutoAdapDialog = std::function<bool(TAutoAdapKinds& Kinds)>;
void SetAutoAdapDialog(TAutoAdapDialog Dialog);
} // namespace kvld

class TCaCovertPillarDisposeByAutoAdapterCommand : public TCaCovertPillarDisposeBaseCommand {
    KVLD_CLASS(TCaCovertPillarDisposeByAutoAdapterCommand, TCaCovertPillarDisposeBaseCommand)

public:
    void DoPointAdded() override { TCaCovertPillarDisposeBaseCommand::DoPointAdded(); }
    // The collected nodes converted one by one; false without nodes or when
    // the current definition suits no pillar.
    bool DoExecute() override;
    bool DoStart() override;
    // The other views are refreshed when a pillar was placed.
    bool DoFinish() override;
    bool DoReset() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The grey box and a blue cross on every node while dragging.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The concrete walls of the floor and the nodes inside the box (model).
    void CollectWallNodes(double X1, double Y1, double X2, double Y2);
    void CollectWallCrossings(double X1, double Y1, double X2, double Y2);
    void CollectAxisCrossings(TCaAxisList& Axes, TCaDigitizerShape* Wall, double X1, double Y1, double X2,
                              double Y2);
    // Appended, or merged into a node less than 50 mm off in x and y, which
    // takes the lower kind with its walls; false when merged.
    static bool AddWallNode(TCaWallIntersectPointList& Nodes, const TCaWallIntersectPoint& Node);

    TCaWallIntersectPointList& GetNodes() { return FNodes; }
    const std::vector<TCaDigitizerShape*>& GetConcreteWalls() const { return FConcreteWalls; }
    bool GetDragging() const { return FDragging; }
    bool GetConverted() const { return FConverted; }

private:
    // Nodes of the unticked kinds dropped.
    void KeepKinds(const kvld::TAutoAdapKinds& Kinds);
    GPointF ModelOf(TCaImagePoint ImagePoint) const;

    TCaWallIntersectPointList FNodes;
    std::vector<TCaDigitizerShape*> FConcreteWalls;
    double FRightX = 0;
    double FRightY = 0;
    int FDragStartX = 0;
    int FDragStartY = 0;
    int FMouseX = 0;
    int FMouseY = 0;
    GPointF FAnchor{};
    GPointF FCorner{};
    bool FDragging = false;
    bool FConverted = false;
};
