#include "Platform/Ui/kvldFormProgress.h"

#include "Platform/Ui/fmMsg.h"

#include <QCoreApplication>

namespace kvld {

void TFormProgress::ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    ::ShowProgressMessage(Text, Position, Maximum);
}

void TFormProgress::ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    ::ShowMessageText(Text, Position, DisableOthers);
}

void TFormProgress::HideProgressMessage(bool EnableOthers) { ::HideProgressMessage(EnableOthers); }

void TFormProgress::StepProgress(int Delta)
{
    if (TfrmMsg* form = FindProgressForm())
        form->StepProgress(Delta);
}

void TFormProgress::ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    ::ShowProgressForm(Text, Cancel, DisableOthers);
}

void TFormProgress::StepProgressText(std::string_view Text, int Step) { ::StepProgressFormText(Text, Step); }

void TFormProgress::SetProgressMax(int Maximum) { ::SetProgressFormMax(Maximum); }

void TFormProgress::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace kvld
