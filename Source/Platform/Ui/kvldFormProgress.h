#pragma once
// The progress of the workbench: the shared progress form (fmMsg).
#include "Platform/Core/kvldProgress.h"

namespace kvld {

class TFormProgress : public IProgress {
public:
    void ShowProgressMessage(std::string_view text, int position, int maximum) override;
    void ShowMessageText(std::string_view text, int position, bool disableOthers) override;
    void HideProgressMessage(bool enableOthers) override;
    // Nothing until the form exists.
    void StepProgress(int delta) override;
    void ShowProgress(std::string_view text, bool cancel, bool disableOthers) override;
    // Nothing while the form is missing or hidden.
    void StepProgressText(std::string_view text, int step) override;
    void SetProgressMax(int maximum) override;
};

} // namespace kvld
