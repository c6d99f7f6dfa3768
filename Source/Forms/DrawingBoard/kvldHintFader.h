#pragma once
// The timing of a fading hint without its windows: the newest queued window
// waits Delay, fades in over ten steps of 20 ms, stays while the hint is
// showing (at most HideAfter ms unless that is -1), and fades out; older queued
// windows are dropped unseen. Windows are the caller's, named by number.
#include <cstdint>
#include <deque>
#include <vector>

namespace kvld {

class THintFader {
public:
    static constexpr int kStep = 20;

    int GetDelay() const { return FDelay; }
    void SetDelay(int Value) { FDelay = Value; }
    int GetHideAfter() const { return FHideAfter; }
    void SetHideAfter(int Value) { FHideAfter = Value; }
    bool GetShowing() const { return FShowing; }

    // Queues a window and sets the showing flag.
    void Show(int Window);
    // Clears the showing flag: the shown window fades out.
    void Hide() { FShowing = false; }

    // Advances the time by one step.
    void Tick();
    // The window on screen and its alpha (0..255); -1 when none is shown.
    int GetVisibleWindow() const { return FVisible ? FCurrent : -1; }
    std::uint8_t GetAlpha() const { return FAlpha; }
    bool Busy() const { return FCurrent >= 0; }
    // The windows that are done with, to be freed, oldest first; cleared.
    std::vector<int> TakeFreed();

    // alpha(k) = the integer part of k/10 × 255.
    static std::uint8_t Alpha(int Step) { return static_cast<std::uint8_t>(Step * 255 / 10); }

private:
    enum class TState { Idle, Waiting, FadingIn, Shown, FadingOut };
    // Drops every queued window but the newest, which becomes the current one.
    void TakeNewest();
    void Finish();

    int FDelay = 1500;
    int FHideAfter = 3000;
    bool FShowing = true;
    std::deque<int> FQueue;
    std::vector<int> FFreed;
    TState FState = TState::Idle;
    int FCurrent = -1;
    bool FVisible = false;
    bool FFadedIn = false;
    std::uint8_t FAlpha = 0;
    int FElapsed = 0;
    int FStepIndex = 0;
};

} // namespace kvld
