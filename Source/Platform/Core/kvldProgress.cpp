#include "Platform/Core/kvldProgress.h"

#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

namespace kvld {

void TProgressState::Create()
{
    if (FView.Exists)
        return;
    FView.Exists = true;
    FView.WorkingTimer = true;
}

void TProgressState::ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    Create();
    FView.Text = Text;
    FView.Maximum = Maximum;
    FView.BarVisible = true;
    FView.Position = Position > Maximum ? Maximum : (Position < 0 ? 0 : Position);
    FView.Visible = true;
    FView.OthersDisabled = true;
}

void TProgressState::ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    Create();
    FView.Text = Text;
    if (Position < 0) {
        FView.BarVisible = false;
    } else {
        FView.BarVisible = true;
        FView.Position = std::min(Position, FView.Maximum);
    }
    if (DisableOthers)
        FView.OthersDisabled = true;
    FView.Visible = true;
}

void TProgressState::HideProgressMessage(bool EnableOthers)
{
    if (EnableOthers)
        FView.OthersDisabled = false;
    if (!FView.Exists)
        return;
    FView.WorkingTimer = false;
    FView.Visible = false;
}

void TProgressState::StepProgress(int Delta)
{
    if (!FView.Exists)
        return;
    FView.Position = std::clamp(FView.Position + Delta, 0, std::max(FView.Maximum, 0));
    TickWorking();
}

void TProgressState::ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    if (DisableOthers)
        FView.OthersDisabled = true;
    Create();
    FView.Text = Text;
    FView.Visible = true;
    FView.BarVisible = true;
    FView.Maximum = 100;
    FView.Position = 0;
    FView.WorkingTimer = true;
    FView.CloseVisible = false;
    FView.CancelVisible = Cancel;
}

void TProgressState::StepProgressText(std::string_view Text, int Step)
{
    if (!FView.Exists || !FView.Visible)
        return;
    FView.Text = Text;
    const int p = FView.Position;
    // Late steps of a long operation creep forward and stop short of the end.
    const int advance = p < 30 ? Step : p < 50 ? Step / 2 + 1 : p < 70 ? Step / 4 + 1 : p < 95 ? 1 : 0;
    FView.Position = std::clamp(p + advance, 0, std::max(FView.Maximum, 0));
}

void TProgressState::SetProgressMax(int Maximum)
{
    if (FView.Exists)
        FView.Maximum = Maximum;
}

void TProgressState::TickWorking()
{
    if (++FView.Working >= WorkingMaximum)
        FView.Working = 0;
}

void TRecordingProgress::ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    Calls.push_back({TCall::ShowProgressMessage, std::string(Text), Position, Maximum});
    State.ShowProgressMessage(Text, Position, Maximum);
}

void TRecordingProgress::ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    Calls.push_back({TCall::ShowMessageText, std::string(Text), Position, DisableOthers ? 1 : 0});
    State.ShowMessageText(Text, Position, DisableOthers);
}

void TRecordingProgress::HideProgressMessage(bool EnableOthers)
{
    Calls.push_back({TCall::HideProgressMessage, {}, 0, EnableOthers ? 1 : 0});
    State.HideProgressMessage(EnableOthers);
}

void TRecordingProgress::StepProgress(int Delta)
{
    Calls.push_back({TCall::StepProgress, {}, Delta, 0});
    State.StepProgress(Delta);
}

void TRecordingProgress::ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    Calls.push_back({TCall::ShowProgress, std::string(Text), Cancel ? 1 : 0, DisableOthers ? 1 : 0});
    State.ShowProgress(Text, Cancel, DisableOthers);
}

void TRecordingProgress::StepProgressText(std::string_view Text, int Step)
{
    Calls.push_back({TCall::StepProgressText, std::string(Text), Step, 0});
    State.StepProgressText(Text, Step);
}

void TRecordingProgress::SetProgressMax(int Maximum)
{
    Calls.push_back({TCall::SetProgressMax, {}, Maximum, 0});
    State.SetProgressMax(Maximum);
}

IProgress& Progress() { return ContextCore().Progress(); }

IProgress* SetProgress(IProgress* Progress) { return ContextCore().SetProgress(Progress); }

} // namespace kvld
