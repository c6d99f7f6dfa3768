#pragma once
// The program entry's start-up and shut-down, in this order: the application's
// title, the running lock, the splash, the system data (stores read, then the
// class registrations), the main window created and set up, the update check,
// the splash freed, the main window shown, the message loop; then the window
// freed, the system data stopped and the lock released, also when a step
// raises.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TCaWorkDirReader;
class TfrmMain;

namespace kvld {

class INotifier;
class IUpdateService;

struct TStartupOptions {
    std::vector<std::string> FArguments;     // as main gets them
    std::filesystem::path FProgramDataFolder;  // empty: the program's folder
    std::filesystem::path FLibraryRootFolder;  // empty: none set
    std::filesystem::path FLockFolder;         // empty: the runtime folder
    std::filesystem::path FLogFolder;          // empty: the user's
    TCaWorkDirReader* FWorkDirReader = nullptr;  // nullptr: the program's store
    INotifier* FNotifier = nullptr;              // nullptr: the message boxes
    // Runs in place of the application's message loop when set; the loop ends
    // when it returns.
    std::function<int(TfrmMain&)> FRunLoop;
    // The online-update service the update notice asks (empty: the library of
    // the program folder).
    std::function<std::unique_ptr<IUpdateService>()> FUpdateService;
    // Each step's name as it completes.
    std::function<void(const std::string&)> FOnStep;
};

// Runs the workbench until its main window closes; answers the message loop's result.
int RunWorkbench(QApplication& Application, const TStartupOptions& Options);

} // namespace kvld
