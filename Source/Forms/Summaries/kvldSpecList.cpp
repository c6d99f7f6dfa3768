#include "Forms/Summaries/kvldSpecList.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Reports/kvldReport.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kTopCaption = "工程数据";

std::vector<std::string> SortedNames(const std::vector<fs::path>& Found)
{
    std::vector<std::string> names;
    names.reserve(Found.size());
    for (const fs::path& entry : Found)
        names.push_back(entry.filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<std::string> SortedSubFolders(const fs::path& Folder)
{
    std::vector<fs::path> found;
    ListSubFolders(found, Folder, false);
    return SortedNames(found);
}

void TSpecList::LoadTree(const fs::path& Root)
{
    FRoot = Root;
    FTop = {kTopCaption, {}};
    FReports.clear();
    FPaths.clear();
    FLastNodeText = kTopCaption;
    FChanged = true;
    AddFolder(FTop, Root);
}

void TSpecList::AddFolder(TSpecNode& Node, const fs::path& Folder)
{
    const std::vector<std::string> folders = SortedSubFolders(Folder);
    if (folders.empty()) {
        ListTemplates(Node.FCaption, Folder);
        return;
    }
    for (const std::string& name : folders) {
        Node.FChildren.push_back({name, {}});
        AddFolder(Node.FChildren.back(), Folder / name);
    }
}

void TSpecList::ListTemplates(const std::string& FolderName, const fs::path& Folder)
{
    std::vector<fs::path> found;
    ListFiles(found, Folder, "*" + std::string(kReportTemplateExtension), false, false);
    for (const std::string& name : SortedNames(found)) {
        FReports.push_back("【" + FolderName + "】" + fs::path(name).stem().string());
        const fs::path path = Folder / name;
        if (std::find(FPaths.begin(), FPaths.end(), path) == FPaths.end())
            FPaths.push_back(path);
    }
}

void TSpecList::NodeClicked(const std::vector<int>& Path)
{
    const TSpecNode* node = &FTop;
    fs::path folder = FRoot;
    for (int index : Path) {
        if (index < 0 || index >= static_cast<int>(node->FChildren.size()))
            return;
        node = &node->FChildren[static_cast<std::size_t>(index)];
        folder /= node->FCaption;
    }
    // Captions, not nodes: two folders of one name count as the same choice.
    if (node->FCaption == FLastNodeText) {
        FChanged = false;
        return;
    }
    FChanged = true;
    FLastNodeText = node->FCaption;
    FReports.clear();
    AddLeafTemplates(*node, folder);
}

void TSpecList::AddLeafTemplates(const TSpecNode& Node, const fs::path& Folder)
{
    if (Node.FChildren.empty()) {
        ListTemplates(Node.FCaption, Folder);
        return;
    }
    for (const TSpecNode& child : Node.FChildren)
        AddLeafTemplates(child, Folder / child.FCaption);
}

} // namespace kvld
