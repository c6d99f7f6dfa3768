#pragma once
// The shared progress message form: one stay-on-top window for the whole program
// that shows a text, an optional progress bar and a running "working" indicator
// while a long operation runs, with the other windows disabled meanwhile. What it
// shows follows kvld::TProgressState; this unit puts that on the widgets.
#include "Platform/Core/kvldProgress.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <string_view>

class QProgressBar;
class QTimer;

namespace kvld {
// A label that acts as a link.
class TLinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
};
} // namespace kvld

class TfrmMsg : public QWidget {
    Q_OBJECT

public:
    TfrmMsg();

    QLabel* LabMsg = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* pbWorking = nullptr;
    QTimer* tmrWorking = nullptr;
    kvld::TLinkLabel* lblCancel = nullptr;
    kvld::TLinkLabel* lblClose = nullptr;

    kvld::TProgressState FState;
    // Puts the state on the controls and the timer.
    void UpdateControls();
    // The bar advances by Delta and the indicator moves; repainted.
    void StepProgress(int Delta);
    // Raises the silent abort once after the user confirmed ending the operation.
    void CheckCancelled();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CancelClicked();
    bool FCancelRequested = false;
};

// The form when it was created, else nullptr.
TfrmMsg* FindProgressForm();

void ShowProgressMessage(std::string_view Text, int Position, int Maximum);
void ShowMessageText(std::string_view Text, int Position, bool DisableOthers);
void HideProgressMessage(bool EnableOthers);
// The form of a long operation (bar at 0 of 100, cancel link when allowed, close
// link hidden); its text and shrinking step; the bar's maximum.
void ShowProgressForm(std::string_view Text, bool Cancel, bool DisableOthers);
void StepProgressFormText(std::string_view Text, int Step);
void SetProgressFormMax(int Maximum);
// Only the focused modal window when there is one, else every window of the application.
void SetScreenFormsEnabled(bool Enabled);
QWidget* FindFocusedModalForm();
