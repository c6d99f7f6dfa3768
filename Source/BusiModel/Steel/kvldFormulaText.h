#pragma once
// Rewriting of the settings' formula texts into the evaluator's form.
#include <string>
#include <string_view>

namespace kvld {

// Every From in Text becomes To. The settings write a factor before a name
// ("15D"); the evaluator knows no implied product, so "*" is written where a
// number, ")" or "]" stands before it.
void ReplaceFormulaName(std::string& Text, std::string_view From, std::string_view To);

// The settings write the larger and the smaller of two lengths as "MAX(...)"
// and "MIN(...)" (upper-cased), which the evaluator knows as "_MAX(...)" and
// "_MIN(...)"; calls already written so stay.
std::string WithEvaluatorCalls(std::string_view UpperText);

} // namespace kvld
