#pragma once
// The report variable dictionary "Print.dict" of the report template folder,
// which maps the variables of the templates to the fields of the report rows.
// The adapters need of it only that it is there and can be read; its
// categories and variables are read by the report manager's dictionary.
#include <filesystem>

class TDictionary {
public:
    // Records the file; false when it is no file, cannot be opened or is empty.
    bool LoadFromFile(const std::filesystem::path& FileName);
    const std::filesystem::path& GetFileName() const { return FFileName; }

private:
    std::filesystem::path FFileName;
};
