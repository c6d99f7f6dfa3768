/*
 * Turns one left press into one run of the command: MouseDown stores PickPoint and adds a point,
 * and DoPointAdded executes and resets for the next press. AskLength can be called for a length
 * and switches the hint to match.
 */
#include "BusiModel/Commands/SectionSteel/unCaExtendAreaCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"

KVLD_DEFINE_CLASS(TCaExtendAreaCommand, TCaBaseDisposeCommand, nullptr, {})

void TCaExtendAreaCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (Button != TCaMouseButton::Left)
        return;
    // Set before AddPoint, which leads on to Execute.
    PickPoint = {Point.X, Point.Y};
    AddPoint(0, X, Y, Point);
}

void TCaExtendAreaCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    if (GetPoints().GetCount() != 1)
        return;
    Execute();
    Reset();
    // Brings back the first prompt, since AskLength leaves the state at 2.
    SetState(1);
}

void TCaExtendAreaCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Finish();
}

bool TCaExtendAreaCommand::DoFinish()
{
    const bool result = TCaBaseDisposeCommand::DoFinish();
    if (FEditor)
        FEditor->FocusCanvas();
    return result;
}

void TCaExtendAreaCommand::GetHint(std::string& Hint)
{
    switch (GetState()) {
    case 1:
        Hint = FirstPrompt();
        break;
    case 2:
        Hint = "请输入扩展区长度。";
        break;
    default:
        Hint.clear();
    }
}

bool TCaExtendAreaCommand::AskLength(bool AllowZero, const std::string& Initial, double& Length)
{
    if (!FEditor)
        return false;
    // Set before asking, so GetHint gives the length prompt meanwhile.
    SetState(2);
    return FEditor->AskExtendLength(AllowZero, Initial, Length);
}
