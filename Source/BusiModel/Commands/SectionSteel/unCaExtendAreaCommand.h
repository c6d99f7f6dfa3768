#pragma once
// What the two extend-area tools of the rebar editor share: each left click
// is one pick, handled at once, and any right-button release ends the tool.
// They edit the section's extend areas, not its bars.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class ICaSectionSteelConfig;

class TCaExtendAreaCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaExtendAreaCommand, TCaBaseDisposeCommand)

public:
    void SetEditor(ICaSectionSteelConfig* Editor) { FEditor = Editor; }
    ICaSectionSteelConfig* GetEditor() const { return FEditor; }

    void DoPointAdded() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    // The tool's first prompt in state 1, the length prompt while the box is
    // open.
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;

    GPointF PickPoint;

protected:
    virtual const char* FirstPrompt() const = 0;
    // The length asked while the prompt says so; false when cancelled.
    bool AskLength(bool AllowZero, const std::string& Initial, double& Length);

private:
    ICaSectionSteelConfig* FEditor = nullptr;
};
