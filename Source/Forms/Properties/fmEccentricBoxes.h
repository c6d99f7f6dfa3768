#pragma once
// The number boxes of the eccentricity windows: right-aligned, of a given
// length, with "mm" after them, selecting their whole text on the first
// click after they took the focus.
#include <QLineEdit>

#include <functional>

class QWidget;
class TObject;

namespace kvld {

struct TEccentricWindowHooks;

// The window's side of its logic's hooks. A refresh run through ShowAfter
// decides before the window shows whether it shows at all.
class TEccentricShowGate {
public:
    // Lends Window to the logic's Hooks; Sender is the logic itself.
    void Bind(QWidget& Window, TEccentricWindowHooks& Hooks, TObject* Sender, std::function<void()> Refreshed);
    // Refresh runs with the window counted as shown; the window then shows
    // when Refresh answers true and did not hide it. Whether it shows.
    bool ShowAfter(QWidget& Window, const std::function<bool()>& Refresh);

private:
    bool FShowing = false;
    bool FRefused = false;
};

// A box named Name with its label Caption at (Left, Top) of Parent.
QLineEdit* NewEccentricBox(QWidget& Parent, const char* Name, const char* Caption, int Left, int Top, int MaxLength);

} // namespace kvld
