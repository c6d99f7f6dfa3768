#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs Action on the modal window as soon as one runs (from inside its loop).
inline void OnNextModal(std::function<void(QWidget*)> action, int triesLeft = 200)
{
    QTimer::singleShot(5, qApp, [action = std::move(action), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            action(modal);
        else if (triesLeft > 0)
            OnNextModal(std::move(action), triesLeft - 1);
    });
}

inline QWidget* FocusOf(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }
