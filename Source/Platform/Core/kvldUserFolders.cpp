/*
 * Finds the user's folders from environment variables, each with a fallback when the variable is
 * unset or not absolute. The config and data folders fall back to a place under the home folder,
 * which itself falls back to the password database. An empty path means that nothing was found,
 * and it is passed on rather than joined with a relative name.
 */
#include "Platform/Core/kvldUserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvld {

namespace {

// The variable's value when it names an absolute path; relative values are to
// be ignored.
std::filesystem::path AbsoluteFromEnv(const char* Name)
{
    const char* value = std::getenv(Name);
    return value && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path XdgFolder(const char* Variable, const char* UnderHome)
{
    if (auto folder = AbsoluteFromEnv(Variable); !folder.empty())
        return folder;
    const auto home = HomeFolder();
    return home.empty() ? home : home / UnderHome;
}

} // namespace

std::filesystem::path HomeFolder()
{
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call answers 0 with a null result when the user has no entry, so both are checked. The
    // entry's strings lie in the buffer, which must outlive the copy into the returned path.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::filesystem::path XdgConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path XdgDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path ProgramRuntimeFolder()
{
    if (const auto runtime = AbsoluteFromEnv("XDG_RUNTIME_DIR"); !runtime.empty()) {
        struct stat st {};
        if (::stat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
            return runtime / "kvld2010";
    }
    return std::filesystem::temp_directory_path() / ("kvld2010-" + std::to_string(::geteuid()));
}

} // namespace kvld
