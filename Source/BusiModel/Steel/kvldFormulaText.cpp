#include "BusiModel/Steel/kvldFormulaText.h"

#include <cctype>

namespace kvld {

void ReplaceFormulaName(std::string& Text, std::string_view From, std::string_view To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos;) {
        const char before = at > 0 ? Text[at - 1] : '\0';
        const bool factor = std::isdigit(static_cast<unsigned char>(before)) || before == ')' || before == ']';
        const std::string to = factor ? "*" + std::string(To) : std::string(To);
        Text.replace(at, From.size(), to);
        at = Text.find(From, at + to.size());
    }
}

} // namespace kvld
