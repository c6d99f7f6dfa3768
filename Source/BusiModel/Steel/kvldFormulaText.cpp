/*
 * Rewrites formula texts in place or as a copy by plain text search, without parsing the formula.
 */
#include "BusiModel/Steel/kvldFormulaText.h"

#include <cctype>

namespace kvld {

void ReplaceFormulaName(std::string& Text, std::string_view From, std::string_view To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos;) {
        const char before = at > 0 ? Text[at - 1] : '\0';
        // With "D" replaced by "20", "15D" becomes "15*20", while a "D" at the start gets no sign.
        // The cast is needed because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        const bool factor = std::isdigit(static_cast<unsigned char>(before)) || before == ')' || before == ']';
        const std::string to = factor ? "*" + std::string(To) : std::string(To);
        Text.replace(at, From.size(), to);
        // The search goes on behind the inserted text, so a To that contains From is not replaced
        // again.
        at = Text.find(From, at + to.size());
    }
}

std::string WithEvaluatorCalls(std::string_view UpperText)
{
    std::string text(UpperText);
    for (const std::string_view call : {"MAX(", "MIN("})
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + call.size() + 1)) {
            // "MAX(A,MIN(B,C))" becomes "_MAX(A,_MIN(B,C))"; a call that already has its
            // underscore is passed over.
            if (at > 0 && text[at - 1] == '_')
                continue;
            text.insert(at, 1, '_');
            ++at;
        }
    return text;
}

} // namespace kvld
