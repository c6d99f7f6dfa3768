#include "Platform/Core/kvldProgress.h"

#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

namespace kvld {

void TProgressState::Create()
{
    if (View_.Exists)
        return;
    View_.Exists = true;
    View_.WorkingTimer = true;
}

void TProgressState::ShowProgressMessage(std::string_view text, int position, int maximum)
{
    Create();
    View_.Text = text;
    View_.Maximum = maximum;
    View_.BarVisible = true;
    View_.Position = position > maximum ? maximum : (position < 0 ? 0 : position);
    View_.Visible = true;
    View_.OthersDisabled = true;
}

void TProgressState::ShowMessageText(std::string_view text, int position, bool disableOthers)
{
    Create();
    View_.Text = text;
    if (position < 0) {
        View_.BarVisible = false;
    } else {
        View_.BarVisible = true;
        View_.Position = std::min(position, View_.Maximum);
    }
    if (disableOthers)
        View_.OthersDisabled = true;
    View_.Visible = true;
}

void TProgressState::HideProgressMessage(bool enableOthers)
{
    if (enableOthers)
        View_.OthersDisabled = false;
    if (!View_.Exists)
        return;
    View_.WorkingTimer = false;
    View_.Visible = false;
}

void TProgressState::StepProgress(int delta)
{
    if (!View_.Exists)
        return;
    View_.Position = std::clamp(View_.Position + delta, 0, std::max(View_.Maximum, 0));
    TickWorking();
}

void TProgressState::ShowProgress(std::string_view text, bool cancel, bool disableOthers)
{
    if (disableOthers)
        View_.OthersDisabled = true;
    Create();
    View_.Text = text;
    View_.Visible = true;
    View_.BarVisible = true;
    View_.Maximum = 100;
    View_.Position = 0;
    View_.WorkingTimer = true;
    View_.CloseVisible = false;
    View_.CancelVisible = cancel;
}

void TProgressState::StepProgressText(std::string_view text, int step)
{
    if (!View_.Exists || !View_.Visible)
        return;
    View_.Text = text;
    const int p = View_.Position;
    // Late steps of a long operation creep forward and stop short of the end.
    const int advance = p < 30 ? step : p < 50 ? step / 2 + 1 : p < 70 ? step / 4 + 1 : p < 95 ? 1 : 0;
    View_.Position = std::clamp(p + advance, 0, std::max(View_.Maximum, 0));
}

void TProgressState::SetProgressMax(int maximum)
{
    if (View_.Exists)
        View_.Maximum = maximum;
}

void TProgressState::TickWorking()
{
    if (++View_.Working >= WorkingMaximum)
        View_.Working = 0;
}

void TRecordingProgress::ShowProgressMessage(std::string_view text, int position, int maximum)
{
    Calls.push_back({TCall::ShowProgressMessage, std::string(text), position, maximum});
    State.ShowProgressMessage(text, position, maximum);
}

void TRecordingProgress::ShowMessageText(std::string_view text, int position, bool disableOthers)
{
    Calls.push_back({TCall::ShowMessageText, std::string(text), position, disableOthers ? 1 : 0});
    State.ShowMessageText(text, position, disableOthers);
}

void TRecordingProgress::HideProgressMessage(bool enableOthers)
{
    Calls.push_back({TCall::HideProgressMessage, {}, 0, enableOthers ? 1 : 0});
    State.HideProgressMessage(enableOthers);
}

void TRecordingProgress::StepProgress(int delta)
{
    Calls.push_back({TCall::StepProgress, {}, delta, 0});
    State.StepProgress(delta);
}

void TRecordingProgress::ShowProgress(std::string_view text, bool cancel, bool disableOthers)
{
    Calls.push_back({TCall::ShowProgress, std::string(text), cancel ? 1 : 0, disableOthers ? 1 : 0});
    State.ShowProgress(text, cancel, disableOthers);
}

void TRecordingProgress::StepProgressText(std::string_view text, int step)
{
    Calls.push_back({TCall::StepProgressText, std::string(text), step, 0});
    State.StepProgressText(text, step);
}

void TRecordingProgress::SetProgressMax(int maximum)
{
    Calls.push_back({TCall::SetProgressMax, {}, maximum, 0});
    State.SetProgressMax(maximum);
}

IProgress& Progress() { return ContextCore().Progress(); }

IProgress* SetProgress(IProgress* progress) { return ContextCore().SetProgress(progress); }

} // namespace kvld
