#pragma once
// The application object of the workbench: every exception that an event
// handler lets through reaches the main window's exception handler instead of
// ending the program.
#include <QApplication>

#include <functional>

namespace kvld {

class TKvldApplication : public QApplication {
public:
    TKvldApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}
    bool notify(QObject* Receiver, QEvent* Event) override;
};

// Answers Deliver's result; an exception it raises goes to the main window's
// handler (the answer is then false), or on when there is no main window.
bool ReportExceptions(const std::function<bool()>& Deliver);

} // namespace kvld
