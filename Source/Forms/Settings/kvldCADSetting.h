#pragma once
// What the recognition options dialog "CAD识别选项" decides, without its
// widgets: the checked values typed into option rows, saving the user's copy
// of "CAD识别选项.xml", reading the file back when edits are abandoned, and
// the defaults restored.
#include <filesystem>
#include <string>

class TCaCADSettingViewItem;

namespace kvld {

class TCADSetting {
public:
    // The user's copy under the per-user program folder.
    TCADSetting();

    const std::filesystem::path& GetFile() const { return FFile; }
    void SetFile(const std::filesystem::path& File) { FFile = File; }
    bool GetModified() const { return FModified; }

    // Checks the text for the option behind Row; a valid (possibly corrected)
    // value goes into the option and the row. False with the message otherwise.
    bool SetValue(TCaCADSettingViewItem& Row, std::string& Text, std::string& Message);
    // "确定": with edits the program's list is written to the file; false when
    // it could not be written.
    bool Save();
    // "取消": with edits the file is read into a new list that replaces the
    // program's only when reading succeeded; otherwise the list in memory is
    // kept and Message says why.
    bool Discard(std::string& Message);
    // "恢复默认": every option takes its default.
    void RestoreDefaults();

private:
    std::filesystem::path FFile;
    bool FModified = false;
};

} // namespace kvld
