/*
 * Splits the removal of a drawing into a part in memory and a part on disk. Remove changes the
 * project's lists and queues the path of a file that lost its last drawing; ProjectSaved empties
 * that queue by deleting the files.
 */
#include "Forms/Settings/kvldDrawingRemoval.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaProject.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

void TDrawingRemoval::Remove(TCaBluePrint* Drawing)
{
    TCaBluePrintList& drawings = *FProject.GetBluePrintList();
    if (!Drawing || drawings.IndexOf(Drawing) < 0)
        return;
    // The axis nets would otherwise keep pointing to the freed drawing.
    if (TCaAxisNetList* nets = FProject.GetAxisNetList(); nets && nets->GetViewSheetObject() == Drawing)
        nets->SetViewSheet(nullptr);
    // Copied now, since the drawing no longer exists after the next line.
    const std::string fileIDPath = Drawing->GetFileIDPath();
    drawings.Remove(Drawing);
    TcaBluePrintFileList* files = FProject.GetBluePrintFileList();
    TCaBluePrintFile* entry = files ? files->FindByIDPath(fileIDPath) : nullptr;
    // Asked after the removal, so the drawing does not count as a user of its own file.
    if (!entry || drawings.IsFileUsed(fileIDPath))
        return;
    fs::path folder;
    TCaBluePrintMediator::GetBluePrintFolder(FProject, folder);
    const fs::path file = folder / entry->GetBluePrintFileName();
    FProject.BluePrintFileDeleted(file);
    entry->BeforeRemove(files);
    files->Remove(entry);
    FFiles.push_back(file);
}

void TDrawingRemoval::ProjectSaved()
{
    for (const fs::path& file : FFiles) {
        // With an error code neither call throws, so one missing or locked file does not stop the
        // rest. Write permission is added first for files marked read-only.
        std::error_code error;
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
        fs::remove(file, error);
    }
    FFiles.clear();
}

} // namespace kvld
