#pragma once
// Cushions under foundations: the user clicks one foundation or drags a box
// round several, types how far the cushion reaches beyond the foundation, and
// each foundation gets an area instance of the current (cushion) definition
// round its outline, topped at the foundation's bottom and drawn under it.
// Started from a definition whose stored placement method it is.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;

class TCaDisposeCushionByBaseCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeCushionByBaseCommand, TCaBaseDisPoseAreaCommand)

public:
    void DoPointAdded() override;
    bool DoExecute() override;
    bool Start() override;
    bool RepaintOnMouseDown() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请选择要生成垫层的基础构件图元"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    void SetDistance(double Distance) { FDistance = Distance; }
    double GetDistance() const { return FDistance; }
    const std::string& GetDistanceText() const { return FDistanceText; }
    std::uint8_t GetDragState() const { return FDragState; }
    // The blueprint component's sub-class names a foundation (exactly).
    static bool IsFoundation(std::string_view SubClass);

private:
    // The image point snapped to the sheet when it snaps.
    TCaImagePoint Snapped(TCaImagePoint ImagePoint);
    // The clicked foundation, or the visible foundations inside the box; an
    // empty list after the refusal (shown unless the hit was no placed shape).
    std::vector<TCaDigitizerShape*> PickFoundations(TCaBluePrint& Sheet, TCaImagePoint Release);
    // The typed distance; false on Cancel or without a box.
    bool AskDistance(TCaBluePrint& Sheet);
    void BuildCushion(TCaBluePrint& Sheet, TCaDigitizerShape& Foundation);

    double FDistance = 0;
    std::string FDistanceText;
    // 0 idle, 1 pressed, 2 dragging.
    std::uint8_t FDragState = 0;
    TCaImagePoint FPress{};
    TCaImagePoint FMouse{};
};
