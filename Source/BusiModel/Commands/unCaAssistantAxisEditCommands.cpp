/*
 * Lets the user delete or renumber a picked axis of an assistant net. Both commands resolve a left
 * click through PickAxis and kvld::AssistantNetOf, and refuse an axis that has no assistant net
 * above it. Every check and prompt comes before BeginStep, so a refused click leaves no step open.
 * The right button finishes the command.
 */
#include "BusiModel/Commands/unCaAssistantAxisEditCommands.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDelAssistantAxisNetCommand, TCaAxisLineEditCommand,
                  &kvld::NewCommandObject<TCaDelAssistantAxisNetCommand>, {})
KVLD_DEFINE_CLASS(TCaEditAssistantAxisNetCommand, TCaAxisLineEditCommand,
                  &kvld::NewCommandObject<TCaEditAssistantAxisNetCommand>, {})

namespace {

constexpr const char* kNotAssistant = "请选择辅助轴线！";

} // namespace

TCaAssistantAxisNet* kvld::AssistantNetOf(const TCaBaseAxis& Axis)
{
    // The net is two owners up, from axis to TCaAxisList to net; a different class at either level
    // gives nullptr.
    auto* side = dynamic_cast<TCaAxisList*>(Axis.GetOwner());
    return side ? dynamic_cast<TCaAssistantAxisNet*>(side->GetOwner()) : nullptr;
}

void TCaDelAssistantAxisNetCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        Finish();
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    TCaAxisNetList* list = List();
    TCaBaseAxis* axis = PickAxis(ImagePoint);
    if (!axis)
        return;
    TCaAssistantAxisNet* net = kvld::AssistantNetOf(*axis);
    if (!net || !list) {
        kvld::ShowInformation(kNotAssistant);
        return;
    }
    BeginStep("删除辅轴");
    // This cast needs no check, because AssistantNetOf found the net through the same owner.
    auto* side = dynamic_cast<TCaAxisList*>(axis->GetOwner());
    side->Remove(axis);
    // The net's insert point follows its first remaining axis. With axes beginning at (0, 0) and
    // (3000, 0), deleting the first moves it to (3000, 0). The dip point values are refreshed only
    // when this net is the list's base net. A net left without axes is removed itself.
    if (side->GetCount() > 0) {
        const GPointF first = side->AxisAt(0)->GetBeginPoint()->GetGPointF();
        net->SetInsertPoint(first.X, first.Y);
        if (list->GetBaseAxisNet() == net)
            list->SetDipPointValues(net->GetDX(), net->GetDY());
    } else {
        list->Remove(net);
    }
    CommitStep();
}

void TCaDelAssistantAxisNetCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    // State 3 means the press already finished the command, so the release does not run Finish and
    // its events again.
    if (Button == TCaMouseButton::Right && GetState() != 3)
        Finish();
}

void TCaEditAssistantAxisNetCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        Finish();
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    TCaBaseAxis* axis = PickAxis(ImagePoint);
    if (!axis)
        return;
    if (!kvld::AssistantNetOf(*axis)) {
        kvld::ShowInformation(kNotAssistant);
        return;
    }
    // The prompt receives the current number in axisNo, and whatever the string holds afterwards
    // is written to the axis. Without a prompt, or when it returns false, nothing changes.
    std::string axisNo = axis->GetAxisNo();
    if (!FAxisNoPrompt || !FAxisNoPrompt(axisNo))
        return;
    BeginStep("编辑辅轴");
    axis->SetAxisNo(axisNo);
    CommitStep();
}

void TCaEditAssistantAxisNetCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right && GetState() != 3)
        Finish();
}
