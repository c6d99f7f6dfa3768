#pragma once
// The parameter kind table "ParamTable.txt" of the system data: one line
// category:sub-class:code=kind per parameter of the system definitions, where
// kind is the change kind a value of that parameter announces (6 deduction
// parameters and elevations, 7 numbers, 8 other texts).
#include <filesystem>
#include <string>
#include <vector>

class TCaQueryParamNotification {
public:
    static constexpr const char* kFileName = "ParamTable.txt";

    // The lines of the file (GBK, CR LF), in file order. A missing or
    // unreadable file gives an empty table: nothing depends on it to work.
    explicit TCaQueryParamNotification(const std::filesystem::path& FileName);

    const std::vector<std::string>& GetLines() const { return FLines; }

private:
    std::vector<std::string> FLines;
};

// The table of the run, read from "系统数据\ParamTable.txt" of the program's
// data folder at its first use.
TCaQueryParamNotification& GetQueryParamNotification();
