#include "Platform/Core/kvldProgress.h"

#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

namespace kvld {

void TProgressState::Create()
{
    if (FView.FExists)
        return;
    FView.FExists = true;
    FView.FWorkingTimer = true;
}

void TProgressState::ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    Create();
    FView.FText = Text;
    FView.FMaximum = Maximum;
    FView.FBarVisible = true;
    FView.FPosition = Position > Maximum ? Maximum : (Position < 0 ? 0 : Position);
    FView.FVisible = true;
    FView.FOthersDisabled = true;
}

void TProgressState::ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    Create();
    FView.FText = Text;
    if (Position < 0) {
        FView.FBarVisible = false;
    } else {
        FView.FBarVisible = true;
        FView.FPosition = std::min(Position, FView.FMaximum);
    }
    if (DisableOthers)
        FView.FOthersDisabled = true;
    FView.FVisible = true;
}

void TProgressState::HideProgressMessage(bool EnableOthers)
{
    if (EnableOthers)
        FView.FOthersDisabled = false;
    if (!FView.FExists)
        return;
    FView.FWorkingTimer = false;
    FView.FVisible = false;
}

void TProgressState::StepProgress(int Delta)
{
    if (!FView.FExists)
        return;
    FView.FPosition = std::clamp(FView.FPosition + Delta, 0, std::max(FView.FMaximum, 0));
    TickWorking();
}

void TProgressState::ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    if (DisableOthers)
        FView.FOthersDisabled = true;
    Create();
    FView.FText = Text;
    FView.FVisible = true;
    FView.FBarVisible = true;
    FView.FMaximum = 100;
    FView.FPosition = 0;
    FView.FWorkingTimer = true;
    FView.FCloseVisible = false;
    FView.FCancelVisible = Cancel;
}

void TProgressState::StepProgressText(std::string_view Text, int Step)
{
    if (!FView.FExists || !FView.FVisible)
        return;
    FView.FText = Text;
    const int p = FView.FPosition;
    // Late steps of a long operation creep forward and stop short of the end.
    const int advance = p < 30 ? Step : p < 50 ? Step / 2 + 1 : p < 70 ? Step / 4 + 1 : p < 95 ? 1 : 0;
    FView.FPosition = std::clamp(p + advance, 0, std::max(FView.FMaximum, 0));
}

void TProgressState::SetProgressMax(int Maximum)
{
    if (FView.FExists)
        FView.FMaximum = Maximum;
}

void TProgressState::TickWorking()
{
    if (++FView.FWorking >= kWorkingMaximum)
        FView.FWorking = 0;
}

void TRecordingProgress::ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    FCalls.push_back({TCall::ShowProgressMessage, std::string(Text), Position, Maximum});
    FState.ShowProgressMessage(Text, Position, Maximum);
}

void TRecordingProgress::ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    FCalls.push_back({TCall::ShowMessageText, std::string(Text), Position, DisableOthers ? 1 : 0});
    FState.ShowMessageText(Text, Position, DisableOthers);
}

void TRecordingProgress::HideProgressMessage(bool EnableOthers)
{
    FCalls.push_back({TCall::HideProgressMessage, {}, 0, EnableOthers ? 1 : 0});
    FState.HideProgressMessage(EnableOthers);
}

void TRecordingProgress::StepProgress(int Delta)
{
    FCalls.push_back({TCall::StepProgress, {}, Delta, 0});
    FState.StepProgress(Delta);
}

void TRecordingProgress::ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    FCalls.push_back({TCall::ShowProgress, std::string(Text), Cancel ? 1 : 0, DisableOthers ? 1 : 0});
    FState.ShowProgress(Text, Cancel, DisableOthers);
}

void TRecordingProgress::StepProgressText(std::string_view Text, int Step)
{
    FCalls.push_back({TCall::StepProgressText, std::string(Text), Step, 0});
    FState.StepProgressText(Text, Step);
}

void TRecordingProgress::SetProgressMax(int Maximum)
{
    FCalls.push_back({TCall::SetProgressMax, {}, Maximum, 0});
    FState.SetProgressMax(Maximum);
}

void TRecordingProgress::ProcessMessages() { FCalls.push_back({TCall::ProcessMessages, {}, 0, 0}); }

IProgress& Progress() { return ContextCore().Progress(); }

IProgress* SetProgress(IProgress* Progress) { return ContextCore().SetProgress(Progress); }

} // namespace kvld
