/*
 * Keeps the board's tool windows in one ordered list and passes each request on to them in turn.
 * Arrange uses that order and the screen origin from GetBoardOrigin to place the applicable
 * windows in two groups. The list holds plain pointers, so a window must be removed before it is
 * destroyed.
 */
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QApplication>
#include <QPoint>
#include <QWidget>

#include <algorithm>

void TDrawRelativeFormList::Add(IDrawRelativeForm* Form)
{
    // A window listed twice would take up two places in Arrange.
    if (Form && std::find(FForms.begin(), FForms.end(), Form) == FForms.end())
        FForms.push_back(Form);
}

void TDrawRelativeFormList::Remove(IDrawRelativeForm* Form) { std::erase(FForms, Form); }

void TDrawRelativeFormList::HideAll()
{
    for (IDrawRelativeForm* form : FForms)
        form->HideWindow();
}

void TDrawRelativeFormList::HideIdle()
{
    for (IDrawRelativeForm* form : FForms)
        form->HideWhenIdle();
}

void TDrawRelativeFormList::ResetClosedFlags()
{
    for (IDrawRelativeForm* form : FForms)
        form->ResetClosedByUser();
}

void TDrawRelativeFormList::ShowApplicable()
{
    for (IDrawRelativeForm* form : FForms)
        if (!form->IsClosedByUser() && form->IsApplicable())
            form->ShowWindow();
}

void TDrawRelativeFormList::UpdateAll(TCaComponentSet* Set)
{
    for (IDrawRelativeForm* form : FForms)
        form->UpdateForComponentSet(Set);
}

QPoint TDrawRelativeFormList::GetBoardOrigin() const
{
    QPoint origin;
    for (const QWidget* parent = FBoard ? FBoard->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        origin += parent->pos();
    return origin;
}

void TDrawRelativeFormList::Arrange()
{
    const QPoint origin = GetBoardOrigin();
    int x = origin.x() + kLeftMargin;
    const int y = origin.y() + kTopMargin;
    for (IDrawRelativeForm* form : FForms)
        if (form->IsApplicable() && form->IsRightAligned() == 0) {
            form->SetWindowPosition(x, y);
            x += form->WindowWidth();
        }
    // With the origin at 100 and a board 800 wide, x starts at 882; a last window 200 wide lands
    // at 682 and one of 150 before it at 532.
    x = origin.x() + (FBoard ? FBoard->width() : 0) - kRightMargin;
    for (auto form = FForms.rbegin(); form != FForms.rend(); ++form)
        if ((*form)->IsApplicable() && (*form)->IsRightAligned() != 0) {
            x -= (*form)->WindowWidth();
            (*form)->SetWindowPosition(x, y);
        }
}

bool TDrawRelativeFormList::EndEditing()
{
    bool ended = false;
    for (IDrawRelativeForm* form : FForms)
        ended = form->EndEditing() || ended;
    return ended;
}

bool TDrawRelativeFormList::IsShowingIdle(const QWidget& Window)
{
    if (!Window.isVisible() || Window.underMouse())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    // No focus widget at all counts as idle.
    return !focus || (focus != &Window && !Window.isAncestorOf(focus));
}
