#pragma once
// The commands that change single axes of the nets in the axis-net editor.
// An axis is picked by a click near it (12 screen pixels); a click near a
// net's insertion point picks no axis of that net. Executions are one undo
// step each, captioned by the command's class name.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

class TCaAxisNetList;
class TCaBaseAxis;
class TCaBeeLineAxis;

class TCaAxisLineEditCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaAxisLineEditCommand, TCaAxisNetEditCommand)

public:
    // Before-event, DoExecute and after-event inside one undo step.
    bool Execute() override;
    bool HasHint() override { return true; }
    TCaBeeLineAxis* GetChosenAxis() const { return FChosen; }

protected:
    // The project's list through the mediator; nullptr without one.
    TCaAxisNetList* List() const;
    // The axis at the image point, marked selected; nullptr when none.
    TCaBaseAxis* PickAxis(TCaImagePoint ImagePoint) const;
    // Deselects every net of the list.
    void DeselectNets() const;
    // The straight axis the extend and trim commands work on, shown
    // highlighted while chosen.
    void Choose(TCaBeeLineAxis* Axis);
    void DropChosen() { Choose(nullptr); }

    TCaBeeLineAxis* FChosen = nullptr;
};
