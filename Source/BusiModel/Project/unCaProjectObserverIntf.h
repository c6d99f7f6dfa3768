#pragma once
// The forms that show project data observe the project: it tells them when it
// changed, and posts message 1226 to the main form.
#include <cstdint>

class TCaProject;
class TObject;

class ICaProjectObserver {
public:
    virtual void ProjectChanged(TCaProject* Project) = 0;
    // A hidden view only notes that it must rebuild; the main window calls
    // ProjectChanged again when it shows and this answers true.
    virtual bool IsStale() const { return false; }

protected:
    ~ICaProjectObserver() = default;
};

// The main form's message after a project change (no parameters).
constexpr std::uint32_t WM_PROJECT_CHANGED = 1226;

namespace kvld {
// Posts a message to the main form; the main window installs the poster, without
// one the message is dropped.
using TMainFormPoster = void (*)(std::uint32_t Message);
void SetMainFormPoster(TMainFormPoster Poster);
void PostMainFormMessage(std::uint32_t Message);
} // namespace kvld
