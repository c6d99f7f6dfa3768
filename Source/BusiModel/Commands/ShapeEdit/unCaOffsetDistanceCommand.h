#pragma once
// "偏移": every selected placed shape of the current sheet moves sideways,
// perpendicular to one of its edges, by a distance typed in the offset dialog
// (mode 1) or measured by two snapped picks (mode 2), toward the side of the
// last pick. The starter wraps the execution in one undo transaction; an
// offset of a girder whose spans the undo store cannot take back commits it and
// clears the history.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>

class TCaBluePrintComponent;

class TCaOffsetDistanceCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaOffsetDistanceCommand, TCaBaseCommand)

public:
    // 1: the distance was typed; 2: it is measured by two picks.
    static constexpr std::uint8_t kTypedMode = 1;
    static constexpr std::uint8_t kMeasuredMode = 2;

    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    std::uint8_t GetMode() const { return FMode; }
    void SetMode(std::uint8_t Value) { FMode = Value; }
    // Model units (mm).
    double GetDistance() const { return FDistance; }
    void SetDistance(double Value) { FDistance = Value; }
    GPointF GetCurrentPoint() const { return FCurrent; }

    void DoPointAdded() override;
    bool DoExecute() override;
    bool Finish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The unit vector from the point's foot on the segment's line to the
    // point; false when the point lies on that line.
    static bool GetOffsetDirection(const GLineSeg& Segment, const GPointF& Point, GPointF& Direction);
    // Moves every selected shape toward the side of the model point; false
    // (the newest pick dropped) when a shape's edge line runs through it.
    bool OffsetShapes(const GPointF& DirectionPoint);
    void ClearLabelSteel(TCaBluePrintComponent& Component);

private:
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    std::uint8_t FMode = kTypedMode;
    double FDistance = 0;
    GPointF FCurrent;
};
