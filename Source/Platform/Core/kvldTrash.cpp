/*
 * Moves a file or folder into the trash in two steps: a note with the escaped path and local time
 * is written first, then the item is renamed to the matching name. Creating the note exclusively
 * claims that name, so two programs cannot pick the same one. Each failure after the note exists
 * removes it again, so no note is left without its item.
 */
#include "Platform/Core/kvldTrash.h"

#include "Platform/Core/kvldUserFolders.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kvld {

namespace {

// The path as the trash note spells it: URI escaping of every byte other than
// the unreserved characters and "/".
std::string EscapePath(const std::string& Path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : Path) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')
            || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            text += c;
        } else {
            // A byte becomes "%" and two hex digits, so a space (0x20) is written as "%20" and a
            // two-byte UTF-8 character as two such groups.
            text += '%';
            text += kHex[b >> 4];
            text += kHex[b & 0x0F];
        }
    }
    return text;
}

std::string TrashNote(const std::filesystem::path& Path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + EscapePath(Path.string()) + "\nDeletionDate=" + date + "\n";
}

bool WriteNote(int Fd, const std::string& Note)
{
    std::size_t done = 0;
    while (done < Note.size()) {
        // One call may take only part of the note, so the rest is offered again from where it
        // stopped.
        const auto n = ::write(Fd, Note.data() + done, Note.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool MoveToTrash(const std::filesystem::path& Path)
{
    const auto data = XdgDataHome();
    // A path ending in "/" has no filename and is refused, since the name in the trash is built
    // from it.
    if (data.empty() || !Path.has_filename())
        return false;
    const auto files = data / "Trash" / "files";
    const auto info = data / "Trash" / "info";
    std::error_code ec;
    std::filesystem::create_directories(files, ec);
    std::filesystem::create_directories(info, ec);
    // The error codes above are not looked at; what counts is that both folders exist now.
    if (!std::filesystem::is_directory(files) || !std::filesystem::is_directory(info))
        return false;

    const std::string base = Path.filename().string();
    const std::string note = TrashNote(Path);
    // Names tried for "a.txt" are "a.txt", "a.txt.2", "a.txt.3" and so on up to "a.txt.9999".
    for (int i = 1; i < 10000; ++i) {
        const std::string name = i == 1 ? base : base + "." + std::to_string(i);
        const auto noteFile = info / (name + ".trashinfo");
        // The note is created exclusively first: it reserves the name.
        const int fd = ::open(noteFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written = WriteNote(fd, note);
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(noteFile.c_str());
            return false;
        }
        // A rename would silently replace an existing file, hence this check. The link's own
        // status is asked for, so that a dangling symbolic link also counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(files / name, ec))) { // a stray entry without its note
            ::unlink(noteFile.c_str());
            continue;
        }
        std::filesystem::rename(Path, files / name, ec);
        if (!ec)
            return true;
        ::unlink(noteFile.c_str());
        return false;
    }
    return false;
}

} // namespace kvld
