/*
 * Reads the parameter table into UTF-8 lines and keeps one shared instance, which
 * GetQueryParamNotification builds on its first call and returns from then on.
 */
#include "BusiModel/Params/unCaQueryParamNotification.h"

#include "BusiModel/Params/kvldParamsState.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"

#include <fstream>
#include <iterator>
#include <string_view>

TCaQueryParamNotification::TCaQueryParamNotification(const std::filesystem::path& FileName)
{
    std::ifstream file(FileName, std::ios::binary);
    if (!file)
        return;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A read that breaks off leaves the table empty, not half filled.
    if (file.bad())
        return;
    const std::string text = kvld::GbkToUtf8(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        FLines.emplace_back(line);
        // The last line needs no line end, and a final line feed adds no empty line after it;
        // empty lines in between are kept.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

TCaQueryParamNotification& GetQueryParamNotification()
{
    auto& table = kvld::ParamsState().FQueryParamNotification;
    if (!table)
        table = std::make_unique<TCaQueryParamNotification>(kvld::ProgramDataFolder() / "系统数据" /
                                                            TCaQueryParamNotification::kFileName);
    return *table;
}
