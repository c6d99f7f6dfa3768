#pragma once
// The project as the main window opens and saves it: one project and the folder
// it lives in. The main file frames the project's element:
// "<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F">" + element + "</HEADER></CALCEXPRDOC>",
// UTF-8 without signature, declaration or line breaks. Files written with both
// header values "T" carry the element enciphered and compressed in a THEDATA
// payload instead; opening decodes them into a private temporary copy.
//
// A save is whole or not at all: the main file, the list files and the steel
// tables of one save replace those of the previous save in one file
// transaction, so a save that fails or is cut short leaves the previous save as
// it was, and what it left behind is finished or swept up by the next open or
// save of the folder. The ".bak" copies are one such set as well. A save writes
// only this kind of main file (and its ".bak" copy): a main file of another kind
// (".caf") that shares the folder is neither read, replaced nor deleted.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaProject;

class TCaDocument {
public:
    // An empty project; no folder.
    TCaDocument();
    ~TCaDocument();
    TCaDocument(const TCaDocument&) = delete;
    TCaDocument& operator=(const TCaDocument&) = delete;

    TCaProject* GetProject() const { return FProject.get(); }
    // Expires when the project is freed (with the document or replaced by a
    // new one): what keeps pointers into it without being told checks it.
    std::weak_ptr<const void> GetProjectLifeToken() const { return FProjectLife; }
    // Frees the project and makes a new empty one.
    void NewProject();

    // The folder (with a trailing separator) becomes the document's and the
    // project's folder.
    void SetFolder(const std::string& Folder);
    const std::string& GetFolderPath() const { return FFolderPath; }
    const std::filesystem::path& GetMainFilePath() const { return FMainFilePath; }

    // For a main file whose header has both values "T": a decoded copy in a new
    // private file of the temporary folder, which LoadFromFile reads in place of
    // the main file (and then deletes); the main file's folder stays the
    // project's. Empty for any other main file, which is read itself. Raises on
    // a missing file, a failed copy or a malformed payload.
    void PrepareLoadCopy(const std::filesystem::path& MainFile, std::filesystem::path& CopyPath);
    // Parses the file into the project; Result 0. Raises on any failure, with
    // Result -1.
    void LoadFromFile(const std::filesystem::path& File, int& Result);
    // The program's deduction tables and its program-wide steel tables (grades,
    // foundation anchorage, cover) are those of the project being worked on: a
    // document read beside it (a merge source) loads none of them.
    void SetLoadsProgramTables(bool Value) { FLoadsProgramTables = Value; }
    // What follows a successful open, while the project is being prepared
    // (operation state 1, then 0): files older than "1.00.0006" lose their
    // summaries of the older form; newer ones get their inter floors rebuilt.
    void RunAfterOpenSteps();

    // Saves into the folder: 0, or 1 when the save failed. Raises
    // "未设置文档保存路径！" without a folder. A save after a failed one tries
    // again; when it succeeds the project is idle and unmodified again.
    void Save(int& Result);
    // WriteMainFile without raising: 1 when it raised; keeps the project's
    // last-save-succeeded flag.
    void SaveToFile(const std::string& Folder, int& Result);
    // Writes the main file and the list files into the folder; 0, or 1 when some
    // piece failed. Raises when the folder or the main file cannot be made or
    // completed.
    void WriteMainFile(const std::string& Folder, int& Result);
    // The steel setting files beside the project.
    void SaveSteelSettingFiles();

private:
    void RemovePendingCopy();
    // The ".bak" copies of the main file and the list files, made as one set.
    // Alone: in a transaction of its own; else the copies join the open one.
    void BackUpPreviousSave(bool Alone);
    // After a save that did not replace the main file.
    void SeparateMainBackup();

    std::unique_ptr<TCaProject> FProject;
    // Freed before the project.
    std::shared_ptr<const char> FProjectLife = std::make_shared<const char>('\0');
    std::filesystem::path FMainFilePath;
    std::string FFolderPath;
    // The decoded copy made by PrepareLoadCopy and the folder of its main file.
    std::filesystem::path FPendingCopy;
    std::filesystem::path FPendingFolder;
    bool FLoadsProgramTables = true;
};

namespace kvld {

// The inflated content of a THEDATA payload: Base64 of the single-DES cipher
// (empty key) of a 32-bit little-endian length L and a zlib stream that inflates
// to exactly L bytes. Raises EReadError for anything else, and for an L beyond
// what the stream could hold.
std::string DecodeMainFilePayload(std::string_view Payload);

} // namespace kvld
