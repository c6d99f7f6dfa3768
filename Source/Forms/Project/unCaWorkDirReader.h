#pragma once
// The working folders and the recently opened projects, kept in "History.xml"
// of the system data: the use-the-default-folder choice of the project dialogs,
// the working folders (the first is the default one) and the main files of the
// projects opened last, most recent first. The dialogs change the lists directly
// and call Save afterwards.
//
// The file is shipped with the program and never created: without one the lists
// live in memory only. What Save writes goes to the user's copy of the file,
// which Load reads in preference to the shipped one.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaWorkDirReader {
public:
    // At most this many recent projects are kept.
    static constexpr std::size_t kMaxRecentProjects = 9;

    // The history file of ProgramDataFolder's "系统数据", overlaid by the one of
    // UserFolder's (empty: kvld::ProgramDataFolder() and kvld::UserProgramFolder()).
    explicit TCaWorkDirReader(std::filesystem::path ProgramDataFolder = {}, std::filesystem::path UserFolder = {});

    // Reads the user's file, else the shipped one; neither: nothing changes.
    void Load();
    // Writes the flag and both lists over those of the file Load reads (its
    // other elements are kept) into the user's file; nothing without a file.
    void Save();

    // The first working folder; without one the folder "工程文件" of the
    // user's program folder. Ends with a separator.
    std::filesystem::path GetDefaultFolder() const;
    // An existing main file goes to the top (moved when present, else inserted,
    // dropping the oldest beyond the limit) and the file is saved; a path of no
    // existing file changes nothing.
    void AddRecentProject(std::string_view MainFile);
    // Removes the path when present and saves.
    void RemoveRecentProject(std::string_view MainFile);

    bool GetUseDefault() const { return FUseDefault; }
    void SetUseDefault(bool Value) { FUseDefault = Value; }
    std::vector<std::string>& GetWorkDirs() { return FWorkDirs; }
    const std::vector<std::string>& GetWorkDirs() const { return FWorkDirs; }
    std::vector<std::string>& GetRecentProjects() { return FRecentProjects; }
    const std::vector<std::string>& GetRecentProjects() const { return FRecentProjects; }

    const std::filesystem::path& GetShippedFile() const { return FShippedFile; }
    const std::filesystem::path& GetUserFile() const { return FUserFile; }

private:
    // The file Load reads; empty when neither exists.
    std::filesystem::path SourceFile() const;

    std::filesystem::path FShippedFile;
    std::filesystem::path FUserFile;
    bool FUseDefault = false;
    std::vector<std::string> FWorkDirs;
    std::vector<std::string> FRecentProjects;
};

// The program's one store, made on first use (the main window's set-up reads it).
TCaWorkDirReader& GetWorkDirReader();
