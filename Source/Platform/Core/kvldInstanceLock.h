#pragma once
// The program's named running lock, in place of a named system mutex: a lock
// file of that name in the program's runtime folder, held shared by every
// running instance. Taking it never waits and never refuses: a second instance
// takes it beside the first, and releasing one instance's hold leaves the
// others' in place. The last instance to release it removes the file.
#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

class TInstanceLock {
public:
    // Takes the lock Name in Folder (empty: ProgramRuntimeFolder(), made when
    // missing). A folder or file that cannot be made leaves the lock not held;
    // the program runs on without it.
    explicit TInstanceLock(std::string_view Name, const std::filesystem::path& Folder = {});
    // Releases the hold when it was not released before.
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    bool IsHeld() const { return FHandle >= 0; }
    // Releases this instance's hold; the file goes when no other instance holds it.
    void Release();
    const std::filesystem::path& FileName() const { return FFile; }

    // Whether some running instance holds the lock Name in Folder.
    static bool IsHeldBySomeone(std::string_view Name, const std::filesystem::path& Folder = {});

private:
    std::filesystem::path FFile;
    int FHandle = -1;
};

} // namespace kvld
