#pragma once
// Free assistant axes ("新建辅轴"), each drawn by two left clicks that snap to
// net crossings, numbered through the axis-number prompt and added to the
// list's one assistant net. The command stays for the next axis: a right
// click drops a pending start point, and with none ends the command.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

#include <string>

class TCaAssistantAxis;

class TCaNewAssistantAxisNetCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaNewAssistantAxisNetCommand, TCaAxisNetEditCommand)

public:
    void SetAxisNoPrompt(TCaAxisNoPrompt Prompt) { FAxisNoPrompt = std::move(Prompt); }

    void GetHint(std::string& Hint) override;
    // The start with no points and every net unselected.
    bool DoStart() override;
    // Left button: the pick, snapped to a crossing, becomes a point; the first
    // point of an empty list also becomes its base point.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Right button: a pending start point is dropped; with none the command
    // ends.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The second point runs the command.
    void DoPointAdded() override;
    // The number asked, then the axis added in one undo step; Cancel adds
    // nothing. The points are emptied for the next axis. Always true.
    bool DoExecute() override;
    // The rubber band from the start point to the cursor.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    double GetCursorX() const { return FCursorX; }
    double GetCursorY() const { return FCursorY; }

private:
    // The image point snapped to the nearest crossing within the mediator's
    // tolerance; the model point of the answer in ModelX, ModelY.
    TCaImagePoint Snapped(TCaImagePoint ImagePoint, double& ModelX, double& ModelY) const;
    void AddAxis(const std::string& AxisNo);

    TCaAxisNoPrompt FAxisNoPrompt;
    double FCursorX = 0;
    double FCursorY = 0;
};
