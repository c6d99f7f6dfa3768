/*
 * Offers the project's sheets as tickable nodes and copies the drawing files of the ticked ones
 * into a chosen folder. The constructor makes one node per sheet in list order, and OK relies on
 * it: node i stands for sheet i, so neither list may be reordered in between. OK settles the
 * folder through PrepareFolder, copies file by file with an overwrite question, and at the end
 * stores the folder in the settings file, where the next constructor finds it.
 */
#include "Forms/Sheets/kvldExportPage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <exception>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::string_view kExportPagePath = "EXPORTPAGEPATH";

// Looks at the root's direct children only and takes the first match. An empty node means not
// found, which the callers test as false.
TXmlNode ExportElement(const TXmlDocument& Document)
{
    if (!Document.Root())
        return {};
    for (const TXmlNode& child : Document.Root().Children())
        if (child.Name() == kExportPagePath)
            return child;
    return {};
}

bool LoadSettings(TXmlDocument& Document, const fs::path& SettingsFile)
{
    // With the error code, an unreadable path counts as a missing file instead of throwing.
    std::error_code ec;
    return fs::exists(SettingsFile, ec) && Document.LoadFromFile(SettingsFile);
}

} // namespace

std::string ReadExportFolder(const fs::path& SettingsFile)
{
    TXmlDocument document;
    if (!LoadSettings(document, SettingsFile))
        return {};
    const TXmlNode element = ExportElement(document);
    return element ? element.Text() : std::string();
}

void RememberExportFolder(const fs::path& SettingsFile, const std::string& Folder)
{
    TXmlDocument document;
    if (!LoadSettings(document, SettingsFile))
        return;
    if (TXmlNode element = ExportElement(document)) {
        element.SetText(Folder);
        document.SaveToFile(SettingsFile);
    }
}

TExportPage::TExportPage(TCaProject* Project, fs::path SettingsFile, const std::string& DefaultFolder)
    : FProject(Project), FSettingsFile(std::move(SettingsFile))
{
    TCaBluePrintList* sheets = FProject ? FProject->GetBluePrintList() : nullptr;
    const TCaBluePrint* current = sheets ? sheets->GetCurrentBluePrint() : nullptr;
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        const TCaBluePrint* sheet = sheets->EntryAt(i);
        // The extension keeps its dot: a sheet "Plan 1" whose image file is "a.dwg" becomes the
        // node "Plan 1.dwg", which is also the name of the exported file.
        const std::string extension = fs::path(PathWithSeparators(sheet->GetImageFileName())).extension().string();
        FNodes.push_back({sheet->GetName() + extension, sheet == current});
    }
    Folder = ReadExportFolder(FSettingsFile);
    if (Folder.empty())
        Folder = DefaultFolder;
}

void TExportPage::CheckAll(bool Checked)
{
    for (TNode& node : FNodes)
        node.Checked = Checked;
}

bool TExportPage::PrepareFolder(std::string& Target)
{
    // Works on a trimmed copy, so the text in Folder stays as typed.
    Target = TrimText(Folder);
    if (Target.empty()) {
        ShowInformation("请先输入保存图纸的目录！");
        FFocusFolder = true;
        return false;
    }
    std::error_code ec;
    const fs::path path = PathWithSeparators(Target);
    if (!fs::is_directory(path, ec)) {
        // Without an Ask callback a missing folder is not created and the export ends here.
        if (!Ask || Ask("目录不存在,是否要新建？") != mrYes)
            return false;
        bool made = false;
        try {
            made = fs::create_directories(path, ec) && !ec;
        } catch (const std::exception&) {
            made = false;
        }
        if (!made) {
            ShowInformation("目录创建不成功,请确认输入的目录是否有效！");
            return false;
        }
    }
    Target = WithTrailingBackslash(Target);
    return true;
}

// Files copied before a cancelled overwrite question stay in the folder, and the dialog remains
// open. A "no" skips that one sheet, and without Ask existing files are kept.
bool TExportPage::OK()
{
    FFocusFolder = false;
    if (!FProject)
        return false;
    std::string folder;
    if (!PrepareFolder(folder))
        return false;
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    TcaBluePrintFileList* files = FProject->GetBluePrintFileList();
    const fs::path drawings = files ? GetBluePrintFileFolder(*files) : fs::path();
    bool anyTicked = false;
    for (std::size_t i = 0; i < FNodes.size(); ++i) {
        if (!FNodes[i].Checked)
            continue;
        // Records the tick, not the copy: a ticked sheet whose overwriting is declined counts too.
        anyTicked = true;
        const TCaBluePrint* sheet = sheets.EntryAt(static_cast<int>(i));
        if (!sheet)
            continue;
        const std::string target = folder + FNodes[i].Text;
        const fs::path targetPath = PathWithSeparators(target);
        std::error_code ec;
        if (fs::exists(targetPath, ec)) {
            const int answer = Ask ? Ask(target + "\r\n文件已经存在，是否覆盖？") : mrNo;
            if (answer == mrCancel)
                return false;
            if (answer != mrYes)
                continue;
        }
        // A relative name keeps only its last part: "sub/a.dwg" is looked up as "a.dwg" in the
        // drawings folder. An absolute path is used unchanged.
        fs::path source = PathWithSeparators(sheet->GetImageFileName());
        if (!source.is_absolute() && !drawings.empty())
            source = drawings / source.filename();
        // A failed copy is not reported.
        CopyFileOver(source, targetPath);
    }
    if (!anyTicked) {
        ShowInformation("没有选择要导出的文件，请先选择！");
        return false;
    }
    ShowInformation("选择的文件已成功导出到指定的目录！");
    // Stores the trimmed text, without the backslash PrepareFolder added to its own result.
    RememberExportFolder(FSettingsFile, std::string(TrimText(Folder)));
    return true;
}

} // namespace kvld
