#include "Platform/Core/kvldImageStore.h"

#include <string>
#include <system_error>
#include <vector>

namespace kvld {

namespace {

// The sub-folder names, spelt with "\" by the system, as path components.
const char* const kImageFolders[] = {"图片", "缩略图", "图标"};

bool CopyOne(const std::filesystem::path& From, const std::filesystem::path& To)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(From, error))
        return true;
    std::filesystem::create_directories(To.parent_path(), error);
    std::filesystem::path temporary = To;
    temporary += ".tmp";
    if (!std::filesystem::copy_file(From, temporary, std::filesystem::copy_options::overwrite_existing, error)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, To, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path FindImageFile(const std::filesystem::path& Base, const std::filesystem::path& Except)
{
    std::error_code error;
    const std::filesystem::path name = Base.filename();
    for (std::filesystem::directory_iterator it(Base.parent_path(), error), end; !error && it != end;
         it.increment(error))
        if (it->path().stem() == name && it->path() != Except && it->is_regular_file(error))
            return it->path();
    return {};
}

std::array<std::filesystem::path, 3> ImageFilePaths(const std::filesystem::path& Folder, std::string_view Name)
{
    std::array<std::filesystem::path, 3> paths;
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = Folder / kImageFolders[i] / std::filesystem::path(std::string(Name));
    return paths;
}

bool CopyImageFiles(const std::filesystem::path& Folder, std::string_view Name, const std::filesystem::path& ToFolder,
                    std::string_view ToName)
{
    if (Name.empty() || ToName.empty())
        return false;
    const auto from = ImageFilePaths(Folder, Name);
    const auto to = ImageFilePaths(ToFolder, ToName);
    bool copied = true;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::filesystem::path source = FindImageFile(from[i]);
        if (source.empty())
            continue;
        std::filesystem::path target = to[i];
        target += source.extension();
        std::error_code error;
        if (std::filesystem::equivalent(source, target, error))
            continue;
        if (!CopyOne(source, target)) {
            copied = false;
            continue;
        }
        // The copy must be the file found under the target's name.
        for (std::filesystem::path stale = FindImageFile(to[i], target); !stale.empty();
             stale = FindImageFile(to[i], target))
            if (!std::filesystem::remove(stale, error))
                break;
    }
    return copied;
}

void DeleteImageFiles(const std::filesystem::path& Folder, std::string_view Name)
{
    if (Folder.empty())
        return;
    for (const std::filesystem::path& base : ImageFilePaths(Folder, Name)) {
        std::error_code error;
        std::vector<std::filesystem::path> doomed;
        for (std::filesystem::directory_iterator it(base.parent_path(), error), end; !error && it != end;
             it.increment(error)) {
            const std::string file = it->path().filename().string();
            const bool named = file.size() >= Name.size() && file.compare(0, Name.size(), Name) == 0;
            const std::string_view rest = std::string_view(file).substr(named ? Name.size() : 0);
            // Name itself, or Name, a dot and an extension without a further dot.
            const bool match = named && (Name.empty() ? rest.size() > 1 && rest.front() == '.'
                                                      : rest.empty() || rest.front() == '.') &&
                               rest.find('.', 1) == std::string_view::npos;
            if (match && it->is_regular_file(error))
                doomed.push_back(it->path());
        }
        for (const std::filesystem::path& path : doomed)
            std::filesystem::remove(path, error);
    }
}

} // namespace kvld
