#include "Platform/Core/kvldShell.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kvld {

bool OpenWithDefaultProgram(const std::filesystem::path& File)
{
    std::string program = "xdg-open";
    std::string argument = File.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // The opener usually hands over to the program and ends at once; reaping it
    // off the caller's thread keeps the GUI responsive and leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace kvld
