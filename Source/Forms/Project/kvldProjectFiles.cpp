/*
 * Reads small facts from a project's files, such as its version, its state number and its
 * component sets, and puts back the last good save. The readers answer an empty or zero value when
 * a file is missing or cannot be read, so callers need no error handling for that. Only the
 * restore changes files, and it throws when the main file cannot be copied back.
 */
#include "Forms/Project/kvldProjectFiles.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileTransaction.h"
#include "Platform/Core/kvldSafeFile.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The text behind the last path delimiter, as the system stores class paths.
std::string LastElement(std::string_view Text)
{
    const std::size_t at = Text.find_last_of("\\/");
    return std::string(at == std::string_view::npos ? Text : Text.substr(at + 1));
}

} // namespace

namespace kvld {

// Only the first HEADER counts, and its first child has to carry both NM and FILEVER. A FILEVER of
// "A\1.00.0012" gives "1.00.0012".
std::string ReadProjectHeader(const fs::path& MainFile)
{
    TXmlDocument document;
    if (!document.LoadFromFile(MainFile))
        return {};
    for (const TXmlNode& header : document.Root().Children()) {
        if (header.Name() != "HEADER")
            continue;
        const std::vector<TXmlNode> children = header.Children();
        std::string version;
        if (children.empty() || !children.front().HasAttribute("NM")
            || !children.front().GetAttribute("FILEVER", version))
            return {};
        return LastElement(version);
    }
    return {};
}

// Plain text comparison works because the parts are padded with zeros: "1.00.0009" is inside the
// range and "1.00.0010" outside. An empty version is not incompatible, yet NeedsParapetCheck
// accepts it, since empty text sorts first.
bool IsIncompatibleFileVersion(std::string_view Version)
{
    return Version >= std::string_view("1.00.0006") && Version < std::string_view("1.00.0010");
}

bool NeedsParapetCheck(std::string_view Version) { return Version < std::string_view("1.00.0015"); }

bool HasParapetOrApronSets(const fs::path& ListFile)
{
    std::error_code ec;
    if (!fs::is_regular_file(ListFile, ec))
        return false;
    TXmlDocument document;
    if (!document.LoadFromFile(ListFile))
        return false;
    for (const TXmlNode& child : document.Root().Children()) {
        std::string subClass;
        if (!child.GetAttribute("CSC", subClass))
            continue;
        const std::string last = LastElement(subClass);
        if (last == "栏板" || last == "散水")
            return true;
    }
    return false;
}

fs::path FirstDefinitionListFile(const fs::path& Folder)
{
    const std::vector<fs::path> files = FindFilesByExtension(PathWithSeparators(Folder) / "构件分类库", ".xml");
    for (const fs::path& file : files) {
        std::error_code ec;
        if (fs::is_regular_file(file, ec))
            return file;
    }
    return {};
}

int ReadProjectStateFile(const fs::path& Folder)
{
    std::ifstream in(PathWithSeparators(Folder) / kProjectStateFolder / kProjectStateFile);
    std::string line;
    if (!in || !std::getline(in, line))
        return 0;
    // A line end written as CR LF may leave the CR in the line, and the length test below would
    // then reject a valid number.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    int value = 0;
    try {
        std::size_t used = 0;
        value = std::stoi(line, &used);
        // The whole line has to be a number: "12a" gives 0, not 12. Text that is no number or too
        // large for int throws and also ends as 0.
        if (used != line.size())
            return 0;
    } catch (const std::exception&) {
        return 0;
    }
    return value;
}

// Answers false, with nothing touched, when there is no ".bak" beside the main file.
bool RestoreLastSave(const fs::path& Folder, const fs::path& MainFile)
{
    const fs::path backup(MainFile.native() + ".bak");
    std::error_code ec;
    if (!fs::is_regular_file(backup, ec))
        return false;
    // The main file and the list files go back to the last good save together.
    const fs::path folder = PathWithSeparators(Folder);
    TFileTransaction files(folder);
    if (!CopyFileOver(backup, MainFile))
        throw EWriteError("无法恢复工程文件: " + MainFile.string());
    {
        // The inner block destroys the temporary document before Commit, so it no longer exists
        // when the restored files are made final.
        TCaDocument restorer;
        restorer.SetFolder(FolderWithDelimiter(folder));
        restorer.GetProject()->RestoreListBackups();
    }
    files.Commit();
    return true;
}

std::string ProjectFolderName(const fs::path& Folder) { return LastPathComponent(Folder.string()); }

std::string FolderWithDelimiter(const fs::path& Folder)
{
    std::string text = Folder.string();
    // Empty text stays empty, because a lone "/" would name the root folder.
    if (!text.empty() && text.back() != '/' && text.back() != '\\')
        text += '/';
    return text;
}

} // namespace kvld
