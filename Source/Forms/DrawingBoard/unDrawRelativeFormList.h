#pragma once
// The tool windows tied to the drawing board (recognition panels, property
// panels of the definition being drawn): the board hides them, shows those
// that apply and were not closed by the user, refills them for the current
// component definition and lines them up along its top edge, one group
// from the left and one from the right. The windows are not owned.
#include <QPoint>
#include <vector>

class QWidget;
class TCaComponentSet;

class IDrawRelativeForm {
public:
    virtual ~IDrawRelativeForm() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    // Hidden when it shows and nothing in it is in use.
    virtual void HideWhenIdle() = 0;
    virtual void ResetClosedByUser() = 0;
    // Refilled for the definition; true when the window applies to it.
    virtual bool UpdateForComponentSet(TCaComponentSet* Set) = 0;
    virtual bool IsClosedByUser() = 0;
    // Whether the window should be shown now.
    virtual bool IsApplicable() = 0;
    // Placed on the screen.
    virtual void SetWindowPosition(int Left, int Top) = 0;
    // 1 for the right-hand group, 0 for the left-hand group.
    virtual int IsRightAligned() = 0;
    // The width the arrangement steps by.
    virtual int WindowWidth() = 0;
    // A value being typed in the window is stored and its editor closed;
    // true when one was.
    virtual bool EndEditing() { return false; }
};

class TDrawRelativeFormList {
public:
    static constexpr int kLeftMargin = 4;
    static constexpr int kTopMargin = 4;
    static constexpr int kRightMargin = 18;

    // The board whose parents give the origin and whose width the right group
    // starts from.
    void SetDrawingBoard(QWidget* Board) { FBoard = Board; }
    QWidget* GetDrawingBoard() const { return FBoard; }
    // The board's origin on the screen: the sums of the Left and of the Top of
    // its parent controls (the board's own position is what windows line up
    // with inside them).
    QPoint GetBoardOrigin() const;

    // A window is added once, in the order the board makes them.
    void Add(IDrawRelativeForm* Form);
    void Remove(IDrawRelativeForm* Form);
    int GetCount() const { return static_cast<int>(FForms.size()); }

    void HideAll();
    void HideIdle();
    void ResetClosedFlags();
    // Every window that is not closed by the user and applies.
    void ShowApplicable();
    void UpdateAll(TCaComponentSet* Set);
    // The applicable windows placed: left-aligned ones from the board's left
    // edge in list order, right-aligned ones from its right edge from the
    // last; the others stay where they are.
    void Arrange();
    // Every window ends its editing; true when one was editing.
    bool EndEditing();

    // A window shows and neither the keyboard focus nor the mouse is in it:
    // what the windows' HideWhenIdle leaves alone otherwise is being used.
    static bool IsShowingIdle(const QWidget& Window);

private:
    std::vector<IDrawRelativeForm*> FForms;
    QWidget* FBoard = nullptr;
};
