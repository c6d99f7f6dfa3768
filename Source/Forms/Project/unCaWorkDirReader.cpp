#include "Forms/Project/unCaWorkDirReader.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

constexpr const char* kHistoryFile = "History.xml";
constexpr const char* kWorkDir = "WORKDIR";
constexpr const char* kRecentList = "HISPRJLIST";
constexpr const char* kPath = "PATH";

kvld::TXmlNode FindChild(const kvld::TXmlNode& Parent, std::string_view Name)
{
    for (const kvld::TXmlNode& child : Parent.Children())
        if (child.Name() == Name)
            return child;
    return {};
}

std::vector<std::string> PathTexts(const kvld::TXmlNode& List)
{
    std::vector<std::string> texts;
    for (const kvld::TXmlNode& child : List.Children())
        texts.push_back(child.Text());
    return texts;
}

// Replaces the list's children by one "PATH" per text; a missing list is made
// below the root, so that a file lacking it keeps what was saved.
void WritePaths(kvld::TXmlNode Root, std::string_view Name, const std::vector<std::string>& Texts)
{
    kvld::TXmlNode list = FindChild(Root, Name);
    if (!list)
        list = Root.AddChild(Name);
    for (kvld::TXmlNode child : list.Children())
        child.Remove();
    for (const std::string& text : Texts)
        list.AddChild(kPath).SetText(text);
}

} // namespace

TCaWorkDirReader::TCaWorkDirReader(fs::path ProgramDataFolder, fs::path UserFolder)
    : FShippedFile((ProgramDataFolder.empty() ? kvld::ProgramDataFolder() : ProgramDataFolder) / "系统数据" / kHistoryFile),
      FUserFile((UserFolder.empty() ? kvld::UserProgramFolder() : UserFolder) / "系统数据" / kHistoryFile)
{
}

fs::path TCaWorkDirReader::SourceFile() const
{
    std::error_code error;
    if (fs::is_regular_file(FUserFile, error))
        return FUserFile;
    if (fs::is_regular_file(FShippedFile, error))
        return FShippedFile;
    return {};
}

void TCaWorkDirReader::Load()
{
    const fs::path file = SourceFile();
    kvld::TXmlDocument document;
    if (file.empty() || !document.LoadFromFile(file) || !document.Root())
        return;
    const kvld::TXmlNode workDir = FindChild(document.Root(), kWorkDir);
    std::string useDefault;
    workDir.GetAttribute("DEFAULT", useDefault);
    FUseDefault = XmlStrToBool(useDefault);
    FWorkDirs = PathTexts(workDir);
    FRecentProjects = PathTexts(FindChild(document.Root(), kRecentList));
}

void TCaWorkDirReader::Save()
{
    const fs::path file = SourceFile();
    kvld::TXmlDocument document;
    if (file.empty() || !document.LoadFromFile(file) || !document.Root())
        return;
    const kvld::TXmlNode root = document.Root();
    WritePaths(root, kWorkDir, FWorkDirs);
    FindChild(root, kWorkDir).SetAttribute("DEFAULT", XmlBoolToStr(FUseDefault));
    WritePaths(root, kRecentList, FRecentProjects);
    fs::create_directories(FUserFile.parent_path());
    document.SaveToFile(FUserFile);
}

fs::path TCaWorkDirReader::GetDefaultFolder() const
{
    if (!FWorkDirs.empty())
        return fs::path(FWorkDirs.front()) / "";
    return kvld::UserProgramFolder() / "工程文件" / "";
}

void TCaWorkDirReader::AddRecentProject(std::string_view MainFile)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::path(MainFile), error))
        return;
    const auto found = std::find(FRecentProjects.begin(), FRecentProjects.end(), MainFile);
    if (found != FRecentProjects.end()) {
        std::rotate(FRecentProjects.begin(), found, found + 1);
    } else {
        if (FRecentProjects.size() >= kMaxRecentProjects)
            FRecentProjects.resize(kMaxRecentProjects - 1);
        FRecentProjects.insert(FRecentProjects.begin(), std::string(MainFile));
    }
    Save();
}

void TCaWorkDirReader::RemoveRecentProject(std::string_view MainFile)
{
    const auto found = std::find(FRecentProjects.begin(), FRecentProjects.end(), MainFile);
    if (found == FRecentProjects.end())
        return;
    FRecentProjects.erase(found);
    Save();
}

TCaWorkDirReader& GetWorkDirReader()
{
    static TCaWorkDirReader reader;
    return reader;
}
