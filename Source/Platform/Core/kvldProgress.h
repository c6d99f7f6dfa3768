#pragma once
// How model code reaches the shared progress form: the workbench installs the
// form-backed implementation, tests a recorder. The rules of what the form shows
// live in TProgressState, shared by both, so that they are tested without widgets.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// What the shared progress form shows after each call.
struct TProgressView {
    bool FExists = false;  // created on first use, then kept
    bool FVisible = false;
    std::string FText;
    bool FBarVisible = false;
    int FPosition = 0;
    int FMaximum = 100;
    int FWorking = 0;            // position of the "working" indicator
    bool FWorkingTimer = false;  // runs from creation until the form is hidden
    bool FOthersDisabled = false;
    bool FCancelVisible = false;  // the link that ends the operation
    bool FCloseVisible = false;   // the link that closes the form
};

class TProgressState {
public:
    static constexpr int kWorkingMaximum = 20;

    // Text with the bar at Position of Maximum (clamped to 0..Maximum); disables the other windows.
    void ShowProgressMessage(std::string_view Text, int Position, int Maximum);
    // Text only; a negative Position hides the bar, otherwise shows it at Position (at most its maximum).
    void ShowMessageText(std::string_view Text, int Position, bool DisableOthers);
    void HideProgressMessage(bool EnableOthers);
    // When the form exists: the bar advances by Delta (within 0..Maximum) and the indicator moves one place.
    void StepProgress(int Delta);
    // The form of a long operation: Text, the bar at 0 of 100, the working timer
    // running, the close link hidden and the cancel link shown when Cancel is
    // allowed; the other windows disabled first when asked.
    void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers);
    // Only while the form is shown: Text, and the bar advances by a step that
    // shrinks as the bar fills (Step, Step/2 + 1, Step/4 + 1, then 1 until 95).
    void StepProgressText(std::string_view Text, int Step);
    // When the form exists.
    void SetProgressMax(int Maximum);
    // One tick of the working indicator: wraps to 0 on reaching its maximum.
    void TickWorking();
    // The working timer runs again, as a new long operation starts it.
    void StartWorking() { FView.FWorkingTimer = FView.FExists; }
    // The user closed the form: hidden, nothing else changes.
    void Closed() { FView.FVisible = false; }

    const TProgressView& View() const { return FView; }

private:
    void Create();
    TProgressView FView;
};

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void ShowProgressMessage(std::string_view Text, int Position, int Maximum) = 0;
    virtual void ShowMessageText(std::string_view Text, int Position, bool DisableOthers) = 0;
    virtual void HideProgressMessage(bool EnableOthers) = 0;
    virtual void StepProgress(int Delta) = 0;
    virtual void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers) = 0;
    virtual void StepProgressText(std::string_view Text, int Step) = 0;
    virtual void SetProgressMax(int Maximum) = 0;
    // Lets the messages already waiting run (painting the form and the views)
    // while a long step holds the program; user input stays out of it.
    virtual void ProcessMessages() = 0;
};

// Keeps every call and the view the form would show.
class TRecordingProgress : public IProgress {
public:
    enum class TCall {
        ShowProgressMessage,
        ShowMessageText,
        HideProgressMessage,
        StepProgress,
        ShowProgress,
        StepProgressText,
        SetProgressMax,
        ProcessMessages
    };
    struct TEntry {
        TCall FCall;
        std::string FText;
        int FValue = 0;    // position, delta, step or maximum; the cancel flag of ShowProgress
        int FMaximum = 0;  // maximum, or the flag of the show, hide calls
    };
    void ShowProgressMessage(std::string_view Text, int Position, int Maximum) override;
    void ShowMessageText(std::string_view Text, int Position, bool DisableOthers) override;
    void HideProgressMessage(bool EnableOthers) override;
    void StepProgress(int Delta) override;
    void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers) override;
    void StepProgressText(std::string_view Text, int Step) override;
    void SetProgressMax(int Maximum) override;
    void ProcessMessages() override;

    std::vector<TEntry> FCalls;
    TProgressState FState;
};

// The progress in use: a recorder until the program installs its own.
IProgress& Progress();
// Installs a progress (nullptr restores the default recorder); answers the previous one.
IProgress* SetProgress(IProgress* Progress);

} // namespace kvld
