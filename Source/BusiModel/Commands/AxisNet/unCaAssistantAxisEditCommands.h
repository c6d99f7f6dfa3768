#pragma once
// "删除辅轴" and "编辑辅轴": a click on an assistant axis deletes it, or asks
// its number anew. Any other axis is refused with "请选择辅助轴线！". Any right
// click ends the command.
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"

class TCaAssistantAxisNet;

// A left click picks an axis and hands an assistant one on; a right press or
// release ends the command.
class TCaAssistantAxisPickCommand : public TCaAxisLineEditCommand {
  KVLD_CLASS(TCaAssistantAxisPickCommand, TCaAxisLineEditCommand)

public:
  void MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                 TCaImagePoint ImagePoint) override;
  void MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
               TCaImagePoint ImagePoint) override;

protected:
  virtual void AssistantAxisPicked(TCaBaseAxis &Axis,
                                   TCaAssistantAxisNet &Net) = 0;
};

class TCaDelAssistantAxisNetCommand : public TCaAssistantAxisPickCommand {
  KVLD_CLASS(TCaDelAssistantAxisNetCommand, TCaAssistantAxisPickCommand)

public:
  void GetHint(std::string &Hint) override {
    Hint = "请选择要删除的辅助轴线/右键结束";
  }

protected:
  // The axis is removed in one undo step; the net follows its first
  // remaining axis, or leaves the list with the last one.
  void AssistantAxisPicked(TCaBaseAxis &Axis,
                           TCaAssistantAxisNet &Net) override;
};

class TCaEditAssistantAxisNetCommand : public TCaAssistantAxisPickCommand {
  KVLD_CLASS(TCaEditAssistantAxisNetCommand, TCaAssistantAxisPickCommand)

public:
  void SetAxisNoPrompt(TCaAxisNoPrompt Prompt) {
    FAxisNoPrompt = std::move(Prompt);
  }
  void GetHint(std::string &Hint) override {
    Hint = "请选择要编辑的辅助轴线/右键结束";
  }

protected:
  // The number asked with the present one; OK sets it in one undo step.
  void AssistantAxisPicked(TCaBaseAxis &Axis,
                           TCaAssistantAxisNet &Net) override;

private:
  TCaAxisNoPrompt FAxisNoPrompt;
};

namespace kvld {
// The assistant net that holds the axis; nullptr for an axis of another net.
TCaAssistantAxisNet *AssistantNetOf(const TCaBaseAxis &Axis);
} // namespace kvld
