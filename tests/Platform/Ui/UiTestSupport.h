#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs Action on the modal window as soon as one runs (from inside its loop).
inline void OnNextModal(std::function<void(QWidget*)> Action, int TriesLeft = 200)
{
    QTimer::singleShot(5, qApp, [action = std::move(Action), TriesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            action(modal);
        else if (TriesLeft > 0)
            OnNextModal(std::move(action), TriesLeft - 1);
    });
}

inline QWidget* FocusOf(QWidget* Window) { return Window->focusWidget() ? Window->focusWidget() : Window; }
