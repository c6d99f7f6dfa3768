/*
 * Turns a picked parameter into reference text, using nothing but its string arguments. The
 * project form only inserts a list name and adds brackets. The relative form first tries the short
 * way, cutting the edited path off the front of the reference; failing that, it splits both paths
 * into parts, skips the parts they share, climbs one level for each edited part left over and then
 * descends along the rest of the reference.
 */
#include "Forms/Settings/kvldOtherPartReference.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <vector>

namespace kvld {

namespace {

bool StartsTextAt(std::string_view Text, std::string_view Prefix)
{
    return Text.size() >= Prefix.size() && SameText(Text.substr(0, Prefix.size()), Prefix);
}

// Path begins with the whole parts of Head: Head is followed by "\" or the
// separator, or ends Path.
bool StartsWithPath(std::string_view Path, std::string_view Head, std::string_view Separator)
{
    if (!StartsTextAt(Path, Head))
        return false;
    // A plain prefix is not enough: "A\Bc" starts with the text "A\B", but the rest "c" opens with
    // neither "\" nor the separator, so it is not taken as lying below "A\B".
    const std::string_view rest = Path.substr(Head.size());
    return rest.empty() || rest.front() == '\\' || (!Separator.empty() && rest.starts_with(Separator));
}

} // namespace

std::string ProjectParamReference(std::string_view NamePath, std::string_view Code, std::string_view Separator)
{
    std::string path(NamePath);
    // A name path without "}" goes into the brackets unchanged.
    if (const std::size_t brace = path.find('}'); brace != std::string::npos)
        path.insert(brace + 1, "构件列表\\");
    return "[" + path + std::string(Separator) + std::string(Code) + "]";
}

std::string RelativeParamReference(std::string_view Reference, std::string_view EditedPath,
                                   std::string_view Separator)
{
    // A parameter of the edited component or of one below it.
    if (StartsWithPath(Reference, EditedPath, Separator)) {
        std::string_view rest = Reference.substr(EditedPath.size());
        if (!Separator.empty() && rest.starts_with(Separator))
            rest.remove_prefix(Separator.size());
        return std::string(rest);
    }
    std::string reference(Reference);
    bool upward = false;
    // The head is the text before the first separator, or the whole reference when there is none.
    // An empty separator would be found at 0 and give an empty head that matches everything, hence
    // the extra test.
    if (const std::string_view head = Reference.substr(0, Reference.find(Separator));
        !Separator.empty() && StartsTextAt(EditedPath, head)) {
        reference = ReplaceAll(reference, Separator, "\\");
        upward = true;
    }
    // The parts are views, so reference must not change from here on; the replacement above has to
    // come first.
    const std::vector<std::string_view> picked = SplitKeepingEmptyParts(reference, '\\');
    const std::vector<std::string_view> edited = SplitKeepingEmptyParts(EditedPath, '\\');
    // The code ending an upward reference is no component: it never joins the common run.
    const auto [pickedEnd, editedEnd] =
        std::mismatch(picked.begin(), upward && !picked.empty() ? picked.end() - 1 : picked.end(), edited.begin(),
                      edited.end(),
                      [](std::string_view A, std::string_view B) { return SameText(A, B); });
    std::string relative;
    // With separator ".", "A\D.X" seen from "A\C" shares "A", climbs once for "C" and gives
    // "父构件\D.X".
    for (auto part = editedEnd; part != edited.end(); ++part)
        relative += "父构件\\";
    for (auto part = pickedEnd; part != picked.end(); ++part) {
        // The code is joined by the separator instead of "\": "A\B.X" seen from "A\B\C" becomes
        // the parts A, B, X, climbs once for "C" and gives "父构件.X".
        if (upward && part + 1 == picked.end()) {
            if (relative.ends_with('\\'))
                relative.pop_back();
            relative += std::string(Separator) + std::string(*part);
        } else {
            relative += std::string(*part) + "\\";
        }
    }
    if (relative.ends_with('\\'))
        relative.pop_back();
    return relative;
}

} // namespace kvld
