#include "BusiModel/Project/kvldBookmarkFiles.h"

#include "BusiModel/Foundation/unCaIDGenerator.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldGuid.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// A file named by a GUID whose element is the list's.
bool IsBookmarkListFile(const fs::path& File)
{
    if (!IsGuidText(File.stem().string()) || File.extension() != ".xml")
        return false;
    std::ifstream in(File, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("<BookmarkList") != std::string::npos;
}

} // namespace

bool SaveBookmarkFiles(TCaProject& Project)
{
    if (Project.GetProjectDir().empty())
        return true;
    TCaBookmarkList& list = *Project.GetBookmarkList();
    const fs::path folder = Project.GetProjectDir() / kBookmarkFolder;
    // A list never saved and still empty has nothing to write. Once saved, an
    // emptied list is written empty rather than removed, so that the change
    // joins the save's file transaction: a save that fails or is cut short
    // keeps the previous save's bookmarks with the previous main file.
    if (list.GetCount() == 0 && !IsGuidText(list.GetGUID()))
        return true;
    try {
        return list.SaveToFolder(folder) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

void LoadBookmarkFiles(TCaProject& Project)
{
    const fs::path folder = Project.GetProjectDir() / kBookmarkFolder;
    std::error_code ec;
    if (Project.GetProjectDir().empty() || !fs::is_directory(folder, ec))
        return;
    fs::path newest;
    fs::file_time_type newestTime{};
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path file = it->path();
        std::error_code fileError;
        const fs::file_time_type time = fs::last_write_time(file, fileError);
        if (!fileError && it->is_regular_file(fileError) && IsBookmarkListFile(file)
            && (newest.empty() || time > newestTime)) {
            newest = file;
            newestTime = time;
        }
    }
    if (newest.empty())
        return;
    TCaBookmarkList& list = *Project.GetBookmarkList();
    try {
        list.LoadFromFile(newest);
    } catch (const std::exception&) {
        list.Clear();
        list.GetStorageData().SetGUID(NewGUIDString());
    }
}

} // namespace kvld
