#pragma once
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

// Closes the modal windows still open, innermost first, so that the code that
// opened them returns from their loops.
inline void CloseOpenModals()
{
    // Bounded: a window that refuses to close must not keep the test here.
    for (int left = 16; left > 0; --left) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (!modal->close())
            modal->hide();
    }
}

// Runs Action on the modal window as soon as one runs (from inside its loop).
// A step whose assertion fails closes every modal window it leaves open: the
// test then fails at once instead of waiting in the dialog's loop until the
// runner's timeout. The step's results are caught and reported again as they
// were, so that the step knows it failed even under an outer failure catcher.
inline void OnNextModal(std::function<void(QWidget*)> Action, int TriesLeft = 200)
{
    QTimer::singleShot(5, qApp, [action = std::move(Action), TriesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (TriesLeft > 0)
                OnNextModal(std::move(action), TriesLeft - 1);
            return;
        }
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            action(modal);
        }
        bool failed = false;
        for (int i = 0; i < results.size(); ++i) {
            const ::testing::TestPartResult& result = results.GetTestPartResult(i);
            failed = failed || result.fatally_failed();
            GTEST_MESSAGE_AT_(result.file_name(), result.line_number(), result.message(), result.type());
        }
        if (failed)
            CloseOpenModals();
    });
}

inline QWidget* FocusOf(QWidget* Window) { return Window->focusWidget() ? Window->focusWidget() : Window; }
