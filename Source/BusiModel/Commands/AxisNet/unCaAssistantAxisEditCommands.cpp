/*
 * Turns a left click into a change of one assistant axis. The base command picks the axis, looks
 * up the net that holds it and passes both to AssistantAxisPicked, where one subclass deletes the
 * axis and the other renumbers it. Both bracket their change with BeginStep and CommitStep, so it
 * is undone as a whole.
 */
#include "BusiModel/Commands/AxisNet/unCaAssistantAxisEditCommands.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaAssistantAxisPickCommand, TCaAxisLineEditCommand, nullptr,
                  {})
KVLD_DEFINE_CLASS(TCaDelAssistantAxisNetCommand, TCaAssistantAxisPickCommand,
                  &kvld::NewCommandObject<TCaDelAssistantAxisNetCommand>, {})
KVLD_DEFINE_CLASS(TCaEditAssistantAxisNetCommand, TCaAssistantAxisPickCommand,
                  &kvld::NewCommandObject<TCaEditAssistantAxisNetCommand>, {})

namespace {

constexpr const char *kNotAssistant = "请选择辅助轴线！";

} // namespace

TCaAssistantAxisNet *kvld::AssistantNetOf(const TCaBaseAxis &Axis) {
  // Climbs two owners, from the axis to its axis list and on to the net. A missing owner or one of
  // another type ends in nullptr.
  auto *side = dynamic_cast<TCaAxisList *>(Axis.GetOwner());
  return side ? dynamic_cast<TCaAssistantAxisNet *>(side->GetOwner()) : nullptr;
}

void TCaAssistantAxisPickCommand::MouseDown(TCaMouseButton Button, int, int,
                                            int, TCaImagePoint ImagePoint) {
  if (Button == TCaMouseButton::Right) {
    Finish();
    return;
  }
  if (Button != TCaMouseButton::Left)
    return;
  TCaBaseAxis *axis = PickAxis(ImagePoint);
  if (!axis)
    return;
  TCaAssistantAxisNet *net = kvld::AssistantNetOf(*axis);
  if (!net || !List()) {
    kvld::ShowInformation(kNotAssistant);
    return;
  }
  AssistantAxisPicked(*axis, *net);
}

void TCaAssistantAxisPickCommand::MouseUp(TCaMouseButton Button, int, int, int,
                                          TCaImagePoint) {
  if (Button == TCaMouseButton::Right && GetState() != 3)
    Finish();
}

void TCaDelAssistantAxisNetCommand::AssistantAxisPicked(
    TCaBaseAxis &Axis, TCaAssistantAxisNet &Net) {
  TCaAxisNetList *list = List();
  BeginStep("删除辅轴");
  // The cast succeeds for a picked axis: MouseDown passes one on only after AssistantNetOf found a
  // TCaAxisList as its owner.
  auto *side = dynamic_cast<TCaAxisList *>(Axis.GetOwner());
  side->Remove(&Axis);
  if (side->GetCount() > 0) {
    // Index 0 is read after the removal, so when the first axis was deleted its successor gives
    // the new insertion point.
    const GPointF first = side->AxisAt(0)->GetBeginPoint()->GetGPointF();
    Net.SetInsertPoint(first.X, first.Y);
    if (list->GetBaseAxisNet() == &Net)
      list->SetDipPointValues(Net.GetDX(), Net.GetDY());
  } else {
    list->Remove(&Net);
  }
  CommitStep();
}

void TCaEditAssistantAxisNetCommand::AssistantAxisPicked(
    TCaBaseAxis &Axis, TCaAssistantAxisNet &) {
  std::string axisNo = Axis.GetAxisNo();
  // Asked before BeginStep, so a cancelled or absent prompt leaves no undo step. An empty number
  // confirmed with OK is set as it is.
  if (!FAxisNoPrompt || !FAxisNoPrompt(axisNo))
    return;
  BeginStep("编辑辅轴");
  Axis.SetAxisNo(axisNo);
  CommitStep();
}
