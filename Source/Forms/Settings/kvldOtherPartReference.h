#pragma once
// The references the expression editor inserts for a parameter of another
// component: absolute in a project, relative to the edited component in the
// component store ("父构件" is one level up). Paths are split at "\" and
// their parts compared ignoring letter case; Separator is the evaluator's
// scope separator.
#include <string>
#include <string_view>

namespace kvld {

// "[" + the name path with "构件列表\" after its first "}" + Separator + code + "]".
std::string ProjectParamReference(std::string_view NamePath, std::string_view Code, std::string_view Separator);

// The reference Reference (name path, Separator, code; no brackets) relative
// to the component at EditedPath, without brackets.
std::string RelativeParamReference(std::string_view Reference, std::string_view EditedPath,
                                   std::string_view Separator);

} // namespace kvld
