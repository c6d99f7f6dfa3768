#pragma once
// Told of each stored drawing file the drawing-file list deletes (the project
// drops the loaded drawing it keeps for that file).
#include <filesystem>

class ICaBluePrintFileListener {
public:
    virtual void BluePrintFileDeleted(const std::filesystem::path& FileName) = 0;

protected:
    ~ICaBluePrintFileListener() = default;
};
