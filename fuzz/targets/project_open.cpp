// Opening a project folder: the input is the main file, optionally followed by
// further files of the folder, each after a line "@@ " + its path in the folder.
#include "FuzzProject.h"
#include "FuzzTarget.h"

#include <fstream>

using namespace kvld;
namespace fs = std::filesystem;

namespace {

using fuzz::kMainFile;
constexpr std::string_view kFileMark = "\n@@ ";

// A path inside the folder: relative, without "..", and not the main file.
bool IsPlainPath(const fs::path& Path)
{
    if (Path.empty() || Path.is_absolute() || Path == kMainFile)
        return false;
    for (const auto& part : Path)
        if (part == ".." || part == ".")
            return false;
    return true;
}

// A file whose folder cannot be made (a file of that name is there) is left out.
void WriteFile(const fs::path& Path, std::string_view Bytes)
{
    std::error_code ec;
    fs::create_directories(Path.parent_path(), ec);
    if (ec)
        return;
    std::ofstream(Path, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

// Writes the main file and the files after it into Folder.
void Unpack(std::string_view Input, const fs::path& Folder)
{
    std::size_t mark = Input.find(kFileMark);
    WriteFile(Folder / kMainFile, Input.substr(0, mark));
    while (mark != std::string_view::npos) {
        const std::size_t nameStart = mark + kFileMark.size();
        const std::size_t nameEnd = Input.find('\n', nameStart);
        if (nameEnd == std::string_view::npos)
            return;
        mark = Input.find(kFileMark, nameEnd);
        const fs::path name(std::string(Input.substr(nameStart, nameEnd - nameStart)));
        const std::size_t end = mark == std::string_view::npos ? Input.size() : mark;
        if (IsPlainPath(name))
            WriteFile(Folder / name, Input.substr(nameEnd + 1, end - nameEnd - 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const fs::path folder = fuzz::FreshScratchFolder() / "工程";
    Unpack(fuzz::AsText(Data, Size), folder);
    fuzz::OpenProject(folder / kMainFile);
    return 0;
}
