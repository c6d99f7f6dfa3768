#pragma once
// The spreadsheet layout store: the shipped layouts, each whole as a blob of
// the system database "系统数据\ReportFormsExcelData.FDB" (table
// "ReportFormsInf": "FileName" the key, "File" the workbook), copied out into
// a file that a spreadsheet report then opens.
#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

class TBaseDB;

class TCaExcelFilesExAndImport {
public:
    static constexpr const char* kDatabaseFile = "ReportFormsExcelData.FDB";

    // The folder holding "系统数据"; empty: the library root when the
    // database lies there (the build makes its databases there), else the
    // program data folder.
    std::filesystem::path Folder;

    // Opens the database through the system database factory. Raises
    // EDatabaseError when it cannot be opened.
    void Connect();
    // Writes the layout of that name into a file (the target, with ".xlsx"
    // appended when it has no extension); true when that file now exists.
    // Tells the user, and answers false, for a missing or empty layout and
    // for a target the user does not want replaced; with Missing, a missing
    // or empty layout's name goes there untold, for one word over many.
    // Raises EDatabaseError before Connect and for a failed query; the old
    // target is kept whole when writing fails.
    bool ExtractTemplate(const std::string& Name, const std::filesystem::path& TargetPath, bool Overwrite,
                         std::vector<std::string>* Missing = nullptr);
    // Whether a layout may be written over the file at TargetPath (with
    // ".xlsx" appended when it has no extension): true when there is none or
    // Overwrite is set, else the user is asked.
    static bool MayOverwrite(const std::filesystem::path& TargetPath, bool Overwrite);

    // The key of a layout: every "." of the name replaced by "\", "\xls"
    // appended when the name holds neither ".xls" nor "\xls".
    static std::string TemplateKey(std::string_view Name);
    // Where Connect looks for the database.
    std::filesystem::path DatabasePath() const;

private:
    TBaseDB* FConnection = nullptr; // owned by the database factory
};
