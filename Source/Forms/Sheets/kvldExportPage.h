#pragma once
// What the sheet export dialog decides, without its widgets: one ticked or
// unticked node per sheet, the folder (remembered in the work-directory
// settings as EXPORTPAGEPATH), and the copying of the ticked sheets' drawing
// files into it with the overwrite question.
#include "Forms/Sheets/kvldSheetPanelHost.h"

#include <filesystem>
#include <string>
#include <vector>

class TCaProject;

namespace kvld {

// The remembered export folder of the settings file; empty when the file or
// its element is missing or cannot be read.
std::string ReadExportFolder(const std::filesystem::path& SettingsFile);
// Only when the file and its EXPORTPAGEPATH element exist: the element's text
// becomes the folder.
void RememberExportFolder(const std::filesystem::path& SettingsFile, const std::string& Folder);

class TExportPage {
public:
    struct TNode {
        std::string Text;  // the sheet's name and its drawing file's extension
        bool Checked = false;
    };

    // The nodes of the project's sheets, the current one ticked; the folder
    // remembered, else DefaultFolder.
    TExportPage(TCaProject* Project, std::filesystem::path SettingsFile, const std::string& DefaultFolder);

    std::vector<TNode>& Nodes() { return FNodes; }
    void CheckAll(bool Checked);
    std::string Folder;
    // Asked whether a missing folder is made and whether an existing file is
    // overwritten.
    TAskYesNoCancel Ask;

    // "确定": true when the dialog closes (with OK).
    bool OK();
    bool FocusFolder() const { return FFocusFolder; }

private:
    bool PrepareFolder(std::string& Target);

    TCaProject* FProject;
    std::filesystem::path FSettingsFile;
    std::vector<TNode> FNodes;
    bool FFocusFolder = false;
};

} // namespace kvld
