#pragma once
// Reading one settings file of an opened project. A file that exists but cannot
// be read must neither stop the opening nor leave the project without its
// table: the user is told the file's name, the list takes the program's
// template for this session, and the user's file is kept from being written
// over when the project is saved.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class TCaProjectSettingsMngrs;

namespace kvld {

// Copies the template Name of TemplateFolder over Folder / Name (Folder made
// when needed); nothing when the template is missing.
void CopyTemplateFile(const std::filesystem::path& TemplateFolder, const std::filesystem::path& Folder,
                      const std::string& Name);

// Whether an opened project's steel settings file File (connection, hook, hoop
// and calculation settings) takes the program's template: when the project
// lacks it or was last saved by a file version before "1.00.0015".
bool SteelTemplateDue(const std::filesystem::path& File, std::string_view FileVersion);

// The message that names a settings file that could not be read.
std::string UnreadableSettingsFileText(const std::filesystem::path& File);

class TSettingsFileReader {
public:
    // Keeper records the files that must stay as they are; nullptr records none.
    explicit TSettingsFileReader(TCaProjectSettingsMngrs* Keeper) : FKeeper(Keeper) {}

    using TRead = std::function<void(const std::filesystem::path&)>;
    // Read(File); when it raises EReadError: the warning names File, the keeper
    // keeps File, and Read(Template) runs when the template exists (its own
    // failure passes to the caller). Answers false when File could not be read.
    bool Read(const std::filesystem::path& File, const std::filesystem::path& Template, const TRead& Read) const;

    // Read(File) when no reader is given, else Reader->Read(File, Template, Read).
    static bool Read(const TSettingsFileReader* Reader, const std::filesystem::path& File,
                     const std::filesystem::path& Template, const TRead& Read);

    // True when an earlier Read of this reader's keeper failed for File.
    bool IsKept(const std::filesystem::path& File) const;

private:
    TCaProjectSettingsMngrs* FKeeper;
};

} // namespace kvld
