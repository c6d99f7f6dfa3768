/*
 * Lists the project folders found in the first working folder and loads the picked one into the
 * source document. The working folders are edited in place in the TCaWorkDirReader, whose front
 * entry is the current folder, and Close saves them. A folder change ends in ScanCurrentFolder,
 * which rebuilds FEntries; VisibleEntries filters that list without touching it, and Pick looks
 * the chosen name up in it. Pick needs the source document and the loader set beforehand, while
 * the engine is optional.
 */
#include "Forms/Merge/kvldMergeProjectChooser.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// Below this version a project cannot be merged.
constexpr const char* kLowestMergeVersion = "1.00.0010";

bool ContainsText(std::string_view Text, std::string_view Part)
{
    return LowerCase(Text).find(LowerCase(Part)) != std::string::npos;
}

// Whether Path lies in Folder (both as written, any separator).
bool LiesIn(std::string_view Path, const std::string& Folder)
{
    if (Folder.empty())
        return false;
    const std::string path = fs::path(Path).lexically_normal().generic_string();
    // The appended empty part leaves a trailing separator, so folder "D:/p/a" becomes "D:/p/a/"
    // and does not match a file under "D:/p/ab/".
    const std::string folder = (fs::path(Folder).lexically_normal() / "").generic_string();
    return path.rfind(folder, 0) == 0;
}

} // namespace

TMergeProjectChooser::TMergeProjectChooser(TCaWorkDirReader& WorkDirs, fs::path ProgramFolder)
    : FWorkDirs(WorkDirs), FProgramFolder(std::move(ProgramFolder))
{
    ScanCurrentFolder();
}

void TMergeProjectChooser::SetDocuments(TCaDocument* Source, TCaDocument* Main, std::string_view MainFolder)
{
    FSource = Source;
    FMain = Main;
    FCurrentFolder = std::string(MainFolder);
    // Drops the final separator; the test before it matters because pop_back on an empty string is
    // undefined.
    if (!FCurrentFolder.empty())
        FCurrentFolder.pop_back();
}

fs::path TMergeProjectChooser::Resolve(const std::string& Folder) const
{
    std::error_code error;
    const fs::path inProgram = FProgramFolder / Folder;
    // A relative folder goes under the program folder only if it exists there; otherwise it stays
    // as written and resolves against the process's current directory.
    if (!Folder.empty() && fs::path(Folder).is_relative() && fs::exists(inProgram, error))
        return inProgram;
    return Folder;
}

std::vector<std::string> TMergeProjectChooser::FolderBoxItems() const
{
    // This is a copy, so the extra entry for clearing does not end up among the stored folders.
    std::vector<std::string> items = FWorkDirs.GetWorkDirs();
    if (items.size() > 1)
        items.emplace_back(kClearOtherFolders);
    return items;
}

void TMergeProjectChooser::ChooseFolder(int Index)
{
    std::vector<std::string>& dirs = FWorkDirs.GetWorkDirs();
    if (Index < 0 || Index > static_cast<int>(dirs.size()))
        return;
    // The index just past the folders stands for the clearing entry: with three folders, 0 to 2
    // choose a folder and 3 asks to clear.
    if (Index == static_cast<int>(dirs.size())) {
        if (dirs.size() > 1 && Notifier().ShowMessage(TMessageKind::Confirmation, "确定要清除其它工作目录吗？", "询问"))
            dirs.resize(1);
        return;
    }
    // Moves one folder to the front and keeps the order of the rest: index 2 of A, B, C, D gives
    // C, A, B, D.
    std::rotate(dirs.begin(), dirs.begin() + Index, dirs.begin() + Index + 1);
    ScanCurrentFolder();
}

void TMergeProjectChooser::AddFolder(const fs::path& Folder)
{
    std::string folder = (Folder / "").string();
    const std::string program = (FProgramFolder / "").string();
    if (!FProgramFolder.empty() && folder.find(program) != std::string::npos)
        FWorkDirs.SetUseDefault(true);
    std::vector<std::string>& dirs = FWorkDirs.GetWorkDirs();
    auto found = std::find(dirs.begin(), dirs.end(), folder);
    if (found != dirs.end()) {
        std::rotate(dirs.begin(), found, found + 1);
    } else {
        // Makes room before the insertion: five folders are cut to four, and the new one brings
        // the count back to five.
        if (dirs.size() >= kMaxWorkDirs)
            dirs.resize(kMaxWorkDirs - 1);
        dirs.insert(dirs.begin(), folder);
    }
    ScanCurrentFolder();
}

void TMergeProjectChooser::ScanCurrentFolder()
{
    FEntries.clear();
    const std::vector<std::string>& dirs = FWorkDirs.GetWorkDirs();
    if (dirs.empty())
        return;
    const fs::path folder = Resolve(dirs.front());
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty iteration instead of an
    // exception, so the list stays empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Hidden folders are not listed.
        if (name.empty() || name.front() == '.' || !entry.is_directory(error))
            continue;
        const fs::path mainFile = entry.path() / kMainFileName;
        if (fs::is_regular_file(mainFile, error))
            FEntries.push_back({name, mainFile.string()});
    }
    // The order the file system delivers is no order at all here.
    std::sort(FEntries.begin(), FEntries.end(), [](const TEntry& A, const TEntry& B) { return A.Name < B.Name; });
}

std::vector<TMergeProjectChooser::TEntry> TMergeProjectChooser::VisibleEntries(std::string_view Filter) const
{
    std::vector<TEntry> shown;
    for (const TEntry& entry : FEntries) {
        if (!Filter.empty() && !ContainsText(entry.Name, Filter))
            continue;
        if (LiesIn(entry.Path, FCurrentFolder))
            continue;
        shown.push_back(entry);
    }
    return shown;
}

void TMergeProjectChooser::ResetSource()
{
    if (FSource)
        FSource->NewProject();
}

bool TMergeProjectChooser::Pick(std::string_view Name, bool RowChosen)
{
    if (!RowChosen) {
        ShowInformation("请选择要合并的工程！");
        return false;
    }
    auto entry = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) { return E.Name == Name; });
    if (entry == FEntries.end() || !FSource || !FLoader)
        return false;
    const fs::path path = Resolve(entry->Path);
    std::error_code error;
    if (!fs::exists(path, error)) {
        ShowInformation("该文件不存在！");
        return false;
    }
    try {
        // The version is read before Load, so a project that is too old is turned down without
        // being loaded.
        const std::string version = FLoader->ReadFileVersion(path);
        if (CompareStr(version, kLowestMergeVersion) < 0) {
            ShowInformation("工程文件版本较低，无法兼容合并！");
            ResetSource();
            return false;
        }
        FLoader->Load(*FSource, path, version);
        // Without an engine, a successful load is enough; otherwise both engine calls must
        // succeed, the documents being handed over before the check.
        if (!FEngine || (FEngine->SetDocuments(FMain, FSource) && FEngine->CheckProjects()))
            return true;
        ResetSource();
        return false;
    } catch (const std::exception&) {
        // Reached by exceptions from the version read, the load or the engine; the reset discards
        // whatever was partly loaded into the source.
        ShowError("工程文件已损坏，打开失败！");
        ResetSource();
        return false;
    }
}

void TMergeProjectChooser::Close()
{
    FWorkDirs.Save();
}

} // namespace kvld
