#include "Forms/Project/unCaHistoryPrj.h"

#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"

#include <filesystem>

namespace kvld {

std::string ProjectFolderOf(std::string_view MainFile)
{
    const auto last = MainFile.find_last_of("/\\");
    return last == std::string_view::npos ? std::string() : std::string(MainFile.substr(0, last + 1));
}

std::string ProjectNameOf(std::string_view MainFile)
{
    const std::string folderText = ProjectFolderOf(MainFile);
    std::string_view folder = folderText;
    folder.remove_suffix(folder.empty() ? 0 : 1);
    const auto last = folder.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? folder : folder.substr(last + 1));
}

} // namespace kvld

TCaHistoryPrj::TCaHistoryPrj(TCaWorkDirReader* Reader) : FReader(Reader ? *Reader : GetWorkDirReader()) {}

void TCaHistoryPrj::Rebuild()
{
    FItems.clear();
    if (!FShowList)
        return;
    for (const std::string& path : FReader.GetRecentProjects())
        FItems.push_back({path, kvld::ProjectNameOf(path)});
}

void TCaHistoryPrj::ItemClick(int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= FItems.size())
        return;
    const std::string path = FItems[static_cast<std::size_t>(Index)].FText;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        FReader.RemoveRecentProject(path);
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, "该文件不存在!", "信息");
        Rebuild();
        return;
    }
    if (FOpen)
        FOpen(kvld::ProjectFolderOf(path), kvld::ProjectNameOf(path));
}

TCaHistoryPrj& GetHistoryPrj()
{
    static TCaHistoryPrj history;
    return history;
}
