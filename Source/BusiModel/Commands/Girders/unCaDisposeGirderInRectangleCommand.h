#pragma once
// Four girders of the current definition along the sides of a rectangle of
// two picked opposite corners (each positioned by typed coordinates when the
// drawing settings ask so); the command then waits for the next rectangle.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeGirderInRectangleCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeGirderInRectangleCommand, TCaBaseDisPoseAreaCommand)

public:
    // Stored as given: MouseDown snapped or positioned it already.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The base's: the second corner executes and resets.
    void DoPointAdded() override { TCaBaseDisPoseAreaCommand::DoPointAdded(); }
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择矩形对角点"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The drag of the base would place a rectangle without the positioning.
    void MouseUp(TCaMouseButton, int, int, int, TCaImagePoint) override {}

    // (x1, y1)-(x1, y2), (x1, y1)-(x2, y1), (x2, y1)-(x2, y2), (x2, y2)-(x1, y2).
    void CreateRectangleGirders(const GPointF& Corner1, const GPointF& Corner2);
    // The vertex positioning dialog; on OK Point becomes its point. False on
    // Cancel or without a sheet.
    bool AskFirstPoint(int X, int Y, TCaImagePoint& Point);
    // The end-point dialog after the model point Base; on OK Point becomes
    // the typed point. False on Cancel.
    bool AskEndPoint(int X, int Y, TCaImagePoint& Point, const GPointF& Base);
};
