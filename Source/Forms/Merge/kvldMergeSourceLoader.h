#pragma once
// The loading of the project to merge: its main file read into the source
// document the way opening a project reads it, then its settings files, the
// parameter update of old projects and the project data updates.
#include "Forms/Merge/kvldMergeProjectChooser.h"

namespace kvld {

class TMergeSourceLoader : public IMergeSourceLoader {
public:
    // The version in the main file's header, decoded first when the file is
    // stored compressed; raises when it has none.
    std::string ReadFileVersion(const std::filesystem::path& MainFile) override;
    // Raises when the main file or a settings file cannot be read; the
    // progress display is hidden in every case.
    void Load(TCaDocument& Source, const std::filesystem::path& MainFile, std::string_view Version) override;
};

} // namespace kvld
