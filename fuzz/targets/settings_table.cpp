// The project's settings tables, each kept in a file of its own: the first line
// names the list's class, the rest is its file. A table that loads saves, and
// the saved file loads into a new manager's list that saves the same bytes.
#include "FuzzTarget.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <fstream>
#include <iterator>
#include <optional>

using namespace kvld;
namespace fs = std::filesystem;

namespace {

std::optional<TSettingsListKind> KindOf(std::string_view ClassName)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(TSettingsListKind::Count); ++i) {
        const auto kind = static_cast<TSettingsListKind>(i);
        if (SameText(SettingsListPlace(kind).FClassName, ClassName))
            return kind;
    }
    return std::nullopt;
}

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the list into Folder and answers the file's bytes.
std::string SaveInto(ISettingsFile& List, const fs::path& Folder, const char* FileName)
{
    fs::create_directories(Folder);
    try {
        List.SaveSettings(Folder / FileName);
    } catch (const EWriteError& e) {
        fuzz::Finding("a settings table that loaded cannot be saved", e.what());
    }
    return ReadFile(Folder / FileName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    const auto kind = KindOf(fuzz::TakeFirstLine(text));
    if (!kind)
        return 0;
    const char* fileName = SettingsListPlace(*kind).FFileName;
    const fs::path& scratch = fuzz::FreshScratchFolder();
    std::ofstream(scratch / fileName, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

    TCaProjectSettingsMngrs manager;
    auto* list = dynamic_cast<ISettingsFile*>(manager.GetSettingsList(*kind));
    if (!list)
        return 0;
    try {
        list->LoadSettings(scratch / fileName);
    } catch (const EReadError&) {
        return 0;
    } catch (const EConvertError&) {
        return 0;
    }
    const std::string saved = SaveInto(*list, scratch / "first", fileName);

    TCaProjectSettingsMngrs fresh;
    auto* again = dynamic_cast<ISettingsFile*>(fresh.GetSettingsList(*kind));
    try {
        again->LoadSettings(scratch / "first" / fileName);
    } catch (const kvld::Exception& e) {
        fuzz::Finding("a saved settings table does not load again", std::string(e.what()) + "\n" + saved);
    }
    if (SaveInto(*again, scratch / "second", fileName) != saved)
        fuzz::Finding("a saved settings table loads to another table", saved);
    return 0;
}
