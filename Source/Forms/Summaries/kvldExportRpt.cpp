/*
 * Drives a two-step export choice and derives the list of target files from it. Init takes the
 * print list and starting values, Next moves from the format page to the option page and then
 * checks name and folder, and the click and setter methods change choices in between. FFiles is
 * derived state, rebuilt from scope, folder, name and extension when one of the first three
 * changes. The free functions at the end read and write the remembered folders as XML, independent
 * of a dialog object.
 */
#include "Forms/Summaries/kvldExportRpt.h"

#include "Forms/Summaries/kvldReportPreview.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

// The position in this array is the value of FFormat, and the code tests positions directly: Next
// singles out 0, GenFilename 0 and 1. Reordering the entries means changing those tests too.
const std::array<TExportFormat, 3> kExportFormats{{
    {"快速精细导出Excel(*.xlsx)", ".xlsx", kExportFast},
    {"报表样式导出模式(*.xlsx)", ".xlsx", kExportReportStyle},
    {"Quelto算量报表文件(*.vrx)", ".vrx", kExportReportFile},
}};

namespace {

constexpr std::string_view kDefaultName = "报表";

// The entry's name part, the whole entry without "】".
std::string NamePart(const std::string& Entry)
{
    const std::optional<TReportEntryParts> parts = SplitReportEntry(Entry);
    return parts ? parts->FName : Entry;
}

bool WithSeparator(std::string_view Folder) { return Folder.ends_with('/') || Folder.ends_with('\\'); }

} // namespace

bool TExportRpt::Init(std::vector<TExportEntry> PrintList, int Selected, std::vector<std::string> Folders,
                      std::string StartFolder)
{
    if (PrintList.empty())
        return false;
    FPrintList = std::move(PrintList);
    FFormat = 0;
    FDefaultName = std::string(kDefaultName);
    // PrintList has been moved from by now, so the entry is read from FPrintList. An index outside
    // the list, such as -1, or an entry that does not split keeps "报表" as the default name.
    if (Selected >= 0 && Selected < static_cast<int>(FPrintList.size()))
        if (const std::optional<TReportEntryParts> parts = SplitReportEntry(FPrintList[static_cast<std::size_t>(Selected)].FText))
            FDefaultName = parts->FName;
    FName = FDefaultName;
    FPage = TPage::Formats;
    FFolders = std::move(Folders);
    // FFolders must be filled first, because the fallback takes its front element; with neither a
    // start folder nor remembered ones, the folder starts empty.
    FFolder = !StartFolder.empty() ? std::move(StartFolder) : FFolders.empty() ? std::string() : FFolders.front();
    return true;
}

TExportRpt::TNext TExportRpt::Next()
{
    if (FPage == TPage::Formats) {
        if (FFormat < 0 || FFormat >= static_cast<int>(kExportFormats.size())) {
            Notifier().ShowMessage(TMessageKind::Warning, "请先选中一个导出类型。", "警告");
            return TNext::Stay;
        }
        const TExportFormat& format = kExportFormats[static_cast<std::size_t>(FFormat)];
        FExtension = std::string(format.FExtension);
        FKind = format.FKind;
        if (FFormat == 0) {
            // Going back and forward again must not list these two scopes twice, so they are added
            // only when absent.
            for (std::string_view option : {kScopeChecked, kScopeAll})
                if (std::find(FOptions.begin(), FOptions.end(), option) == FOptions.end())
                    FOptions.emplace_back(option);
            FExportOptionVisible = true;
            const bool anyChecked =
                std::any_of(FPrintList.begin(), FPrintList.end(), [](const TExportEntry& Entry) { return Entry.FChecked; });
            FCheckedScopeEnabled = anyChecked;
            FExportOptionEnabled = true;
            // Must be set before OptionsClick, which passes the flag on to ExportOptionClick. With
            // three entries and one checked, scope 1 is chosen and FFiles still holds a single
            // path, built from FName.
            FExportOptionChecked = true;
            OptionsClick(anyChecked ? 1 : 2);
        } else {
            FOptions.resize(1);
            FOptionIndex = std::min(FOptionIndex, 0);
            FExportOptionVisible = false;
        }
        FPage = TPage::Options;
        GenFilename();
        if (FFiles.size() == 1)
            FNameEnabled = true;
        return TNext::ShowOptions;
    }
    if (!IsValidFileName(TrimText(FName))) {
        Notifier().ShowMessage(TMessageKind::Information, "文件名中包含非法字符！", "提示");
        return TNext::FocusName;
    }
    std::error_code error;
    if (!fs::is_directory(PathWithSeparators(FFolder), error)) {
        Notifier().ShowMessage(TMessageKind::Error, "路径\"" + FFolder + "\"不存在。\n请输入正确的导出路径。", "错误");
        return TNext::FocusFolder;
    }
    // A folder already remembered keeps its place here; FoldersToKeep is what moves it to the
    // front.
    if (std::find(FFolders.begin(), FFolders.end(), FFolder) == FFolders.end())
        FFolders.insert(FFolders.begin(), FFolder);
    if (FOptionIndex >= 0 && FOptionIndex <= 2)
        FScope = FOptionIndex;
    return TNext::Accept;
}

void TExportRpt::Prev() { FPage = TPage::Formats; }

// A scope click replaces a typed name with the default one. Scope 0 disables the single-file
// option but keeps its value, so returning to scope 1 or 2 applies it again. GenFilename runs last
// and rebuilds the list ExportOptionClick left.
void TExportRpt::OptionsClick(int Index)
{
    FOptionIndex = Index;
    FName = FDefaultName;
    if (Index == 1 || Index == 2) {
        FExportOptionEnabled = true;
        ExportOptionClick(FExportOptionChecked);
    } else if (Index == 0) {
        FExportOptionEnabled = false;
        FNameEnabled = true;
    }
    GenFilename();
}

