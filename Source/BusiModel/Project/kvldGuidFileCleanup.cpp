#include "BusiModel/Project/kvldGuidFileCleanup.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGuid.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

void RemoveGuidFilesBut(const fs::path& Folder, const std::vector<std::string>& Kept)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder, ec)) {
        const fs::path& path = entry.path();
        const std::string stem = path.stem().string();
        if (!SameText(path.extension().string(), ".xml") || !IsGuidText(stem))
            continue;
        if (std::none_of(Kept.begin(), Kept.end(), [&](const std::string& G) { return SameText(G, stem); }))
            fs::remove(path, ec);
    }
}

void RemoveOrphanBluePrintFiles(TCaProject& Project)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    TcaBluePrintFileList* files = Project.GetBluePrintFileList();
    const std::string folder = Project.GetProjectFolder();
    if (!sheets || !files || folder.empty())
        return;
    // The two lists, each sheet and each drawing-file entry keep a file there.
    std::vector<std::string> guids{files->GetGUID(), sheets->GetGUID()};
    for (int i = 0; i < sheets->GetCount(); ++i)
        guids.push_back(sheets->EntryAt(i)->GetGUID());
    for (int i = 0; i < files->GetCount(); ++i)
        guids.push_back(files->EntryAt(i)->GetGUID());
    for (std::string& unread : sheets->GetUnreadSheetGUIDs())
        guids.push_back(std::move(unread));
    RemoveGuidFilesBut(fs::path(folder) / kBluePrintFolder, guids);
}

} // namespace kvld
