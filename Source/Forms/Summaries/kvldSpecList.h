#pragma once
// The template folder tree of the print preview, without widgets: the tree of
// the template folder's sub-folders under the top node "工程数据", and the
// report names "【folder】template" collected from the leaf folders below the
// node picked last. Folders and templates are listed sorted by name.
#include <filesystem>
#include <string>
#include <vector>

namespace kvld {

struct TSpecNode {
    std::string FCaption;
    std::vector<TSpecNode> FChildren;
};

class TSpecList {
public:
    // Refills the tree from Root (the template folder) and collects every
    // template of it; Changed becomes true.
    void LoadTree(const std::filesystem::path& Root);
    // The node reached from the top node by Path (child indexes) was clicked:
    // the same caption as last time leaves Changed false; another one
    // collects the templates of the leaf folders below it anew.
    void NodeClicked(const std::vector<int>& Path);

    const TSpecNode& Top() const { return FTop; }
    const std::vector<std::string>& Reports() const { return FReports; }
    const std::vector<std::filesystem::path>& Paths() const { return FPaths; }
    bool Changed() const { return FChanged; }
    const std::string& LastNodeText() const { return FLastNodeText; }

private:
    void AddFolder(TSpecNode& Node, const std::filesystem::path& Folder);
    void AddLeafTemplates(const TSpecNode& Node, const std::filesystem::path& Folder);
    void ListTemplates(const std::string& FolderName, const std::filesystem::path& Folder);

    std::filesystem::path FRoot;
    TSpecNode FTop;
    std::vector<std::string> FReports;
    std::vector<std::filesystem::path> FPaths;
    std::string FLastNodeText;
    bool FChanged = true;
};

// The names of the sub-folders of Folder (not hidden), sorted.
std::vector<std::string> SortedSubFolders(const std::filesystem::path& Folder);

} // namespace kvld
