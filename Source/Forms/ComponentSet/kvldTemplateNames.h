#pragma once
// The checks of the two small dialogs of the component class exchange: where
// ticked definitions go ("导出构件模板": a new template by name or an existing
// one) and the new name of a template ("模板重命名"). Template names are folder
// names. Widget-free, so that every refusal is tested directly.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// "确定" of the export target: empty when accepted, Name then the trimmed new
// name or the chosen template's name; else the refusal. Chosen is the index
// of the chosen existing template (-1: none).
std::string CheckExportTarget(bool ToExisting, std::string_view NameText, int Chosen,
                              const std::vector<std::string>& Names, std::string& Name);

// Whether the GBK bytes of the name (a character GBK lacks becomes "?") hold
// none of " / : < > ? \ | and do not end in * . ^ `.
bool IsTemplateNameCharsValid(std::string_view Name);

// "确定" of the rename: empty when the trimmed text is accepted as the new
// name; else the refusal. Others: the other templates' names, compared
// ignoring case.
std::string CheckTemplateRename(std::string_view Text, const std::vector<std::string>& Others);

} // namespace kvld
