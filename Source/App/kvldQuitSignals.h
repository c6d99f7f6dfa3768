#pragma once
// SIGTERM and SIGINT end the workbench as leaving its message loop does, so that
// shut-down still frees the window, the system data and the project's locks:
// the handler only writes the signal's number to a pipe, and the message loop
// reads it and runs the answer. The previous handlers come back when this ends.
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace kvld {

class TQuitSignals : public QObject {
public:
    // OnSignal: what the message loop runs for each signal caught (the
    // signal's number); when none is given, every event loop ends with 0, with
    // no question asked (the sender wants the program to end, and a modal
    // question would hold it until it is killed).
    explicit TQuitSignals(std::function<void(int)> OnSignal = {});
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    void Read();

    std::function<void(int)> FOnSignal;
    int FPipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> FNotifier;
};

} // namespace kvld
