/*
 * Checks template names for export and for renaming, and returns the refusal text, or an empty
 * string on acceptance. A new name is trimmed before it is tested. Both checks rely on the general
 * file name test. The rename check adds the GBK byte test and compares with the other names
 * ignoring case.
 */
#include "Forms/ComponentSet/kvldTemplateNames.h"

#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"

#include <algorithm>

namespace kvld {

std::string CheckExportTarget(bool ToExisting, std::string_view NameText, int Chosen,
                              const std::vector<std::string>& Names, std::string& Name)
{
    if (ToExisting) {
        if (Names.empty())
            return "没有模板!";
        if (Chosen < 0 || Chosen >= static_cast<int>(Names.size()))
            return "请选择一个模板!";
        // Name is written only on the two accepting paths, so after a refusal the caller still
        // holds its former value.
        Name = Names[static_cast<std::size_t>(Chosen)];
        return {};
    }
    const std::string name(TrimText(NameText));
    if (std::find(Names.begin(), Names.end(), name) != Names.end())
        return "与已存在的构件库模板重名!";
    if (!IsValidFileName(name))
        return "文件名非法!";
    Name = name;
    return {};
}

bool IsTemplateNameCharsValid(std::string_view Name)
{
    const std::string bytes = Utf8ToGbk(Name);
    char last = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Both bytes of a double-byte character pass, its second byte may
        // look like "\" or "|".
        if (byte >= 0x81 && i + 1 < bytes.size()) {
            ++i;
            last = 0;
            continue;
        }
        if (std::string_view("\"/:<>?\\|").find(bytes[i]) != std::string_view::npos)
            return false;
        last = bytes[i];
    }
    // last is 0 for an empty name or after a double-byte character. "柱" therefore passes, while
    // "柱." leaves last at "." and is refused. A "*" is refused only as the last byte, so "a*b"
    // passes this test.
    return last == 0 || std::string_view("*.^`").find(last) == std::string_view::npos;
}

std::string CheckTemplateRename(std::string_view Text, const std::vector<std::string>& Others)
{
    const std::string name(TrimText(Text));
    if (name.empty())
        return "模板名称不能为空，请补充！";
    if (!IsValidFileName(name) || !IsTemplateNameCharsValid(name))
        return "模板名称中含有非法字符！";
    if (std::any_of(Others.begin(), Others.end(), [&](const std::string& Other) { return SameText(Other, name); }))
        return "模板名称重复！";
    return {};
}

} // namespace kvld
