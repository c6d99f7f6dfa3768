#pragma once
// What the merge project chooser ("合并工程") does without its widgets: the
// projects of the remembered working folders, filtered and without the open
// project, the switching and adding of working folders, and the picking of a
// project, which loads it into the second document with the opening's
// preparation and hands both documents to the merge engine.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaDocument;
class TCaMergeProject;
class TCaWorkDirReader;

namespace kvld {

// How a picked project is read: its main file's version, and the loading with
// the opening's preparation. Both raise when the file cannot be read.
class IMergeSourceLoader {
public:
    virtual ~IMergeSourceLoader() = default;
    virtual std::string ReadFileVersion(const std::filesystem::path& MainFile) = 0;
    virtual void Load(TCaDocument& Source, const std::filesystem::path& MainFile, std::string_view Version) = 0;
};

class TMergeProjectChooser {
public:
    // The last entry of the folder box when it holds more than one folder.
    static constexpr const char* kClearOtherFolders = "清除其它工作目录...";
    // At most this many working folders are remembered.
    static constexpr std::size_t kMaxWorkDirs = 5;

    struct TEntry {
        std::string Name; // the project folder's name
        std::string Path; // its main file
    };

    // Reads the working folders and scans the first; ProgramFolder is the
    // folder relative working folders lie in.
    TMergeProjectChooser(TCaWorkDirReader& WorkDirs, std::filesystem::path ProgramFolder);

    // MainFolder ends with a separator; the open project is never listed.
    void SetDocuments(TCaDocument* Source, TCaDocument* Main, std::string_view MainFolder);
    void SetEngine(TCaMergeProject* Engine) { FEngine = Engine; }
    void SetLoader(IMergeSourceLoader* Loader) { FLoader = Loader; }

    // The folders, then kClearOtherFolders when there are more than one.
    std::vector<std::string> FolderBoxItems() const;
    // The folder at Index moves to the front and is scanned; the entry
    // kClearOtherFolders asks first and keeps only the first folder on Yes.
    void ChooseFolder(int Index);
    // A chosen folder goes (or moves) to the front, the oldest dropped beyond
    // the limit; the use-default flag tells whether it lies in the program
    // folder. The folder is scanned.
    void AddFolder(const std::filesystem::path& Folder);
    // Every project sub-folder of the first working folder.
    void ScanCurrentFolder();

    // The entries shown for the filter: names containing it (any ASCII case),
    // never the open project.
    std::vector<TEntry> VisibleEntries(std::string_view Filter) const;
    const std::vector<TEntry>& GetEntries() const { return FEntries; }

    // Picks the shown entry of that name: true when the source loaded, passed
    // the engine's checks and the chooser may close with OK.
    bool Pick(std::string_view Name, bool RowChosen);
    // Writes the working folders back.
    void Close();

private:
    void ResetSource();
    std::filesystem::path Resolve(const std::string& Folder) const;

    TCaWorkDirReader& FWorkDirs;
    std::filesystem::path FProgramFolder;
    std::vector<TEntry> FEntries;
    TCaDocument* FSource = nullptr;
    TCaDocument* FMain = nullptr;
    std::string FCurrentFolder;
    TCaMergeProject* FEngine = nullptr;
    IMergeSourceLoader* FLoader = nullptr;
};

} // namespace kvld
