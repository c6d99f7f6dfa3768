#pragma once
// Removing a drawing from its project, shared by the floors-and-drawings
// frame and the batch delete: the drawing goes, and with the last drawing on
// a file that file's entry; the file itself is deleted only after the project
// that no longer names it was saved, so that a failed save loses no file.
#include <filesystem>
#include <vector>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TDrawingRemoval {
public:
    explicit TDrawingRemoval(TCaProject& Project) : FProject(Project) {}

    // Drawing (of the project) is freed; the board showing it was reset by the caller.
    void Remove(TCaBluePrint* Drawing);
    // After a successful save: the files no drawing uses any more are deleted.
    void ProjectSaved();
    const std::vector<std::filesystem::path>& PendingFiles() const { return FFiles; }

private:
    TCaProject& FProject;
    std::vector<std::filesystem::path> FFiles;
};

} // namespace kvld
