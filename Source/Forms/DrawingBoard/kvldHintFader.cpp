#include "Forms/DrawingBoard/kvldHintFader.h"

namespace kvld {

void THintFader::Show(int Window)
{
    FShowing = true;
    FQueue.push_back(Window);
    if (FState == TState::Idle)
        TakeNewest();
}

void THintFader::TakeNewest()
{
    // The current window stays queued, so it goes with the older ones.
    while (FQueue.size() > 1) {
        FFreed.push_back(FQueue.front());
        FQueue.pop_front();
    }
    FCurrent = FQueue.empty() ? -1 : FQueue.front();
    FVisible = false;
    FAlpha = 0;
    FElapsed = 0;
    FState = FCurrent >= 0 ? TState::Waiting : TState::Idle;
}

void THintFader::Finish()
{
    FQueue.clear();
    if (FCurrent >= 0)
        FFreed.push_back(FCurrent);
    FCurrent = -1;
    FVisible = false;
    FFadedIn = false;
    FAlpha = 0;
    FState = TState::Idle;
}

void THintFader::Tick()
{
    if (FState == TState::Idle)
        return;
    // A newer window interrupts whatever the current one is doing; one that
    // comes during a fade-in is shown without fading in.
    if (FQueue.size() > 1) {
        const bool fading = FState == TState::FadingIn;
        TakeNewest();
        FFadedIn = fading;
        return;
    }
    switch (FState) {
    case TState::Waiting:
        if (!FShowing) {
            Finish();
            return;
        }
        FElapsed += kStep;
        if (FElapsed < FDelay)
            return;
        FVisible = true;
        FAlpha = 0;
        FStepIndex = 1;
        FState = FFadedIn ? TState::Shown : TState::FadingIn;
        FElapsed = 0;
        if (FFadedIn)
            FAlpha = 255;
        return;
    case TState::FadingIn:
        FAlpha = Alpha(FStepIndex);
        if (++FStepIndex > 10) {
            FFadedIn = true;
            FAlpha = 255;
            FElapsed = 0;
            FState = TState::Shown;
        }
        return;
    case TState::Shown:
        if (!FShowing) {
            FStepIndex = 10;
            FState = TState::FadingOut;
            return;
        }
        FElapsed += kStep;
        if (FHideAfter != -1 && FElapsed > FHideAfter)
            Hide();
        return;
    case TState::FadingOut:
        FAlpha = Alpha(FStepIndex);
        if (--FStepIndex < 0)
            Finish();
        return;
    case TState::Idle:
        return;
    }
}

std::vector<int> THintFader::TakeFreed()
{
    std::vector<int> freed;
    freed.swap(FFreed);
    return freed;
}

} // namespace kvld
