#pragma once
// The rules of the export dialog "导出报表选项" without widgets: the two steps
// (the format, then scope, folder and name), the files the export will write,
// the checks before it closes, and the export folders remembered in the
// "History.xml" of the system data.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TExportFormat {
    std::string_view FCaption;
    std::string_view FExtension;
    int FKind;
};
// In the order of the dialog's list.
extern const std::array<TExportFormat, 3> kExportFormats;

// Export kinds the preview runs.
enum : int { kExportReportStyle = 1, kExportReportFile = 5, kExportFast = 6 };

inline constexpr std::string_view kScopeShown = "导出当前显示的报表";
inline constexpr std::string_view kScopeChecked = "导出当前选中的报表";
inline constexpr std::string_view kScopeAll = "导出列表中所有报表";

struct TExportEntry {
    std::string FText;
    bool FChecked = false;
};

class TExportRpt {
public:
    enum class TPage { Formats, Options };
    // What Next asks of the form.
    enum class TNext { Stay, ShowOptions, FocusName, FocusFolder, Accept };

    // Takes the print list and the selected entry's index, and the folders
    // remembered; the export starts in StartFolder (the project's folder),
    // else in the folder remembered last. False without entries.
    bool Init(std::vector<TExportEntry> PrintList, int Selected, std::vector<std::string> Folders,
              std::string StartFolder = {});

    // The format page's choice (-1: none) and the option page's scope choice.
    void SetFormat(int Index) { FFormat = Index; }
    int Format() const { return FFormat; }
    TNext Next();
    void Prev();
    // A click on a scope (rgOptionsClick) and on "导出到同一份.xlsx文件".
    void OptionsClick(int Index);
    void ExportOptionClick(bool Checked);
    // Typing in the folder, name and overwrite box refreshes the file list.
    void SetFolder(std::string Folder);
    void SetName(std::string Name);
    void SetOverwrite(bool Overwrite) { FOverwrite = Overwrite; }
    // The name box loses the focus: false, with the message, for an empty name.
    bool NameExit();
    // Refreshes the list of files the export will write (actGenFilename).
    void GenFilename();
    // The folders to remember: the current one first, then the others in order.
    std::vector<std::string> FoldersToKeep() const;

    // A typed character the name may not hold.
    static bool IsRefusedNameChar(char32_t Char);

    TPage Page() const { return FPage; }
    const std::vector<std::string>& Options() const { return FOptions; }
    int OptionIndex() const { return FOptionIndex; }
    bool CheckedScopeEnabled() const { return FCheckedScopeEnabled; }
    bool ExportOptionVisible() const { return FExportOptionVisible; }
    bool ExportOptionEnabled() const { return FExportOptionEnabled; }
    bool ExportOptionChecked() const { return FExportOptionChecked; }
    bool NameEnabled() const { return FNameEnabled; }
    bool PrevEnabled() const { return FPage == TPage::Options; }
    std::string_view NextCaption() const { return FPage == TPage::Options ? "导出" : "下一步>"; }
    const std::vector<std::string>& Files() const { return FFiles; }
    const std::vector<std::string>& Folders() const { return FFolders; }

    // The result, read after the dialog closed with OK.
    int Kind() const { return FKind; }
    int Scope() const { return FScope; }
    const std::string& Folder() const { return FFolder; }
    const std::string& Name() const { return FName; }
    const std::string& DefaultName() const { return FDefaultName; }
    bool Overwrite() const { return FOverwrite; }
    bool AutoName() const { return false; }
    const std::string& Extension() const { return FExtension; }
    int SameWorkbookFlag() const { return FExportOptionChecked ? 1 : 2; }

private:
    std::string FileOf(std::string_view Name) const;
    void FillEntryFiles(int Scope);

    std::vector<TExportEntry> FPrintList;
    std::vector<std::string> FFolders;
    std::vector<std::string> FOptions{std::string(kScopeShown)};
    std::vector<std::string> FFiles;
    std::string FFolder;
    std::string FName;
    std::string FDefaultName;
    std::string FExtension;
    TPage FPage = TPage::Formats;
    int FFormat = -1;
    int FOptionIndex = 0;
    int FKind = 0;
    int FScope = 0;
    bool FCheckedScopeEnabled = true;
    bool FExportOptionVisible = true;
    bool FExportOptionEnabled = true;
    bool FExportOptionChecked = false;
    bool FNameEnabled = true;
    bool FOverwrite = false;
};

// The export folders of "History.xml" (PREVIEW/EXPORTPATH/ITEM, most recent
// first) from the user's copy of the system data, else the shipped one; none
// when neither file holds them.
std::vector<std::string> LoadExportFolders(const std::filesystem::path& ProgramDataFolder = {},
                                           const std::filesystem::path& UserFolder = {});
// Replaces the remembered folders in the user's copy, keeping the file's other
// elements; the file is made when there is none.
void SaveExportFolders(const std::vector<std::string>& Folders, const std::filesystem::path& ProgramDataFolder = {},
                       const std::filesystem::path& UserFolder = {});

} // namespace kvld
