#pragma once
// What the new-project wizard decides, without its widgets: the project's name
// and folder, the bill and quota libraries and rules offered and remembered,
// the drawing files taken and their scales, and the checks before a page may
// be left. The project of the document handed in is filled in place; nothing
// is written into the project folder before Finish.
#include "Forms/Project/kvldDrawingFiles.h"
#include "Library/Files/kvldFileFunc.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaDocument;
class TCaTempBluePrint;
class TCaWorkDirReader;

namespace kvld {

inline constexpr const char* kClearAllWorkDirs = "清除所有...";

// A library or rule entry: the text shown and the file behind it (the
// library's "Default.INI" or the rule file).
struct TNamedFile {
    std::string FCaption;
    std::filesystem::path FFile;
};

struct TNewProjectFolders {
    // Holds "系统数据" as shipped.
    std::filesystem::path FProgram;
    // Holds "清单定额库".
    std::filesystem::path FLibraryRoot;
    // Where the choice files are written; read first when they exist there.
    std::filesystem::path FUser;
    // The default project folder, with a separator.
    std::filesystem::path FDefaultProject;
};

// The program's: the program data folder, the library root, the user's
// program folder and the default working folder.
TNewProjectFolders ProgramNewProjectFolders();

// "工程名称：(不能包含以下字符 \,/,:,*,?,",<,>,|)".
std::string JobNameCaption();

class TNewProjectWizard {
public:
    enum class TField { None, Name, WorkDir, BillLib };

    TNewProjectWizard(TCaWorkDirReader& Reader, TNewProjectFolders Folders);
    ~TNewProjectWizard();
    TNewProjectWizard(const TNewProjectWizard&) = delete;
    TNewProjectWizard& operator=(const TNewProjectWizard&) = delete;

    void SetDocument(TCaDocument* Document) { FDocument = Document; }
    TCaDocument* GetDocument() const { return FDocument; }

    // ---- Name, folder, libraries and rules ----
    // The libraries found, the remembered ones selected (else the first), and
    // the rules of each.
    void FillLibraries();
    const std::vector<TNamedFile>& QuotaLibs() const { return FQuotaLibs; }
    const std::vector<TNamedFile>& BillLibs() const { return FBillLibs; }
    const std::vector<TNamedFile>& QuotaRules() const { return FQuotaRules; }
    const std::vector<TNamedFile>& BillRules() const { return FBillRules; }
    int FQuotaLib = -1;
    int FBillLib = -1;
    int FQuotaRule = -1;
    int FBillRule = -1;
    // "无" appended to both library lists where it is not one of them (the
    // import wizard offers a project without a library).
    void AppendNoLibrary();
    // A new bill library refills the bill rules from the edition it names.
    void SelectBillLib(int Index);

    // Takes the store's working folders (the same list) and flag.
    void EnterJobInfo();
    // The working folders, then "清除所有..." when there is one.
    std::vector<std::string> WorkDirEntries() const;
    // "清除所有..." empties the list; a folder moves to the front.
    void ChooseWorkDirEntry(int Index);
    // A browsed folder goes to the front; at most 5 are kept.
    void AddBrowsedFolder(std::string_view Folder);
    bool GetUseDefault() const { return FUseDefault; }
    void SetUseDefault(bool Value) { FUseDefault = Value; }
    std::string DefaultFolderText() const { return FFolders.FDefaultProject.string(); }
    // Base folder + trimmed name; the base is empty without a working folder.
    std::string ProjectPath(std::string_view Name) const;
    // The checks of "下一步>" in order: the first refusal is shown and answers
    // the field to take the focus. When all pass the project is filled and the
    // choices are remembered.
    TField AcceptJobInfo(std::string_view Name);
    // The flag into the store (saved), the rule choices and the libraries into
    // the program's choice files.
    void LeaveJobInfo();

    // ---- Survey ----
    // The seismic grade defaults to "一级抗震"; the steel rule and summary way
    // are set each time.
    void EnterSurvey();

    // ---- Drawings ----
    void LoadFolderHistory() { FDrawings.LoadFolderHistory(); }
    void SaveFolderHistory() const { FDrawings.SaveFolderHistory(); }
    const std::vector<std::string>& FolderHistory() const { return FDrawings.FolderHistory(); }
    std::vector<std::string> ListDrawingFolder(std::string_view Folder) { return FDrawings.ListDrawingFolder(Folder); }
    std::vector<std::string> TakeChosenFiles(const std::vector<std::filesystem::path>& Files, std::string& Folder)
    {
        return FDrawings.TakeChosenFiles(Files, Folder);
    }
    // The project's sheets emptied and one temporary drawing per checked file.
    void MakeTempDrawings(std::string_view Folder, const std::vector<std::string>& FileNames, bool ImportCadScale);
    const std::vector<std::unique_ptr<TCaTempBluePrint>>& TempDrawings() const { return FDrawings.TempDrawings(); }
    bool IsScaleEditable(int Index) const { return FDrawings.IsScaleEditable(Index); }
    bool SetScaleText(int Index, std::string_view Text) { return FDrawings.SetScaleText(Index, Text); }
    const std::vector<TCaRememberedBP>& RememberedScales() const { return FDrawings.RememberedScales(); }
    TDrawingFilesChoice& Drawings() { return FDrawings; }

    // ---- Finish ----
    // The creation steps; false when the wizard is to stay open.
    bool Finish();

private:
    std::filesystem::path ProgramFile(const std::filesystem::path& Relative) const;
    std::filesystem::path UserFile(const std::filesystem::path& Relative) const;
    void FillBillRules();
    // The bill rules' folder of the chosen bill library's edition, below
    // "系统数据": "清单规则\13清单" for a 2013 library, else "清单规则\08清单".
    std::filesystem::path BillRuleFolder() const;

    TCaWorkDirReader& FReader;
    TNewProjectFolders FFolders;
    TCaDocument* FDocument = nullptr;
    bool FUseDefault = false;
    std::vector<TNamedFile> FQuotaLibs;
    std::vector<TNamedFile> FBillLibs;
    std::vector<TNamedFile> FQuotaRules;
    std::vector<TNamedFile> FBillRules;
    std::string FChosenBillLib, FChosenQuotaLib, FChosenBillRule, FChosenQuotaRule;
    TDrawingFilesChoice FDrawings;
};

} // namespace kvld
