#include "Platform/Ui/kvldFormProgress.h"

#include "Platform/Ui/fmMsg.h"

namespace kvld {

void TFormProgress::ShowProgressMessage(std::string_view text, int position, int maximum)
{
    ::ShowProgressMessage(text, position, maximum);
}

void TFormProgress::ShowMessageText(std::string_view text, int position, bool disableOthers)
{
    ::ShowMessageText(text, position, disableOthers);
}

void TFormProgress::HideProgressMessage(bool enableOthers) { ::HideProgressMessage(enableOthers); }

void TFormProgress::StepProgress(int delta)
{
    if (TfrmMsg* form = FindProgressForm())
        form->StepProgress(delta);
}

void TFormProgress::ShowProgress(std::string_view text, bool cancel, bool disableOthers)
{
    ::ShowProgressForm(text, cancel, disableOthers);
}

void TFormProgress::StepProgressText(std::string_view text, int step) { ::StepProgressFormText(text, step); }

void TFormProgress::SetProgressMax(int maximum) { ::SetProgressFormMax(maximum); }

} // namespace kvld
