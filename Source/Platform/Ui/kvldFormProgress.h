#pragma once
// The progress of the workbench: the shared progress form (fmMsg).
#include "Platform/Core/kvldProgress.h"

namespace kvld {

class TFormProgress : public IProgress {
public:
    void ShowProgressMessage(std::string_view Text, int Position, int Maximum) override;
    void ShowMessageText(std::string_view Text, int Position, bool DisableOthers) override;
    void HideProgressMessage(bool EnableOthers) override;
    // Nothing until the form exists.
    void StepProgress(int Delta) override;
    void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers) override;
    // Nothing while the form is missing or hidden.
    void StepProgressText(std::string_view Text, int Step) override;
    void SetProgressMax(int Maximum) override;
    // Pending events without user input: the caller may be inside an undo
    // step, where a click on the board must not start another command.
    void ProcessMessages() override;
};

} // namespace kvld
