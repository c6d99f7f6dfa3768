#pragma once
// The parts of an _IF(condition,then,else) call that the evaluator and the
// display translation read alike: finding the call and its three pieces, telling
// a text comparison from a numeric one, and the numeric comparison.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Whether the text holds "_IF" in any case.
bool HasIfCall(std::string_view Text);

struct TIfCall {
    std::size_t FPosition = 0;        // where its "_IF" stands in the text searched
    std::string FArguments;           // the text between "_IF(" and its closing ")"
    std::vector<std::string> FPieces; // condition, then, else
};

enum class TIfSearch { None, Found, Failed };

// The first "_IF" (any case) of Text. Its call closes at the first ")" at which
// the "(" and ")" counted from behind "_IF" are equal; its arguments split at
// commas and runs of blanks, a piece holding a function call taking the pieces
// after it until its parentheses balance. Failed when no ")" closes the call or
// it has not exactly three pieces.
TIfSearch FindIfCall(std::string_view Text, TIfCall& Call);

// How the condition of a call decides, read from its text once. It compares
// texts when it holds "=" with neither "<" nor ">" on either side of its first
// "=", and the text behind that "=" is no non-zero number; a right side that
// holds "]" is judged at each evaluation by the text it evaluates to.
struct TIfConditionForm {
    enum class TJudge : unsigned char { Numeric, Text, ByValue };
    TJudge FJudge = TJudge::Numeric;
    std::string FRight;      // ByValue: the text behind the "="
    std::string FDifference; // the numeric form (SplitComparison)
    std::string_view FOp;
};
TIfConditionForm ReadIfCondition(std::string_view Condition);
// Whether a condition judged ByValue compares texts, its right side having
// evaluated to RightValue.
bool JudgedAsText(std::string_view RightValue);

// Everything of the first _IF call of a text that depends on the text alone,
// so that a formula evaluated again only evaluates its pieces.
struct TIfPlan {
    TIfSearch FSearch = TIfSearch::None;
    std::string FCall;                       // "_IF(" arguments ")", upper-cased
    std::size_t FAt = std::string::npos;     // where FCall stands in the text (npos: nowhere)
    std::string FCondition, FThen, FElse;
    TIfConditionForm FConditionForm;
};
void PlanIfCall(std::string_view Text, TIfPlan& Plan);

// A numeric condition as the difference compared with 0: the first of ">=", "<=",
// "=", ">", "<" that occurs becomes "-" (a>=b gives a-b). Op is the operator
// found, empty when the condition holds none (the difference is then the
// condition itself).
void SplitComparison(std::string_view Condition, std::string& Difference, std::string_view& Op);
// Whether the difference satisfies Op; false without an operator.
bool ComparisonHolds(std::string_view Op, double Difference);

} // namespace kvld
