#pragma once
// What the save-as dialog decides, without its widgets: the working folders it
// offers (those of the working-folder store itself, not a copy), a folder
// browsed to, and the checks of the new name and folder before the dialog may
// close with OK.
#include <string>
#include <string_view>
#include <vector>

class TCaWorkDirReader;

namespace kvld {

class TSaveAsDialog {
public:
    enum class TField { None, Name, WorkDir };

    explicit TSaveAsDialog(TCaWorkDirReader& Reader) : FReader(Reader) {}

    // The store's working folders, or its current working folder when it has none.
    std::vector<std::string> WorkDirEntries() const;
    // A browsed folder (a separator added when missing) goes to the front of
    // the list, also when the list holds it already.
    void AddBrowsedFolder(std::string_view Folder);

    // The checks in order; a refusal is shown and answers the field to take
    // the focus. When all pass the store is saved and the results are kept.
    TField Accept(std::string_view Name, std::string_view WorkDir);
    const std::string& GetNewProjectName() const { return FNewProjectName; }
    const std::string& GetWorkDir() const { return FWorkDir; }

private:
    TCaWorkDirReader& FReader;
    std::string FNewProjectName;
    std::string FWorkDir;
};

// The project units dialog's entries, in their order.
const std::vector<std::string>& ProjectUnitTexts();
// The entry of that text; -1 when it is none of them.
int ProjectUnitIndex(std::string_view Unit);

} // namespace kvld
