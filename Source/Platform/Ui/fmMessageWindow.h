#pragma once
// The program's one message window: collected error and system messages shown
// together, modally, under a caption, with an error or an information sign; and
// the small routines around messages and long operations.
#include "Platform/Ui/kvldMessageBoard.h"

#include <QDialog>

#include <exception>
#include <string_view>

class QLabel;
class QPlainTextEdit;

class TfrmMessageWindow : public QDialog {
public:
    TfrmMessageWindow();

    QLabel* lblTitle = nullptr;
    QLabel* imgError = nullptr;
    QLabel* imgInfo = nullptr;
    QWidget* pnlExtra = nullptr;
    QPlainTextEdit* memMessages = nullptr;
    kvld::TMessageBoard FBoard;
};

// Created on first use, freed with the application.
TfrmMessageWindow& MessageWindow();

// Looks the kind up, adds its message and shows the pending messages under its caption.
void ShowErrorMessage(std::string_view Kind, std::string_view Text, std::string_view Extra = {},
                      const std::exception* Error = nullptr);
void AddMessage(std::string_view Code, std::string_view Message);
// Only while the window is hidden: fills it, shows it modally when there is
// anything to show, then clears the pending messages.
void ShowMessages(std::string_view Caption);
// Switches user input off and on around long operations.
void EnableForms(bool Enabled);
// Whether the shared progress message form exists and is visible.
bool IsMessageFormShowing();