void TExportRpt::ExportOptionClick(bool Checked)
{
    FExportOptionChecked = Checked;
    FNameEnabled = Checked;
    FFiles.clear();
    if (Checked)
        FFiles.push_back(FileOf(FName));
    else
        FillEntryFiles(FOptionIndex);
}

void TExportRpt::SetFolder(std::string Folder)
{
    FFolder = std::move(Folder);
    GenFilename();
}

void TExportRpt::SetName(std::string Name)
{
    FName = std::move(Name);
    GenFilename();
}

bool TExportRpt::NameExit()
{
    if (TrimText(FName).empty()) {
        Notifier().ShowMessage(TMessageKind::Error, "文件名不能为空，请重新输入。", "错误");
        return false;
    }
    GenFilename();
    return true;
}

std::string TExportRpt::FileOf(std::string_view Name) const
{
    std::string file = FFolder;
    if (!WithSeparator(file))
        file += '/';
    return file + std::string(Name) + FExtension;
}

void TExportRpt::FillEntryFiles(int Scope)
{
    // Appends without clearing, so callers empty FFiles first. With entries A, B and C, of which A
    // and C are checked, scope 1 adds two paths, scope 2 adds three and another scope adds none.
    for (const TExportEntry& entry : FPrintList)
        if (Scope == 2 || (Scope == 1 && entry.FChecked))
            FFiles.push_back(FileOf(NamePart(entry.FText)));
}

void TExportRpt::GenFilename()
{
    FFiles.clear();
    if ((FFormat == 0 || FFormat == 1) && FExportOptionChecked) {
        FFiles.push_back(FileOf(FName));
        return;
    }
    if (FOptionIndex == 0) {
        FFiles.push_back(FileOf(FName));
        return;
    }
    FillEntryFiles(FOptionIndex);
    // When just one entry remains, its path takes the typed name instead of the entry's; with two
    // or more, FName plays no part.
    if (FFiles.size() == 1)
        FFiles.front() = FileOf(FName);
}

std::vector<std::string> TExportRpt::FoldersToKeep() const
{
    // With B current and A, B, C remembered, the answer is B, A, C.
    std::vector<std::string> folders{FFolder};
    for (const std::string& folder : FFolders)
        if (folder != FFolder)
            folders.push_back(folder);
    return folders;
}

bool TExportRpt::IsRefusedNameChar(char32_t Char)
{
    return std::u32string_view(U"\"*./:<>?[]\\|").find(Char) != std::u32string_view::npos;
}

// ---- the remembered folders ------------------------------------------------

namespace {

constexpr std::string_view kHistoryFile = "History.xml";

TXmlNode FindChild(const TXmlNode& Parent, std::string_view Name)
{
    if (Parent)
        for (const TXmlNode& child : Parent.Children())
            if (child.Name() == Name)
                return child;
    return {};
}

struct THistoryFiles {
    fs::path FShipped;
    fs::path FUser;
};

THistoryFiles HistoryFiles(const fs::path& ProgramDataFolder, const fs::path& UserFolder)
{
    // The parameter hides the function of the same name, hence the kvld:: qualifier. An empty
    // argument selects the standard folder, so a caller can point either file elsewhere.
    return {(ProgramDataFolder.empty() ? kvld::ProgramDataFolder() : ProgramDataFolder) / "系统数据" / kHistoryFile,
            (UserFolder.empty() ? UserProgramFolder() : UserFolder) / "系统数据" / kHistoryFile};
}

// Loads the user's file, else the shipped one; false when neither reads.
bool LoadHistory(TXmlDocument& Document, const THistoryFiles& Files)
{
    std::error_code error;
    for (const fs::path& file : {Files.FUser, Files.FShipped})
        if (fs::is_regular_file(file, error))
            return Document.LoadFromFile(file) && Document.Root();
    return false;
}

} // namespace

std::vector<std::string> LoadExportFolders(const fs::path& ProgramDataFolder, const fs::path& UserFolder)
{
    TXmlDocument document;
    std::vector<std::string> folders;
    if (!LoadHistory(document, HistoryFiles(ProgramDataFolder, UserFolder)))
        return folders;
    for (const TXmlNode& item : FindChild(FindChild(document.Root(), "PREVIEW"), "EXPORTPATH").Children())
        if (item.Name() == "ITEM")
            folders.push_back(item.Text());
    return folders;
}

void SaveExportFolders(const std::vector<std::string>& Folders, const fs::path& ProgramDataFolder,
                       const fs::path& UserFolder)
{
    const THistoryFiles files = HistoryFiles(ProgramDataFolder, UserFolder);
    TXmlDocument document;
    // With no user file yet, the shipped one is loaded, and its other elements are carried into
    // the user's copy on saving.
    if (!LoadHistory(document, files))
        document.CreateRoot("Root");
    TXmlNode preview = FindChild(document.Root(), "PREVIEW");
    if (!preview)
        preview = document.Root().AddChild("PREVIEW");
    TXmlNode paths = FindChild(preview, "EXPORTPATH");
    if (!paths)
        paths = preview.AddChild("EXPORTPATH");
    for (TXmlNode child : paths.Children())
        child.Remove();
    for (const std::string& folder : Folders)
        paths.AddChild("ITEM").SetText(folder);
    // A first save may find no folder yet. This overload accepts existing folders and throws
    // filesystem_error when one cannot be created.
    fs::create_directories(files.FUser.parent_path());
    document.SaveToFile(files.FUser);
}

} // namespace kvld
