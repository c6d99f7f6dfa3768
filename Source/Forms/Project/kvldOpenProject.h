#pragma once
// What the open-project dialog decides, without its widgets: the projects and
// archives of the current working folder, the list filtered by a search text,
// opening an entry (an archive is unpacked first), deleting one, and the
// working folders, which are the working-folder store's own list.
#include "Forms/Project/unCaProjectFileItem.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaDocument;
class TCaWorkDirReader;

namespace kvld {

inline constexpr const char* kClearOtherWorkDirs = "清除其它工作目录...";

// The default working folder: "工程文件" of the program folder the user writes,
// with a separator.
std::filesystem::path DefaultWorkFolder();

class TOpenProjectDialog {
public:
    // The store is read again and its list and flag taken over; the folder
    // box is filled and the first working folder scanned.
    explicit TOpenProjectDialog(TCaWorkDirReader& Reader, std::filesystem::path DefaultFolder = DefaultWorkFolder());

    // The open project's folder with its separator (the last character is dropped), or empty.
    void SetCurrentProjectFolder(std::string_view Folder);

    // The project-name dialog "工程名称" with the archive's name; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& Name)> AskProjectName;

    // The entries of the folder box: the folders, then "清除其它工作目录..."
    // when there is more than one.
    std::vector<std::string> FolderEntries() const;
    // The box's choice: a folder, or the clear-others entry. The flag is then
    // stored and the store saved.
    void ChooseFolder(int Index);
    // The folder chosen by "修改".
    void ModifyFolder(std::string_view Folder);

    // The entries of the item list shown, in list order, whose name contains
    // the trimmed text without regard to case.
    void ApplyFilter(std::string_view Search);
    const std::vector<int>& Shown() const { return FShown; }
    const TCaProjectFileItemList& Items() const { return FItems; }
    // The item shown at that row; nullptr outside.
    TCaProjectFileItem* ShownItem(int Row) const;

    // "打开" or a double click on the row (-1: none selected): true when the
    // dialog may close with OK; the results are then set.
    bool Choose(int Row);
    // "删除" for the row; the folder is scanned again afterwards.
    void Delete(int Row);
    // Closing in any way: the flag goes into the store, which is saved.
    void Close();

    const std::string& ProjectName() const { return FProjectName; }
    const std::filesystem::path& ProjectFileName() const { return FProjectFileName; }
    bool GetUseDefault() const { return FUseDefault; }
    int GetLastIndex() const { return FLastIndex; }
    void SetLastIndex(int Index) { FLastIndex = Index; }

    // After the chosen project was opened: its calculation settings file is
    // replaced by the program's when its settings are incomplete.
    static void EnsureCalcSettings(TCaDocument& Document);

private:
    void FillFolders();
    void ScanWorkDir();
    void StoreFlag();
    bool IsDefaultFolder(std::string_view Folder) const;
    bool IsCurrentProjectFolder(const std::filesystem::path& Folder) const;
    bool ExtractArchive(const TCaProjectFileItem& Item);

    TCaWorkDirReader& FReader;
    std::filesystem::path FDefaultFolder;
    std::vector<std::string>& FWorkDirs;
    bool FUseDefault = false;
    std::string FCurrentFolder;
    std::string FSearch;
    TCaProjectFileItemList FItems;
    std::vector<int> FShown;
    int FLastIndex = -1;
    std::string FProjectName;
    std::filesystem::path FProjectFileName;
};

} // namespace kvld
